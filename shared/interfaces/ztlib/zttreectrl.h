#pragma once

#include <ztlib/treectrlex.h>
#include <ztlib/ztstring.h>
#include <ztlib/ztwindowmessages.h>

#include <afxtempl.h>

namespace ZtLib300 {

class ZtPtrArray;
class ZtStringArray;

/// The general tree control. Its owner (without one, its parent) follows and steers it through
/// the ZTM_TREE_ messages, which the virtual `on...` operations send.
class ZTLIB_API ZtTreeCtrl : public CTreeCtrlEx {
    DECLARE_DYNAMIC(ZtTreeCtrl)

public:
    /// The image index of a node without an image.
    static constexpr int noImage = -1;

    ZtTreeCtrl();
    ~ZtTreeCtrl() override;

    using CTreeCtrlEx::Create;
    BOOL Create(DWORD style, DWORD exStyle, const RECT& rect, CWnd* parent, UINT id,
                Int16s multiSelect);
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, Int16s multiSelect);

    void enableMultiSelect();
    Int16s canMultiSelect() const { return m_canMultiSelect; }
    void setNotificationEnabled(Int16s enabled) { m_notificationsEnabled = enabled; }
    /// While FALSE, the focus passes on to the parent frame.
    void setCanAcceptFocus(Int16s can) { m_canAcceptFocus = can; }
    /// While FALSE, clicks and navigation keys end in `showCannotChangeSel`.
    void setCanChangeSelection(Int16s can) { m_canChangeSelection = can; }

    // Images. They are state images, of which there can be 15, unless enhanced drag is on.

    /// Makes the images normal ones, which show in drag images. Call it before `addBitmap`.
    void enableEnhancedDrag();
    /// Needs enhanced drag. The caller deletes the result.
    CImageList* createDragImage(HTREEITEM node);
    /// Adds an image of 16 by 16 pixels at 96 dpi, in which white is transparent. Returns its
    /// index, which is at least 1, or -1 on failure.
    int addBitmap(CBitmap& bitmap);
    int getImageIndex(HTREEITEM node) const;
    void setImageIndex(HTREEITEM node, int imageIndex);
    BOOL SetStateImageList(UINT bitmapId, int imageWidth, int growBy, COLORREF maskColour);
    void SetStateImage(HTREEITEM item, Int16s image);

    // Nodes.

    /// A null `parent` is the top level and a null `insertAfter` the end. With `hasChildren` the
    /// node offers to expand before any child exists. Null on failure.
    HTREEITEM addNode(const NCHAR* label, HTREEITEM parent = nullptr,
                      HTREEITEM insertAfter = nullptr, int imageIndex = noImage,
                      Int16s hasChildren = FALSE, DWORD_PTR data = 0);
    HTREEITEM addRoot(const NCHAR* label, int imageIndex = noImage, Int16s hasChildren = FALSE,
                      DWORD_PTR data = 0);
    HTREEITEM addChild(HTREEITEM parent, const NCHAR* label, int imageIndex = noImage,
                       Int16s hasChildren = FALSE, DWORD_PTR data = 0);
    Int16s removeNode(HTREEITEM node);
    /// The owner is told nothing of what happens to the selection.
    void removeAllNodes();
    UINT getNodeCount() const { return GetCount(); }

    ZtString getLabel(HTREEITEM node) const;
    void setLabel(HTREEITEM node, const NCHAR* text) { SetItemText(node, text); }
    DWORD_PTR getData(HTREEITEM node) const { return GetItemData(node); }
    void setData(HTREEITEM node, DWORD_PTR data) { SetItemData(node, data); }
    /// Non-zero makes the node claim children.
    void setNodeChildStatus(HTREEITEM node, WORD children);

    HTREEITEM getRoot() const { return GetRootItem(); }
    HTREEITEM getParent(HTREEITEM node) const { return GetParentItem(node); }
    HTREEITEM getChild(HTREEITEM node) const { return GetChildItem(node); }
    HTREEITEM getNextSibling(HTREEITEM node) const { return GetNextSiblingItem(node); }
    HTREEITEM getPrevSibling(HTREEITEM node) const { return GetPrevSiblingItem(node); }
    Int16s hasChildren(HTREEITEM node) const { return getChild(node) != nullptr; }
    /// Whether the node claims children but has none yet.
    Int16s childNodeNotAdded(HTREEITEM node) const;
    Int16u getNChildren(HTREEITEM node) const;

