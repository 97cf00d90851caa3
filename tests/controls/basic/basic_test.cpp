/*
 * Creates a label and a tab control on a plain parent window and judges them from screen pixels
 * and from the sizes they report. The fixture declares the host before the parent window, so the
 * host is there first and goes last.
 */
#include "support/host.h"
#include "support/memory.h"
#include "support/parentwindow.h"
#include "support/surface.h"

#include <ztlib/ztstatic.h>
#include <ztlib/zttabctrl.h>

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class BasicControl : public testing::Test {
protected:
    TestHost host;
    ParentWindow parent;
};

TEST_F(BasicControl, AStaticTextDrawsWithItsOwnFontAndColours)
{
    ZtStatic label;
    label.SetTextColor(Red);
    ASSERT_TRUE(label.Create(L"HHH", WS_VISIBLE, CRect(0, 0, 200, 80), &parent));
    // The 720 comes out as the 48 pixels named below, a ratio of 15 to 1, so this height is not in
    // pixels.
    const LOGFONTW font{.lfHeight = 720, .lfFaceName = L"Liberation Sans"};
    label.SetTextFont(&font, TRUE);
    label.SetBkColor(Blue);

    const Screenshot shot = Screenshot::ofClientAsIs(label);
    EXPECT_GT(shot.count(Red), 300);
    // The capitals of a font of 48 pixels.
    EXPECT_NEAR(CRect(shot.inkBounds(Blue)).Height(), 34, 2);

    // Counted after a first font and background are set, so replacing both must free as many GDI
    // objects as it creates.
    const int objects = gdiObjectCount();
    label.SetTextFont(&font, TRUE);
    label.SetBkColor(Green);
    EXPECT_EQ(gdiObjectCount(), objects);
}

TEST_F(BasicControl, ATabControlMeasuresItsRows)
{
    ZtTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_VISIBLE | TCS_MULTILINE | TCS_FIXEDWIDTH, CRect(0, 0, 130, 200),
                            &parent, 1));
    EXPECT_EQ(tabs.getMinSize(), CSize(100, 21));

    tabs.SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(100, 20));
    EXPECT_EQ(tabs.insertTextItem(0, L"First"), 0);
    EXPECT_EQ(tabs.insertTextItem(1, CString(L'x', 300)), 1);
    // A width of 130 holds one tab of 100, so the second tab starts a new row: 2 * 20 plus 3 gives
    // 43. The room for a page starts one pixel below, at 44.
    EXPECT_EQ(tabs.GetHeight(), 43);
    CRect room;
    tabs.getMaxClientRect(&room);
    tabs.ScreenToClient(&room);
    EXPECT_EQ(room, CRect(2, 44, 126, 196));

    EXPECT_STREQ(tabs.GetItemCaption(0), L"First");
    EXPECT_TRUE(tabs.RemoveTab(0));
    // With tab 0 gone the long one takes its index. Its 300 characters come back as 255, and index
    // 1 is now past the end.
    EXPECT_EQ(tabs.GetItemCaption(0).GetLength(), 255);
    EXPECT_TRUE(tabs.GetItemCaption(1).IsEmpty());
}

} // namespace
