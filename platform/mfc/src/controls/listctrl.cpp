#include "controlsupport.h"

#include <afxcmn.h>

using afx::detail::sendTo;

namespace {

LVITEM itemRecord(int item, int subItem, UINT fields)
{
    LVITEM record{};
    record.mask = fields;
    record.iItem = item;
    record.iSubItem = subItem;
    return record;
}

} // namespace

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

CListCtrl::~CListCtrl()
{
    DestroyWindow();
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    afx::detail::registerCommonControls(ICC_LISTVIEW_CLASSES);
    return CWnd::Create(WC_LISTVIEW, nullptr, style, rect, parent, id);
}

CImageList* CListCtrl::SetImageList(CImageList* list, int kind)
{
    return CImageList::FromHandle(
        sendTo<HIMAGELIST>(m_hWnd, LVM_SETIMAGELIST, kind, list->GetSafeHandle()));
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem)
{
    LVCOLUMN record{};
    record.mask =
        LVCF_TEXT | LVCF_FMT | (width != -1 ? LVCF_WIDTH : 0) | (subItem != -1 ? LVCF_SUBITEM : 0);
    record.pszText = const_cast<LPTSTR>(heading);
    record.fmt = format;
    record.cx = width;
    record.iSubItem = subItem;
    return sendTo<int>(m_hWnd, LVM_INSERTCOLUMN, column, &record);
}

int CListCtrl::InsertItem(int item, LPCTSTR text, int image)
{
    LVITEM record = itemRecord(item, 0, LVIF_TEXT | LVIF_IMAGE);
    record.pszText = const_cast<LPTSTR>(text);
    record.iImage = image;
    return sendTo<int>(m_hWnd, LVM_INSERTITEM, 0, &record);
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    return afx::detail::readTextOfUnknownLength([&](wchar_t* buffer, int capacity) {
        LVITEM record = itemRecord(item, subItem, LVIF_TEXT);
        record.pszText = buffer;
        record.cchTextMax = capacity;
        sendTo<void>(m_hWnd, LVM_GETITEMTEXT, item, &record);
        return record.pszText;
    });
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    LVITEM record = itemRecord(item, subItem, LVIF_TEXT);
    record.pszText = const_cast<LPTSTR>(text);
    return sendTo<BOOL>(m_hWnd, LVM_SETITEMTEXT, item, &record);
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    LVITEM record = itemRecord(item, 0, LVIF_PARAM);
    return sendTo<BOOL>(m_hWnd, LVM_GETITEM, 0, &record) ? record.lParam : 0;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    LVITEM record = itemRecord(item, 0, LVIF_PARAM);
    record.lParam = static_cast<LPARAM>(data);
    return sendTo<BOOL>(m_hWnd, LVM_SETITEM, 0, &record);
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    LVITEM record = itemRecord(item, 0, LVIF_STATE);
    record.state = state;
    record.stateMask = mask;
    return sendTo<BOOL>(m_hWnd, LVM_SETITEMSTATE, item, &record);
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT part) const
{
    rect->left = static_cast<LONG>(part);
    return sendTo<BOOL>(m_hWnd, LVM_GETITEMRECT, item, rect);
}
