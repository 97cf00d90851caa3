// What dialogs and property sheets have in common.
#pragma once

#include <afxwin.h>
#include <win/guards.h>

namespace afx::detail {

/// Offers a menu command that a dialog has not handled to its owner and then to the thread.
BOOL routeBeyondDialog(HWND owner, UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

/// Keeps the owner of a modal window disabled. At the end of the scope it destroys that window.
class ModalScope : win::Pinned {
public:
    ModalScope(CWnd& window, HWND owner);
    ~ModalScope();

private:
    CWnd& m_window;
    HWND m_owner;
    bool m_ownerWasEnabled;
};

/// Whether the main window or the application handles ID_HELP.
bool isHelpAvailable();

} // namespace afx::detail
