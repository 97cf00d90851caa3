/*
 * Builds multi-selection on a tree view that knows only one selected item. That one item,
 * GetSelectedItem(), serves as the caret, and the TVIS_SELECTED bit of each item serves as its
 * highlight, so the two can differ. Mouse and key handlers adjust the highlights around Default(),
 * which lets the tree view move its caret and send its notifications, and then repair what that
 * move changed. m_anchor holds the fixed end of a Shift range between messages. The walks over
 * highlighted items see only items whose ancestors are expanded, so a collapse first strips the
 * highlights from the branch.
 */
#include <ztlib/treectrlex.h>

#include "controls/keystate.h"
#include "controls/trees/treewalk.h"

#include <ztlib/ztresult.h>
#include <ztlib/ztwindowmessages.h>

#include <utility>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(CTreeCtrlEx, CTreeCtrl)

BEGIN_MESSAGE_MAP(CTreeCtrlEx, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_NOTIFY_REFLECT_EX(TVN_ITEMEXPANDING, &CTreeCtrlEx::OnItemExpanding)
    ON_NOTIFY_REFLECT_EX(TVN_BEGINLABELEDIT, &CTreeCtrlEx::OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, &CTreeCtrlEx::OnBeginDrag)
END_MESSAGE_MAP()

BOOL CTreeCtrlEx::Create(DWORD style, DWORD exStyle, const RECT& rect, CWnd* parent, UINT id)
{
    // The tree view window class must be registered before CreateEx() can use WC_TREEVIEW.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    return CWnd::CreateEx(exStyle, WC_TREEVIEW, nullptr, style, rect, parent, id);
}

// Two flags gate the handlers: m_bIsAdvancedMode turns on the custom click, right-click and drag
// handling, m_multiSelectEnabled the Shift, Control, arrow key and collapse handling.
void CTreeCtrlEx::EnableMultiSelect()
{
    m_multiSelectEnabled = true;
    m_bIsAdvancedMode = true;
}

void CTreeCtrlEx::MultiSelectItem(HTREEITEM item)
{
    ZT_ASSERT(m_bIsAdvancedMode);
    ZT_ASSERT(item != NULL);
    highlight(item, true);
}

void CTreeCtrlEx::MultiUnSelectItem(HTREEITEM item)
{
    ZT_ASSERT(m_bIsAdvancedMode);
    ZT_ASSERT(item != NULL);
    highlight(item, false);
}

BOOL CTreeCtrlEx::IsItemHighlighted(HTREEITEM item) const
{
    return item && GetItemState(item, TVIS_SELECTED) != 0;
}

// Recounted by a walk over the visible items on each call, so the cost grows with the number of
// expanded rows.
UINT CTreeCtrlEx::GetSelectedCount() const
{
    UINT count = 0;
    for (HTREEITEM item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item))
        ++count;
    return count;
}

HTREEITEM CTreeCtrlEx::GetFirstSelectedItem() const
{
    return firstHighlightedFrom(GetRootItem(), TVGN_NEXTVISIBLE);
}

// The search starts at the item's neighbour, so the highlight of the item itself does not matter
// and may be cleared between two steps of a walk.
HTREEITEM CTreeCtrlEx::GetNextSelectedItem(HTREEITEM item) const
{
    return firstHighlightedFrom(GetNextVisibleItem(item), TVGN_NEXTVISIBLE);
}

HTREEITEM CTreeCtrlEx::GetPrevSelectedItem(HTREEITEM item) const
{
    return firstHighlightedFrom(GetPrevVisibleItem(item), TVGN_PREVIOUSVISIBLE);
}

HTREEITEM CTreeCtrlEx::GetLastSelectedItem() const
{
    HTREEITEM last = nullptr;
    for (HTREEITEM item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item))
        last = item;
    return last;
}

BOOL CTreeCtrlEx::SelectSetFirstVisible(HTREEITEM item)
{
    return Select(item, TVGN_FIRSTVISIBLE);
}

BOOL CTreeCtrlEx::DeleteAllItems()
{
    return CTreeCtrl::DeleteAllItems();
}

BOOL CTreeCtrlEx::DeleteItem(HTREEITEM item)
{
    return CTreeCtrl::DeleteItem(item);
}