    Int16s isExpanded(HTREEITEM node) const;
    Int16s isSelected(HTREEITEM node) const;
    /// FALSE inside a collapsed branch.
    Int16s isNodeVisible(HTREEITEM node) const;
    Int16s getNodeRect(HTREEITEM node, CRect& rect, Int16s textOnly) const;
    void ensureVisible(HTREEITEM node) { EnsureVisible(node); }
    Int16s expandNode(HTREEITEM node, Int16s expand);
    /// Expands or collapses a node that has children and, with `recurse`, its descendants.
    void showChildren(HTREEITEM node, int recurse, int expand);

    Int16s canSortChildren() const { return TRUE; }
    /// Sorts the direct children only.
    Int16s sortChildren(HTREEITEM node);
    /// A node cannot be kept sorted, so `setNodeSorted` always fails.
    Int16s canSetNodeSorted() const { return FALSE; }
    Int16s setNodeSorted(HTREEITEM node, Int16s sorted);

    // Selection.

    /// Makes `node` the whole selection, or selects nothing.
    void setSelect(HTREEITEM node, Int16s select);
    /// Selects the next sibling of `node`, else the first child of its parent's next sibling,
    /// else nothing.
    void setSelectNext(HTREEITEM node);
    /// The caret.
    HTREEITEM getSelectedNode() const { return GetSelectedItem(); }
    UINT getSelectedCount() const { return GetSelectedCount(); }
    HTREEITEM getFirstSelectedNode() const { return GetFirstSelectedItem(); }
    HTREEITEM getNextSelectedNode(HTREEITEM node) const { return GetNextSelectedItem(node); }
    HTREEITEM getPrevSelectedNode(HTREEITEM node) const { return GetPrevSelectedItem(node); }
    HTREEITEM getLastSelectedNode() const { return GetLastSelectedItem(); }
    /// Appends the selected nodes and returns how many they are.
    UINT getSelectedNodes(ZtPtrArray& nodes) const;

    // Addressing. Collapsed branches count like any other; a missing node is -1 or null.

    /// The position of `node` in a walk that takes each node before its children.
    int getIndex(HTREEITEM node) const;
    HTREEITEM getNodeByIndex(int index) const;
    /// The labels from `givenNode` up to the top level, joined by dots: "C.B.A".
    ZtString getNodePath(HTREEITEM givenNode) const;
    /// Dots are not escaped, so a label that contains one cannot be found. Of equally labelled
    /// siblings only the first is tried.
    HTREEITEM getNodeByPath(const ZtString& path) const;

    // Searches ignore case and a label's leading blanks. A `partial` search finds the text
    // anywhere in a label. With `loadChildren`, `onItemExpanding` is called for every node on the
    // way whose children have not been added yet.

    HTREEITEM searchTree(const ZtString& text, Int16s partial, Int16s loadChildren);
    /// Searches from `node` to the end of the tree.
    HTREEITEM searchTreeFromNode(const ZtString& text, HTREEITEM node, Int16s partial,
                                 Int16s loadChildren);
    HTREEITEM searchSubTree(const ZtString& text, HTREEITEM node, Int16s partial,
                            Int16s loadChildren);
    /// Looks at the whole labels of the direct children of `parent`, which may be TVI_ROOT. A
    /// `locale` of 0 is the thread's GetLocaleID.
    HTREEITEM searchChildNode(const ZtString& text, LCID locale, HTREEITEM parent,
                              Int16s needChildren) const;

    /// Replaces `paths` with those of the expanded branches, each once.
    void getExpandState(ZtStringArray& paths) const;
    /// Expands the listed branches and collapses the others. An empty list changes nothing.
    void setExpandState(const ZtStringArray& paths);

    // Appearance of single nodes. The two kinds of underline exclude each other.

