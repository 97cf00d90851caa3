#include "controlsupport.h"

#include <afxcmn.h>

#include <memory>

using afx::detail::sendTo;

namespace {

TVITEM itemRecord(HTREEITEM item, UINT fields)
{
    TVITEM record{};
    record.mask = TVIF_HANDLE | fields;
    record.hItem = item;
    return record;
}

} // namespace

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

CTreeCtrl::~CTreeCtrl()
{
    DestroyWindow();
}

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    afx::detail::registerCommonControls(ICC_TREEVIEW_CLASSES);
    return CWnd::Create(WC_TREEVIEW, nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after)
{
    TVINSERTSTRUCT insertion{};
    insertion.hParent = parent;
    insertion.hInsertAfter = after;
    insertion.item.mask = TVIF_TEXT;
    insertion.item.pszText = const_cast<LPTSTR>(text);
    return InsertItem(&insertion);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    return afx::detail::readTextOfUnknownLength([&](wchar_t* buffer, int capacity) {
        TVITEM record = itemRecord(item, TVIF_TEXT);
        record.pszText = buffer;
        record.cchTextMax = capacity;
        GetItem(&record);
        return record.pszText;
    });
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text)
{
    TVITEM record = itemRecord(item, TVIF_TEXT);
    record.pszText = const_cast<LPTSTR>(text);
    return SetItem(&record);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    TVITEM record = itemRecord(item, TVIF_STATE);
    record.stateMask = mask;
    return GetItem(&record) ? record.state & mask : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    TVITEM record = itemRecord(item, TVIF_STATE);
    record.state = state;
    record.stateMask = mask;
    return SetItem(&record);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    TVITEM record = itemRecord(item, TVIF_PARAM);
    return GetItem(&record) ? record.lParam : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    TVITEM record = itemRecord(item, TVIF_PARAM);
    record.lParam = static_cast<LPARAM>(data);
    return SetItem(&record);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    TVITEM record = itemRecord(item, TVIF_CHILDREN);
    return GetItem(&record) && record.cChildren != 0;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const
{
    // The message takes the item in the first bytes of the rectangle that it fills.
    union {
        HTREEITEM item;
        RECT rect;
    } query{item};
    if (!sendTo<BOOL>(m_hWnd, TVM_GETITEMRECT, textOnly, &query))
        return FALSE;
    *rect = query.rect;
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    TVHITTESTINFO hit{point, 0, nullptr};
    const auto item = sendTo<HTREEITEM>(m_hWnd, TVM_HITTEST, 0, &hit);
    if (flags)
        *flags = hit.flags;
    return item;
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM item)
{
    return static_cast<CEdit*>(FromHandle(sendTo<HWND>(m_hWnd, TVM_EDITLABEL, 0, item)));
}

CEdit* CTreeCtrl::GetEditControl() const
{
    return static_cast<CEdit*>(FromHandle(sendTo<HWND>(m_hWnd, TVM_GETEDITCONTROL)));
}

CImageList* CTreeCtrl::GetImageList(UINT kind) const
{
    return CImageList::FromHandle(sendTo<HIMAGELIST>(m_hWnd, TVM_GETIMAGELIST, kind));
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int kind)
{
    return CImageList::FromHandle(
        sendTo<HIMAGELIST>(m_hWnd, TVM_SETIMAGELIST, kind, list->GetSafeHandle()));
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM item)
{
    auto image = std::make_unique<CImageList>();
    const bool made = image->Attach(sendTo<HIMAGELIST>(m_hWnd, TVM_CREATEDRAGIMAGE, 0, item));
    return made ? image.release() : nullptr;
}
