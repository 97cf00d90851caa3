// ZtTreeCtrl: from the tree view's notifications to the virtual operations and on to the owner.
#include <ztlib/zttreectrl.h>

#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

// NMTREEVIEW begins with its NMHDR, which makes the cast valid for notifications that carry this
// structure. The reference points into the sender's data and must not outlive the handler.
const NMTREEVIEW& treeNotice(const NMHDR* header)
{
    const auto* pNMTreeView = reinterpret_cast<const NMTREEVIEW*>(header);
    ZT_ASSERT(pNMTreeView != 0);
    ZT_ASSERT(AfxIsValidAddress(pNMTreeView, sizeof(NM_TREEVIEW), FALSE));
    return *pNMTreeView;
}

// The counterpart for the label edit notifications, which carry an NMTVDISPINFO instead.
const TVITEM& editedItem(const NMHDR* header)
{
    const auto* pNMDispInfo = reinterpret_cast<const NMTVDISPINFO*>(header);
    ZT_ASSERT(pNMDispInfo != 0);
    ZT_ASSERT(AfxIsValidAddress(pNMDispInfo, sizeof(NMTVDISPINFO), FALSE));
    return pNMDispInfo->item;
}

bool wouldChangeSelection(const MSG& message)
{
    switch (message.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return true;
    case WM_KEYDOWN:
        // The virtual key codes from VK_PRIOR to VK_DOWN are contiguous: Page Up, Page Down, End,
        // Home and the four arrows. Backspace is included because the tree view moves to the
        // parent on it.
        return message.wParam == VK_BACK ||
               (message.wParam >= VK_PRIOR && message.wParam <= VK_DOWN);
    default:
        return false;
    }
}

CPoint messagePosition()
{
    const DWORD packed = GetMessagePos();
    // Screen coordinates are negative on monitors left of or above the primary one, so each half
    // must be read as signed: 0xFFF6 is -10, not 65526.
    return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

} // namespace

// This map is searched before that of CTreeCtrlEx, so a handler listed in both must call the base
// version itself. The EX entries pass the notification on to the parent when they return FALSE;
// the plain ones end it here.
BEGIN_MESSAGE_MAP(ZtTreeCtrl, CTreeCtrlEx)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_WM_CONTEXTMENU()
    ON_WM_INITMENUPOPUP()
    ON_NOTIFY_REFLECT_EX(TVN_ITEMEXPANDING, &ZtTreeCtrl::OnItemExpanding)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, &ZtTreeCtrl::OnItemExpanded)
    ON_NOTIFY_REFLECT_EX(TVN_SELCHANGING, &ZtTreeCtrl::OnSelChanging)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, &ZtTreeCtrl::OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, &ZtTreeCtrl::OnBeginDrag)
    ON_NOTIFY_REFLECT(NM_CLICK, &ZtTreeCtrl::OnClick)
    ON_NOTIFY_REFLECT(NM_RCLICK, &ZtTreeCtrl::OnRClick)
    ON_NOTIFY_REFLECT(NM_DBLCLK, &ZtTreeCtrl::OnDblClick)
    ON_NOTIFY_REFLECT_EX(TVN_BEGINLABELEDIT, &ZtTreeCtrl::OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, &ZtTreeCtrl::OnEndLabelEdit)
END_MESSAGE_MAP()

LRESULT ZtTreeCtrl::sendNotification(UINT message, HTREEITEM node)
{
    // With notifications switched off the answer is 0, which the expanding, selection and label
    // editing handlers take as consent.
    if (!m_notificationsEnabled)
        return 0;
    ZT_ASSERT(GetOwner());
    CWnd* owner = GetOwner();
    return owner ? owner->SendMessage(message, GetDlgCtrlID(), reinterpret_cast<LPARAM>(node)) : 0;
}

// Posted, so the owner handles it after the current handler has finished and cannot answer. Used
// for changes that have already happened.
void ZtTreeCtrl::postNotification(UINT message, HTREEITEM node)
{
    if (!m_notificationsEnabled)
        return;
    ZT_ASSERT(GetOwner());
    if (CWnd* owner = GetOwner())
        owner->PostMessage(message, GetDlgCtrlID(), reinterpret_cast<LPARAM>(node));
}

HTREEITEM ZtTreeCtrl::hitTest(CPoint point, DWORD* flags)
{
    UINT where = 0;
    const HTREEITEM node = HitTest(point, &where);
    if (flags)
        *flags = where;
    return node;
}

