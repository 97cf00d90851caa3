/*
 * Checks how a toolbar loads its images, measures and wraps its buttons and draws its separators,
 * and how a combo box on it takes text. The fixture creates the bar for each test; the expected
 * sizes rest on four small buttons of 23 by 22 pixels and two separators. The tests change the
 * bar, then compare layOut with fixed sizes or with the rectangles, styles and pixels found
 * afterwards. Only a layout with LM_COMMIT moves the buttons, so plain measurements can follow one
 * another.
 */
#include "barfixture.h"

#include "support/memory.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr int separator = 8;

class ToolBar : public BarTest {
protected:
    ToolBar() { create(bar); }

    /// The size of the buttons alone.
    CSize layOut(int length, DWORD mode)
    {
        // CalcInsideRect shrinks the empty rectangle by the borders, so its width and height turn
        // negative. Subtracting one adds the borders to the requested length, and adding the size
        // takes them off the result. A length of -1 sets no limit and must stay as it is.
        CRect inside(0, 0, 0, 0);
        bar.CalcInsideRect(inside, mode & LM_HORZ);
        if (length != -1)
            length -= mode & LM_LENGTHY ? inside.Height() : inside.Width();
        return bar.CalcDynamicLayout(length, mode) + inside.Size();
    }

    ZtToolBar bar;
};

TEST_F(ToolBar, SwitchesBetweenImageSizes)
{
    const auto redPixels = [&] {
        frame.RecalcLayout();
        return Screenshot::ofClient(bar).count(RGB(255, 0, 0));
    };

    ASSERT_TRUE(bar.setLargeButtons(TRUE));
    EXPECT_EQ(itemRect(bar, 0).Size(), CSize(39, 38));
    EXPECT_EQ(redPixels(), 28 * 28);

    ASSERT_TRUE(bar.setLargeButtons(FALSE));
    EXPECT_EQ(itemRect(bar, 0).Size(), CSize(23, 22));
    EXPECT_EQ(redPixels(), 12 * 11);

    // Counted once both sizes have been loaded and painted, so objects made on first use do not
    // matter. The loop ends on small buttons again, the state counted here.
    const int handles = gdiObjectCount();
    for (const Int16s large : {TRUE, FALSE, TRUE, FALSE}) {
        bar.setLargeButtons(large);
        redPixels();
    }
    EXPECT_EQ(gdiObjectCount(), handles);
    EXPECT_TRUE(bar.GetToolBarCtrl().GetExtendedStyle() & TBSTYLE_EX_DRAWDDARROWS);
}

TEST_F(ToolBar, AMissingImageWellLeavesTheBarAsItIs)
{
    const Screenshot before = Screenshot::ofWindow(bar);
    EXPECT_FALSE(bar.loadBitmaps(IDR_SMALL_BAR, 999));
    EXPECT_FALSE(bar.setLargeButtons(TRUE));
    EXPECT_FALSE(bar.loadBitmaps(999));
    EXPECT_FALSE(bar.setLargeButtons(FALSE));
    EXPECT_TRUE(Screenshot::ofWindow(bar) == before);

    EXPECT_TRUE(bar.loadBitmaps(IDR_SMALL_BAR));
    EXPECT_FALSE(bar.setLargeButtons(TRUE));
}

TEST_F(ToolBar, MeasuresButtonsAsTheControlReportsThem)
{
    const int plain = 4 * 23 + 2 * separator;
    EXPECT_EQ(layOut(-1, LM_HORZ | LM_HORZDOCK), CSize(plain, 22));

    bar.enableDropDownArrows(ID_NAVY);
    EXPECT_GT(itemRect(bar, 5).Width(), 23);
    EXPECT_EQ(layOut(-1, LM_HORZ | LM_HORZDOCK).cx, itemRect(bar, 5).right);

    bar.GetToolBarCtrl().HideButton(ID_NAVY);
    // A hidden button takes no room, nor does its arrow: 108 - 23 = 85.
    EXPECT_EQ(layOut(-1, LM_HORZ | LM_HORZDOCK).cx, plain - 23);

    while (bar.GetCount() > 0)
        bar.deleteButton(0);
    EXPECT_EQ(layOut(-1, LM_HORZ | LM_HORZDOCK), CSize(0, 0));
}

