/*
 * Drives the multiple selection with real clicks, drags and keys, and compares the selected
 * letters after each step. The tests cover toggling, ranges from an anchor, vetoes by the parent,
 * and what collapsing does to selected nodes. The tree is fully open at the start, because a click
 * needs the label on show and a range runs over the visible nodes. Messages to the parent are
 * checked where the selection alone does not tell enough.
 */
#include "treefixture.h"

#include <ztlib/ztarray.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class TreeSelection : public TreeTest {
protected:
    // The branches are opened first so that the labels can be clicked, and the tree is activated
    // so that key presses reach it.
    TreeSelection()
    {
        expandAll();
        activate(tree);
    }
};

TEST_F(TreeSelection, ControlClickTogglesNodes)
{
    clickOn('b');
    clickOn('D', {VK_CONTROL});
    clickOn('G', {VK_CONTROL});
    EXPECT_EQ(selection(), L"bDG");
    EXPECT_EQ(tree.getSelectedCount(), 3u);
    EXPECT_EQ(tree.getLastSelectedNode(), node['G']);
    EXPECT_EQ(tree.getPrevSelectedNode(node['D']), node['b']);

    ZtPtrArray nodes;
    EXPECT_EQ(tree.getSelectedNodes(nodes), 3u);
    EXPECT_EQ(nodes[1], node['D']);

    clickOn('G', {VK_CONTROL});
    EXPECT_EQ(selection(), L"bD");
    clickOn('b', {VK_CONTROL});
    EXPECT_EQ(selection(), L"D");
    // Selecting b again puts it back in front of D, since the order follows the tree.
    clickOn('b', {VK_CONTROL});
    EXPECT_EQ(selection(), L"bD");
}

TEST_F(TreeSelection, ShiftClickSelectsARangeFromTheAnchor)
{
    tree.setSelect(node['y'], TRUE);
    clickOn('e', {VK_SHIFT});
    EXPECT_EQ(selection(), L"ycDe");
    // Both ranges start at y. The second runs upwards to b, so c, D and e drop out instead of
    // being added to.
    clickOn('b', {VK_SHIFT});
    EXPECT_EQ(selection(), L"bxy");
    EXPECT_EQ(tree.getSelectedNode(), node['b']);
}

TEST_F(TreeSelection, AHiddenAnchorGivesWayToTheCaret)
{
    clickOn('x');
    // Closing b hides x, where the range would have started. It then starts at b and takes in the
    // visible nodes b, c and D, without x and y.
    tree.expandNode(node['b'], FALSE);
    tree.setSelect(node['b'], TRUE);
    clickOn('D', {VK_SHIFT});
    EXPECT_EQ(selection(), L"bcD");
}

TEST_F(TreeSelection, PressOnASelectedNodeKeepsTheSelectionOnlyForADrag)
{
    clickOn('b');
    clickOn('c', {VK_SHIFT});
    // The press lands on x, which is one of four selected nodes. As a drag follows, all four stay
    // selected, whereas the plain click on y further down leaves y alone.
    drag(tree, labelOf('x'), labelOf('G'));
    EXPECT_EQ(told(ZTM_TREE_BEGIN_DRAG), L"x");
    EXPECT_EQ(selection(), L"bxyc");

    clickOn('y');
    EXPECT_EQ(selection(), L"y");
}

TEST_F(TreeSelection, AVetoedChangeHighlightsNothing)
{
    clickOn('b');
    parent.answers[ZTM_TREE_SEL_CHANGING] = [](LPARAM) { return TRUE; };
    // Drops the messages of the first click, so that a later ZTM_TREE_SEL_CHANGED can only come
    // from a vetoed attempt.
    parent.received.clear();
    const std::function<void()> attempts[] = {
        [&] { clickOn('F'); },
        [&] { clickOn('D', {VK_CONTROL}); },
        [&] { clickOn('G', {VK_SHIFT}); },
        [&] { clickOn('c', {}, Button::Right); },
        [&] { pressKey(VK_DOWN, {VK_SHIFT}); },
    };
    for (const auto& attempt : attempts) {
        attempt();
        // The pointer difference prints the index of the attempt that failed.
        EXPECT_EQ(selection(), L"b") << &attempt - attempts;
    }
    EXPECT_EQ(told(ZTM_TREE_SEL_CHANGED), L"");

    // Now only the move to G is refused, which shows that the message carries the node about to be
    // selected.
    parent.answers[ZTM_TREE_SEL_CHANGING] = [&](LPARAM next) {
        return reinterpret_cast<HTREEITEM>(next) == node['G'];
    };
    clickOn('G');
    EXPECT_FALSE(tree.isSelected(node['G']));
}

