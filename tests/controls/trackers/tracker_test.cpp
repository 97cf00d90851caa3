/*
 * Tests a tracker that moves, sizes and creates rectangles, with input played into a real window
 * under each theme. Canvas passes a press to its onPress callback, which runs the tracker's own
 * message loop until the drag ends, and stores the outcome in result. The Trackers fixture wraps
 * this in after, which returns the new rectangle and puts the start rectangle back, so drags in
 * one test do not build on each other. The last two tests need no theme and check handles and
 * cursors alone.
 */
#include <ztlib/zttracker.h>

#include <ztlib/ztgdiplus.h>
#include <ztlib/zttheme.h>

#include "support/host.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/rects.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <ztres/views.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr UINT selectedStyle = CRectTracker::solidLine | CRectTracker::resizeInside;
constexpr CRect start(50, 50, 250, 150);

class Tracker : public ZtTwoPhaseTracker {
public:
    Tracker() : ZtTwoPhaseTracker(start, selectedStyle, RGB(0, 0, 200), RGB(255, 255, 255)) {}

    using ZtTracker::m_cancelled, ZtTracker::m_movedDown, ZtTracker::m_skipButtonUp,
        ZtTwoPhaseTracker::m_phaseOne;

    // Starts at the corner handle without a hit test, for a rectangle that is too thin to be hit
    // reliably.
    BOOL dragCorner(CWnd* window, CPoint at)
    {
        return TrackHandle(hitBottomRight, window, at, nullptr);
    }
};

/// A white window at the screen's origin that shows a tracker. `onPress` runs for the left button.
class Canvas : public CWnd {
public:
    Tracker tracker;
    std::function<BOOL(CPoint)> onPress = [this](CPoint at) { return tracker.Track(this, at); };
    BOOL result = FALSE;
    BOOL cursorSet = FALSE;
    short allowResize = TRUE;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT) {
            CPaintDC dc(this);
            tracker.Draw(&dc);
            return 0;
        }
        // The assignment is meant: the answer is kept for the tests, and only a cursor that was
        // set ends the message here. Otherwise the default handling chooses one.
        if (message == WM_SETCURSOR &&
            (cursorSet = tracker.SetCursor(this, LOWORD(lParam), allowResize)))
            return TRUE;
        if (message == WM_LBUTTONDOWN)
            result = onPress(CPoint(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class Trackers : public testing::TestWithParam<ZtThemeFactory::themeType> {
protected:
    void SetUp() override
    {
        // GDI+ starts before the theme is set and ends after the theme is destroyed; TearDown
        // keeps the reverse order.
        initializeGdiPlus();
        ASSERT_TRUE(ZtThemeFactory::SetTheme(GetParam()));
        canvas.CreateEx(0,
                        AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW),
                                            static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))),
                        nullptr, WS_POPUP, CRect(0, 0, 480, 320), nullptr, 0);
        activate(canvas);
    }
    void TearDown() override
    {
        canvas.DestroyWindow();
        ZtThemeFactory::Destroy();
        destroyGdiPlus();
    }

    static Input grab(POINT at) { return Input().moveTo(at).down(); }

    /// Plays the input, which must leave the window's pixels as they were.
    CRect after(const Input& input)
    {
        // The tracker's rectangle may change, but the window is not repainted for it, so any
        // difference between the two pictures is feedback that was not erased.
        const Screenshot before = Screenshot::ofClient(canvas);
        input.play();
        EXPECT_TRUE(Screenshot::ofClientAsIs(canvas) == before);
        EXPECT_FALSE(GetCapture());
        return std::exchange(tracker.m_rect, start);
    }

    void saveAsIs(const std::string& name)
    {
        Screenshot::ofClientAsIs(canvas).save(name + std::to_string(GetParam()));
    }

    // Declared first, so it is there before the canvas and outlives it.
    TestHost host;
    Canvas canvas;
    Tracker& tracker = canvas.tracker;
};

TEST_P(Trackers, MoveAndSizeWithTheMouse)
{
    const Screenshot resting = Screenshot::ofClient(canvas);
    const auto showsFeedback = [&] {
        EXPECT_FALSE(Screenshot::ofClientAsIs(canvas) == resting);
        saveAsIs("tracker_drag");
    };
    // The shift is measured from the press to the last point, (80, 130) - (100, 100), not step by
    // step.
    EXPECT_EQ(after(grab({100, 100}).moveTo({110, 110}).moveTo({80, 130}).then(showsFeedback).up()),
              start + CSize(-20, 30));
    EXPECT_TRUE(canvas.result && tracker.isPositionChanged());

    // A side handle follows one axis only, so the 40 pixels downwards are ignored.
    EXPECT_EQ(after(grab({50, 100}).moveTo({30, 140}).up()), CRect(30, 50, 250, 150));
    // The minimum size stops an edge short of its opposite.
    EXPECT_EQ(after(grab({150, 149}).moveTo({150, 10}).up()), CRect(50, 50, 250, 58));

    EXPECT_EQ(after(grab({100, 100}).up()), start);
    EXPECT_FALSE(canvas.result);

    tracker.m_nStyle |= CRectTracker::hatchedBorder;
    // The first release is passed over, so the rectangle follows the pointer with no button held
    // until the click ends it.
    tracker.m_skipButtonUp = TRUE;
    EXPECT_EQ(after(grab({100, 100}).up().moveTo({105, 100}).click()), start + CSize(5, 0));
}

