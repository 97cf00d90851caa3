/*
 * Times searches that find nothing, and the collecting of expanded paths, on a tree control with
 * 10,000 nodes. The baseline is a bare walk with Win32 messages that reads the label and expanded
 * state of each node. Each side builds its own tree before the clock starts, so the limits say how
 * much the library may add to visiting the nodes.
 */
#include "support/compare.h"
#include "support/host.h"
#include "support/parentwindow.h"

#include <ztlib/ztarray.h>
#include <ztlib/zttreectrl.h>

#include <string>

using namespace ZtLib300;

namespace {

/// 10,000 nodes: 100 expanded folders with 9 expanded groups of 10 fields each.
struct LargeTree {
    LargeTree()
    {
        tree.Create(WS_CHILD, CRect(0, 0, 200, 200), &parent, 1, FALSE);
        tree.setNotificationEnabled(FALSE);
        // Keeps the control from repainting while thousands of nodes go in.
        tree.SetRedraw(FALSE);
        for (int folder = 0; folder < 100; ++folder) {
            const HTREEITEM folderNode = add(nullptr, L"Folder ", folder);
            for (int group = 0; group < 9; ++group) {
                const HTREEITEM groupNode = add(folderNode, L"Group ", group);
                for (int field = 0; field < 10; ++field)
                    add(groupNode, L"Field ", field);
            }
            // Comes after the inner loops, when the folder has its groups and fields: an item
            // without children cannot expand.
            tree.showChildren(folderNode, TRUE, TRUE);
        }
    }

    HTREEITEM add(HTREEITEM under, const std::wstring& kind, int number)
    {
        return tree.addNode((kind + std::to_wstring(number)).c_str(), under);
    }

    // The order matters: the host and the parent window exist before the tree and are destroyed
    // after it.
    zttest::TestHost host;
    zttest::ParentWindow parent;
    ZtTreeCtrl tree;
};

void readSiblings(HWND tree, HTREEITEM node)
{
    for (; node; node = TreeView_GetNextSibling(tree, node)) {
        wchar_t label[260];
        TVITEM item{.mask = TVIF_TEXT | TVIF_STATE,
                    .hItem = node,
                    .stateMask = TVIS_EXPANDED,
                    .pszText = label,
                    .cchTextMax = 260};
        benchmark::DoNotOptimize(TreeView_GetItem(tree, &item));
        // Recursion goes down a level while the loop goes along the siblings, so the stack is as
        // deep as the tree, here three levels, however many nodes a level has.
        readSiblings(tree, TreeView_GetChild(tree, node));
    }
}

void bareWalk(benchmark::State& state)
{
    const LargeTree large;
    for (auto _ : state)
        readSiblings(large.tree, large.tree.getRoot());
}

template <Int16s partial>
void failingSearch(benchmark::State& state)
{
    LargeTree large;
    // The labels end in numbers, so "Field x" matches none of them, whole or in part, and the
    // search cannot stop early.
    for (auto _ : state)
        benchmark::DoNotOptimize(large.tree.searchTree(L"Field x", partial, TRUE));
}

void expandState(benchmark::State& state)
{
    const LargeTree large;
    ZtStringArray paths;
    for (auto _ : state)
        large.tree.getExpandState(paths);
}

} // namespace

ZT_COMPARE("tree/failing whole search", 3.0, failingSearch<FALSE>, bareWalk);
ZT_COMPARE("tree/failing partial search", 3.0, failingSearch<TRUE>, bareWalk);
ZT_COMPARE("tree/expand state", 3.0, expandState, bareWalk);
