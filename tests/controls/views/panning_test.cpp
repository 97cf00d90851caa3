/*
 * Tests panning with the middle mouse button: a press sets a marker, and timer ticks then scroll
 * the view according to where the pointer is. The fixture moves the real pointer but sends the
 * ticks itself, so the distance of each tick can be measured. Mouse capture tells whether a pan is
 * running. The marker is tested both as a window and as an inverted drawing, depending on whether
 * the view supplies a page bitmap.
 */
#include "designer.h"

#include "support/input.h"
#include "support/screenshot.h"

using namespace zttest;

namespace {

// Must be the id the view uses for its own timer, as it is both stopped and imitated here.
constexpr UINT_PTR panningTimer = 0xE003;

class Panning : public Designer {
protected:
    void pressAt(POINT point) { Input().moveTo(toScreen(view, point)).down(Button::Middle).send(); }
    void moveTo(POINT point) { Input().moveTo(toScreen(view, point)).send(); }
    void release() { Input().up(Button::Middle).send(); }
    bool isPanning() const { return GetCapture() == view.m_hWnd; }

    /// How far each of the next ticks scrolls down, with the real timer out of the way.
    std::vector<int> steps(POINT pointer, int count)
    {
        // A real tick between two measurements would add to the distance. SendMessage returns only
        // after the tick is handled, so the difference belongs to that tick alone.
        view.KillTimer(panningTimer);
        moveTo(pointer);
        std::vector<int> distances;
        while (count-- > 0) {
            const int before = view.GetScrollPosition().y;
            view.SendMessage(WM_TIMER, panningTimer);
            distances.push_back(view.GetScrollPosition().y - before);
        }
        return distances;
    }

