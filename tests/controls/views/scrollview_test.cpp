/*
 * Tests the scroll view itself: zooming and scrolling by wheel, the styles that fit the page to
 * the window, dragging the thumb, and hosting OLE objects and clipboard data. Expected values are
 * worked out from the page size in pixels and from the client area at that moment, because scroll
 * bars and borders take their share. The OLE tests have a fixture of their own, which keeps OLE
 * initialised while its suite runs.
 */
#include "designer.h"

#include "fixtures/ole/fakeoleobject.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screenshot.h"

#include <afxole.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

using ScrollView = Designer;

// Real input at a fixed point of the window, with the modifier held down only around the wheel
// turn.
void turnWheel(const CWnd& over, int notches, WORD modifier)
{
    Input input;
    input.moveTo(toScreen(over, {30, 40})).keyDown(modifier).wheel(notches).keyUp(modifier).send();
}

TEST_F(ScrollView, ControlAndTheWheelZoomTheActiveViewWithinLimits)
{
    PageView& other = newView();
    PageView& view = newView();
    // One message changes the factor by a tenth, however many notches it holds: 110 becomes 121,
    // 81 becomes 73, and three notches from 100 give 110. The result stays within 25 and 400, so
    // 27 goes to 25 and 390 to 400. A factor of 10 is already below the range and is not raised by
    // turning down.
    const struct {
        WORD from;
        int notches;
        int to;
    } cases[] = {{100, 1, 110}, {110, 1, 121}, {100, -1, 90}, {81, -1, 73},  {100, 3, 110},
                 {27, -1, 25},  {25, -1, 25},  {390, 1, 400}, {400, 1, 400}, {10, -1, 10}};
    for (const auto& [from, notches, to] : cases) {
        view.setZoomFactor(from);
        // Setting the factor may itself send an update, so the count starts after it.
        view.magnificationUpdates = 0;
        turnWheel(view, notches, VK_CONTROL);
        EXPECT_EQ(view.percent(), to) << "from " << from;
        // The page is 1500 pixels wide, which makes 15 for each percent: 1815 at 121 %.
        EXPECT_EQ(view.GetTotalSize().cx, 15 * to);
        // One update for a real change, and none when the factor stays the same.
        EXPECT_EQ(view.magnificationUpdates, from != to);
    }
    EXPECT_EQ(other.percent(), 100);
}

TEST_F(ScrollView, TheWheelScrollsOneLineForEachFullNotch)
{
    PageView& view = newView();
    const auto turn = [&](short delta) {
        view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, delta));
        return view.GetScrollPosition().y;
    };
    // Half a notch is kept until a second half completes it. Three notches in one message still
    // scroll a single line of 20 pixels.
    EXPECT_EQ(turn(-60), 0);
    EXPECT_EQ(turn(-60), 20);
    EXPECT_EQ(turn(-360), 40);
    EXPECT_EQ(turn(120), 20);

    // Shift tells the host where the wheel was turned and still scrolls.
    turnWheel(view, -1, VK_SHIFT);
    EXPECT_TRUE(view.dataZoomPoint == CPoint(30, 40));
    EXPECT_EQ(view.GetScrollPosition().y, 40);

    // With the wheel refused by the host, the position stays at 40.
    view.usesWheel = false;
    EXPECT_EQ(turn(-120), 40);
}

TEST_F(ScrollView, TheOldWheelMessageScrollsOrGoesToTheActiveObject)
{
    PageView& view = newView();
    // The library compares messages with this variable, so it is given the registered number
    // before the message is built.
    wheelRollMessage = RegisterWindowMessage(L"MSWHEEL_ROLLMSG");
    MSG roll{view, wheelRollMessage, MAKEWPARAM(0, -WHEEL_DELTA)};
    EXPECT_TRUE(view.PreTranslateMessage(&roll));
    EXPECT_EQ(view.GetScrollPosition().y, 20);

    // The main frame plays the active object. The roll message must turn up in its queue, and the
    // view must stay at 20.
    view.activeObject = *mainFrame;
    EXPECT_TRUE(view.PreTranslateMessage(&roll));
    EXPECT_TRUE(PeekMessage(&roll, *mainFrame, wheelRollMessage, wheelRollMessage, PM_REMOVE));
    EXPECT_EQ(view.GetScrollPosition().y, 20);
}