// A nonzero answer from the owner stops the expansion or collapse. search() calls this directly
// too, to have children added without expanding the node.
LRESULT ZtTreeCtrl::onItemExpanding(HTREEITEM node, Int16s expanding)
{
    return sendNotification(expanding ? ZTM_TREE_EXPANDING : ZTM_TREE_COLLAPSING, node);
}

void ZtTreeCtrl::onItemExpanded(HTREEITEM node, Int16s expanded)
{
    postNotification(expanded ? ZTM_TREE_EXPANDED : ZTM_TREE_COLLAPSED, node);
}

LRESULT ZtTreeCtrl::onSelChanging(HTREEITEM, HTREEITEM newNode)
{
    return sendNotification(ZTM_TREE_SEL_CHANGING, newNode);
}

void ZtTreeCtrl::onSelChanged(HTREEITEM, HTREEITEM newNode)
{
    postNotification(ZTM_TREE_SEL_CHANGED, newNode);
}

LRESULT ZtTreeCtrl::onLabelEditing(HTREEITEM node)
{
    return sendNotification(ZTM_TREE_LABEL_EDITING, node);
}

// The owner gets the node but not the new text. Its answer becomes the result of TVN_ENDLABELEDIT,
// where nonzero accepts the text and 0 keeps the old label.
LRESULT ZtTreeCtrl::onLabelEdited(HTREEITEM node, ZtString)
{
    return sendNotification(ZTM_TREE_LABEL_EDITED, node);
}

void ZtTreeCtrl::onClick(HTREEITEM, DWORD) {}

void ZtTreeCtrl::onRClick(HTREEITEM node)
{
    sendNotification(ZTM_TREE_RCLICK, node);
}

void ZtTreeCtrl::onDblClick(HTREEITEM node)
{
    sendNotification(ZTM_TREE_DBLCLICK, node);
}

void ZtTreeCtrl::onBeginDrag(HTREEITEM node)
{
    sendNotification(ZTM_TREE_BEGIN_DRAG, node);
}

void ZtTreeCtrl::showCannotChangeSel() {}

// Runs the MFC command update for each entry with this tree as the target, so ON_UPDATE_COMMAND_UI
// handlers reached through it set the state of the entries.
void ZtTreeCtrl::updateMenu(CMenu* menu)
{
    CCmdUI item;
    item.m_pMenu = menu;
    item.m_nIndexMax = menu->GetMenuItemCount();
    for (item.m_nIndex = 0; item.m_nIndex < item.m_nIndexMax; ++item.m_nIndex) {
        const auto position = static_cast<int>(item.m_nIndex);
        // An entry that opens a submenu has no command of its own to update.
        if (::GetSubMenu(menu->m_hMenu, position))
            continue;
        item.m_nID = menu->GetMenuItemID(position);
        // FALSE keeps entries without a command handler from being disabled automatically.
        item.DoUpdate(this, FALSE);
    }
}

BOOL ZtTreeCtrl::PreTranslateMessage(MSG* message)
{
    if (!m_canChangeSelection) {
        // Returning TRUE drops the message before it is dispatched, so the tree view never sees
        // the click or key.
        if (wouldChangeSelection(*message)) {
            showCannotChangeSel();
            return TRUE;
        }
    } else if (message->message == WM_KEYDOWN &&
               (message->wParam == VK_ESCAPE || message->wParam == VK_RETURN) && GetEditControl()) {
        // Otherwise a dialog around the tree would take these keys for its buttons.
        ::TranslateMessage(message);
        ::DispatchMessage(message);
        return TRUE;
    }
    return CTreeCtrlEx::PreTranslateMessage(message);
}

void ZtTreeCtrl::OnSetFocus(CWnd* oldFocus)
{
    if (m_canAcceptFocus) {
        CTreeCtrlEx::OnSetFocus(oldFocus);
        return;
    }
    // A tree that may not hold the focus hands it on to its frame at once.
    CFrameWnd* parentFrame = GetParentFrame();
    ZT_ASSERT(parentFrame);
    if (parentFrame)
        parentFrame->SetFocus();
}

// The click position is not used: the owner is told the first selected node, whichever node the
// pointer is over.
void ZtTreeCtrl::OnContextMenu(CWnd*, CPoint)
{
    sendNotification(ZTM_TREE_CONTEXT_MENU, getFirstSelectedNode());
}

void ZtTreeCtrl::OnInitMenuPopup(CMenu* menu, UINT, BOOL)
{
    updateMenu(menu);
}

