/*
 * Puts flat and bitmap buttons through mouse moves, disabling and changes of image, and reads the
 * result from pixel colours. The flat button measures 34 by 34 and starts with a red square, whose
 * place is the reference for pushed, embossed and stretched drawing. For bitmap buttons the colour
 * itself tells which bitmap is shown, and counts of GDI objects tell whether bitmaps are shared
 * and released.
 */
#include "buttonfixture.h"
#include "support/memory.h"

#include <ztlib/ztbitmapbutton.h>
#include <ztlib/ztflatbutton.h>
#include <ztlib/ztstock.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class FlatButton : public ButtonTest {
protected:
    FlatButton()
    {
        button.SubclassWindow(addControl(L"", CRect(20, 20, 54, 54)));
        button.setImage(L"RED");
    }

    ZtFlatButton button;
    // The button is 54 - 20 = 34 wide and the square 8, so a centred square starts at (34 - 8) / 2
    // = 13.
    const CRect square = squareAt(13, 13);
};

TEST_F(FlatButton, HasAnEdgeOnlyUnderTheMouse)
{
    button.setButtonFaceColor(Green);
    const Screenshot atRest = Screenshot::ofClient(button);
    EXPECT_EQ(atRest.count(Green), 34 * 34 - squareArea);
    EXPECT_EQ(boundsOf(Red, button), square);

    Input().moveTo(centreOf(button)).send();
    // The shadow marks the right edge (x = 33) while the button is hot. Pressing moves it to the
    // left edge (x = 0) and shifts the image by one pixel.
    EXPECT_EQ(Screenshot::ofClientAsIs(button).pixel(33, 10), GetSysColor(COLOR_BTNSHADOW));
    Input().down().send();
    EXPECT_EQ(Screenshot::ofClientAsIs(button).pixel(0, 10), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(boundsOf(Red, button), squareAt(14, 14));

    Input().up().moveTo(toScreen(parent, besideButtons)).send();
    // The button may notice late that the pointer has left, so its picture is polled until it
    // matches the one at rest.
    EXPECT_TRUE(pumpUntil([&] { return Screenshot::ofClientAsIs(button) == atRest; }));
    EXPECT_EQ(parent.count(WM_COMMAND), 1);
}

TEST_F(FlatButton, ATransparentOneShowsItsParentsBackground)
{
    const CBrush blue(Blue);
    // The brush is set on the window class, so the old one must return before `blue` goes out of
    // scope and deletes its brush.
    const ULONG_PTR usual =
        SetClassLongPtr(parent, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(blue.m_hObject));
    button.setTransparent(TRUE);
    EXPECT_TRUE(button.GetExStyle() & WS_EX_TRANSPARENT);
    EXPECT_EQ(Screenshot::ofClient(button).count(Blue), 34 * 34 - squareArea);

    button.setTransparent(FALSE);
    EXPECT_FALSE(button.GetExStyle() & WS_EX_TRANSPARENT);
    EXPECT_EQ(Screenshot::ofClient(button).count(Blue), 0);
    SetClassLongPtr(parent, GCLP_HBRBACKGROUND, usual);
}

TEST_F(FlatButton, ADisabledOneIsEmbossedOrShowsItsOtherImage)
{
    button.setButtonFaceColor(Green);
    button.EnableWindow(FALSE);
    EXPECT_EQ(boundsOf(GetSysColor(COLOR_BTNSHADOW), button), square);
    // The highlight copy lies one pixel down and right, mostly covered by the shadow-coloured one.
    // The strips left at its right and bottom edges still span 14 to 22, so the bounds show the
    // whole offset square.
    EXPECT_EQ(boundsOf(GetSysColor(COLOR_BTNHIGHLIGHT), button), squareAt(14, 14));

    button.setImage(IDB_RED, IDB_BLUE);
    EXPECT_EQ(boundsOf(Blue, button), square);

    // A resolution of 144 instead of 96 enlarges the image by half, which turns the square's side
    // of 8 into 12. The image is set again under the new value.
    const ReplacedImport screen(GetDeviceCaps, [](HDC, int) { return 144; });
    button.setImage(IDB_RED, IDB_BLUE);
    EXPECT_EQ(Screenshot::ofClient(button).count(Blue), 12 * 12);
}

TEST_F(FlatButton, StretchesCopiesAndClearsItsImage)
{
    button.setStretch(TRUE);
    // The image of 16 pixels grows to the 32 inside a border of one. Its square, 4 pixels in, then
    // starts at 1 + 2 * 4 = 9 and is 16 wide.
    EXPECT_EQ(boundsOf(Red, button), CRect(9, 9, 25, 25));

    Surface picture(32, 32);
    picture.FillSolidRect(0, 0, 4, 4, Blue);
    button.setImage(picture.finish());
    EXPECT_EQ(boundsOf(Blue, button), CRect(1, 1, 5, 5));

    button.clearButton();
    EXPECT_EQ(Screenshot::ofClient(button).count(GetSysColor(COLOR_BTNFACE)), 34 * 34);
    // Without its first image the button shows nothing, even when disabled with a second image
    // that exists.
    button.setImage(L"MISSING", L"RED");
    button.EnableWindow(FALSE);
    EXPECT_EQ(Screenshot::ofClient(button).count(GetSysColor(COLOR_BTNFACE)), 34 * 34);
}

using BitmapButton = ButtonTest;

TEST_F(BitmapButton, ShowsTheBitmapsNamedAfterItsText)
{
    ZtBitmapButton button;
    addControl(L"OK");
    ASSERT_TRUE(button.autoLoad(buttonId, &parent));
    // The control was made 100 by 40, so loading has shrunk it to its bitmap.
    EXPECT_EQ(sizeOf(button), CSize(16, 16));
    // The centre lies inside the coloured square: red at rest, green while pressed, blue with the
    // focus that the click leaves behind.
    const auto shown = [&] { return Screenshot::ofClient(button).pixel(8, 8); };

    EXPECT_EQ(shown(), Red);
    Input().moveTo(centreOf(button)).down().send();
    EXPECT_EQ(shown(), Green);
    Input().up().send();
    EXPECT_EQ(shown(), Blue);

    EXPECT_FALSE(button.loadBitmapArray(L"OK"));
    EXPECT_EQ(shown(), Blue);
    // With no bitmap for the focus, the button falls back to the first one although it still has
    // the focus.
    EXPECT_TRUE(button.loadBitmaps(L"OKU", nullptr, nullptr, L"OKD"));
    EXPECT_EQ(shown(), Red);
    button.EnableWindow(FALSE);
    EXPECT_EQ(shown(), Green);
    EXPECT_FALSE(button.loadBitmaps(L"MISSING", L"OKD"));
}

TEST_F(BitmapButton, SharesItsBitmapsAndFollowsTheirReloading)
{
    ZtBitmapButton kept;
    addControl(L"OK");
    ASSERT_TRUE(kept.autoLoad(buttonId, &parent, TRUE));
    // One button already holds the bitmaps, so a second that shares them adds no object.
    const int objects = gdiObjectCount();
    {
        ZtBitmapButton second;
        second.loadBitmapArray(L"OK");
        EXPECT_EQ(gdiObjectCount(), objects);
    }

    // The stock is refreshed before the button hears of the new colours, so the button repaints
    // from the reloaded bitmaps.
    ZtStock::UpdateColorScheme();
    kept.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(Screenshot::ofClient(kept).count(Red), squareArea);

    const int beforeRelease = gdiObjectCount();
    kept.loadBitmaps(L"OKU");
    // The button now uses OKU alone, and two objects of its former set must go at once.
    EXPECT_EQ(gdiObjectCount(), beforeRelease - 2);
}

TEST_F(BitmapButton, CanHandTheFocusToItsFrame)
{
    class Frame : public CFrameWnd {
        // CFrameWnd deletes itself here by default, which would be fatal for a frame on the stack.
        void PostNcDestroy() override {}
    } frame;
    ASSERT_TRUE(frame.Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(20, 20, 320, 220)));
    activate(frame);

    for (const Int16s keepFocus : {TRUE, FALSE}) {
        ZtBitmapButton button(keepFocus);
        button.Create(L"OK", WS_VISIBLE | BS_OWNERDRAW, CRect(5, 5, 21, 21), &frame, buttonId);
        click(button);
        EXPECT_EQ(GetFocus(), keepFocus ? button.m_hWnd : frame.m_hWnd);
    }
}

} // namespace