    void setItemColor(HTREEITEM node, COLORREF colour);
    void setItemUnderline(HTREEITEM node, Int16s underline);
    void setItemDottedUnderline(HTREEITEM node, Int16s underline);
    void setItemBold(HTREEITEM node, Int16s bold);
    Int16s getItemBold(HTREEITEM node) const;

    BOOL PreTranslateMessage(MSG* message) override;

    virtual HTREEITEM hitTest(CPoint point, DWORD* flags);
    /// Non-zero forbids the change.
    virtual LRESULT onItemExpanding(HTREEITEM node, Int16s expanding);
    virtual void onItemExpanded(HTREEITEM node, Int16s expanded);
    /// Non-zero forbids the change.
    virtual LRESULT onSelChanging(HTREEITEM oldNode, HTREEITEM newNode);
    virtual void onSelChanged(HTREEITEM oldNode, HTREEITEM newNode);
    /// Non-zero refuses the edit.
    virtual LRESULT onLabelEditing(HTREEITEM node);
    /// Non-zero accepts `newText`, which is empty when the edit was cancelled.
    virtual LRESULT onLabelEdited(HTREEITEM node, ZtString newText);
    virtual void onClick(HTREEITEM node, DWORD flags);
    virtual void onRClick(HTREEITEM node);
    virtual void onDblClick(HTREEITEM node);
    virtual void onBeginDrag(HTREEITEM node);
    virtual void showCannotChangeSel();

protected:
    struct CTreeColorFont {
        /// CLR_NONE stands for the default text colour.
        COLORREF colour = CLR_NONE;
        bool underline = false;
        bool dottedUnderline = false;
    };

    /// Runs the control's command-update handlers for a pop-up menu.
    virtual void updateMenu(CMenu* menu);

    void PreSubclassWindow() override;
    BOOL DeleteAllItems() override;
    BOOL DeleteItem(HTREEITEM node) override;

    /// The owner's answer; 0 while notifications are disabled.
    LRESULT sendNotification(UINT message, HTREEITEM node);
    void postNotification(UINT message, HTREEITEM node);

    /// Draws the nodes that have an appearance of their own over the tree view's painting.
    void paintItems(CDC* dc);

    afx_msg int OnCreate(LPCREATESTRUCT creation);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* oldFocus);
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    afx_msg void OnInitMenuPopup(CMenu* menu, UINT index, BOOL isSystemMenu);
    afx_msg BOOL OnItemExpanding(NMHDR* header, LRESULT* result);
    afx_msg void OnItemExpanded(NMHDR* header, LRESULT* result);
    afx_msg BOOL OnSelChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnBeginDrag(NMHDR* header, LRESULT* result);
    afx_msg void OnClick(NMHDR* header, LRESULT* result);
    afx_msg void OnRClick(NMHDR* header, LRESULT* result);
    afx_msg void OnDblClick(NMHDR* header, LRESULT* result);
    afx_msg BOOL OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

    Int16s m_notificationsEnabled = TRUE;
    Int16s m_canAcceptFocus = TRUE;
    Int16s m_canMultiSelect = FALSE;
    Int16s m_canChangeSelection = TRUE;
    Int16s m_enhancedDragEnabled = FALSE;
    CImageList m_imageList;
    CImageList m_stateImageList;
    COLORREF m_maskColour = RGB(255, 255, 255);

private:
    bool createImageList();
    void describeImage(TVITEM& item, int imageIndex) const;
    bool isReadable(HTREEITEM node) const;
    HTREEITEM hitTestScreen(CPoint point, DWORD& flags);
    HTREEITEM search(const ZtString& text, HTREEITEM start, HTREEITEM within, bool partial,
                     bool loadChildren);

    CTreeColorFont appearanceOf(HTREEITEM node) const;
    void setAppearance(HTREEITEM node, const CTreeColorFont& appearance);
    void paintItem(CDC& dc, HTREEITEM node, const CTreeColorFont& appearance);

    CMap<HTREEITEM, HTREEITEM, CTreeColorFont, const CTreeColorFont&> m_appearances{10};
};

} // namespace ZtLib300
