#include <afxwin.h>
#include <win/guards.h>

namespace {

/// Timers and painting are delivered only when nothing else waits, and may never stop.
bool isWorkWaiting()
{
    MSG next;
    return ::PeekMessage(&next, nullptr, 0, 0, PM_NOREMOVE) && next.message != WM_TIMER &&
           next.message != WM_PAINT;
}

bool isMessageWaiting()
{
    MSG next;
    return ::PeekMessage(&next, nullptr, 0, 0, PM_NOREMOVE);
}

bool mayHaveChangedSomething()
{
    CWinThread* thread = AfxGetThread();
    MSG& last = AfxGetThreadState()->m_msgCur;
    return thread ? thread->IsIdleMessage(&last) : last.message != WM_PAINT;
}

} // namespace

int CWnd::RunModalLoop(DWORD flags)
{
    m_continueModal = true;
    const win::ScopeExit leave([this] { m_continueModal = false; });

    bool showPending = (flags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    bool idlePending = true;
    while (ContinueModal()) {
        if (showPending && !isWorkWaiting()) {
            showPending = false;
            ShowWindow(SW_SHOWNORMAL);
            UpdateWindow();
        } else if (idlePending && !isMessageWaiting()) {
            idlePending = false;
            idleInModalLoop(flags);
        } else if (AfxPumpMessage()) {
            idlePending = idlePending || mayHaveChangedSomething();
        } else {
            AfxPostQuitMessage(static_cast<int>(AfxGetThreadState()->m_msgCur.wParam));
            return m_nModalResult = -1;
        }
    }
    return m_nModalResult;
}

void CWnd::idleInModalLoop(DWORD flags)
{
    if (const HWND owner = ::GetParent(m_hWnd); owner && !(flags & MLF_NOIDLEMSG))
        ::SendMessage(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
    if (flags & MLF_NOKICKIDLE)
        return;

    LPARAM count = 0;
    while (SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, count) && ContinueModal() &&
           !isMessageWaiting())
        ++count;
}

BOOL CWnd::ContinueModal()
{
    return m_continueModal;
}

void CWnd::EndModalLoop(int result)
{
    m_nModalResult = result;
    // The loop may be waiting for a message, if this call comes from one that was sent.
    if (std::exchange(m_continueModal, false))
        ::PostMessage(nullptr, WM_NULL, 0, 0);
}