TEST_F(ScrollView, TheFittingStylesFollowTheWindow)
{
    // The page is twice as high as wide. Fitting it whole depends on the height, client height *
    // 100 / 2000, and filling the width depends on client width * 100 / 1000.
    PageView& view = newView({1000, 2000});
    constexpr DWORD bothBars = WS_HSCROLL | WS_VSCROLL;
    for (const CSize frameSize : {CSize(420, 360), CSize(600, 500)}) {
        view.setZoomFactor(ZtScrollView::magnifyToFit);
        // The window is resized after the style is set, so the factor has to follow without being
        // set again.
        frameOf(view).MoveWindow(CRect(CPoint(), frameSize));
        EXPECT_EQ(view.GetStyle() & bothBars, 0u);
        EXPECT_EQ(view.percent(), view.clientSize().cy / 20);

        view.setZoomFactor(ZtScrollView::magnifyToFill);
        // Filling the width leaves the page too high, so the vertical bar shows. The client width
        // is read afterwards and already lacks the width of the bar.
        EXPECT_EQ(view.GetStyle() & bothBars, WS_VSCROLL);
        EXPECT_EQ(view.percent(), view.clientSize().cx / 10);
    }

    // The factors 1 and 2 are the two styles, never 1 % or 2 %.
    view.setZoomFactor(2);
    EXPECT_EQ(view.percent(), view.clientSize().cy / 20);
    view.setZoomFactor(1);
    EXPECT_EQ(view.percent(), view.clientSize().cx / 10);

    const int fitted = view.percent();
    // The wheel must not pull the view out of a fitting style.
    turnWheel(view, 1, VK_CONTROL);
    EXPECT_EQ(view.percent(), fitted);
    // An empty page gives nothing to divide by, so the last factor stays.
    view.setPageSize({0, 0});
    EXPECT_EQ(view.percent(), fitted);
    // A small page is not enlarged beyond 100 %, and a huge one does not fall below 1 %.
    view.setPageSize({50, 50});
    EXPECT_EQ(view.percent(), 100);
    view.setPageSize({1'000'000, 1'000'000});
    EXPECT_EQ(view.percent(), 1);
}

TEST_F(ScrollView, SizesStayWhenTheHostGivesNoneAndZeroStepsStayZero)
{
    PageView& view = newView();
    view.givesSizes = false;
    view.setZoomFactor(200);
    // The total stays at 1500 instead of doubling, as the host gave no sizes for the new factor.
    EXPECT_EQ(view.GetTotalSize().cx, 1500);

    view.setScrollSizes({14400, 14400}, {1440, 1440}, {144, 0});
    // 14400 twips are 10 inches, or 960 pixels at 96 dots per inch, and twice that at 200 %.
    EXPECT_EQ(view.GetTotalSize().cx, 1920);
    EXPECT_TRUE(view.lineStep() == CSize());
}

