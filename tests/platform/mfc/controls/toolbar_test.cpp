/*
 * Tests a CToolBar docked in a plain frame window: its buttons, images, command updates, prompts
 * and layouts. The fixture creates the frame, then the bar as its child, loads the buttons and
 * lays the frame out, so each test starts with a visible, active bar. Tests find a button through
 * its command id, and the frame records what reaches it in two public fields.
 */
#include "fixtures/controls/toolbar.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screenshot.h"

#include <afxext.h>
#include <afxpriv.h>

#include <gtest/gtest.h>

using namespace zttest;

namespace {

class BarFrame : public CFrameWnd {
public:
    int blueCommands = 0;
    UINT prompt = 0;

private:
    // CFrameWnd deletes itself here by default. This frame is a member of the fixture, so that
    // delete would free memory that was not allocated on its own.
    void PostNcDestroy() override {}
    void onBlue() { ++blueCommands; }
    void onUpdateGreen(CCmdUI* item)
    {
        // ID_GREEN has no command handler, and MFC disables such items unless their update handler
        // calls Enable.
        item->Enable(TRUE);
        item->SetCheck(1);
    }
    LRESULT onPrompt(WPARAM id, LPARAM)
    {
        prompt = static_cast<UINT>(id);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BarFrame, CFrameWnd)
    ON_COMMAND(ID_BLUE, &BarFrame::onBlue)
    ON_UPDATE_COMMAND_UI(ID_GREEN, &BarFrame::onUpdateGreen)
    ON_MESSAGE(WM_SETMESSAGESTRING, &BarFrame::onPrompt)
END_MESSAGE_MAP()

class MfcToolBar : public testing::Test {
protected:
    MfcToolBar()
    {
        EXPECT_TRUE(frame.Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(20, 20, 420, 320)));
        EXPECT_TRUE(
            bar.CreateEx(&frame, TBSTYLE_FLAT,
                         CToolBar::defaultStyle | CBRS_SIZE_DYNAMIC | CBRS_TOOLTIPS | CBRS_FLYBY));
        EXPECT_TRUE(bar.LoadToolBar(IDR_SMALL_BAR));
        frame.RecalcLayout();
        activate(frame);
    }

    CRect rectOf(UINT command)
    {
        CRect rect;
        bar.GetItemRect(bar.CommandToIndex(command), &rect);
        return rect;
    }

    // Members are built in this order and destroyed in reverse, so the application outlives both
    // windows.
    CWinApp app;
    BarFrame frame;
    CToolBar bar;
};

TEST_F(MfcToolBar, ShowsTheButtonsOfAResource)
{
    EXPECT_EQ(bar.GetCount(), 6);
    // One button of 23 pixels and a separator of 8 come first: 23 + 8 = 31, and 31 + 23 = 54.
    EXPECT_EQ(rectOf(ID_GREEN), CRect(31, 0, 54, 22));
    const Screenshot shot = Screenshot::ofClient(bar);
    EXPECT_EQ(shot.pixel(rectOf(ID_BLUE).CenterPoint()), RGB(0, 0, 255));
    // Loading maps this light grey of the image to the system's button colour, so none of it may
    // remain.
    EXPECT_EQ(shot.count(RGB(192, 192, 192)), 0);

    EXPECT_FALSE(bar.LoadToolBar(IDR_TRUNCATED_BAR));
    EXPECT_FALSE(bar.LoadToolBar(999));
    // The two failed loads must leave the earlier buttons in place.
    EXPECT_EQ(bar.GetCount(), 6);
}

TEST_F(MfcToolBar, ImagesWithoutTheirPixelsAreNotLoaded)
{
    const HRSRC images = FindResource(nullptr, MAKEINTRESOURCE(IDR_TRUNCATED_IMAGES), RT_RCDATA);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(AfxLoadSysColorBitmap(nullptr, images), nullptr);
}

TEST_F(MfcToolBar, ButtonsFollowTheFramesHandlers)
{
    // TRUE disables buttons that nobody handles, which is the case for ID_RED.
    bar.OnUpdateCmdUI(&frame, TRUE);
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonEnabled(ID_RED));
    EXPECT_TRUE(bar.GetToolBarCtrl().IsButtonChecked(ID_GREEN));

    click(bar, rectOf(ID_BLUE).CenterPoint());
    EXPECT_EQ(frame.blueCommands, 1);
}

TEST_F(MfcToolBar, AButtonUnderTheMouseShowsItsPromptAndTip)
{
    Input().moveTo(toScreen(bar, rectOf(ID_BLUE).CenterPoint())).send();
    EXPECT_EQ(frame.prompt, UINT{ID_BLUE});
    const auto tip = reinterpret_cast<HWND>(bar.SendMessage(TB_GETTOOLTIPS));
    EXPECT_TRUE(pumpUntil([&] { return IsWindowVisible(tip) != FALSE; }));

    Input().moveTo(centreOf(frame)).send();
    EXPECT_TRUE(pumpUntil([&] { return frame.prompt == AFX_IDS_IDLEMESSAGE; }));
}

TEST_F(MfcToolBar, WrapsAtSeparatorsAndStandsUpright)
{
    const CSize oneRow = bar.CalcFixedLayout(FALSE, TRUE);
    EXPECT_EQ(oneRow.cx, 4 * 23 + 2 * 8);
    // At 90 the 108 pixels do not fit. The first row is 23 + 8 + 23 = 54 wide, and the second adds
    // 22 for its buttons and 8 for the separator. LM_COMMIT applies the wrapping, on which the
    // next two checks rely.
    EXPECT_EQ(bar.CalcDynamicLayout(90, LM_HORZ | LM_COMMIT), CSize(54, oneRow.cy + 22 + 8));
    EXPECT_EQ(rectOf(ID_BLUE).left, 0);
    EXPECT_EQ(rectOf(ID_NAVY).top, rectOf(ID_BLUE).top);

    bar.SetBarStyle(CBRS_LEFT);
    frame.RecalcLayout();
    EXPECT_EQ(rectOf(ID_NAVY).TopLeft(), rectOf(ID_BLUE).TopLeft() + CSize(0, 22));
}

} // namespace
