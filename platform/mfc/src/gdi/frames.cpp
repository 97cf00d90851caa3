// Solid fills, three-dimensional borders and drag feedback.

#include <mfc/dc.h>

#include <win/guards.h>

namespace {

using Region = win::UniqueGdi<HRGN>;

// Builds the outline as the outer rectangle minus a smaller one. For a rectangle from (0, 0) to
// (100, 50) and a thickness of 2, the hole runs from (2, 2) to (98, 48). If the thickness leaves
// no hole, the region stays a solid rectangle.
Region frameRegion(const CRect& rect, SIZE thickness)
{
    Region frame(::CreateRectRgnIndirect(rect));
    CRect hole(rect);
    hole.DeflateRect(thickness);
    if (!hole.IsRectEmpty()) {
        const Region inside(::CreateRectRgnIndirect(hole));
        ::CombineRgn(frame.get(), frame.get(), inside.get(), RGN_DIFF);
    }
    return frame;
}

// PATINVERT combines brush and screen by XOR, so doing the same again restores the pixels. The
// clip region shapes the result, and the box only needs to cover it.
void invertRegion(HDC dc, const Region& region, HBRUSH brush)
{
    ::SelectClipRgn(dc, region.get());
    CRect box;
    ::GetClipBox(dc, box);
    const win::SelectedObject selected(dc, brush);
    ::PatBlt(dc, box.left, box.top, box.Width(), box.Height(), PATINVERT);
}

HBRUSH createHalftoneBrush()
{
    constexpr WORD rows[] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    // Monochrome, so the brush takes its two colours from the text and background colours of the
    // context it paints on.
    const win::UniqueGdi<HBITMAP> pattern(::CreateBitmap(8, 8, 1, 1, rows));
    return ::CreatePatternBrush(pattern.get());
}

} // namespace

CBrush* CDC::GetHalftoneBrush()
{
    // Made on the first call and shared by later ones. Callers must not delete it.
    static const win::UniqueGdi<HBRUSH> brush(createHalftoneBrush());
    return CBrush::FromHandle(brush.get());
}

// An opaque text call with no characters fills the rectangle with the background colour, so no
// brush is needed. That colour stays set in the output context afterwards.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    ::SetBkColor(m_hDC, color);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    FillSolidRect(CRect(x, y, x + cx, y + cy), color);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    const auto [left, top, right, bottom] = *rect;
    // The first two strips stop one pixel short, so the top right and bottom left corners belong
    // to the bottomRight colour.
    FillSolidRect(CRect(left, top, right - 1, top + 1), topLeft);
    FillSolidRect(CRect(left, top, left + 1, bottom - 1), topLeft);
    FillSolidRect(CRect(right - 1, top, right, bottom), bottomRight);
    FillSolidRect(CRect(left, bottom - 1, right, bottom), bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    Draw3dRect(CRect(x, y, x + cx, y + cy), topLeft, bottomRight);
}

// Moves the drag outline by inverting pixels. The caller passes the last rectangle, size and brush
// back unchanged so that the old outline is erased, or a null lastRect for the first call.
void CDC::DrawDragRect(LPCRECT rect, SIZE size, LPCRECT lastRect, SIZE lastSize, CBrush* brush,
                       CBrush* lastBrush)
{
    const HBRUSH pattern = *(brush ? brush : GetHalftoneBrush());
    const HBRUSH lastPattern = lastBrush ? HBRUSH(*lastBrush) : pattern;

    const Region frame = frameRegion(rect, size);
    if (lastRect) {
        const Region lastFrame = frameRegion(lastRect, lastSize);
        // Where two frames of one pattern overlap, the pixels are right already.
        if (lastPattern == pattern)
            ::CombineRgn(frame.get(), frame.get(), lastFrame.get(), RGN_XOR);
        else
            invertRegion(m_hDC, lastFrame, lastPattern);
    }
    // With one pattern the XOR region holds just the pixels that differ between old and new, so
    // both are handled in a single pass without flicker. Afterwards clipping is removed
    // altogether, including a region the caller had set.
    invertRegion(m_hDC, frame, pattern);
    ::SelectClipRgn(m_hDC, nullptr);
}
