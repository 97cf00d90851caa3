#pragma once

#include <ztlib/zttracker.h>

#include <win/guards.h>

namespace ZtLib300 {

/// How far an arrow key moves things, given the state of Shift; nothing for other keys.
CSize arrowKeyStep(UINT key);

inline bool isArrowKey(UINT key)
{
    return key >= VK_LEFT && key <= VK_DOWN;
}

/// One run of a tracker's message loop. It holds the mouse capture and the context that the
/// feedback is drawn in, and sees to it that no feedback is left however the run ends.
class ZtTracker::Drag : win::Pinned {
public:
    Drag(ZtTracker& tracker, int handle, CWnd* window, CPoint point, CWnd* clipTo);
    ~Drag();

    /// Waits for the next message. False once the run has ended, which losing the capture and
    /// WM_QUIT also bring about.
    bool next(MSG& message);

    /// Puts the dragged coordinates where the mouse message has the pointer.
    void followPointer(const MSG& message);
    /// Takes a change from `old` to the tracker's rectangle to the screen; the last step accepts.
    void completeStep(const CRect& old, bool last);

    void showFeedback();
    void eraseFeedback(const CRect& rect, bool last);

    void accept();
    /// Ends the run with the tracker's rectangle, and the one to compare it with, set to `rect`.
    void cancel(const CRect& rect);
    void cancel() { cancel(m_saved); }
    /// Whether the finished run changed the rectangle.
    BOOL result();

    const int handle;
    CWnd* const window;
    CWnd* const clipTo;
    CDC* dc = nullptr;
    /// The dragged coordinates of the tracker's rectangle, null where it stays, and their start.
    LONG* x = nullptr;
    LONG* y = nullptr;
    CPoint start;
    /// The size that the rectangle keeps when it is moved as a whole.
    CSize size;
    int mouseSteps = 0;
    bool moved = false;
    bool feedbackShown = false;

private:
    ZtTracker& m_tracker;
    CRect m_saved;
    CSize m_grabOffset;
    HWND m_capture;
    HWND m_drawnOn;
    bool m_ended = false;
};

} // namespace ZtLib300
