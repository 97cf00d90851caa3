// How a tracker shows itself: decorations, drag feedback and cursors.

#include <ztlib/zttracker.h>

#include "controls/resources.h"

#include <ztlib/ztport.h>
#include <ztlib/zttheme.h>

#include <win/guards.h>
#include <ztres/views.h>

#include <algorithm>
#include <array>
#include <memory>

namespace ZtLib300 {

namespace {

constexpr UINT sideHandles = 0xF0;
constexpr UINT allHandles = 0xFF;
/// What must be left of a side beyond three handles for the corner handles to show.
constexpr int minFreeLength = 5;
constexpr int feedbackThickness = 3;
/// Follows the TrackerHit values: the hatched border around the rectangle.
constexpr int hitBorder = CRectTracker::hitMiddle + 1;

HCURSOR cursorFor(int hit)
{
    static const std::array cursors{loadCursor(IDCUR_TRACK_NWSE), loadCursor(IDCUR_TRACK_NESW),
                                    loadCursor(IDCUR_TRACK_NWSE), loadCursor(IDCUR_TRACK_NESW),
                                    loadCursor(IDCUR_TRACK_NS),   loadCursor(IDCUR_TRACK_WE),
                                    loadCursor(IDCUR_TRACK_NS),   loadCursor(IDCUR_TRACK_WE),
                                    loadCursor(IDCUR_TRACK_4WAY), loadCursor(IDCUR_MOVE_4WAY)};
    return cursors[hit];
}

COLORREF feedbackColor()
{
    const std::unique_ptr<ZtThemeGuideline> guide(ZtThemeFactory::Instance()->createGuideline());
    return guide->firstColor();
}

} // namespace

void ZtTracker::Draw(CDC* dc) const
{
    const int savedState = dc->SaveDC();
    const win::ScopeExit restore([&] { dc->RestoreDC(savedState); });
    dc->SetMapMode(MM_TEXT);
    dc->SetViewportOrg(0, 0);
    dc->SetWindowOrg(0, 0);

    const std::unique_ptr<ZtThemeSelect> painter(
        ZtThemeFactory::Instance()->createSelect(dc, m_color1, m_color2));
    CRect rect = m_rect;
    rect.NormalizeRect();
    CRect outer;
    GetTrueRect(outer);

    if (m_nStyle & (solidLine | dottedLine))
        painter->drawBorderLine(rect, (m_nStyle & dottedLine) != 0);

    if (m_nStyle & hatchedRect)
        painter->drawHatchedRect(rect);
    else if (m_nStyle & hatchInside)
        painter->drawHatchInside(rect);

    if (m_nStyle & hatchedFrame)
        painter->drawHatchedFrame(outer, rect);
    else if (m_nStyle & hatchedBorder)
        painter->drawHatchedBorder(outer, rect);

    const UINT handles = m_nStyle & (resizeInside | resizeOutside) ? GetHandleMask() : 0;
    for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
        if (handles & (1u << handle)) {
            GetHandleRect(handle, &rect);
            painter->drawHandle(rect);
        }
    }
}

void ZtTracker::draw(ZtPort& port) const
{
    Draw(port.getDC());
}

UINT ZtTracker::GetHandleMask() const
{
    const int shortSide = std::min(std::abs(m_rect.Width()), std::abs(m_rect.Height()));
    return shortSide - 3 * m_nHandleSize < minFreeLength ? sideHandles : allHandles;
}

void ZtTracker::DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* window)
{
    CRect frame(rect);
    frame.NormalizeRect();
    if (clipTo)
        window->MapWindowPoints(clipTo, frame);

    int thickness = m_bFinalErase ? 0 : feedbackThickness;
    if (!m_bFinalErase && (m_nStyle & hatchedBorder)) {
        thickness = std::max(1, GetHandleSize(frame) - 1);
        frame.InflateRect(thickness, thickness);
    }

    // An erase in the middle of a drag is left to the next drawing, which does both in one pass.
    const CSize size(thickness, thickness);
    if (m_bFinalErase || !m_bErase) {
        CBrush brush(feedbackColor());
        dc->DrawDragRect(frame, size, m_rectLast, m_sizeLast, &brush, &brush);
    }
    m_rectLast = frame;
    m_sizeLast = size;
}

BOOL ZtTracker::SetCursor(CWnd* window, UINT hitTest, short allowResize) const
{
    if (hitTest != HTCLIENT)
        return FALSE;

    CPoint point(static_cast<LPARAM>(::GetMessagePos()));
    window->ScreenToClient(&point);
    int hit = HitTestHandles(point);
    if (hit == hitNothing)
        return FALSE;

    hit = allowResize ? NormalizeHit(hit) : hitMiddle;
    if (hit == hitMiddle && (m_nStyle & hatchedBorder) && !m_rect.PtInRect(point))
        hit = hitBorder;
    ::SetCursor(cursorFor(hit));
    return TRUE;
}

} // namespace ZtLib300
