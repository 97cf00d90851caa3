#pragma once

#include <ztlib/ztbase.h>

#include <afxcmn.h>

namespace ZtLib300 {

/// A tree view with a multiple selection.
///
/// The tree view's own selected item serves as the caret, and every member of the selection is
/// highlighted (TVIS_SELECTED). The selection is confined to the visible order: the items that are
/// not inside a collapsed branch, whether or not they are scrolled into view.
class ZTLIB_API CTreeCtrlEx : public CTreeCtrl {
    DECLARE_DYNAMIC(CTreeCtrlEx)

public:
    using CTreeCtrl::Create;
    BOOL Create(DWORD style, DWORD exStyle, const RECT& rect, CWnd* parent, UINT id);

    /// Lets Shift and Ctrl extend and toggle the selection.
    void EnableMultiSelect();

    void MultiSelectItem(HTREEITEM item);
    void MultiUnSelectItem(HTREEITEM item);
    BOOL IsItemHighlighted(HTREEITEM item) const;

    UINT GetSelectedCount() const;
    /// These four return null when there is no such item.
    HTREEITEM GetFirstSelectedItem() const;
    HTREEITEM GetNextSelectedItem(HTREEITEM item) const;
    HTREEITEM GetPrevSelectedItem(HTREEITEM item) const;
    HTREEITEM GetLastSelectedItem() const;

    /// Scrolls `item` to the top.
    BOOL SelectSetFirstVisible(HTREEITEM item);

    virtual BOOL DeleteAllItems();
    virtual BOOL DeleteItem(HTREEITEM item);

    /// While false, clicks and drags get only the tree view's own handling.
    bool m_bIsAdvancedMode = true;

protected:
    // These would bypass the multiple selection, so they are not offered to everyone.
    using CTreeCtrl::Select;
    using CTreeCtrl::SelectItem;
    using CTreeCtrl::SetItemState;

    /// Takes the highlight off every item but the caret.
    void ClearSelection();
    /// Makes the range between two items the selection and `to` the caret. FALSE, with nothing
    /// changed, when neither is in the visible order or the move of the caret is vetoed.
    BOOL SelectItems(HTREEITEM from, HTREEITEM to);
    /// Posts ZTM_TREE_SEL_CHANGED to the owner.
    void notifyOnwerSelChanged(HTREEITEM item);

    afx_msg void OnLButtonDown(UINT keys, CPoint point);
    afx_msg void OnRButtonDown(UINT keys, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
    afx_msg void OnSetFocus(CWnd* oldFocus);
    afx_msg void OnKillFocus(CWnd* newFocus);
    afx_msg BOOL OnItemExpanding(NMHDR* header, LRESULT* result);
    /// TRUE when the edit would start from a Shift or Ctrl click.
    afx_msg BOOL OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnBeginDrag(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    void highlight(HTREEITEM item, bool on);
    HTREEITEM firstHighlightedFrom(HTREEITEM item, UINT direction) const;
    HTREEITEM firstVisibleOf(HTREEITEM one, HTREEITEM other) const;
    HTREEITEM itemAt(CPoint point) const;

    void onPlainClick(HTREEITEM item, CPoint point);
    // These four are false when the change of selection is vetoed.
    bool moveCaretTo(HTREEITEM item);
    bool passOnClick(HTREEITEM item, CPoint point);
    bool onShiftClick(HTREEITEM item);
    bool onControlClick(HTREEITEM item, CPoint point);

    void onLeftOrRight(UINT key, bool shift);
    void moveSelectionTo(HTREEITEM next);
    void extendSelectionTo(HTREEITEM next);
    void notifyParentOfKey(UINT key);

    bool m_multiSelectEnabled = false;
    /// Where a Shift range starts. The item may have been deleted since.
    HTREEITEM m_anchor = nullptr;
    bool m_labelEditVetoed = false;
    bool m_dragBegun = false;
};

} // namespace ZtLib300
