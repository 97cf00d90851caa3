#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

namespace zttest {

/// A copy of the pixels of a window or device context.
class Screenshot {
public:
    /// The whole window with its frame and children, after a fresh repaint.
    static Screenshot ofWindow(HWND window);
    /// The client area with its children, after a fresh repaint.
    static Screenshot ofClient(HWND window);
    /// The client area as it is on the screen, residue included.
    static Screenshot ofClientAsIs(HWND window);
    static Screenshot ofDC(HDC dc, const RECT& area);

    int width() const { return m_width; }
    int height() const { return m_height; }
    COLORREF pixel(int x, int y) const { return m_pixels.at(y * m_width + x); }
    COLORREF pixel(POINT point) const { return pixel(point.x, point.y); }

    /// How many pixels have `colour`, in `area` or everywhere.
    int count(COLORREF colour, std::optional<RECT> area = {}) const;
    /// The smallest rectangle around the pixels that are not `background`; empty when all are.
    RECT inkBounds(COLORREF background = RGB(255, 255, 255)) const;

    /// Writes screenshots/<name>.png in the build folder, for a person to look at.
    void save(std::string_view name) const;

    bool operator==(const Screenshot&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<COLORREF> m_pixels;
};

} // namespace zttest
