/*
 * Draws fills, hatches and outlines through the flat GDI+ functions. A constructor creates the
 * graphics object from a device context or a window, and the other methods draw on it. fill() and
 * hatch() differ in their brush and share fillWith(), while glow() turns a gradient into a pen and
 * leaves the path to roundedOutline(). Brushes and pens last for one call.
 */
#include "graphics/themes/canvas.h"

#include <algorithm>

namespace ZtLib300 {

using gdiplus::Api;
using gdiplus::call;

namespace {

constexpr float penWidth = 1;
constexpr int cornerRadius = 4;

} // namespace

Canvas::Canvas(HDC dc)
{
    call(&Api::GdipCreateFromHDC, dc, m_graphics.put());
}

Canvas::Canvas(HWND window)
{
    call(&Api::GdipCreateFromHWND, window, m_graphics.put());
}

void Canvas::fillWith(std::span<const CRect> rects, Gdiplus::GpBrush* brush)
{
    for (const CRect& rect : rects)
        call(&Api::GdipFillRectangleI, m_graphics.get(), brush, rect.left, rect.top, rect.Width(),
             rect.Height());
}

void Canvas::fill(std::span<const CRect> rects, ZtArgb colour)
{
    gdiplus::Brush<Gdiplus::GpSolidFill> brush;
    call(&Api::GdipCreateSolidFill, colour.packed(), brush.put());
    fillWith(rects, brush.get());
}

void Canvas::hatch(std::span<const CRect> rects, ZtArgb colour, CPoint origin)
{
    gdiplus::Brush<Gdiplus::GpHatch> brush;
    call(&Api::GdipCreateHatchBrush, Gdiplus::HatchStyleBackwardDiagonal, colour.packed(),
         ZtArgb().packed(), brush.put());

    int oldX = 0;
    int oldY = 0;
    // The rendering origin belongs to the graphics object, not to the brush. It is put back
    // afterwards, so that one hatch doesn't shift the pattern of a later one.
    call(&Api::GdipGetRenderingOrigin, m_graphics.get(), &oldX, &oldY);
    call(&Api::GdipSetRenderingOrigin, m_graphics.get(), origin.x, origin.y);
    fillWith(rects, brush.get());
    call(&Api::GdipSetRenderingOrigin, m_graphics.get(), oldX, oldY);
}

void Canvas::outline(const CRect& rect, ZtArgb colour, Gdiplus::DashStyle style)
{
    gdiplus::Pen pen;
    call(&Api::GdipCreatePen1, colour.packed(), penWidth, Gdiplus::UnitWorld, pen.put());
    call(&Api::GdipSetPenDashStyle, pen.get(), style);
    call(&Api::GdipDrawRectangleI, m_graphics.get(), pen.get(), rect.left, rect.top, rect.Width(),
         rect.Height());
}

void Canvas::glow(const CRect& rect, ZtArgb surround, ZtArgb centre)
{
    // A gradient paints nothing on its right and bottom boundary, where two of the sides run.
    const CRect area(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    // A rectangle from (0, 0) to (20, 10) gives an area up to (21, 11) with its middle at (10, 5).
    // The boundary visits the corners and the middles of the sides clockwise.
    const CPoint middle = area.CenterPoint();
    const Gdiplus::Point boundary[] = {{area.left, area.top},     {middle.x, area.top},
                                       {area.right, area.top},    {area.right, middle.y},
                                       {area.right, area.bottom}, {middle.x, area.bottom},
                                       {area.left, area.bottom},  {area.left, middle.y}};

    gdiplus::Brush<Gdiplus::GpPathGradient> gradient;
    call(&Api::GdipCreatePathGradientI, boundary, std::size(boundary), Gdiplus::WrapModeClamp,
         gradient.put());
    const Gdiplus::ARGB surroundColour = surround.packed();
    // A single colour is applied to all eight boundary points.
    int colourCount = 1;
    call(&Api::GdipSetPathGradientSurroundColorsWithCount, gradient.get(), &surroundColour,
         &colourCount);
    call(&Api::GdipSetPathGradientCenterColor, gradient.get(), centre.packed());

    gdiplus::Pen pen;
    call(&Api::GdipCreatePen2, gradient.get(), penWidth, Gdiplus::UnitWorld, pen.put());
    roundedOutline(rect, pen);
}

// Draws four arcs and four lines clockwise from the left end of the top left arc. Each line starts
// where the arc before it ended, so radius and angles have to change together.
void Canvas::roundedOutline(const CRect& rect, const gdiplus::Pen& pen)
{
    // Half of each side limits the radius, or opposite arcs would overlap. A rectangle of 20 by 6
    // gets min(4, 3, 10) = 3, and its vertical sides shrink to nothing.
    const int radius = std::min({cornerRadius, rect.Height() / 2, rect.Width() / 2});
    const int diameter = 2 * radius;
    // `x` and `y` are the top left of the arc's bounding square, not its centre. GDI+ measures
    // angles clockwise from the positive x axis, so 180 starts at the left and sweeps to the top.
    const auto corner = [&](int x, int y, float startAngle) {
        call(&Api::GdipDrawArcI, m_graphics.get(), pen.get(), x, y, diameter, diameter, startAngle,
             90.0f);
    };
    const auto side = [&](int x1, int y1, int x2, int y2) {
        call(&Api::GdipDrawLineI, m_graphics.get(), pen.get(), x1, y1, x2, y2);
    };

    corner(rect.left, rect.top, 180);
    side(rect.left + radius, rect.top, rect.right - radius, rect.top);
    // The square ends at the right edge: with right = 20 and a diameter of 8 it starts at 12.
    corner(rect.right - diameter, rect.top, -90);
    side(rect.right, rect.top + radius, rect.right, rect.bottom - radius);
    corner(rect.right - diameter, rect.bottom - diameter, 0);
    side(rect.right - radius, rect.bottom, rect.left + radius, rect.bottom);
    corner(rect.left, rect.bottom - diameter, 90);
    side(rect.left, rect.bottom - radius, rect.left, rect.top + radius);
}

} // namespace ZtLib300