// Spares the caret, so one item can stay highlighted afterwards. A caller that wants the caret's
// highlight gone must move the caret or clear it itself.
void CTreeCtrlEx::ClearSelection()
{
    const HTREEITEM caret = GetSelectedItem();
    for (HTREEITEM item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item)) {
        if (item != caret)
            highlight(item, false);
    }
}

// Highlights the range between two items in either direction and puts the caret on the second.
// From row 5 to row 2, first is row 2 and last is row 5, while the caret goes to row 2.
BOOL CTreeCtrlEx::SelectItems(HTREEITEM from, HTREEITEM to)
{
    const HTREEITEM first = firstVisibleOf(from, to);
    if (!first)
        return FALSE;
    const HTREEITEM last = first == from ? to : from;

    // Done before any highlight is cleared, so a refused caret move leaves the other highlights of
    // the old selection in place.
    if (!moveCaretTo(to))
        return FALSE;

    ClearSelection();
    for (HTREEITEM item = first; item; item = GetNextVisibleItem(item)) {
        if (!IsItemHighlighted(item))
            highlight(item, true);
        if (item == last)
            break;
    }
    return TRUE;
}

void CTreeCtrlEx::notifyOnwerSelChanged(HTREEITEM item)
{
    if (CWnd* owner = GetOwner())
        owner->PostMessage(ZTM_TREE_SEL_CHANGED, GetDlgCtrlID(), reinterpret_cast<LPARAM>(item));
}

// The state mask limits the change to TVIS_SELECTED. A null item is ignored, which lets callers
// pass a caret that may not exist.
void CTreeCtrlEx::highlight(HTREEITEM item, bool on)
{
    if (item)
        SetItemState(item, on ? TVIS_SELECTED : 0, TVIS_SELECTED);
}

// A TVN_SELCHANGING handler can refuse the change, so success is judged by where the caret ends
// up.
bool CTreeCtrlEx::moveCaretTo(HTREEITEM item)
{
    SelectItem(item);
    return GetSelectedItem() == item;
}

// The tree view leaves its caret alone for a drag and for a click on a state icon as well.
bool CTreeCtrlEx::passOnClick(HTREEITEM item, CPoint point)
{
    UINT flags = 0;
    HitTest(point, &flags);
    // The tree view may wait here for a drag or a button release. OnBeginDrag() then runs inside
    // this call and sets m_dragBegun, which is why OnLButtonDown() resets the flag beforehand.
    Default();
    return GetSelectedItem() == item || m_dragBegun || (flags & TVHT_ONITEMSTATEICON);
}

HTREEITEM CTreeCtrlEx::firstHighlightedFrom(HTREEITEM item, UINT direction) const
{
    while (item && !IsItemHighlighted(item))
        item = GetNextItem(item, direction);
    return item;
}

// With the same item given twice, this tests whether that item is still in the tree with all its
// ancestors expanded.
HTREEITEM CTreeCtrlEx::firstVisibleOf(HTREEITEM one, HTREEITEM other) const
{
    HTREEITEM item = GetRootItem();
    while (item && item != one && item != other)
        item = GetNextVisibleItem(item);
    return item;
}

// HitTest() also returns an item for its indent, its button and the space beside its label. Those
// hits yield null here, so such clicks keep the tree view's own behaviour.
HTREEITEM CTreeCtrlEx::itemAt(CPoint point) const
{
    UINT flags = 0;
    const HTREEITEM item = HitTest(point, &flags);
    return flags & TVHT_ONITEM ? item : nullptr;
}

void CTreeCtrlEx::OnLButtonDown(UINT keys, CPoint point)
{
    if (m_bIsAdvancedMode)
        m_labelEditVetoed = false;
    // While a label is being edited the click goes to the tree view untouched.
    const HTREEITEM item = m_bIsAdvancedMode && !GetEditControl() ? itemAt(point) : nullptr;
    if (!item) {
        Default();
        return;
    }

    m_dragBegun = false;
    if (!m_multiSelectEnabled || !(keys & (MK_SHIFT | MK_CONTROL))) {
        onPlainClick(item, point);
        return;
    }

    // A click that changes the selection must not open the label editor as well.
    // OnBeginLabelEdit() uses up this veto, and the next button press resets it.
    m_labelEditVetoed = true;
    if (keys & MK_SHIFT ? onShiftClick(item) : onControlClick(item, point))
        notifyOnwerSelChanged(item);
}

