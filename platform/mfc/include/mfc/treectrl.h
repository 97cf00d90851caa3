#pragma once

#include <mfc/controlmessage.h>
#include <mfc/imagelist.h>
#include <mfc/wnd.h>

class CEdit;

/// A tree view.
class AFX_API CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)

public:
    ~CTreeCtrl() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    HTREEITEM InsertItem(LPTVINSERTSTRUCT item)
    {
        return afx::detail::sendTo<HTREEITEM>(m_hWnd, TVM_INSERTITEM, 0, item);
    }
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TVM_DELETEITEM, 0, item);
    }
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    UINT GetCount() const { return afx::detail::sendTo<UINT>(m_hWnd, TVM_GETCOUNT); }
    UINT GetVisibleCount() const { return afx::detail::sendTo<UINT>(m_hWnd, TVM_GETVISIBLECOUNT); }

    HTREEITEM GetNextItem(HTREEITEM item, UINT relation) const
    {
        return afx::detail::sendTo<HTREEITEM>(m_hWnd, TVM_GETNEXTITEM, relation, item);
    }
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const
    {
        return GetNextItem(item, TVGN_NEXTVISIBLE);
    }
    HTREEITEM GetPrevVisibleItem(HTREEITEM item) const
    {
        return GetNextItem(item, TVGN_PREVIOUSVISIBLE);
    }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }

    BOOL GetItem(TVITEM* item) const
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TVM_GETITEM, 0, item);
    }
    BOOL SetItem(TVITEM* item) { return afx::detail::sendTo<BOOL>(m_hWnd, TVM_SETITEM, 0, item); }
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    /// Whether the item has children or claims to have some.
    BOOL ItemHasChildren(HTREEITEM item) const;
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;

    BOOL Select(HTREEITEM item, UINT code)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TVM_SELECTITEM, code, item);
    }
    BOOL SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }
    BOOL Expand(HTREEITEM item, UINT code)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TVM_EXPAND, code, item);
    }
    BOOL EnsureVisible(HTREEITEM item)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TVM_ENSUREVISIBLE, 0, item);
    }
    BOOL SortChildren(HTREEITEM item)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TVM_SORTCHILDREN, FALSE, item);
    }
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;

    CEdit* EditLabel(HTREEITEM item);
    CEdit* GetEditControl() const;

    COLORREF GetBkColor() const { return afx::detail::sendTo<COLORREF>(m_hWnd, TVM_GETBKCOLOR); }
    CImageList* GetImageList(UINT kind) const;
    CImageList* SetImageList(CImageList* list, int kind);
    /// The caller deletes the result, which is null when the tree has no normal images.
    CImageList* CreateDragImage(HTREEITEM item);
};