TEST_P(Trackers, ShiftKeepsTheAspectRatioWhereThatIsAllowed)
{
    const auto dragWithShift = [&](CPoint corner, CSize by) {
        return after(grab(corner).keyDown(VK_SHIFT).moveTo(corner + by).up().keyUp(VK_SHIFT));
    };
    // Until resizing is announced, Shift changes nothing: both edges follow the pointer.
    EXPECT_EQ(dragWithShift({249, 149}, {40, 10}), CRect(50, 50, 290, 160));

    tracker.setIsResizing(TRUE);
    // The ratio is 200 to 100, and the side that grew more in proportion decides. A width of 240
    // asks for a height of 120, so the bottom is 170; in the next case a height of 140 asks for a
    // width of 280, so the right is 330.
    EXPECT_EQ(dragWithShift({249, 149}, {40, 10}), CRect(50, 50, 290, 170));
    EXPECT_EQ(dragWithShift({249, 149}, {10, 40}), CRect(50, 50, 330, 190));
    // From the top left the opposite corner stays put, so the top is 150 - 120 = 30.
    EXPECT_EQ(dragWithShift({50, 50}, {-40, -10}), CRect(10, 30, 250, 150));

    // A rectangle without width has no ratio to keep.
    tracker.m_rect = CRect(50, 50, 50, 150);
    canvas.onPress = [&](CPoint at) { return tracker.dragCorner(&canvas, at); };
    EXPECT_EQ(dragWithShift({50, 150}, {40, 10}), CRect(50, 50, 90, 160));
}

TEST_P(Trackers, MoveByKeysAndAcceptWithEnter)
{
    // An arrow key moves by 10 pixels and with Shift by one. Return accepts while the button is
    // still down, and the release after it must do no harm.
    EXPECT_EQ(after(grab({100, 100})
                        .key(VK_DOWN)
                        .then([&] { EXPECT_TRUE(tracker.m_movedDown); })
                        .keyDown(VK_SHIFT)
                        .key(VK_LEFT)
                        .keyUp(VK_SHIFT)
                        .key(VK_RETURN)
                        .up()),
              start + CSize(-1, 10));
    EXPECT_TRUE(canvas.result);
}

TEST_P(Trackers, CancellingRestoresTheRectangle)
{
    const auto dragged = [] { return grab({100, 100}).moveTo({140, 140}); };
    for (const Input& input :
         {dragged().key(VK_ESCAPE).up(), dragged().click(Button::Right).up()}) {
        EXPECT_EQ(after(input), start);
        EXPECT_TRUE(!canvas.result && tracker.m_cancelled);
    }

    // Losing the capture accepts instead.
    EXPECT_EQ(after(dragged().then([] { ReleaseCapture(); }).up()), start + CSize(40, 40));
    EXPECT_FALSE(tracker.m_cancelled);

    // The loop that reads WM_QUIT has to give up and leave the message, with its exit code, for
    // the loop outside. Taking it out here also keeps it from ending a later one.
    PostQuitMessage(3);
    EXPECT_FALSE(tracker.trackPosition(&canvas));
    MSG quit{};
    EXPECT_TRUE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && quit.wParam == 3);
}

TEST_P(Trackers, TwoPhasesPlaceANewRectangle)
{
    tracker.m_defaultRect = CRect(0, 0, 100, 50);
    // With no minimum size an empty rectangle is a possible result, which the third case relies
    // on.
    tracker.m_sizeMin = CSize();
    const CPoint origin(300, 200);
    // Tracking starts without a button held, as after a menu command.
    const auto placed = [&](Input input) {
        Input().moveTo(origin).send();
        // Posted rather than sent, because handling it starts the tracking loop; sending would
        // block before the input is played.
        canvas.PostMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(origin.x, origin.y));
        return after(input);
    };
    canvas.onPress = [&](CPoint at) { return tracker.trackRubberBand(&canvas, at); };

    // The pointer moves freely in the first phase, and the press starts the second. The corner
    // stays at the origin, not where the button went down.
    EXPECT_EQ(placed(Input()
                         .moveTo({320, 220})
                         .then([&] { EXPECT_TRUE(tracker.m_phaseOne); })
                         .down()
                         .then([&] { EXPECT_FALSE(tracker.m_phaseOne); })
                         .moveTo({340, 260})
                         .up()),
              CRect(300, 200, 340, 260));
    // A pointer that left and came back to the origin gets the default size, 100 by 50. Return
    // without any movement leaves the rectangle empty.
    EXPECT_EQ(placed(Input().moveTo({320, 220}).moveTo(origin).key(VK_RETURN)),
              CRect(300, 200, 400, 250));
    EXPECT_EQ(placed(Input().key(VK_RETURN)), CRect(origin, origin));
    // Another key ends the drag with an empty rectangle and a result of FALSE.
    EXPECT_EQ(placed(Input().moveTo({320, 220}).down().key('A').up()), CRect());
    EXPECT_FALSE(canvas.result);
}