void CTreeCtrlEx::onPlainClick(HTREEITEM item, CPoint point)
{
    const HTREEITEM caret = GetSelectedItem();
    const bool wasHighlighted = IsItemHighlighted(item);
    if (!wasHighlighted) {
        // This leaves the caret highlighted; taking the caret away next removes that last
        // highlight before the new item gets its own.
        ClearSelection();
        if (item != caret)
            SelectItem(nullptr);
        highlight(item, true);
    } else if (item != caret) {
        // The press may start a drag of the whole selection, which the old caret is part of.
        SelectItem(nullptr);
        highlight(caret, true);
    }

    // Paints the new highlights now, since Default() may not return until the button is released.
    UpdateWindow();
    // A refused click gives the item its old highlight back. A click on one of several highlighted
    // items reduces the selection to that item only once Default() has returned without a drag.
    if (!passOnClick(item, point))
        highlight(item, wasHighlighted);
    else if (item != caret && wasHighlighted && !m_dragBegun)
        ClearSelection();
    m_anchor = GetSelectedItem();
}

// The anchor stays put between Shift clicks, so ranges pivot on it: with the anchor on row 3, a
// click on row 6 selects 3 to 6, and a following click on row 1 selects 1 to 3.
bool CTreeCtrlEx::onShiftClick(HTREEITEM item)
{
    // A range from a hidden or deleted anchor would find no end and run to the last item.
    if (!m_anchor || !firstVisibleOf(m_anchor, m_anchor))
        m_anchor = GetSelectedItem() ? GetSelectedItem() : item;

    if (!SelectItems(m_anchor, item))
        return false;

    UpdateWindow();
    Default();
    return true;
}

// Toggles one item and keeps the rest. With rows 2 and 4 highlighted and the caret on 2, a click
// on 4 moves the caret there, restores row 2 and clears row 4, which leaves the caret on an item
// without highlight.
bool CTreeCtrlEx::onControlClick(HTREEITEM item, CPoint point)
{
    const HTREEITEM caret = GetSelectedItem();
    const bool wasHighlighted = IsItemHighlighted(item);
    const bool caretWasHighlighted = IsItemHighlighted(caret);
    if (item == caret && wasHighlighted) {
        highlight(item, false);
        return true;
    }

    // An unhighlighted caret is dropped first, so that the tree view sees a real change and
    // selects the item anew.
    if (item == caret)
        SelectItem(nullptr);
    else
        highlight(item, true);
    if (!passOnClick(item, point)) {
        highlight(item, wasHighlighted);
        return false;
    }

    // Moving the caret took the highlight off the item that had it.
    if (caretWasHighlighted)
        highlight(caret, true);
    highlight(item, !wasHighlighted && IsItemHighlighted(item));
    m_anchor = item;
    return true;
}

void CTreeCtrlEx::OnRButtonDown(UINT, CPoint point)
{
    if (m_bIsAdvancedMode) {
        m_labelEditVetoed = false;
        const HTREEITEM item = itemAt(point);
        // Two or more highlighted items are left as they are, so a context menu can act on the
        // whole group.
        if (item && GetSelectedCount() < 2 && moveCaretTo(item)) {
            ClearSelection();
            highlight(item, true);
        }
    }
    Default();
}

void CTreeCtrlEx::OnKeyDown(UINT key, UINT, UINT)
{
    const bool horizontal = key == VK_LEFT || key == VK_RIGHT;
    // Up and Down with Control held stay with the tree view.
    const bool vertical = (key == VK_UP || key == VK_DOWN) && !isKeyDown(VK_CONTROL);
    if (!m_multiSelectEnabled || !(horizontal || vertical)) {
        Default();
        return;
    }
    if (horizontal) {
        onLeftOrRight(key, isKeyDown(VK_SHIFT));
        return;
    }

    const HTREEITEM next =
        GetNextItem(GetSelectedItem(), key == VK_UP ? TVGN_PREVIOUSVISIBLE : TVGN_NEXTVISIBLE);
    if (!isKeyDown(VK_SHIFT)) {
        moveSelectionTo(next);
        return;
    }
    if (next)
        extendSelectionTo(next);
    notifyParentOfKey(key);
}

