/*
 * Tests a tree control's own interface and its talk with the parent window, which records the
 * notifications and can answer them. Entries in parent.answers decide whether an expansion, a
 * selection or a rename goes ahead; what TRUE means differs by message, so it permits an edited
 * label but forbids an expansion. The tests then look at the tree's state and at what the parent
 * was told. The last test puts a derived tree into a frame to check menu updates and the passing
 * on of the focus.
 */
#include "treefixture.h"

#include "fixtures/controls/toolbar.h"
#include "support/screenshot.h"

#include <ztlib/ztdpi.h>

#include <memory>

using namespace ZtLib300;
using namespace zttest;

namespace {

using TreeControl = TreeTest;

constexpr COLORREF green = RGB(0, 255, 0);

int addGreenImage(ZtTreeCtrl& tree)
{
    const int size = ScaleByDPI(16);
    // The pixels are stored as blue, green, red, the reverse of a COLORREF. Pure green has the
    // same value in both orders, so no conversion is needed.
    const std::vector<DWORD> pixels(size * size, green);
    CBitmap bitmap;
    bitmap.CreateBitmap(size, size, 1, 32, pixels.data());
    return tree.addBitmap(bitmap);
}

TEST_F(TreeControl, KeepsLabelsDataAndRelations)
{
    // Uses all 64 bits, so a value cut to 32 on its way would not come back equal.
    const DWORD_PTR data = 0x1234'5678'9ABC'DEF0;
    const std::wstring longLabel(5000, L'w');
    // The third argument is the sibling to insert after, which puts the node between b and c. TRUE
    // marks its children as still to be added.
    const HTREEITEM added =
        tree.addNode(longLabel.c_str(), node['A'], node['b'], ZtTreeCtrl::noImage, TRUE, data);

    EXPECT_EQ(tree.getLabel(added).getNativeString(), longLabel);
    EXPECT_EQ(tree.getData(added), data);
    EXPECT_EQ(tree.getNextSibling(added), node['c']);
    EXPECT_EQ(tree.getNChildren(node['A']), 3);
    EXPECT_TRUE(tree.childNodeNotAdded(added));
    EXPECT_FALSE(tree.childNodeNotAdded(node['A']));
    EXPECT_FALSE(tree.isNodeVisible(added));

    tree.setLabel(added, L"a");
    tree.sortChildren(node['A']);
    EXPECT_EQ(tree.getChild(node['A']), added);

    tree.setSelect(node['D'], TRUE);
    // Delivers the notice of the selection before the record is cleared, so only one caused by the
    // removal could be counted.
    pumpPending();
    parent.received.clear();
    tree.removeAllNodes();
    pumpPending();
    EXPECT_EQ(tree.getNodeCount(), 0u);
    EXPECT_EQ(parent.count(ZTM_TREE_SEL_CHANGED), 0);
}

TEST_F(TreeControl, RecursiveShowChildrenFollowsTheDirection)
{
    // The second argument takes in the whole branch, and the third opens or closes it. This call
    // opens A alone, so b stays closed.
    tree.showChildren(node['A'], FALSE, TRUE);
    EXPECT_FALSE(tree.isExpanded(node['b']));
    tree.showChildren(node['A'], TRUE, TRUE);
    EXPECT_TRUE(tree.isExpanded(node['b']));
    EXPECT_FALSE(tree.isExpanded(node['D']));
    tree.showChildren(node['A'], TRUE, FALSE);
    EXPECT_FALSE(tree.isExpanded(node['A']));
    EXPECT_FALSE(tree.isExpanded(node['b']));
}

TEST_F(TreeControl, ImagesAreStateImagesThatStartAtOne)
{
    // A state image of 0 means none in the Windows control, so the first usable index is 1 and the
    // list holds two images after one was added.
    EXPECT_EQ(addGreenImage(tree), 1);
    EXPECT_EQ(Screenshot::ofClient(tree).count(green), 0);
    tree.setImageIndex(node['F'], 1);
    EXPECT_EQ(tree.getImageIndex(node['F']), 1);
    EXPECT_GT(Screenshot::ofClient(tree).count(green), 0);
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL), nullptr);

    EXPECT_FALSE(tree.SetStateImageList(999, 16, 1, CLR_NONE));
    // The failed load has left the former list in place.
    EXPECT_EQ(tree.GetImageList(TVSIL_STATE)->GetImageCount(), 2);
    EXPECT_TRUE(tree.SetStateImageList(IDR_SMALL_BAR, 16, 1, CLR_NONE));
    EXPECT_EQ(tree.GetImageList(TVSIL_STATE)->GetImageCount(), 4);
}

TEST_F(TreeControl, EnhancedDragUsesNormalImages)
{
    // From here images go to the normal list, which Windows needs for a drag image, yet the
    // numbering still starts at 1.
    tree.enableEnhancedDrag();
    const HTREEITEM added = tree.addRoot(L"picture", addGreenImage(tree));
    EXPECT_EQ(tree.getImageIndex(added), 1);
    EXPECT_EQ(tree.GetImageList(TVSIL_STATE), nullptr);
    // The caller owns the drag image list, so the pointer deletes it.
    EXPECT_NE(std::unique_ptr<CImageList>(tree.createDragImage(added)), nullptr);
}

