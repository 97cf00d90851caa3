#include <afxwin.h>

namespace {

bool isButton(const CWnd& control)
{
    return control.SendMessage(WM_GETDLGCODE) & DLGC_BUTTON;
}

/// A submenu is updated under the id of its first item, whose state must not become its own.
bool isMenuCommand(const CCmdUI& item)
{
    return item.m_pMenu && !item.m_pSubMenu;
}

void setMenuCheck(const CCmdUI& item, bool checked)
{
    MENUITEMINFO info{.cbSize = sizeof info, .fMask = MIIM_STATE};
    if (!::GetMenuItemInfo(item.m_pMenu->m_hMenu, item.m_nIndex, TRUE, &info))
        return;
    info.fState = checked ? info.fState | MFS_CHECKED : info.fState & ~MFS_CHECKED;
    ::SetMenuItemInfo(item.m_pMenu->m_hMenu, item.m_nIndex, TRUE, &info);
}

} // namespace

void CCmdUI::Enable(BOOL enable)
{
    m_bEnableChanged = TRUE;
    if (isMenuCommand(*this)) {
        m_pMenu->EnableMenuItem(m_nIndex,
                                MF_BYPOSITION | (enable ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
    } else if (!m_pMenu && m_pOther) {
        // The keyboard would be dead if the focus stayed on a disabled control.
        if (!enable && ::GetFocus() == m_pOther->m_hWnd)
            ::SendMessage(::GetParent(m_pOther->m_hWnd), WM_NEXTDLGCTL, 0, FALSE);
        m_pOther->EnableWindow(enable);
    }
}

void CCmdUI::SetCheck(int check)
{
    if (isMenuCommand(*this))
        setMenuCheck(*this, check != 0);
    else if (!m_pMenu && m_pOther && isButton(*m_pOther))
        m_pOther->SendMessage(BM_SETCHECK, check);
}

void CCmdUI::SetText(LPCTSTR text)
{
    if (isMenuCommand(*this)) {
        const MENUITEMINFO info{
            .cbSize = sizeof info, .fMask = MIIM_STRING, .dwTypeData = const_cast<LPTSTR>(text)};
        ::SetMenuItemInfo(m_pMenu->m_hMenu, m_nIndex, TRUE, &info);
    } else if (!m_pMenu && m_pOther) {
        AfxSetWindowText(m_pOther->m_hWnd, text);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (m_nID == ID_SEPARATOR || LOWORD(m_nID) == LOWORD(IDC_STATIC))
        return TRUE;

    m_bEnableChanged = FALSE;
    const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (disableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO handler;
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &handler));
    }
    return handled;
}

void CWnd::UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler)
{
    constexpr int ReflectedUpdate =
        static_cast<int>(MAKELONG(CN_UPDATE_COMMAND_UI, WM_REFLECT_BASE + WM_COMMAND));
    constexpr LRESULT PushButtons = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;

    for (CWnd* child = GetTopWindow(); child; child = child->GetNextWindow()) {
        CCmdUI item;
        item.m_nID = child->GetDlgCtrlID();
        item.m_pOther = child;
        if (child->CCmdTarget::OnCmdMsg(0, ReflectedUpdate, &item, nullptr) ||
            CCmdTarget::OnCmdMsg(item.m_nID, CN_UPDATE_COMMAND_UI, &item, nullptr))
            continue;
        item.DoUpdate(target,
                      disableIfNoHandler && (child->SendMessage(WM_GETDLGCODE) & PushButtons));
    }
}