void CTreeCtrlEx::onLeftOrRight(UINT key, bool shift)
{
    // Left and Right may only open or close a branch. The selection is touched only if the caret
    // really moved.
    const HTREEITEM before = GetSelectedItem();
    Default();
    const HTREEITEM after = GetSelectedItem();
    if (after == before)
        return;

    // With Shift, stepping right into a child keeps the parent highlighted, while stepping left to
    // the parent drops the child.
    if (shift)
        highlight(before, key == VK_RIGHT);
    else
        ClearSelection();
    highlight(after, true);
    m_anchor = after;
}

// The argument only tells whether there is a row to go to; Default() makes the move from the
// current key message. On the first or last row a multiple selection shrinks to the caret.
void CTreeCtrlEx::moveSelectionTo(HTREEITEM next)
{
    ClearSelection();
    if (next)
        Default();

    const HTREEITEM selItem = GetSelectedItem();
    if (selItem) {
        ZT_ASSERT(IsItemHighlighted(selItem));
        highlight(selItem, true);
    }
    m_anchor = selItem;
}

// Grows or shrinks the range by one row. With the anchor on row 3 and the caret on 5, Down finds
// row 6 unhighlighted and adds it, while Up finds row 4 highlighted and takes the highlight off
// row 5. The test must precede the caret move, which highlights the new row itself.
void CTreeCtrlEx::extendSelectionTo(HTREEITEM next)
{
    const HTREEITEM caret = GetSelectedItem();
    if (!m_anchor || m_anchor == caret) {
        m_anchor = caret ? caret : next;
        SelectItems(m_anchor, next);
    } else if (const bool backwards = IsItemHighlighted(next); moveCaretTo(next)) {
        highlight(next, true);
        highlight(caret, !backwards);
    }
}

// Stands in for the notification that the tree view sends when it gets the key itself.
void CTreeCtrlEx::notifyParentOfKey(UINT key)
{
    const auto id = static_cast<UINT_PTR>(GetWindowLong(m_hWnd, GWL_ID));
    NMTVKEYDOWN notice{{m_hWnd, id, static_cast<UINT>(TVN_KEYDOWN)}, static_cast<WORD>(key), 0};
    ::SendMessage(::GetParent(m_hWnd), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&notice));
}

// Hidden items would be missed by GetSelectedCount() and ClearSelection(), so the highlights
// inside a closing branch are removed here. If the highlighted caret is among them, the branch
// takes over its highlight. Returning FALSE lets the parent receive the notification too.
BOOL CTreeCtrlEx::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    const auto* notice = reinterpret_cast<const NMTREEVIEW*>(header);
    if (m_multiSelectEnabled && notice->action == TVE_COLLAPSE) {
        const HTREEITEM branch = notice->itemNew.hItem;
        const HTREEITEM caret = GetSelectedItem();
        for (HTREEITEM item = GetChildItem(branch); item;
             item = nextInPreorder(*this, item, branch)) {
            if (!IsItemHighlighted(item))
                continue;
            highlight(item, false);
            if (item == caret)
                highlight(branch, true);
        }
    }
    *result = 0;
    return FALSE;
}

// TRUE means veto, once: the exchange clears the flag so that a later edit can start. The result
// is left for the caller to set.
BOOL CTreeCtrlEx::OnBeginLabelEdit(NMHDR*, LRESULT*)
{
    return m_multiSelectEnabled && std::exchange(m_labelEditVetoed, false);
}

// Normally reached from within the Default() call in passOnClick(), which reads the flag
// afterwards.
void CTreeCtrlEx::OnBeginDrag(NMHDR*, LRESULT* result)
{
    if (m_bIsAdvancedMode) {
        m_dragBegun = true;
        *result = 1;
    }
}

// Left to itself the tree view would redraw only the caret in the new colours.
void CTreeCtrlEx::OnSetFocus(CWnd*)
{
    Default();
    Invalidate();
}

void CTreeCtrlEx::OnKillFocus(CWnd*)
{
    Default();
    Invalidate();
}

} // namespace ZtLib300
