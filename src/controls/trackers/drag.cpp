#include "controls/trackers/drag.h"
#include "controls/keystate.h"

namespace ZtLib300 {

CSize arrowKeyStep(UINT key)
{
    const int step = isKeyDown(VK_SHIFT) ? 1 : 10;
    switch (key) {
    case VK_LEFT:
        return {-step, 0};
    case VK_UP:
        return {0, -step};
    case VK_RIGHT:
        return {step, 0};
    case VK_DOWN:
        return {0, step};
    default:
        return {};
    }
}

ZtTracker::Drag::Drag(ZtTracker& tracker, int handle, CWnd* window, CPoint point, CWnd* clipTo)
    : handle(handle), window(window), clipTo(clipTo), size(tracker.m_rect.Size()),
      m_tracker(tracker), m_saved(tracker.m_rect), m_capture(window->m_hWnd),
      m_drawnOn(clipTo ? clipTo->m_hWnd : m_capture)
{
    tracker.m_cancelled = FALSE;
    tracker.m_positionChanged = FALSE;
    tracker.GetModifyPointers(handle, &x, &y, &start.x, &start.y);
    m_grabOffset = point - start;

    ::UpdateWindow(m_capture);
    ::UpdateWindow(m_drawnOn);
    // Without DCX_USESTYLE the feedback is drawn over the children of the clip window too.
    dc = CDC::FromHandle(clipTo ? ::GetDCEx(m_drawnOn, nullptr, DCX_CACHE) : ::GetDC(m_drawnOn));
    if (!dc)
        AfxThrowResourceException();
    AfxLockTempMaps();
    ::SetCapture(m_capture);
}

ZtTracker::Drag::~Drag()
{
    ::ReleaseDC(m_drawnOn, dc->m_hDC);
    if (::GetCapture() == m_capture)
        ::ReleaseCapture();
    AfxUnlockTempMaps();
    m_tracker.m_bErase = FALSE;
    m_tracker.m_bFinalErase = FALSE;
}

bool ZtTracker::Drag::next(MSG& message)
{
    while (!m_ended) {
        if (::GetCapture() != m_capture) {
            accept();
        } else if (!::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            // A sent message that was handled just now may have taken the capture away.
            if (::GetCapture() == m_capture)
                ::WaitMessage();
        } else if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            cancel();
        } else if (::GetCapture() != m_capture) {
            accept();
            ::DispatchMessage(&message);
        } else {
            return true;
        }
    }
    return false;
}

void ZtTracker::Drag::followPointer(const MSG& message)
{
    const CPoint target = CPoint(message.lParam) - m_grabOffset;
    if (x)
        *x = target.x;
    if (y)
        *y = target.y;
    if (handle == hitMiddle)
        m_tracker.m_rect = CRect(target, size);
    ++mouseSteps;
}

void ZtTracker::Drag::completeStep(const CRect& old, bool last)
{
    const bool changed = old != m_tracker.m_rect;
    m_tracker.m_feedbackCurrent = FALSE;
    if (changed || last) {
        m_tracker.m_positionChanged = TRUE;
        eraseFeedback(old, last);
        m_tracker.OnChangedRect(old);
    }
    if (last) {
        m_ended = true;
        return;
    }
    m_tracker.m_feedbackCurrent = TRUE;
    if (changed) {
        moved = true;
        showFeedback();
    }
}

void ZtTracker::Drag::showFeedback()
{
    m_tracker.m_bErase = FALSE;
    m_tracker.m_bFinalErase = FALSE;
    m_tracker.DrawTrackerRect(m_tracker.m_rect, clipTo, dc, window);
    feedbackShown = true;
}

void ZtTracker::Drag::eraseFeedback(const CRect& rect, bool last)
{
    m_tracker.m_bFinalErase = last;
    if (!std::exchange(feedbackShown, false))
        return;
    m_tracker.m_bErase = TRUE;
    m_tracker.DrawTrackerRect(rect, clipTo, dc, window);
}

void ZtTracker::Drag::accept()
{
    eraseFeedback(m_tracker.m_rect, true);
    m_ended = true;
}

void ZtTracker::Drag::cancel(const CRect& rect)
{
    m_tracker.m_cancelled = TRUE;
    accept();
    m_tracker.m_rect = m_saved = rect;
}

BOOL ZtTracker::Drag::result()
{
    // A click must not change the rectangle just because it was below the minimum size.
    if (!moved)
        m_tracker.m_rect = m_saved;
    return m_tracker.m_rect != m_saved;
}

} // namespace ZtLib300
