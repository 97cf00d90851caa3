#include "controls/trackers/drag.h"

namespace ZtLib300 {

namespace {

/// A step shorter than this has no direction.
constexpr int directionThreshold = 2;
constexpr CSize positionGrabOffset(2, 2);

COLORREF orSystemColor(COLORREF color, int index)
{
    return color == ZtTracker::defaultColor ? ::GetSysColor(index) : color;
}

} // namespace

ZtTracker::ZtTracker() : ZtTracker(defaultColor, defaultColor) {}

ZtTracker::ZtTracker(COLORREF color1, COLORREF color2)
    : m_color1(orSystemColor(color1, COLOR_HIGHLIGHT)),
      m_color2(orSystemColor(color2, COLOR_WINDOW))
{
}

ZtTracker::ZtTracker(LPCRECT rect, UINT style, COLORREF color1, COLORREF color2)
    : CRectTracker(rect, style), m_color1(color1), m_color2(color2)
{
    if (style & hatchedRect)
        m_nStyle |= hatchInside;
    if (style & hatchedFrame)
        m_nStyle |= hatchedBorder;
}

short ZtTracker::canDrop(CPoint)
{
    return TRUE;
}

BOOL ZtTracker::Track(CWnd* window, CPoint point, BOOL allowInvert, CWnd* clipTo)
{
    const int handle = HitTestHandles(point);
    if (handle == hitNothing)
        return FALSE;
    m_bAllowInvert = allowInvert;
    return TrackHandle(handle, window, point, clipTo);
}

BOOL ZtTracker::TrackRubberBand(CWnd* window, CPoint point, BOOL allowInvert)
{
    m_bAllowInvert = allowInvert;
    m_rect.SetRect(point, point);
    return TrackHandle(hitBottomRight, window, point, nullptr);
}

BOOL ZtTracker::trackPosition(CWnd* window, BOOL allowInvert, CWnd* clipTo)
{
    m_bAllowInvert = allowInvert;
    return TrackHandle(hitMiddle, window, m_rect.TopLeft() + positionGrabOffset, clipTo);
}

BOOL ZtTracker::TrackHandle(int handle, CWnd* window, CPoint point, CWnd* clipTo)
{
    if (::GetCapture())
        return FALSE;
    m_keepAspect = FALSE;
    m_aspectRatio = static_cast<float>(calcAspectRatio(m_rect));

    Drag drag(*this, handle, window, point, clipTo);
    for (MSG message; drag.next(message);) {
        switch (message.message) {
        case WM_LBUTTONUP:
            if (!std::exchange(m_skipButtonUp, FALSE))
                onMouseStep(drag, message);
            break;
        case WM_MOUSEMOVE:
            onMouseStep(drag, message);
            break;
        case WM_RBUTTONDOWN:
            drag.cancel();
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONUP:
            break;
        case WM_KEYDOWN:
            onKeyDown(drag, static_cast<UINT>(message.wParam));
            break;
        case WM_KEYUP:
            if (message.wParam == VK_SHIFT) {
                m_keepAspect = FALSE;
                ::DispatchMessage(&message);
            }
            break;
        default:
            ::DispatchMessage(&message);
        }
    }
    return drag.result();
}

void ZtTracker::onMouseStep(Drag& drag, const MSG& message)
{
    const CRect old = m_rect;
    drag.followPointer(message);
    if (m_keepAspect && m_aspectAllowed && drag.handle <= hitBottomLeft && m_aspectRatio != 0)
        keepAspectRatio(drag);

    if (drag.mouseSteps > 1) {
        m_movedUp = m_rect.top + directionThreshold < old.top;
        m_movedLeft = m_rect.left + directionThreshold < old.left;
        m_movedDown = m_rect.top > old.top + directionThreshold;
        m_movedRight = m_rect.left > old.left + directionThreshold;
    }

    const bool released = message.message == WM_LBUTTONUP;
    if (!released || drag.moved) {
        AdjustRect(drag.handle, m_rect);
        drag.size.cy = m_rect.Height();
    }
    drag.completeStep(old, released);
}

/// Lets the side that has grown more decide the other.
void ZtTracker::keepAspectRatio(Drag& drag)
{
    const int inwardX = drag.x == &m_rect.left ? 1 : -1;
    const int inwardY = drag.y == &m_rect.top ? 1 : -1;
    if (static_cast<float>(calcAspectRatio(m_rect)) > m_aspectRatio) {
        const float shrink = inwardX * (*drag.x - drag.start.x);
        *drag.y = static_cast<LONG>(drag.start.y + inwardY * shrink / m_aspectRatio);
    } else {
        const float shrink = inwardY * (*drag.y - drag.start.y);
        *drag.x = static_cast<LONG>(drag.start.x + inwardX * shrink * m_aspectRatio);
    }
}

void ZtTracker::onKeyDown(Drag& drag, UINT key)
{
    if (key == VK_ESCAPE) {
        drag.cancel();
    } else if (key == VK_RETURN) {
        drag.accept();
    } else if (key == VK_SHIFT) {
        m_keepAspect = m_aspectAllowed;
    } else if (isArrowKey(key)) {
        drag.eraseFeedback(m_rect, false);
        handleArrowKey(drag.handle, drag.window, drag.clipTo, key, drag.dc);
        drag.moved = drag.feedbackShown = true;
        m_positionChanged = TRUE;
    }
}

void ZtTracker::handleArrowKey(int handle, CWnd* window, CWnd* clipTo, UINT key, CDC* drawDC)
{
    const CSize step = arrowKeyStep(key);
    m_movedLeft = step.cx < 0;
    m_movedUp = step.cy < 0;
    m_movedRight = step.cx > 0;
    m_movedDown = step.cy > 0;
    m_rect += step;
    AdjustRect(handle, m_rect);
    if (!isArrowKey(key))
        return;

    CPoint cursor;
    ::GetCursorPos(&cursor);
    ::SetCursorPos(cursor.x + step.cx, cursor.y + step.cy);
    m_feedbackCurrent = TRUE;
    m_bErase = FALSE;
    DrawTrackerRect(m_rect, clipTo, drawDC, window);
}

double ZtTracker::calcAspectRatio(CRect& rect)
{
    if (rect.Height() == 0)
        return rect.Width() == 0 ? 1 : rect.Width();
    return static_cast<double>(rect.Width()) / rect.Height();
}

} // namespace ZtLib300