TEST_P(Trackers, DrawWithinTheirTrueRectangle)
{
    CClientDC dc(&canvas);
    // Without a style the canvas's own tracker leaves no ink among the samples.
    tracker.m_nStyle = 0;
    canvas.RedrawWindow();
    CPoint at(20, 20);
    for (const UINT style :
         {selectedStyle, UINT{CRectTracker::dottedLine | CRectTracker::resizeOutside},
          UINT{CRectTracker::hatchedBorder | CRectTracker::resizeOutside},
          UINT{ZtTracker::hatchedFrame}, UINT{ZtTracker::hatchedRect | CRectTracker::solidLine}}) {
        const ZtTracker drawn(CRect(at, CSize(120, 36)), style, RGB(0, 0, 200), RGB(255, 255, 255));
        drawn.Draw(&dc);

        CRect area;
        drawn.GetTrueRect(area);
        const CSize expected = area.Size();
        // The margin lets ink outside the true rectangle widen the bounds and fail the comparison.
        // Samples are 56 apart and 36 high, which leaves 20 pixels between them.
        area.InflateRect(5, 5);
        const CRect ink = Screenshot::ofDC(dc, area).inkBounds();
        EXPECT_NEAR(ink.Width(), expected.cx, 1) << style;
        EXPECT_NEAR(ink.Height(), expected.cy, 1) << style;
        at.y += 56;
    }
    saveAsIs("tracker_styles");
}

INSTANTIATE_TEST_SUITE_P(, Trackers,
                         testing::Values(ZtThemeFactory::classic, ZtThemeFactory::pastel),
                         [](const auto& info) { return info.param ? "Pastel" : "Classic"; });

TEST(TrackerHandles, SmallRectanglesShowOnlyTheSides)
{
    ZtTracker tracker;
    tracker.m_nHandleSize = 5;
    tracker.m_rect = CRect(0, 0, 20, 10);
    // The low four bits stand for the corners and the high four for the sides. 20 by 10 has no
    // room for corners beside handles of 5.
    EXPECT_EQ(tracker.GetHandleMask(), 0xF0u);
    tracker.m_rect = CRect(40, 40, 0, 0);
    // The rectangle is inverted, so its size has to be taken without the sign: 40 by 40 has room
    // for all eight.
    EXPECT_EQ(tracker.GetHandleMask(), 0xFFu);
}

TEST(TrackerHandles, EachHitHasItsCursor)
{
    const TestHost host;
    Canvas canvas;
    canvas.tracker.m_nStyle |= CRectTracker::hatchedBorder;
    canvas.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, CRect(0, 0, 480, 320), nullptr,
                    0);
    activate(canvas);
    const auto expectCursor = [&](POINT at, UINT id) {
        // The cursor is chosen for the position of the message before.
        Input().moveTo({at.x + 1, at.y}).send();
        Input().moveTo(at).send();
        // A cursor missing from the resources would be null, so the check also asks for a handle.
        const HCURSOR expected = LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
        EXPECT_TRUE(expected && canvas.cursorSet && GetCursor() == expected) << at.x << ',' << at.y;
    };
    expectCursor({50, 50}, IDCUR_TRACK_NWSE);
    expectCursor({248, 50}, IDCUR_TRACK_NESW);
    expectCursor({150, 149}, IDCUR_TRACK_NS);
    expectCursor({50, 100}, IDCUR_TRACK_WE);
    expectCursor({100, 100}, IDCUR_TRACK_4WAY);
    // Three pixels above the top edge lies the hatched border, which has a move cursor of its own.
    expectCursor({100, 47}, IDCUR_MOVE_4WAY);

    canvas.tracker.m_rect = CRect(250, 50, 50, 150);
    // With left and right swapped, the cursor must still suit the corner seen on screen.
    expectCursor({50, 50}, IDCUR_TRACK_NWSE);
    canvas.tracker.m_rect = start;
    canvas.allowResize = FALSE;
    expectCursor({50, 50}, IDCUR_TRACK_4WAY);
    EXPECT_FALSE(canvas.tracker.SetCursor(&canvas, HTCAPTION));
}

} // namespace
