#include "dialogs/dialogsupport.h"

namespace afx::detail {

namespace {

/// Below this range lie the ids of controls, above it the system's commands.
bool isMenuCommand(UINT id)
{
    return id >= 0x8000 && id < SC_SIZE;
}

bool handlesHelp(CCmdTarget* target)
{
    AFX_CMDHANDLERINFO handler;
    return target && target->OnCmdMsg(ID_HELP, CN_COMMAND, nullptr, &handler);
}

} // namespace

BOOL routeBeyondDialog(HWND owner, UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if ((code != CN_COMMAND && code != CN_UPDATE_COMMAND_UI) || !isMenuCommand(id))
        return FALSE;

    CWnd* ownerWindow = CWnd::FromHandlePermanent(owner);
    if (ownerWindow && ownerWindow->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    CWinThread* thread = AfxGetThread();
    return thread && thread->OnCmdMsg(id, code, extra, handlerInfo);
}

ModalScope::ModalScope(CWnd& window, HWND owner)
    : m_window(window), m_owner(owner), m_ownerWasEnabled(owner && !::EnableWindow(owner, FALSE))
{
}

ModalScope::~ModalScope()
{
    // The owner must be enabled before the window goes, or another program is activated.
    if (m_ownerWasEnabled)
        ::EnableWindow(m_owner, TRUE);
    if (m_owner && m_window.m_hWnd && ::GetActiveWindow() == m_window.m_hWnd)
        ::SetActiveWindow(m_owner);
    m_window.DestroyWindow();
}

bool isHelpAvailable()
{
    return handlesHelp(AfxGetMainWnd()) || handlesHelp(AfxGetApp());
}

} // namespace afx::detail
