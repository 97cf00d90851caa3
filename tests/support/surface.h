#pragma once

#include "support/rects.h"
#include "support/screenshot.h"

#include <afxwin.h>
#include <win/guards.h>

namespace zttest {

inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr COLORREF Black = RGB(0, 0, 0);
inline constexpr COLORREF Red = RGB(255, 0, 0);
inline constexpr COLORREF Green = RGB(0, 255, 0);
inline constexpr COLORREF Blue = RGB(0, 0, 255);

/// A true-colour device context in memory, white at first, with the screen's pixels per inch.
class Surface : public CDC {
public:
    Surface(int width, int height) : m_bounds(0, 0, width, height)
    {
        const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32}};
        void* bits = nullptr;
        m_bitmap.Attach(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        CreateCompatibleDC(nullptr);
        SelectObject(m_bitmap.m_hObject);
        clear();
    }
    ~Surface() override { DeleteDC(); }

    void clear() { PatBlt(0, 0, m_bounds.right, m_bounds.bottom, WHITENESS); }
    Screenshot shot() const { return Screenshot::ofDC(m_hDC, m_bounds); }
    CRect ink() const { return shot().inkBounds(); }

    /// Ends the drawing, and gives what was drawn as a bitmap that is selected nowhere.
    CBitmap& finish()
    {
        DeleteDC();
        return m_bitmap;
    }

private:
    CRect m_bounds;
    CBitmap m_bitmap;
};

} // namespace zttest
