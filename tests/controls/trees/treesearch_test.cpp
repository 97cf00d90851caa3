/*
 * Checks how the tree finds nodes by index, by path and by label, and how it saves and restores
 * which branches are open. The tests start from the collapsed fixture tree and add nodes that
 * could be mistaken for one another. The last two fill branches on demand through the parent's
 * answer to ZTM_TREE_EXPANDING, so the nodes being looked for appear only while the tree is
 * searching or expanding.
 */
#include "treefixture.h"

#include <ztlib/ztarray.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

using TreeSearch = TreeTest;

// A vector of strings can be compared with a literal list and is printed in full when a check
// fails.
std::vector<std::wstring> textsOf(const ZtStringArray& array)
{
    std::vector<std::wstring> texts;
    for (Int32u index = 0; index < array.size(); ++index)
        texts.emplace_back(array[index].getNativeString());
    return texts;
}

TEST_F(TreeSearch, IndexesCountCollapsedNodes)
{
    int index = 0;
    // The letters run depth first, each parent before its children. Both checks use the same
    // index, as only the second raises it. After nine nodes it is 9, one past the last.
    for (const wchar_t name : std::wstring(L"AbxycDeFG")) {
        EXPECT_EQ(tree.getIndex(node[name]), index);
        EXPECT_EQ(tree.getNodeByIndex(index++), node[name]);
    }
    EXPECT_EQ(tree.getNodeByIndex(index), nullptr);
    EXPECT_EQ(tree.getNodeByIndex(-1), nullptr);
    EXPECT_EQ(tree.getIndex(nullptr), -1);
}

TEST_F(TreeSearch, PathsRunFromTheLeafToTheTop)
{
    tree.addChild(tree.addRoot(L"A"), L"twin");
    tree.addRoot(L"dotted.name");
    const HTREEITEM hidden = tree.addChild(node['D'], L".hidden");

    EXPECT_STREQ(tree.getNodePath(node['y']), L"y.b.A");
    EXPECT_EQ(tree.getNodeByPath(L"y.b.A"), node['y']);
    EXPECT_EQ(tree.getNodeByPath(L"A"), node['A']);
    EXPECT_EQ(tree.getNodeByPath(L".hidden.D"), hidden);
    // These fail for different reasons: "A.b" runs from the top down, "b.A." and "y..A" have an
    // empty part, "twin.A" lies below the second A while the first one is taken, and the dot in
    // "dotted.name" parts it in two.
    for (const wchar_t* path :
         {L"", L"a", L"A.b", L"b.A.", L"y..A", L"twin.A", L"dotted.name", L"A.F"})
        EXPECT_EQ(tree.getNodeByPath(path), nullptr) << path;
}

TEST_F(TreeSearch, FindsLabelsWithoutRegardToCase)
{
    // The leading blanks must not hinder a match on the whole label. In tree order this node comes
    // before the other "Total", so a search for a part of the label meets it first.
    const HTREEITEM early = tree.addChild(node['x'], L"  Grand Total");
    const HTREEITEM late = tree.addChild(node['e'], L"Total");

    EXPECT_EQ(tree.searchTree(L"grand total", FALSE, FALSE), early);
    EXPECT_EQ(tree.searchTree(L"TOTAL", FALSE, FALSE), late);
    EXPECT_EQ(tree.searchTree(L"tot", TRUE, FALSE), early);
    EXPECT_EQ(tree.searchTree(L"tot", FALSE, FALSE), nullptr);

    // The search runs onward from the given node and does not wrap: from y it has passed the child
    // of x and reaches the one below e, and from x it no longer meets b.
    EXPECT_EQ(tree.searchTreeFromNode(L"tot", node['y'], TRUE, FALSE), late);
    EXPECT_EQ(tree.searchTreeFromNode(L"b", node['x'], FALSE, FALSE), nullptr);
    EXPECT_EQ(tree.searchSubTree(L"Y", node['b'], FALSE, FALSE), node['y']);
    EXPECT_EQ(tree.searchSubTree(L"c", node['b'], FALSE, FALSE), nullptr);

    EXPECT_EQ(tree.searchChildNode(L"f", LOCALE_INVARIANT, TVI_ROOT, FALSE), node['F']);
    // With TRUE as the last argument F, the third node at the top, is not found, while b, the
    // first below A, is.
    EXPECT_EQ(tree.searchChildNode(L"f", LOCALE_INVARIANT, TVI_ROOT, TRUE), nullptr);
    EXPECT_EQ(tree.searchChildNode(L"B", LOCALE_INVARIANT, node['A'], TRUE), node['b']);
    EXPECT_EQ(tree.searchChildNode(L"x", LOCALE_INVARIANT, node['A'], FALSE), nullptr);
}

TEST_F(TreeSearch, AsksTheOwnerOnceForEachUnfilledBranch)
{
    // Both nodes claim to have children but hold none, so they must be filled before they can be
    // searched.
    tree.setNodeChildStatus(node['F'], TRUE);
    tree.setNodeChildStatus(node['G'], TRUE);
    HTREEITEM loaded = nullptr;
    parent.answers[ZTM_TREE_EXPANDING] = [&](LPARAM branch) {
        if (reinterpret_cast<HTREEITEM>(branch) == node['G'])
            loaded = tree.addChild(node['G'], L"wanted");
        return FALSE;
    };

    EXPECT_EQ(tree.searchTree(L"wanted", FALSE, FALSE), nullptr);
    const HTREEITEM found = tree.searchTree(L"wanted", FALSE, TRUE);
    // Without this check the next one would also pass if nothing was found or loaded, since both
    // handles would be null.
    EXPECT_NE(found, nullptr);
    EXPECT_EQ(found, loaded);
    // The record covers both searches. F and G appear once each, so the first search, with FALSE,
    // asked for nothing.
    EXPECT_EQ(told(ZTM_TREE_EXPANDING), L"FG");
}

TEST_F(TreeSearch, ExpandStateSurvivesRefillingALazyTree)
{
    const HTREEITEM twin = tree.addRoot(L"A");
    tree.addChild(twin, L"z");
    tree.showChildren(node['A'], TRUE, TRUE);
    tree.expandNode(twin, TRUE);

    ZtStringArray paths;
    paths.add(L"stale");
    tree.getExpandState(paths);
    // Both top-level nodes called A are open, yet their common path is listed once, and the
    // earlier "stale" entry is gone.
    EXPECT_EQ(textsOf(paths), (std::vector<std::wstring>{L"A", L"b.A"}));

    tree.removeAllNodes();
    // Each branch asked about gets b and c, which are marked as unfilled in turn. The tree has no
    // end, so restoring must fill only the branches on the saved paths. The path "b.A" can be
    // followed only after A has been filled.
    parent.answers[ZTM_TREE_EXPANDING] = [&](LPARAM branch) {
        for (const wchar_t* label : {L"b", L"c"})
            tree.addChild(reinterpret_cast<HTREEITEM>(branch), label, ZtTreeCtrl::noImage, TRUE);
        return FALSE;
    };
    tree.addRoot(L"A", ZtTreeCtrl::noImage, TRUE);
    const HTREEITEM other = tree.addRoot(L"D", ZtTreeCtrl::noImage, TRUE);
    tree.expandNode(other, TRUE);

    // An empty list leaves the open branches alone. The filled list below does close D, because
    // the state read back no longer names it.
    tree.setExpandState(ZtStringArray());
    EXPECT_TRUE(tree.isExpanded(other));
    tree.setExpandState(paths);
    ZtStringArray restored;
    tree.getExpandState(restored);
    EXPECT_EQ(textsOf(restored), textsOf(paths));
}

} // namespace