TEST_F(TreeSelection, RightClickSelectsUnlessSeveralAreSelected)
{
    clickOn('b');
    clickOn('F', {}, Button::Right);
    EXPECT_EQ(selection(), L"F");

    clickOn('c', {VK_CONTROL});
    clickOn('G', {}, Button::Right);
    EXPECT_EQ(selection(), L"cF");
    // The click message names the node under the pointer, G the second time. The context menu
    // message names c, which is part of the selection that stayed.
    EXPECT_EQ(told(ZTM_TREE_RCLICK), L"FG");
    EXPECT_EQ(told(ZTM_TREE_CONTEXT_MENU), L"Fc");
}

TEST_F(TreeSelection, ShiftArrowsGrowAndShrinkTheSelection)
{
    clickOn('x');
    // The anchor stays on x. Down adds y and c, Up takes them away again, and further steps up
    // pass the anchor and add b and A.
    for (const auto& [key, expected] : {std::pair<WORD, const wchar_t*>{VK_DOWN, L"xy"},
                                        {VK_DOWN, L"xyc"},
                                        {VK_UP, L"xy"},
                                        {VK_UP, L"x"},
                                        {VK_UP, L"bx"},
                                        {VK_UP, L"Abx"}}) {
        pressKey(key, {VK_SHIFT});
        EXPECT_EQ(selection(), expected);
    }

    // A is the top node, so one more Up changes nothing, but the parent must still hear of the
    // key. The cast keeps the notification code negative when it is compared with the wider
    // lParam.
    parent.received.clear();
    pressKey(VK_UP, {VK_SHIFT});
    EXPECT_EQ(selection(), L"Abx");
    // One notice is for the Shift key itself.
    EXPECT_EQ(std::ranges::count(parent.received, static_cast<int>(TVN_KEYDOWN),
                                 &ParentWindow::Received::lParam),
              2);

    pressKey(VK_DOWN);
    EXPECT_EQ(selection(), L"b");
    // Right on the open node b moves to its first child, and Shift adds that child. Left without
    // Shift goes back to the parent and selects only it.
    pressKey(VK_RIGHT, {VK_SHIFT});
    EXPECT_EQ(selection(), L"bx");
    pressKey(VK_LEFT);
    EXPECT_EQ(selection(), L"b");
}

TEST_F(TreeSelection, CollapsingTakesHiddenNodesOutOfTheSelection)
{
    clickOn('F');
    clickOn('x', {VK_CONTROL});
    clickOn('y', {VK_CONTROL});

    // Counted in pixels from the left edge, where the expand button of a top-level node lies.
    const int buttonOfTopLevel = 8;
    click(tree, {buttonOfTopLevel, labelOf('A').y});
    EXPECT_FALSE(tree.isExpanded(node['A']));
    // Opened again before reading, to show that x and y were really deselected and not just out of
    // sight. A has taken their place, and F is untouched.
    expandAll();
    EXPECT_EQ(selection(), L"AF");
}

TEST_F(TreeSelection, SelectNextCrossesToTheFollowingBranch)
{
    // From x the next sibling y is taken. c has none, so the first child of the branch after A is
    // taken, which is e. After y comes c, which has no children, and after G comes nothing, so the
    // selection ends up empty.
    for (const auto& [from, expected] :
         {std::pair{L'x', L"y"}, {L'c', L"e"}, {L'y', L""}, {L'G', L""}}) {
        tree.setSelect(node[from], TRUE);
        tree.setSelectNext(node[from]);
        EXPECT_EQ(selection(), expected);
    }
}

} // namespace