// Only the handle is requested, so nothing is fetched and the call's success alone tells whether
// the tree view accepts the node.
bool ZtTreeCtrl::isReadable(HTREEITEM node) const
{
    TVITEM item{};
    item.mask = TVIF_HANDLE;
    item.hItem = node;
    return GetItem(&item);
}

BOOL ZtTreeCtrl::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    const NMTREEVIEW& notice = treeNotice(header);
    if (!isReadable(notice.itemNew.hItem))
        return TRUE;
    *result = onItemExpanding(notice.itemNew.hItem, notice.action == TVE_EXPAND);
    // The base class strips highlights from a closing branch, so it runs only after the owner has
    // let the change through.
    return *result != 0 || CTreeCtrlEx::OnItemExpanding(header, result);
}

void ZtTreeCtrl::OnItemExpanded(NMHDR* header, LRESULT* result)
{
    const NMTREEVIEW& notice = treeNotice(header);
    onItemExpanded(notice.itemNew.hItem, notice.action == TVE_EXPAND);
    *result = 0;
}

// A refusal ends here with TRUE; otherwise FALSE lets the parent see the notification as well.
BOOL ZtTreeCtrl::OnSelChanging(NMHDR* header, LRESULT* result)
{
    const NMTREEVIEW& notice = treeNotice(header);
    *result = onSelChanging(notice.itemOld.hItem, notice.itemNew.hItem);
    return *result != 0;
}

void ZtTreeCtrl::OnSelChanged(NMHDR* header, LRESULT* result)
{
    const NMTREEVIEW& notice = treeNotice(header);
    onSelChanged(notice.itemOld.hItem, notice.itemNew.hItem);
    *result = 0;
}

void ZtTreeCtrl::OnBeginDrag(NMHDR* header, LRESULT* result)
{
    // The owner is told first, with the highlights of the whole group still in place. The base
    // call then marks the drag for the click handler waiting in passOnClick().
    onBeginDrag(treeNotice(header).itemNew.hItem);
    CTreeCtrlEx::OnBeginDrag(header, result);
    *result = 0;
}

HTREEITEM ZtTreeCtrl::hitTestScreen(CPoint point, DWORD& flags)
{
    // The point is a by-value copy, so the caller's screen position stays unchanged.
    ScreenToClient(&point);
    return hitTest(point, &flags);
}

void ZtTreeCtrl::OnClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    CPoint cursor;
    GetCursorPos(&cursor);
    DWORD flags = 0;
    const HTREEITEM node = hitTestScreen(cursor, flags);

    // The tree view reports no change for a click on its caret, but the owner wants to hear of it.
    if ((flags & TVHT_ONITEM) && node == getSelectedNode()) {
        // The owner gets the same question as for a real change, with the node as both old and
        // new. A nonzero answer suppresses the notification and onClick().
        if (onSelChanging(node, node))
            return;
        postNotification(ZTM_TREE_SEL_CHANGED, node);
    }
    onClick(node, flags);
}

void ZtTreeCtrl::OnRClick(NMHDR*, LRESULT* result)
{
    // Read before the owner is called, so the later send depends on no member of this object.
    const HWND tree = m_hWnd;
    // Taken from the message rather than the current pointer, which may have moved on since the
    // click.
    const CPoint position = messagePosition();
    DWORD flags = 0;
    onRClick(hitTestScreen(position, flags));

    // Left to the tree view, this request reaches the tree on Windows but its parent on Wine.
    ::SendMessage(tree, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree),
                  MAKELPARAM(position.x, position.y));
    *result = TRUE;
}

void ZtTreeCtrl::OnDblClick(NMHDR*, LRESULT* result)
{
    DWORD flags = 0;
    const HTREEITEM node = hitTestScreen(messagePosition(), flags);
    if (flags & TVHT_ONITEM)
        onDblClick(node);
    *result = 0;
}

BOOL ZtTreeCtrl::OnBeginLabelEdit(NMHDR* header, LRESULT* result)
{
    const HTREEITEM node = editedItem(header).hItem;
    // The one-time veto comes first, so that a Shift or Control click never asks the owner about
    // editing. A TRUE result cancels the edit.
    if (m_canMultiSelect && CTreeCtrlEx::OnBeginLabelEdit(header, result)) {
        *result = TRUE;
        return TRUE;
    }
    if (!isReadable(node))
        return TRUE;
    *result = onLabelEditing(node);
    return *result != 0;
}

void ZtTreeCtrl::OnEndLabelEdit(NMHDR* header, LRESULT* result)
{
    const TVITEM& item = editedItem(header);
    *result = onLabelEdited(item.hItem, ZtString(item.pszText));
}

} // namespace ZtLib300
