// The port's shapes, bitmaps and clipping.

#include <ztlib/ztport.h>

#include "graphics/pictures/stretchmode.h"

#include <ztlib/ztdib.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>
#include <ztlib/zttheme.h>

#include <afxwin.h>

#include <algorithm>
#include <memory>

namespace ZtLib300 {

namespace {

constexpr CSize dragFrame(3, 3);
constexpr LONG windows95CoordinateLimit = 32000;

// Only Windows 95 restricts the coordinates here. On other systems every point passes, so the
// asserts in moveTo and lineTo have no effect there.
bool canAddress(CPoint point)
{
    return !IsWindows95() ||
           (std::min(point.x, point.y) >= MinInt16s && std::max(point.x, point.y) <= MaxInt16u);
}

// Returning the mapped rectangle by value lets the callers map and draw in one expression. Only
// dragFrameAround sets toDevice; the others leave it FALSE.
CRect viewRect(const ZtPort& port, const TwipRect& rect, Int16s toDevice = FALSE)
{
    CRect mapped;
    port.docRectToViewRect(rect, mapped, toDevice);
    return mapped;
}

// The frame lies outside the rectangle: a mapped rectangle of 10, 10, 50, 40 grows by 3 on each
// side to 7, 7, 53, 43. DrawDragRect is given the same 3 as its thickness, so the band ends where
// the rectangle begins.
CRect dragFrameAround(const ZtPort& port, const TwipRect& rect)
{
    CRect frame = viewRect(port, rect, TRUE);
    frame.InflateRect(dragFrame);
    return frame;
}

} // namespace

void ZtPort::setPixel(TwipPoint point, COLORREF color, const ZtRotation* rotation)
{
    // The turn works on document coordinates, so it has to come before the mapping. The point is a
    // copy, and the caller's value stays as it was.
    if (rotation)
        rotation->apply(point, point);
    m_outputDC->SetPixel(docPtToViewPt(point), color);
}

Int16s ZtPort::rectangle(long left, long top, long right, long bottom)
{
    return rectangle({left, top, right, bottom});
}

Int16s ZtPort::rectangle(const TwipRect& rect)
{
    return m_outputDC->Rectangle(viewRect(*this, rect)) != FALSE;
}

// GDI leaves out the right and bottom edges, so filled rectangles that share an edge do not
// overlap.
void ZtPort::fillRect(const TwipRect& rect, CBrush& brush)
{
    m_outputDC->FillRect(viewRect(*this, rect), &brush);
}

TwipPoint ZtPort::moveTo(long x, long y)
{
    return moveTo({x, y});
}

TwipPoint ZtPort::moveTo(TwipPoint point)
{
    const CPoint mapped = docPtToViewPt(point);
    ZT_ASSERT(canAddress(mapped));
    // MoveTo returns the previous position in view units. Converting it back involves rounding, so
    // it can differ slightly from the twips that were once passed in.
    return viewPtToDocPt(m_outputDC->MoveTo(mapped));
}

Int16s ZtPort::lineTo(long x, long y)
{
    return lineTo({x, y});
}

// The line stops just short of its end point, which becomes the current position, so successive
// calls join up.
Int16s ZtPort::lineTo(TwipPoint point)
{
    const CPoint mapped = docPtToViewPt(point);
    ZT_ASSERT(canAddress(mapped));
    return m_outputDC->LineTo(mapped) != FALSE;
}

Int16s ZtPort::drawUnscaledBitmap(CBitmap* bitmap, TwipPoint topLeft)
{
    return drawBitmap(bitmap, topLeft, nullptr);
}

Int16s ZtPort::drawScaledBitmap(CBitmap* bitmap, TwipSize size, TwipPoint topLeft)
{
    return drawBitmap(bitmap, topLeft, &size);
}

Int16s ZtPort::drawDIB(ZtDIB* dib, TwipRect rect)
{
    return dib && dib->drawDIB(m_outputDC, viewRect(*this, rect), trueColorDepth);
}

// Without a size, one bitmap pixel covers one view unit and the output ignores the document's
// scale. With a size, the whole bitmap is stretched to the mapped extent.
Int16s ZtPort::drawBitmap(CBitmap* bitmap, TwipPoint topLeft, const TwipSize* size)
{
    CDC source;
    BITMAP record{};
    if (!bitmap || !bitmap->GetBitmap(&record) || !source.CreateCompatibleDC(m_outputDC))
        return FALSE;
    // A bitmap can be selected into only one memory device context at a time, so this can fail.
    // The guard is declared after the source context and is therefore destroyed before it.
    const win::SelectedObject selected(source, *bitmap);
    if (!selected)
        return FALSE;

    const CPoint at = docPtToViewPt(topLeft);
    if (!size)
        return m_outputDC->BitBlt(at.x, at.y, record.bmWidth, record.bmHeight, &source, 0, 0,
                                  SRCCOPY) != FALSE;
    const CSize extent = docSizeToViewSize(*size);
    return m_outputDC->StretchBlt(at.x, at.y, extent.cx, extent.cy, &source, 0, 0, record.bmWidth,
                                  record.bmHeight, SRCCOPY) != FALSE;
}

// With only a new rectangle the frame appears, with only an old one it disappears, and with both
// the old frame is removed and the new one drawn in a single call.
void ZtPort::drawDragRect(const TwipRect* newRect, const TwipRect* oldRect)
{
    if (!newRect && !oldRect)
        return;

    const std::unique_ptr<ZtThemeGuideline> guideline(
        ZtThemeFactory::Instance()->createGuideline());
    CBrush brush;
    if (!brush.CreateSolidBrush(guideline->firstColor()))
        return;

    // The frame is drawn by inverting, so drawing the old one on its own removes it.
    const CRect frame = dragFrameAround(*this, newRect ? *newRect : *oldRect);
    const bool moving = newRect && oldRect;
    const CRect lastFrame = moving ? dragFrameAround(*this, *oldRect) : CRect();
    m_outputDC->DrawDragRect(frame, dragFrame, moving ? &lastFrame : nullptr, dragFrame, &brush,
                             &brush);
}

Int16s ZtPort::getClipRgn(CRgn& region) const
{
    // Creating the region attaches a handle to this object, so it must not own one yet.
    ZT_ASSERT(!region.m_hObject);
    CRect box;
    if (m_outputDC->GetClipBox(box) == ERROR)
        return FALSE;
    // The clip box comes in logical units, but SelectClipRgn expects device units. Only the
    // bounding box is kept, so a clip of irregular shape comes back as its enclosing rectangle.
    m_outputDC->LPtoDP(&box);
    return region.CreateRectRgnIndirect(box) != FALSE;
}

Int16s ZtPort::setClipRgn(const CRgn& region)
{
    // Selecting a region without a handle would remove the clipping altogether.
    ZT_ASSERT(region.m_hObject);
    // The device context takes a copy of the region.
    return m_outputDC->SelectClipRgn(const_cast<CRgn*>(&region)) != ERROR;
}

int ZtPort::intersectClipRect(long left, long top, long right, long bottom)
{
    return intersectClipRect({left, top, right, bottom});
}

int ZtPort::intersectClipRect(const TwipRect& rect)
{
    CRect mapped = viewRect(*this, rect);
    // The mapped edges are clamped before GDI sees them. The new clip is the overlap with the
    // current one, so this call can only narrow it.
    limitRect(mapped);
    const int regionType = m_outputDC->IntersectClipRect(mapped);
    ZT_ASSERT(regionType != ERROR);
    return regionType;
}

Int16s ZtPort::isRectVisible(const TwipRect& rect) const
{
    return m_outputDC->RectVisible(viewRect(*this, rect)) != FALSE;
}

// The rectangle is written only on success; after a failure it keeps its old value.
Int16s ZtPort::getVisibleRect(TwipRect& rect) const
{
    CRect box;
    if (m_outputDC->GetClipBox(box) == ERROR)
        return FALSE;
    viewRectToDocRect(box, rect);
    return TRUE;
}

void ZtPort::limitRect(CRect& rect) const
{
    if (!IsWindows95())
        return;
    // Each edge is clamped in place and on its own: 40000 becomes 32000, and -50000 becomes
    // -32000.
    for (LONG* edge : {&rect.left, &rect.top, &rect.right, &rect.bottom})
        *edge = std::clamp(*edge, -windows95CoordinateLimit, windows95CoordinateLimit);
}

void ZtPort::limitRect(TwipPoint& topLeft, TwipPoint& bottomRight) const
{
    TwipRect rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    limitRect(rect);
    topLeft = {rect.left, rect.top};
    bottomRight = {rect.right, rect.bottom};
}

void ZtPort::limitRect(TwipRect& rect) const
{
    if (!IsWindows95())
        return;
    // The limit applies to view units, so the rectangle is mapped, clamped and mapped back. On
    // Windows 95 the rounding of this round trip can shift even edges that were within the limit.
    CRect mapped = viewRect(*this, rect);
    limitRect(mapped);
    viewRectToDocRect(mapped, rect);
}

} // namespace ZtLib300
