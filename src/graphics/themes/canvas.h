#pragma once

#include "graphics/gdiplus/binding.h"

#include <ztlib/ztcolor.h>

#include <atltypes.h>

#include <span>

namespace ZtLib300 {

/// The translucent shapes of the pastel look. It draws nothing once GDI+ has stopped. Outlines
/// are one pixel wide and run along the right and bottom of their rectangle as well.
class Canvas {
public:
    explicit Canvas(HDC dc);
    explicit Canvas(HWND window);

    void fill(std::span<const CRect> rects, ZtArgb colour);
    void fill(const CRect& rect, ZtArgb colour) { fill({&rect, 1}, colour); }
    /// Diagonal lines on a transparent ground, in a pattern that starts at `origin`.
    void hatch(std::span<const CRect> rects, ZtArgb colour, CPoint origin);
    void outline(const CRect& rect, ZtArgb colour,
                 Gdiplus::DashStyle style = Gdiplus::DashStyleSolid);
    /// An outline with round corners, whose colour fades towards `centre` as they cut inwards.
    void glow(const CRect& rect, ZtArgb surround, ZtArgb centre);

private:
    void fillWith(std::span<const CRect> rects, Gdiplus::GpBrush* brush);
    void roundedOutline(const CRect& rect, const gdiplus::Pen& pen);

    gdiplus::Graphics m_graphics;
};

} // namespace ZtLib300
