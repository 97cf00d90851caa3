/*
 * Builds a small tree control under a parent window that records the messages it gets, and lets a
 * test speak about nodes by letter. The constructor fills the tree and keeps each handle in a map.
 * The helpers turn a letter into a click on its label, and turn the selection or the recorded
 * messages back into a string of letters, so that one comparison covers both which nodes and in
 * what order.
 */
#pragma once

#include "support/host.h"
#include "support/input.h"
#include "support/parentwindow.h"
#include "support/pump.h"

#include <ztlib/zttreectrl.h>

#include <gtest/gtest.h>

#include <string>

namespace zttest {

class RefusalCountingTree : public ZtLib300::ZtTreeCtrl {
public:
    void showCannotChangeSel() override { ++refusals; }
    int refusals = 0;
};

/// A multiple-selection tree of one-letter nodes, all collapsed: A(b(x y) c) D(e) F G.
class TreeTest : public testing::Test {
protected:
    static constexpr UINT treeId = 77;

    TreeTest()
    {
        constexpr DWORD style = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT |
                                TVS_EDITLABELS | TVS_SHOWSELALWAYS;
        EXPECT_TRUE(tree.Create(style, CRect(0, 0, 300, 350), &parent, treeId, TRUE));
        // The first letter is the label and the second names the parent, which must come earlier
        // in the list: "xb" puts x below b. For "A" the second character is the terminating zero,
        // whose new map entry is a null handle, so the node goes to the top level.
        for (const wchar_t* entry : {L"A", L"bA", L"xb", L"yb", L"cA", L"D", L"eD", L"F", L"G"})
            node[entry[0]] = tree.addNode(std::wstring(1, entry[0]).c_str(), node[entry[1]]);
    }

    void expandAll()
    {
        tree.showChildren(node['A'], TRUE, TRUE);
        tree.showChildren(node['D'], TRUE, TRUE);
    }

    CPoint labelOf(wchar_t name)
    {
        CRect rect;
        EXPECT_TRUE(tree.getNodeRect(node[name], rect, TRUE));
        return rect.CenterPoint();
    }

    void clickOn(wchar_t name, Modifiers modifiers = {}, Button button = Button::Left)
    {
        click(tree, labelOf(name), modifiers, button);
    }

    std::wstring selection() const
    {
        std::wstring names;
        // The order is that of the tree, not of the clicks: F and then c reads "cF".
        for (HTREEITEM item = tree.getFirstSelectedNode(); item;
             item = tree.getNextSelectedNode(item))
            names += tree.getLabel(item).getNativeString();
        return names;
    }

    /// The labels of the nodes that came with `message`, in order.
    std::wstring told(UINT message) const
    {
        std::wstring names;
        for (const ParentWindow::Received& received : parent.received) {
            if (received.message != message || !received.lParam)
                continue;
            EXPECT_EQ(received.wParam, treeId);
            // The label is read now, not when the message came, so the node must still exist.
            names += tree.getLabel(reinterpret_cast<HTREEITEM>(received.lParam)).getNativeString();
        }
        return names;
    }

    // Members are destroyed from the bottom up, so the tree goes before its parent and the host
    // goes last.
    TestHost host;
    ParentWindow parent;
    RefusalCountingTree tree;
    std::map<wchar_t, HTREEITEM> node;
};

} // namespace zttest