TEST_F(ScrollView, TheThumbIsDraggedBeyondSixteenBits)
{
    // Scroll messages carry the thumb position in 16 bits, at most 65,535, which is too little for
    // this height.
    PageView& view = newView({100, 200'000});
    const CSize client = view.clientSize();
    const int x = client.cx + GetSystemMetrics(SM_CXVSCROLL) / 2;

    // Presses just below the top arrow, where the thumb rests at position zero, and drags it in
    // two moves to three quarters of the height.
    Input()
        .moveTo(toScreen(view, {x, GetSystemMetrics(SM_CYVSCROLL) + 3}))
        .down()
        .moveTo(toScreen(view, {x, client.cy / 2}))
        .moveTo(toScreen(view, {x, client.cy * 3 / 4}))
        .up()
        .play();

    // The range is wide because the size of the thumb and bar varies, but a position cut to 16
    // bits would still fall far outside it.
    EXPECT_NEAR(view.GetScrollPosition().y, 155'000, 15'000);
    const Screenshot scrolled = Screenshot::ofClientAsIs(view);
    EXPECT_TRUE(scrolled == Screenshot::ofClient(view));
}

class OleScrollView : public Designer {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
    static void TearDownTestSuite() { OleUninitialize(); }
};

TEST_F(OleScrollView, AnInPlaceItemKeepsItsPlaceAndTheFocusUntilAClickBesideIt)
{
    struct Item : COleClientItem {
        using COleClientItem::COleClientItem;
        void OnGetItemPosition(CRect& position) override
        {
            // At a quarter of the view's width, so that sizing moves it as well as scrolling.
            const auto& view = dynamic_cast<PageView&>(*m_pView);
            position = CRect(CPoint(view.clientSize().cx / 4, 100 - view.GetScrollPosition().y),
                             CSize(40, 40));
        }
    };
    static constexpr CLSID objectClass = {0x5A7B0101};
    const RegisteredClass server(objectClass,
                                 [] { return win::makeCom<FakeOleObject<>>(objectClass); });
    PageView& view = newView();
    // Declared before the item, so it is destroyed after the item that belongs to it.
    COleDocument container;
    Item item(&container);
    ASSERT_TRUE(item.CreateNewItem(objectClass));
    ASSERT_TRUE(item.DoVerb(OLEIVERB_SHOW, &view));
    view.activeItem = &item;
    const HWND object = item.GetInPlaceWindow()->GetSafeHwnd();

    view.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    frameOf(view).MoveWindow(0, 0, 600, 400);
    CRect place;
    GetWindowRect(object, place);
    view.ScreenToClient(place);
    // One line down moved the view by 20, so the top went from 100 to 80. The left edge follows
    // the new width of the resized view.
    EXPECT_TRUE(place.TopLeft() == CPoint(view.clientSize().cx / 4, 80));

    // Focus is taken away first, so that the view really receives it and has to pass it on to the
    // object.
    SetFocus(nullptr);
    view.SetFocus();
    EXPECT_EQ(GetFocus(), object);

    // This point lies left of and above the object, so the click ends its in-place activity.
    click(view, {5, 5});
    EXPECT_FALSE(item.IsInPlaceActive());
    // The item dies at the end of this test, while the view lives on until the fixture closes the
    // documents.
    view.activeItem = nullptr;
}

TEST_F(OleScrollView, PastesItsPrivateFormat)
{
    PageView& view = newView();
    const auto put = [&](UINT format) {
        ASSERT_TRUE(view.OpenClipboard());
        EmptyClipboard();
        // The clipboard owns the memory from here on, so it is not freed.
        SetClipboardData(format, GlobalAlloc(GHND, 4));
        CloseClipboard();
    };

    put(RegisterClipboardFormat(L"Something else"));
    EXPECT_FALSE(view.canPaste());
    put(PageView::privateFormat());
    EXPECT_TRUE(view.canPaste());
    view.OnEditPaste();
    // An empty optional does not equal 0, so this also proves that pasteObject was called.
    EXPECT_EQ(view.pastedFormat, 0);

    COleDataObject clipboard;
    ASSERT_TRUE(clipboard.AttachClipboard());
    // The clipboard holds only the private format, and CF_DIB is not one the view claims. The next
    // call passes the requested format on to pasteObject.
    EXPECT_FALSE(view.doPasteSpecial(clipboard.m_lpDataObject, CF_DIB));
    EXPECT_TRUE(view.doPasteSpecial(clipboard.m_lpDataObject, PageView::privateFormat()));
    EXPECT_EQ(view.pastedFormat, PageView::privateFormat());
}

} // namespace
