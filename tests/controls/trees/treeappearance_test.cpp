/*
 * Checks the colour, underline and weight of single tree nodes by counting pixels of an exact
 * colour in a node's rectangle. The constructor sets a font without smoothing, opens the whole
 * tree so that each node has a rectangle, and gives the focus to the parent, since a focused
 * selection is drawn in other colours.
 */
#include "treefixture.h"

#include "support/memory.h"
#include "support/screenshot.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr COLORREF red = RGB(255, 0, 0);

class TreeAppearance : public TreeTest {
protected:
    TreeAppearance()
    {
        // Without smoothing, text has exactly its own colour.
        const LOGFONT plain{
            .lfHeight = -13, .lfQuality = NONANTIALIASED_QUALITY, .lfFaceName = L"Arial"};
        font.CreateFontIndirect(&plain);
        tree.SetFont(&font);
        expandAll();
        activate(parent);
    }

    int pixelsOf(COLORREF colour, wchar_t name)
    {
        CRect rect;
        tree.getNodeRect(node[name], rect, TRUE);
        return Screenshot::ofClient(tree).count(colour, rect);
    }

    CFont font;
};

TEST_F(TreeAppearance, DrawsColourUnderlinesAndBold)
{
    const COLORREF textColour = GetSysColor(COLOR_WINDOWTEXT);
    tree.setLabel(node['c'], L"Coloured node");
    tree.setItemColor(node['c'], red);
    const int plain = pixelsOf(red, 'c');
    EXPECT_GT(plain, 0);
    EXPECT_EQ(pixelsOf(textColour, 'c'), 0);
    EXPECT_EQ(pixelsOf(red, 'D'), 0);

    tree.setItemUnderline(node['c'], TRUE);
    EXPECT_GT(pixelsOf(red, 'c'), plain);

    tree.setItemDottedUnderline(node['c'], TRUE);
    // The dotted line replaces the solid one and is drawn in the normal text colour, so the red
    // falls back to that of the letters, or below where dots cover them.
    EXPECT_LE(pixelsOf(red, 'c'), plain);
    EXPECT_GT(pixelsOf(textColour, 'c'), 0);

    tree.setItemBold(node['c'], TRUE);
    EXPECT_TRUE(tree.getItemBold(node['c']));
    EXPECT_GT(pixelsOf(red, 'c'), plain);
    Screenshot::ofClient(tree).save("tree-appearance");

    // Counted after colour, dots and bold have been drawn, so twenty more repaints must not add an
    // object.
    const int handles = gdiObjectCount();
    for (int repaint = 0; repaint < 20; ++repaint)
        tree.RedrawWindow();
    EXPECT_EQ(gdiObjectCount(), handles);
}

TEST_F(TreeAppearance, ASelectedNodeKeepsItsColourWithoutTheFocus)
{
    tree.setItemColor(node['F'], red);
    tree.setSelect(node['F'], TRUE);
    EXPECT_GT(pixelsOf(red, 'F'), 0);
    activate(tree);
    EXPECT_EQ(pixelsOf(red, 'F'), 0);
    EXPECT_GT(pixelsOf(GetSysColor(COLOR_HIGHLIGHT), 'F'), 0);
}

TEST_F(TreeAppearance, NewNodesInheritNothingFromADeletedBranch)
{
    for (const wchar_t name : std::wstring(L"Abxyc"))
        tree.setItemColor(node[name], red);
    tree.setItemUnderline(node['G'], TRUE);
    // The handles in node are stale from here on and serve for comparison only.
    tree.removeNode(node['A']);

    // The heap may hand the old handles out late, so nodes are added until one comes back.
    HTREEITEM reused = nullptr;
    for (int attempt = 0; attempt < 5000 && !reused; ++attempt) {
        const HTREEITEM added = tree.addRoot(L"n");
        if (added == node['b'] || added == node['x'] || added == node['y'] || added == node['c'])
            reused = added;
        else if (attempt % 2)
            tree.removeNode(added);
    }
    // Without a reused handle the picture below would prove nothing.
    ASSERT_NE(reused, nullptr);
    tree.ensureVisible(reused);
    EXPECT_EQ(Screenshot::ofClient(tree).count(red), 0);
}

} // namespace
