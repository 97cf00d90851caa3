// ZtTreeCtrl: creation, images, nodes and selection.
#include <ztlib/zttreectrl.h>

#include "controls/trees/treewalk.h"

#include <win/guards.h>
#include <ztlib/ztarray.h>
#include <ztlib/ztdpi.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztstock.h>

namespace ZtLib300 {

namespace {

constexpr int imageSizeAt96Dpi = 16;
constexpr int imageListStep = 2;
constexpr UINT firstStateImage = INDEXTOSTATEIMAGEMASK(1);

} // namespace

IMPLEMENT_DYNAMIC(ZtTreeCtrl, CTreeCtrlEx)

ZtTreeCtrl::ZtTreeCtrl() = default;

// The window must not outlive the image lists that it draws from.
ZtTreeCtrl::~ZtTreeCtrl()
{
    m_notificationsEnabled = FALSE;
    DestroyWindow();
}

BOOL ZtTreeCtrl::Create(DWORD style, DWORD exStyle, const RECT& rect, CWnd* parent, UINT id,
                        Int16s multiSelect)
{
    m_canMultiSelect = multiSelect;
    if (multiSelect)
        EnableMultiSelect();
    return CTreeCtrlEx::Create(style, exStyle, rect, parent, id);
}

BOOL ZtTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, Int16s multiSelect)
{
    return Create(style, 0, rect, parent, id, multiSelect);
}

int ZtTreeCtrl::OnCreate(LPCREATESTRUCT creation)
{
    if (CTreeCtrlEx::OnCreate(creation) == -1)
        return -1;

    SendMessage(CCM_SETUNICODEFORMAT, TRUE);
    CFont* parentFont = GetParent() ? GetParent()->GetFont() : nullptr;
    SetFont(parentFont ? parentFont : ZtStock::GetControlFont(), TRUE);
    return 0;
}

void ZtTreeCtrl::PreSubclassWindow()
{
    SendMessage(CCM_SETUNICODEFORMAT, TRUE);
    CTreeCtrlEx::PreSubclassWindow();
}

void ZtTreeCtrl::enableMultiSelect()
{
    EnableMultiSelect();
    m_canMultiSelect = TRUE;
}

void ZtTreeCtrl::enableEnhancedDrag()
{
    ZT_ASSERT((m_imageList.GetSafeHandle() == NULL) || (m_imageList.GetImageCount() == 0));
    m_enhancedDragEnabled = TRUE;
}

CImageList* ZtTreeCtrl::createDragImage(HTREEITEM node)
{
    ZT_ASSERT(m_enhancedDragEnabled);
    return CreateDragImage(node);
}

int ZtTreeCtrl::addBitmap(CBitmap& bitmap)
{
    if (!m_imageList.GetSafeHandle() && !createImageList())
        return -1;
    return m_imageList.Add(&bitmap, m_maskColour);
}

bool ZtTreeCtrl::createImageList()
{
    const int size = ScaleByDPI(imageSizeAt96Dpi);
    if (!m_imageList.Create(size, size, ILC_COLOR24 | ILC_MASK, imageListStep, imageListStep))
        return false;
    m_imageList.SetBkColor(CLR_NONE);

    // State image 0 means "no image", so the first place is taken by a blank.
    CBitmap blank;
    const BOOL blankMade = blank.CreateBitmap(size, size, 1, 1, nullptr);
    ZT_ASSERT(blankMade);
    m_imageList.Add(&blank, m_maskColour);

    SetImageList(&m_imageList, m_enhancedDragEnabled ? TVSIL_NORMAL : TVSIL_STATE);
    return true;
}

void ZtTreeCtrl::describeImage(TVITEM& item, int imageIndex) const
{
    if (m_enhancedDragEnabled) {
        item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        item.iImage = imageIndex == noImage ? I_IMAGENONE : imageIndex;
        item.iSelectedImage = item.iImage;
    } else {
        item.mask |= TVIF_STATE;
        item.stateMask = TVIS_STATEIMAGEMASK;
        item.state = imageIndex == noImage ? 0 : INDEXTOSTATEIMAGEMASK(imageIndex);
    }
}

int ZtTreeCtrl::getImageIndex(HTREEITEM node) const
{
    TVITEM item{};
    item.mask = TVIF_HANDLE | (m_enhancedDragEnabled ? TVIF_IMAGE : TVIF_STATE);
    item.hItem = node;
    item.stateMask = TVIS_STATEIMAGEMASK;
    const BOOL itemRead = GetItem(&item);
    ZT_ASSERT(itemRead);

    if (m_enhancedDragEnabled)
        return item.iImage == I_IMAGENONE ? noImage : item.iImage;
    return static_cast<int>((item.state & TVIS_STATEIMAGEMASK) / firstStateImage);
}

void ZtTreeCtrl::setImageIndex(HTREEITEM node, int imageIndex)
{
    TVITEM item{};
    item.mask = TVIF_HANDLE;
    item.hItem = node;
    describeImage(item, imageIndex);
    const BOOL itemSet = SetItem(&item);
    ZT_ASSERT(itemSet);
}

BOOL ZtTreeCtrl::SetStateImageList(UINT bitmapId, int imageWidth, int growBy, COLORREF maskColour)
{
    CImageList loaded;
    if (!loaded.Create(bitmapId, imageWidth, growBy, maskColour))
        return FALSE;

    SetImageList(&loaded, TVSIL_STATE);
    m_stateImageList.DeleteImageList();
    return m_stateImageList.Attach(loaded.Detach());
}