    PageView& view = newView();
};

class PanningMarker : public Panning, public testing::WithParamInterface<bool> {
protected:
    // With a page bitmap the marker is a window of its own, without one it is inverted on the
    // view.
    PanningMarker() { view.givesPageBitmap = GetParam(); }
};

TEST_P(PanningMarker, LeavesNoTraceEvenFarOutsideTheWindow)
{
    pressAt({100, 100});
    ASSERT_TRUE(isPanning());
    const win::WindowDC screen;
    // Taken from the screen and not from the view, so that a marker in a separate window is in the
    // picture too.
    const Screenshot marked =
        Screenshot::ofDC(screen.get(), CRect(CPoint(toScreen(view, {0, 0})), view.clientSize()));
    marked.save(GetParam() ? "panning_window" : "panning_xor");
    // Two missing cursors would be equal, so the cursor is first checked not to be null.
    EXPECT_TRUE(GetCursor() && GetCursor() == PageView::twoDPan);

    const auto expectCleanRelease = [&] {
        release();
        EXPECT_FALSE(isPanning());
        const Screenshot left = Screenshot::ofClientAsIs(view);
        EXPECT_TRUE(left == Screenshot::ofClient(view));
        // Panning must not leave the line step of the view changed.
        EXPECT_TRUE(view.lineStep() == CSize(20, 20));
    };
    EXPECT_GT(steps({140, 135}, 8).back(), 0);
    EXPECT_TRUE(GetCursor() && GetCursor() == PageView::se);
    expectCleanRelease();

    pressAt({20, 20});
    // Only timer messages are taken: slow ticks would keep an ordinary pump busy for ever.
    Input().moveTo({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1}).queue();
    // The farthest position the view can scroll to. With the pointer in the far corner of the
    // screen, three ticks must reach it and go no further.
    const CPoint end = view.GetTotalSize() - view.clientSize();
    for (int ticks = 0; ticks < 3; ++ticks) {
        MSG tick;
        ASSERT_TRUE(GetMessage(&tick, view, WM_TIMER, WM_TIMER));
        DispatchMessage(&tick);
    }
    EXPECT_TRUE(view.GetScrollPosition() == end);
    expectCleanRelease();
}

TEST_P(PanningMarker, AClickPansUntilTheNextButtonKeyOrWheel)
{
    for (const Input& ending :
         {Input().click(), Input().key('A'), Input().wheel(-1), Input().click(Button::Middle)}) {
        pressAt({100, 100});
        // Letting go without having moved keeps the pan running, so the next input has to end it.
        release();
        ASSERT_TRUE(isPanning());
        ending.send();
        EXPECT_FALSE(isPanning());
        EXPECT_EQ(GetFocus(), view.m_hWnd);
    }
    // The ending input is used up by the pan: the left click never reaches the view, and the wheel
    // does not scroll it.
    EXPECT_EQ(view.leftClicks, 0);
    EXPECT_EQ(view.GetScrollPosition().y, 0);
}

INSTANTIATE_TEST_SUITE_P(, PanningMarker, testing::Bool(),
                         [](const auto& info) { return info.param ? "InAWindow" : "Inverted"; });

TEST_F(Panning, TheMarkerWindowIsClippedAndShowsThePageAroundTheMarker)
{
    view.givesPageBitmap = true;
    view.ScrollToPosition({30, 0});
    pressAt({3, 100});

    const HWND marker = GetActiveWindow();
    CRect place;
    GetWindowRect(marker, place);
    view.ScreenToClient(place);
    // The marker reaches 14 pixels to each side of the press: 100 - 14 = 86 and 100 + 14 = 114
    // down, 3 + 14 = 17 across. The left side would be -11 and is cut at the edge of the view.
    EXPECT_TRUE(place == CRect(0, 86, 17, 114));

    const Screenshot picture = Screenshot::ofClientAsIs(marker);
    picture.save("panning_marker");
    EXPECT_EQ(picture.count(RGB(255, 0, 0)), 0);
    EXPECT_EQ(picture.pixel(16, 0), PageView::pageColor);
    // The view is scrolled by 30, so column 7 shows page column 37, the first grid line after the
    // edge. Column 16 shows 46, which is plain page.
    EXPECT_EQ(picture.pixel(7, 0), RGB(0, 0, 200));
    EXPECT_GT(picture.count(RGB(255, 255, 255)), 100);
    release();
}

TEST_F(Panning, SpeedGrowsWithTheDistanceFromTheMarker)
{
    // Makes the client area exactly 500 high, by adding the height of the frame's borders and
    // caption to 500. The distances below hold for that height.
    frameOf(view).MoveWindow(0, 0, 420, 360 + 500 - view.clientSize().cy);
    ASSERT_EQ(view.clientSize().cy, 500);
    pressAt({100, 100});

    // Four pixels from the marker nothing moves. At five, fractions add up to one pixel on every
    // third tick. At fifty each tick moves four, and the same upwards with the sign reversed.
    EXPECT_EQ(steps({100, 104}, 3), (std::vector{0, 0, 0}));
    EXPECT_EQ(steps({100, 105}, 6), (std::vector{0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(steps({100, 150}, 2), (std::vector{4, 4}));
    EXPECT_EQ(steps({100, 50}, 2), (std::vector{-4, -4}));
    release();
}

TEST_F(Panning, WorksOnThePresentSizesWhenTheHostGivesNone)
{
    // The pan has to work from the sizes already set, and leave them as they were.
    view.givesSizes = false;
    pressAt({100, 100});
    EXPECT_GT(steps({100, 150}, 1).at(0), 0);
    release();

    EXPECT_TRUE(view.GetTotalSize() == CSize(1500, 1500));
    EXPECT_TRUE(view.lineStep() == CSize(20, 20));
}

TEST_F(Panning, NeedsSomethingToScroll)
{
    // The page fits in the window, so the press must not start a pan.
    view.setPageSize({100, 100});
    pressAt({100, 100});
    EXPECT_FALSE(isPanning());
    release();

    view.setPageSize({100, 1500});
    pressAt({100, 100});
    // Only the height can scroll now. A pointer beside the marker gives no direction, hence the
    // neutral cursor, and one above it gives north.
    steps({200, 100}, 1);
    EXPECT_TRUE(GetCursor() && GetCursor() == PageView::scroll);
    steps({200, 50}, 1);
    EXPECT_TRUE(GetCursor() && GetCursor() == PageView::north);
    release();
}

} // namespace
