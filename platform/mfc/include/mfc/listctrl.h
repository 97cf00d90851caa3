#pragma once

#include <mfc/controlmessage.h>
#include <mfc/imagelist.h>
#include <mfc/wnd.h>

/// A list view.
class AFX_API CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)

public:
    ~CListCtrl() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    DWORD GetExtendedStyle() const
    {
        return afx::detail::sendTo<DWORD>(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE);
    }
    DWORD SetExtendedStyle(DWORD style)
    {
        return afx::detail::sendTo<DWORD>(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style);
    }
    CImageList* SetImageList(CImageList* list, int kind);
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);

    int GetItemCount() const { return afx::detail::sendTo<int>(m_hWnd, LVM_GETITEMCOUNT); }
    int InsertItem(int item, LPCTSTR text, int image);
    BOOL DeleteAllItems() { return afx::detail::sendTo<BOOL>(m_hWnd, LVM_DELETEALLITEMS); }
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, LVM_SORTITEMS, data, compare);
    }

    CString GetItemText(int item, int subItem) const;
    BOOL SetItemText(int item, int subItem, LPCTSTR text);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    /// Item -1 stands for every item.
    BOOL SetItemState(int item, UINT state, UINT mask);
    int GetNextItem(int item, int flags) const
    {
        return afx::detail::sendTo<int>(m_hWnd, LVM_GETNEXTITEM, item, MAKELPARAM(flags, 0));
    }
    BOOL GetItemRect(int item, LPRECT rect, UINT part) const;
};