void ZtTreeCtrl::SetStateImage(HTREEITEM item, Int16s image)
{
    ZT_ASSERT(item != NULL);
    SetItemState(item, INDEXTOSTATEIMAGEMASK(image), TVIS_STATEIMAGEMASK);
}

HTREEITEM ZtTreeCtrl::addNode(const NCHAR* label, HTREEITEM parent, HTREEITEM insertAfter,
                              int imageIndex, Int16s hasChildren, DWORD_PTR data)
{
    ZT_ASSERT(m_enhancedDragEnabled || imageIndex != 0);

    TVINSERTSTRUCT insertion{};
    insertion.hParent = parent ? parent : TVI_ROOT;
    insertion.hInsertAfter = insertAfter ? insertAfter : TVI_LAST;

    TVITEM& item = insertion.item;
    item.mask = TVIF_TEXT | TVIF_PARAM | (hasChildren ? TVIF_CHILDREN : 0);
    item.pszText = const_cast<NCHAR*>(label);
    item.lParam = static_cast<LPARAM>(data);
    item.cChildren = hasChildren ? 1 : 0;
    describeImage(item, imageIndex);
    return InsertItem(&insertion);
}

HTREEITEM ZtTreeCtrl::addRoot(const NCHAR* label, int imageIndex, Int16s hasChildren,
                              DWORD_PTR data)
{
    return addNode(label, nullptr, nullptr, imageIndex, hasChildren, data);
}

HTREEITEM ZtTreeCtrl::addChild(HTREEITEM parent, const NCHAR* label, int imageIndex,
                               Int16s hasChildren, DWORD_PTR data)
{
    ZT_ASSERT(parent != nullptr);
    return addNode(label, parent, nullptr, imageIndex, hasChildren, data);
}

Int16s ZtTreeCtrl::removeNode(HTREEITEM node)
{
    return DeleteItem(node) != FALSE;
}

void ZtTreeCtrl::removeAllNodes()
{
    if (!m_hWnd)
        return;
    const win::ScopedValue silent(m_notificationsEnabled, FALSE);
    DeleteAllItems();
}

ZtString ZtTreeCtrl::getLabel(HTREEITEM node) const
{
    return ZtString(GetItemText(node));
}

void ZtTreeCtrl::setNodeChildStatus(HTREEITEM node, WORD children)
{
    TVITEM item{};
    item.mask = TVIF_HANDLE | TVIF_CHILDREN;
    item.hItem = node;
    item.cChildren = children;
    SetItem(&item);
}

Int16s ZtTreeCtrl::childNodeNotAdded(HTREEITEM node) const
{
    return ItemHasChildren(node) && !hasChildren(node);
}

Int16u ZtTreeCtrl::getNChildren(HTREEITEM node) const
{
    Int16u count = 0;
    for (HTREEITEM child = getChild(node); child; child = getNextSibling(child))
        ++count;
    return count;
}

Int16s ZtTreeCtrl::isExpanded(HTREEITEM node) const
{
    return GetItemState(node, TVIS_EXPANDED) != 0;
}

Int16s ZtTreeCtrl::isSelected(HTREEITEM node) const
{
    return IsItemHighlighted(node) != FALSE;
}

Int16s ZtTreeCtrl::isNodeVisible(HTREEITEM node) const
{
    CRect rect;
    return getNodeRect(node, rect, TRUE);
}

Int16s ZtTreeCtrl::getNodeRect(HTREEITEM node, CRect& rect, Int16s textOnly) const
{
    return GetItemRect(node, &rect, textOnly) != FALSE;
}

Int16s ZtTreeCtrl::expandNode(HTREEITEM node, Int16s expand)
{
    return Expand(node, expand ? TVE_EXPAND : TVE_COLLAPSE) != FALSE;
}

void ZtTreeCtrl::showChildren(HTREEITEM node, int recurse, int expand)
{
    for (HTREEITEM item = node; item;
         item = recurse ? nextInPreorder(*this, item, node) : nullptr) {
        if (ItemHasChildren(item))
            expandNode(item, expand != 0);
    }
}

Int16s ZtTreeCtrl::sortChildren(HTREEITEM node)
{
    return SortChildren(node) != FALSE;
}

Int16s ZtTreeCtrl::setNodeSorted(HTREEITEM, Int16s)
{
    ZT_ASSERT(FALSE);
    return FALSE;
}

void ZtTreeCtrl::setSelect(HTREEITEM node, Int16s select)
{
    const HTREEITEM caret = select ? node : nullptr;
    if (!m_canMultiSelect) {
        SelectItem(caret);
    } else if (!caret) {
        SelectItem(nullptr);
        ClearSelection();
    } else {
        ClearSelection();
        MultiSelectItem(caret);
        SelectItem(caret);
    }
}

void ZtTreeCtrl::setSelectNext(HTREEITEM node)
{
    if (!node)
        return;

    HTREEITEM next = getNextSibling(node);
    if (const HTREEITEM parent = next ? nullptr : getParent(node)) {
        if (const HTREEITEM uncle = getNextSibling(parent))
            next = getChild(uncle);
    }
    setSelect(node, FALSE);
    setSelect(next, TRUE);
}

UINT ZtTreeCtrl::getSelectedNodes(ZtPtrArray& nodes) const
{
    UINT count = 0;
    for (HTREEITEM node = getFirstSelectedNode(); node && nodes.add(node);
         node = getNextSelectedNode(node))
        ++count;
    return count;
}

} // namespace ZtLib300