TEST_F(ToolBar, WrapsToAWidthOrAHeight)
{
    const CSize twoRows(2 * 23 + separator, 2 * 22 + separator);
    const CSize upright(23, 4 * 22 + 2 * separator);
    // One row needs 108 pixels, so a limit of 100 breaks it at the second separator, which then
    // adds to the height: 22 + 8 + 22 = 52.
    EXPECT_EQ(layOut(100, LM_HORZ), twoRows);
    EXPECT_EQ(layOut(50, LM_HORZ), CSize(2 * 23, 3 * 22 + 2 * separator));
    EXPECT_EQ(layOut(60, LM_HORZ | LM_LENGTHY), twoRows);
    EXPECT_EQ(layOut(-1, LM_VERTDOCK), upright);
    EXPECT_EQ(itemRect(bar, 4).top, 0);

    bar.SetBarStyle(bar.GetBarStyle() | CBRS_FLOATING);
    bar.GetToolBarCtrl().EnableButton(ID_BLUE, FALSE);
    layOut(100, LM_HORZ | LM_COMMIT);
    EXPECT_EQ(itemRect(bar, 4).left, 0);
    EXPECT_EQ(layOut(-1, LM_HORZ | LM_MRUWIDTH), twoRows);

    bar.ModifyStyle(TBSTYLE_FLAT, 0);
    // Without the flat style a separator between rows shrinks to two thirds: 44 + 16 / 3 = 49.
    EXPECT_EQ(layOut(100, LM_HORZ).cy, 2 * 22 + separator * 2 / 3);
}

TEST_F(ToolBar, RewritingAButtonKeepsItsTextAndState)
{
    bar.SetButtonText(4, L"Blue");
    bar.GetToolBarCtrl().EnableButton(ID_BLUE, FALSE);
    itemRect(bar, 0);
    layOut(-1, LM_VERTDOCK | LM_COMMIT);

    wchar_t text[20] = {};
    bar.SendMessage(TB_GETBUTTONTEXT, ID_BLUE, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"Blue");
    EXPECT_EQ(bar.GetButtonStyle(4), TBBS_DISABLED | TBBS_WRAPPED);
}

TEST_F(ToolBar, HidesTheSeparatorUnderAControl)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    bar.SetButtonInfo(1, 200, TBBS_SEPARATOR, 40);
    const CRect place = itemRect(bar, 1);
    const int area = place.Width() * place.Height();
    EXPECT_LT(Screenshot::ofClient(bar).count(face, place), area);

    CStatic label;
    label.Create(L"", WS_VISIBLE, CRect(place.TopLeft(), CSize(4, 4)), &bar, 200);
    EXPECT_EQ(Screenshot::ofClient(bar).count(face, place), area);
}

TEST_F(ToolBar, ItsComboTakesItemsAndFreeText)
{
    ZtToolbarCombo combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWN, CRect(200, 0, 300, 100), &bar, 200));
    combo.AddString(L"Courier New");
    const auto text = [&] {
        CString shown;
        combo.GetTheText(shown);
        return shown;
    };

    // FALSE accepts an item that begins with the text, while TRUE wants the whole text and
    // otherwise shows it as typed.
    combo.SetTheText(L"cour", FALSE);
    EXPECT_STREQ(text(), L"Courier New");
    combo.SetTheText(L"cour", TRUE);
    EXPECT_STREQ(text(), L"cour");
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);

    EXPECT_FALSE(combo.HasFocus());
    combo.SetFocus();
    EXPECT_TRUE(combo.HasFocus());

    combo.SetCurSel(0);
    combo.EnableWindow(FALSE);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
}

} // namespace