TEST_F(TreeControl, TheOwnerFillsOrForbidsAnExpansion)
{
    // F has no children yet; the status alone lets it be expanded, and the answer below adds the
    // child just in time.
    tree.setNodeChildStatus(node['F'], TRUE);
    parent.answers[ZTM_TREE_EXPANDING] = [&](LPARAM expanding) {
        // TRUE forbids the expansion, so D stays closed.
        if (reinterpret_cast<HTREEITEM>(expanding) != node['F'])
            return TRUE;
        tree.addChild(node['F'], L"late");
        return FALSE;
    };

    activate(tree);
    doubleClick(tree, labelOf('D'));
    doubleClick(tree, labelOf('F'));
    EXPECT_FALSE(tree.isExpanded(node['D']));
    EXPECT_TRUE(tree.isNodeVisible(tree.getChild(node['F'])));
    EXPECT_EQ(told(ZTM_TREE_DBLCLICK), L"DF");
    EXPECT_EQ(told(ZTM_TREE_EXPANDED), L"F");

    pressKey(VK_LEFT);
    EXPECT_EQ(told(ZTM_TREE_COLLAPSING), L"F");
    EXPECT_EQ(told(ZTM_TREE_COLLAPSED), L"F");
}

TEST_F(TreeControl, TheOwnerHearsOfClicksAndCanVetoTheSelection)
{
    // With editable labels, a click on the selected node would start an edit.
    tree.ModifyStyle(TVS_EDITLABELS, 0);
    activate(tree);
    tree.setSelect(node['D'], TRUE);
    pumpPending();
    parent.received.clear();
    clickOn('D');
    EXPECT_EQ(told(ZTM_TREE_SEL_CHANGED), L"D");

    // TRUE refuses the change, whether it comes from the mouse or the keyboard.
    parent.answers[ZTM_TREE_SEL_CHANGING] = [](LPARAM) { return TRUE; };
    clickOn('D');
    clickOn('G');
    pressKey(VK_DOWN);
    EXPECT_EQ(selection(), L"D");
    EXPECT_EQ(tree.getSelectedNode(), node['D']);
    EXPECT_EQ(told(ZTM_TREE_SEL_CHANGED), L"D");

    // The owner is no longer asked, so its refusal has no effect and the click goes through.
    tree.setNotificationEnabled(FALSE);
    clickOn('G');
    EXPECT_EQ(selection(), L"G");
}

TEST_F(TreeControl, ALockedSelectionSwallowsClicksAndKeys)
{
    activate(tree);
    tree.setSelect(node['D'], TRUE);
    tree.setCanChangeSelection(FALSE);
    clickOn('G');
    pressKey(VK_END);
    EXPECT_EQ(selection(), L"D");
    // One for the click and one for the key.
    EXPECT_EQ(tree.refusals, 2);
}

TEST_F(TreeControl, TheOwnerDecidesOnRenaming)
{
    const auto rename = [&](const wchar_t* text, WORD lastKey) {
        EXPECT_NE(tree.EditLabel(node['F']), nullptr);
        typeText(text);
        pressKey(lastKey);
        EXPECT_EQ(tree.GetEditControl(), nullptr);
        return std::wstring(tree.getLabel(node['F']));
    };

    activate(tree);
    // The owner has not answered yet, and without its consent the old label stays.
    EXPECT_EQ(rename(L"rejected", VK_RETURN), L"F");
    parent.answers[ZTM_TREE_LABEL_EDITED] = [](LPARAM) { return TRUE; };
    EXPECT_EQ(rename(L"cancelled", VK_ESCAPE), L"F");
    // The consent still holds, so Escape alone kept the label in the case before.
    EXPECT_EQ(rename(L"accepted", VK_RETURN), L"accepted");

    // The edit that a Ctrl click would start is refused, once.
    clickOn('G', {VK_CONTROL});
    EXPECT_EQ(tree.EditLabel(node['G']), nullptr);
    EXPECT_EQ(rename(L"again", VK_RETURN), L"again");

    // Here TRUE refuses, so the edit does not even begin.
    parent.answers[ZTM_TREE_LABEL_EDITING] = [](LPARAM) { return TRUE; };
    EXPECT_EQ(tree.EditLabel(node['F']), nullptr);
}

class MenuTree : public ZtTreeCtrl {
public:
    static constexpr UINT disabledCommand = 100;

private:
    void onUpdate(CCmdUI* item) { item->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MenuTree, ZtTreeCtrl)
    ON_UPDATE_COMMAND_UI(disabledCommand, &MenuTree::onUpdate)
END_MESSAGE_MAP()

TEST(TreeInFrame, UpdatesItsMenuAndCanPassTheFocusOn)
{
    const TestHost host;
    // A CFrameWnd deletes itself when its window is destroyed, so it lives on the heap and is
    // ended with DestroyWindow. That also destroys the tree's window before the tree object goes.
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"Frame"));
    MenuTree tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, 1, FALSE));

    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, MenuTree::disabledCommand, L"handled");
    menu.AppendMenu(MF_STRING, MenuTree::disabledCommand + 1, L"unhandled");
    tree.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.m_hMenu));
    EXPECT_TRUE(GetMenuState(menu.m_hMenu, 0, MF_BYPOSITION) & MF_GRAYED);
    // An item without a handler stays enabled, unlike in a frame window, which disables such items
    // by default.
    EXPECT_FALSE(GetMenuState(menu.m_hMenu, 1, MF_BYPOSITION) & MF_GRAYED);

    // The tree hands the focus it is given to its parent.
    tree.setCanAcceptFocus(FALSE);
    activate(tree);
    EXPECT_EQ(GetFocus(), frame->m_hWnd);
    frame->DestroyWindow();
}

} // namespace
