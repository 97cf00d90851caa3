#include <ztlib/ztwebfolders.h>

#include "controls/filedialog/standardcontrols.h"

namespace ZtLib300 {

CWebFolderCtrlMgr::~CWebFolderCtrlMgr()
{
    m_toolBar.Detach();
}

bool CWebFolderCtrlMgr::expectList() const
{
    const bool listExists = ::IsWindow(m_WebFolderListCtrl);
    ZT_ASSERT(listExists);
    return listExists;
}

void CWebFolderCtrlMgr::SetFileDialogToolBar(HWND toolBar)
{
    ZT_ASSERT(toolBar != nullptr);
    m_toolBar.Attach(toolBar);
    m_viewStyle = m_toolBar.IsButtonChecked(DetailsViewCommand) ? LVS_REPORT : LVS_LIST;
}

void CWebFolderCtrlMgr::Create(CWnd* pParentWnd, RECT listRect, RECT comboRect,
                               const wchar_t* filter, int filterIndex)
{
    ZT_ASSERT(pParentWnd != nullptr);
    m_parentWindow = pParentWnd;

    if (m_folderCombo.Create(WS_CHILD | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_HASSTRINGS, comboRect,
                             pParentWnd, NoControlId)) {
        m_folderCombo.ModifyStyleEx(0, WS_EX_NOPARENTNOTIFY);
        m_folderCombo.SetCurSel(m_folderCombo.AddString(resourceText(IDS_PLACE_WEB_FOLDERS)));
        m_folderCombo.SetFont(
            CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
        m_folderCombo.EnableWindow(FALSE);
    }

    m_WebFolderListCtrl.Init(&m_toolBar);
    m_WebFolderListCtrl.SetFilter(filter, filterIndex);
    m_WebFolderListCtrl.Create(listRect, pParentWnd, WS_TABSTOP | m_viewStyle);
}

void CWebFolderCtrlMgr::ShowCtrls(int show)
{
    if (!expectList())
        return;

    m_folderCombo.ShowWindow(show ? SW_SHOW : SW_HIDE);
    m_WebFolderListCtrl.ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (show)
        m_WebFolderListCtrl.SetFocus();
    for (const int id : {LookInComboId, FileListId})
        ::ShowWindow(standardControl(*m_parentWindow, id), show ? SW_HIDE : SW_SHOW);
}

void CWebFolderCtrlMgr::EnableButtons()
{
    for (const int command : DiskOnlyCommands)
        m_toolBar.EnableButton(command, FALSE);
}

void CWebFolderCtrlMgr::changeView(DWORD viewStyle)
{
    m_viewStyle = viewStyle;
    if (expectList())
        m_WebFolderListCtrl.ModifyStyle(LVS_TYPEMASK, viewStyle);
}

void CWebFolderCtrlMgr::SetWindowSize(CSize size)
{
    SetWindowPosition(CRect(rectInParent(m_WebFolderListCtrl).TopLeft(), size));
}

void CWebFolderCtrlMgr::SetWindowPosition(CRect rect)
{
    if (!m_WebFolderListCtrl.m_hWnd)
        return;
    m_WebFolderListCtrl.MoveWindow(&rect);
    if (const HWND lookIn = standardControl(*m_parentWindow, LookInComboId))
        m_folderCombo.MoveWindow(rectInParent(lookIn));
}

int CWebFolderCtrlMgr::ViewUpLevel()
{
    return expectList() && m_WebFolderListCtrl.ViewUpLevel();
}

int CWebFolderCtrlMgr::ViewDownLevel(ZtString name)
{
    return expectList() && m_WebFolderListCtrl.ViewDownLevel(std::move(name));
}

void CWebFolderCtrlMgr::Reset()
{
    if (expectList())
        m_WebFolderListCtrl.Reset();
}

int CWebFolderCtrlMgr::IsFileExist(ZtString name)
{
    return expectList() && m_WebFolderListCtrl.IsFileExist(std::move(name));
}

void CWebFolderCtrlMgr::SetFilterIndex(int index)
{
    if (expectList())
        m_WebFolderListCtrl.SetFilterIndex(index);
}

} // namespace ZtLib300
