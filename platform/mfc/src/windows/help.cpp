#include <afxwin.h>

namespace {

bool askForHelp(HWND first)
{
    for (HWND window = first; window; window = ::GetParent(window)) {
        if (::SendMessage(window, WM_COMMANDHELP, 0, 0))
            return true;
    }
    return false;
}

bool isModifierDown()
{
    return ::GetKeyState(VK_SHIFT) < 0 || ::GetKeyState(VK_CONTROL) < 0 ||
           ::GetKeyState(VK_MENU) < 0;
}

void cancelModes(CWnd& window)
{
    window.SendMessage(WM_CANCELMODE);
    window.SendMessageToDescendants(WM_CANCELMODE, 0, 0, TRUE, TRUE);
}

void showApplicationHelp(UINT command)
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(0, command);
}

} // namespace

void CWnd::PrepareForHelp()
{
    cancelModes(*this);
    if (CWnd* top = GetTopLevelParent(); top && top->m_hWnd != m_hWnd)
        cancelModes(*top);
    if (CWnd* capture = GetCapture())
        capture->SendMessage(WM_CANCELMODE);
}

void CWnd::WinHelp(DWORD_PTR data, UINT command)
{
    const CWaitCursor waitCursor;
    PrepareForHelp();

    const CWinApp* app = AfxGetApp();
    if (!app ||
        !::WinHelp(GetTopLevelParent()->GetSafeHwnd(), app->m_pszHelpFilePath, command, data))
        AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP);
}

void CWnd::OnHelp()
{
    const HWND popup = ::GetLastActivePopup(GetTopLevelParent()->GetSafeHwnd());
    if (!askForHelp(::GetCapture()) && !askForHelp(::GetFocus()) && !askForHelp(popup))
        SendMessage(WM_COMMAND, ID_DEFAULT_HELP);
}

void CWnd::OnHelpIndex()
{
    showApplicationHelp(HELP_INDEX);
}

void CWnd::OnHelpUsing()
{
    showApplicationHelp(HELP_HELPONHELP);
}

BOOL CWnd::OnHelpInfo(HELPINFO*)
{
    // A child leaves the request to the system, which passes it to the parent.
    CWnd* main = AfxGetMainWnd();
    if (!main || (GetStyle() & WS_CHILD) || isModifierDown())
        return static_cast<BOOL>(Default());
    main->SendMessage(WM_COMMAND, ID_HELP);
    return TRUE;
}
