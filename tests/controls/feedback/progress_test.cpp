/*
 * Covers the reference-counted status sink and the progress bar that sits in a pane of the main
 * window's status bar. The fixture builds a real frame with two panes, so that positions, pane
 * texts and pixels can be compared before, during and after progress. The last test feeds the
 * message queue to see when pumping tells the caller to stop.
 */
#include <ztlib/ztprogressbar.h>
#include <ztlib/ztstatussink.h>

#include "support/host.h"
#include "support/input.h"
#include "support/screenshot.h"

#include <afxext.h>
#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

TEST(StatusSink, TheLastUserDeletesItAndLosesItsPointer)
{
    // Static because a local class cannot use the automatic variables of the function around it.
    static bool deleted = false;
    struct Sink : ZtStatusSink {
        ~Sink() override { deleted = true; }
    };
    ZtStatusSink* first = new Sink;
    ZtStatusSink* second = first;
    first->usingStatusSink();
    second->usingStatusSink();

    // The sink counts its users. The first to leave keeps its pointer, as the object is still in
    // use; the last one has the object deleted and its pointer set to null.
    first->notUsingStatusSink(&first);
    EXPECT_TRUE(first && !deleted);
    second->notUsingStatusSink(&second);
    EXPECT_TRUE(!second && deleted);
}

TEST(ProgressBarAlone, AnswersFalseOrZero)
{
    // There is no main window here and so no status bar to sit in. The calls after the failed
    // Create must cope with a bar that has no window.
    const TestHost host;
    ZtProgressBar bar;
    EXPECT_FALSE(bar.Create());
    EXPECT_FALSE(bar.SetRange(0, 10));
    EXPECT_FALSE(bar.SetText(L"text"));
    EXPECT_EQ(bar.StepIt(), 0);
}

class ProgressBar : public testing::Test {
protected:
    ProgressBar()
    {
        frame->Create(nullptr, L"Progress", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 200));
        // The bars are constructed without being given a window, so the application's main window
        // is what leads them to the status bar.
        host.m_pMainWnd = frame;
        statusBar.Create(frame);
        statusBar.SetIndicators(nullptr, 2);
        statusBar.SetPaneInfo(1, 0, SBPS_NORMAL, 200);
        statusBar.SetPaneText(1, L"before");
        frame->RecalcLayout();
        activate(*frame);
    }
    // An MFC frame deletes itself when its window is destroyed, which is why it is allocated with
    // new and not deleted here.
    ~ProgressBar() override { frame->DestroyWindow(); }

    // Translated into the status bar's client coordinates, the ones that GetItemRect uses for
    // panes.
    CRect placeOf(const CWnd& bar) const
    {
        CRect rect;
        bar.GetWindowRect(rect);
        statusBar.ScreenToClient(rect);
        return rect;
    }

    TestHost host;
    CFrameWnd* frame = new CFrameWnd;
    CStatusBar statusBar;
};

TEST_F(ProgressBar, SharesItsPaneWithTheTextAndLeavesItAsItWas)
{
    const Screenshot before = Screenshot::ofClient(statusBar);
    CRect pane;
    statusBar.GetItemRect(1, pane);
    // The bar takes 50 percent of pane 1 and counts to 200. With an empty text it starts at the
    // pane's left edge, with a tenth of the height left free above and below.
    ZtProgressBar bar(50, 200, TRUE, 1);

    bar.SetText(L"");
    CRect half = pane;
    half.right -= pane.Width() / 2;
    half.DeflateRect(0, pane.Height() / 10);
    EXPECT_TRUE(placeOf(bar) == half);

    bar.SetPos(89);
    // StepIt returns the position before the step, so the new one is asked for by an offset of 0.
    // Position 90 of 200 is the 45 percent set next, which brings back a text that pushes the bar
    // to the right and narrows it.
    EXPECT_EQ(bar.StepIt(), 89);
    EXPECT_EQ(bar.OffsetPos(0), 90);
    bar.SetPercentage(45);
    EXPECT_STREQ(statusBar.GetPaneText(1), L"Working... 45%");
    EXPECT_GT(placeOf(bar).left, half.left + 50);
    EXPECT_LT(placeOf(bar).Width(), half.Width());
    Screenshot::ofWindow(*frame).save("progress_bar");

    bar.Clear();
    EXPECT_STREQ(statusBar.GetPaneText(1), L"before");
    EXPECT_TRUE(Screenshot::ofClientAsIs(statusBar) == before);
    // Clear only hides the bar: the next step shows it again.
    bar.StepIt();
    EXPECT_TRUE(bar.IsWindowVisible());
}

TEST_F(ProgressBar, LeavesTheIdleMessageInTheFirstPane)
{
    frame->SetMessageText(L"stale");
    {
        const ZtProgressBar bar(100);
        EXPECT_STREQ(statusBar.GetPaneText(0), L"Working...");
    }
    // The pane gets the frame's idle message, not the stale text that stood there before.
    EXPECT_STREQ(statusBar.GetPaneText(0), L"Ready");
}

TEST_F(ProgressBar, PumpingStopsForEscapeAndKeepsAQuitMessage)
{
    ZtProgressBar bar(100);
    Input().key('A').queue();
    EXPECT_TRUE(bar.PeekAndPump());
    Input().key(VK_ESCAPE).queue();
    EXPECT_FALSE(bar.PeekAndPump());

    PostQuitMessage(7);
    // The quit message stops the pumping but must stay in the queue, with its exit code, for the
    // outer message loop. The test then removes it itself.
    EXPECT_FALSE(bar.PeekAndPump());
    MSG quit{};
    ASSERT_TRUE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 7u);
}

} // namespace
