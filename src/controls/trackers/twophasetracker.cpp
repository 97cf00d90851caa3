#include "controls/trackers/drag.h"

namespace ZtLib300 {

ZtTwoPhaseTracker::ZtTwoPhaseTracker() = default;

ZtTwoPhaseTracker::ZtTwoPhaseTracker(COLORREF color1, COLORREF color2) : ZtTracker(color1, color2)
{
}

ZtTwoPhaseTracker::ZtTwoPhaseTracker(LPCRECT rect, UINT style, COLORREF color1, COLORREF color2)
    : ZtTracker(rect, style, color1, color2)
{
}

BOOL ZtTwoPhaseTracker::track(CWnd* window, CPoint point, BOOL allowInvert, CWnd* clipTo)
{
    m_phaseOne = TRUE;
    const int handle = HitTestHandles(point);
    if (handle == hitNothing)
        return FALSE;
    m_bAllowInvert = allowInvert;
    return trackHandle(handle, window, point, clipTo);
}

BOOL ZtTwoPhaseTracker::trackRubberBand(CWnd* window, CPoint point, BOOL allowInvert)
{
    m_phaseOne = TRUE;
    m_bAllowInvert = allowInvert;
    m_rect.SetRect(point, point);
    return trackHandle(hitBottomRight, window, point, nullptr);
}

void ZtTwoPhaseTracker::DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* window)
{
    if (m_phaseOne)
        drawPhaseOneTrackerRect(rect, clipTo, dc, window);
    else
        drawPhaseTwoTrackerRect(rect, clipTo, dc, window);
}

void ZtTwoPhaseTracker::drawPhaseOneTrackerRect(LPCRECT, CWnd*, CDC*, CWnd*) {}

void ZtTwoPhaseTracker::drawPhaseTwoTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* window)
{
    ZtTracker::DrawTrackerRect(rect, clipTo, dc, window);
}

void ZtTwoPhaseTracker::adjustRectOnLButtonDown(int, LPRECT) {}

BOOL ZtTwoPhaseTracker::trackHandle(int handle, CWnd* window, CPoint point, CWnd* clipTo)
{
    if (::GetCapture())
        return FALSE;

    Drag drag(*this, handle, window, point, clipTo);
    for (MSG message; drag.next(message);) {
        switch (message.message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP: {
            const CRect old = m_rect;
            drag.followPointer(message);
            AdjustRect(handle, m_rect);
            drag.completeStep(old, message.message == WM_LBUTTONUP);
            break;
        }
        case WM_LBUTTONDOWN:
            startPhaseTwo(drag);
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            break;
        case WM_KEYDOWN:
            onKeyDown(drag, static_cast<UINT>(message.wParam));
            break;
        default:
            ::DispatchMessage(&message);
        }
    }
    return drag.result();
}

void ZtTwoPhaseTracker::startPhaseTwo(Drag& drag)
{
    drag.eraseFeedback(m_rect, false);
    m_phaseOne = FALSE;
    adjustRectOnLButtonDown(drag.handle, m_rect);
    drag.showFeedback();
}

void ZtTwoPhaseTracker::onKeyDown(Drag& drag, UINT key)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    if (isArrowKey(key)) {
        handleArrowKey(key, cursor);
    } else if (key == VK_RETURN) {
        drag.accept();
        if (m_rect.IsRectEmpty()) {
            drag.window->ScreenToClient(&cursor);
            m_rect = CRect(cursor, m_defaultRect.Size());
        }
    } else {
        drag.cancel(CRect());
    }
}

void ZtTwoPhaseTracker::handleArrowKey(UINT key, CPoint& cursor)
{
    cursor += arrowKeyStep(key);
    ::SetCursorPos(cursor.x, cursor.y);
}

} // namespace ZtLib300
