/*
 * Checks a list box that keeps its horizontal extent equal to its widest string and shows clipped
 * items in a tooltip. The fixture creates the list in a parent window and gives it the stock GUI
 * font, the same one extentOf() measures with, so expected widths can be worked out apart from the
 * list. The tooltip tests use either real pointer moves or direct calls of OnToolHitTest, which
 * reports the item's index and the rectangle for its tip.
 */
#include "support/host.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/parentwindow.h"
#include "support/pump.h"
#include "support/screenshot.h"

#include <win/guards.h>
#include <ztlib/ztlistbox.h>

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr const wchar_t* longText = L"An item that is a good deal wider than its list";

class ListBox : public testing::Test {
protected:
    ListBox()
    {
        // The ASSERT macros return from the function they are in and cannot be used in a
        // constructor, hence EXPECT_TRUE.
        EXPECT_TRUE(
            list.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL, CRect(200, 10, 300, 150), &parent, 1));
        list.SetFont(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    }

    // The expected extent is the text's width plus one average character. It is measured in the
    // stock GUI font, whatever font the list has at the time.
    int extentOf(const wchar_t* text)
    {
        CClientDC dc(&list);
        // The guard has a name so that it lives until the text has been measured.
        const win::SelectedObject font(dc, GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRIC metrics{};
        dc.GetTextMetrics(&metrics);
        return dc.GetTextExtent(text).cx + metrics.tmAveCharWidth;
    }

    CPoint pointIn(int index)
    {
        CRect rect;
        list.GetItemRect(index, &rect);
        return {20, rect.CenterPoint().y};
    }

    // OnToolHitTest answers with the item's index, so 0 is a hit and -1 is none.
    CRect tipRectOf(int index)
    {
        TOOLINFO tool{};
        EXPECT_EQ(list.OnToolHitTest(pointIn(index), &tool), index);
        return tool.rect;
    }

    TestHost host;
    ParentWindow parent;
    ZtHSLBox list;
};

TEST_F(ListBox, ExtentFollowsTheWidestString)
{
    list.AddString(longText);
    list.AddString(L"short");
    list.InsertString(1, L"of m\u00EFddle width");
    list.AddString(L"tiny");
    EXPECT_EQ(list.GetHorizontalExtent(), extentOf(longText));

    // After the insertion the order is long, middle, short, tiny. Removing tiny or an index that
    // does not exist must leave the extent alone; removing the longest must make the list find the
    // next widest.
    list.DeleteString(3);
    EXPECT_EQ(list.DeleteString(9), LB_ERR);
    EXPECT_EQ(list.GetHorizontalExtent(), extentOf(longText));
    EXPECT_EQ(list.DeleteString(0), 2);
    EXPECT_EQ(list.GetHorizontalExtent(), extentOf(L"of m\u00EFddle width"));

    // A narrower text sets the extent after a reset only if the old maximum is forgotten.
    list.ResetContent();
    EXPECT_EQ(list.GetHorizontalExtent(), 0);
    list.AddString(L"short");
    EXPECT_EQ(list.GetHorizontalExtent(), extentOf(L"short"));

    CFont large;
    // The size is in tenths of a point, so this is a 30 point font. The string is added again to
    // be measured in it, while extentOf() still uses the small one.
    large.CreatePointFont(300, L"Arial");
    list.SetFont(&large);
    list.AddString(L"short");
    EXPECT_GT(list.GetHorizontalExtent(), 2 * extentOf(L"short"));
}

TEST_F(ListBox, ScrollBarAppearsWhenRedrawingResumes)
{
    list.SetRedraw(FALSE);
    list.AddString(longText);
    list.SetRedraw(TRUE);
    EXPECT_GT(list.GetScrollLimit(SB_HORZ), 0);

    // Redrawing stays off here: the extent itself has to be right without waiting for it to
    // resume.
    list.SetRedraw(FALSE);
    list.DeleteString(0);
    EXPECT_EQ(list.GetHorizontalExtent(), 0);
}

TEST_F(ListBox, ItemsThatAreNotStringsAreNotMeasured)
{
    ZtHSLBox numbers;
    // Without LBS_HASSTRINGS an owner-drawn list stores the 42 as plain item data. Measuring it as
    // text would read memory at address 42.
    ASSERT_TRUE(numbers.Create(WS_CHILD | LBS_OWNERDRAWFIXED, CRect(0, 0, 50, 50), &parent, 2));
    EXPECT_EQ(numbers.SendMessage(LB_ADDSTRING, 0, 42), 0);
    EXPECT_EQ(numbers.DeleteString(0), 0);
}

TEST_F(ListBox, ShowsAClippedItemInATooltip)
{
    list.AddString(L"fits");
    list.AddString(longText);
    activate(list);

    Input().moveTo(toScreen(list, pointIn(0))).send();
    CToolTipCtrl& tip = *list.getToolTips();
    ASSERT_NE(tip.m_hWnd, nullptr);
    EXPECT_EQ(tip.GetToolCount(), 0);

    Input().moveTo(toScreen(list, pointIn(1))).send();
    // The tip appears only after a delay, so messages have to be pumped until it is visible.
    ASSERT_TRUE(pumpUntil([&] { return tip.IsWindowVisible() != FALSE; }));
    EXPECT_EQ(windowText(tip), longText);
    CRect shown;
    tip.GetWindowRect(&shown);
    EXPECT_GE(shown.Width(), tipRectOf(1).Width() - 4);
    EXPECT_TRUE(shown.PtInRect(toScreen(list, pointIn(1))));
    Screenshot::ofDC(win::WindowDC().get(), CRect(200, 40, 600, 220)).save("list-tooltip");
}

TEST_F(ListBox, TheTipFollowsScrollingButStaysOnScreen)
{
    list.AddString(longText);
    EXPECT_EQ(tipRectOf(0).left, 0);
    // The point lies below the only item, so there is no hit.
    EXPECT_EQ(list.OnToolHitTest(CPoint(20, 100), nullptr), -1);

    list.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 40));
    EXPECT_NEAR(tipRectOf(0).left, -40, 1);

    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    // The parent's right edge is put on the screen's, so a tip as wide as the text would run off
    // it. It is expected to be shifted left until it ends exactly at the screen's edge.
    parent.MoveWindow(screenWidth - 300, 40, 300, 200);
    EXPECT_EQ(toScreen(list, tipRectOf(0).BottomRight()).x, screenWidth);
}

} // namespace
