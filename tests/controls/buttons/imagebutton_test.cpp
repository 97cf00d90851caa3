/*
 * Loads image buttons from window texts of the form "options;bitmap;caption" and checks the
 * layout, colours, clicks and notifications that follow. The text has to be on the control before
 * AutoLoad runs, since the button takes its settings from there; `load` does both in that order.
 * Tests of the drop-down button collect the parent's WM_NOTIFY records in `heard`, separately from
 * the WM_COMMAND messages that the parent counts.
 */
#include "buttonfixture.h"
#include "support/modal.h"

#include <ztlib/ztgdiplus.h>
#include <ztlib/ztimagebutton.h>
#include <ztlib/zttheme.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class ImageButton : public ButtonTest {
protected:
    BOOL load(ZtImageButton& target, const wchar_t* text)
    {
        addControl(text);
        return target.AutoLoad(buttonId, &parent);
    }

    ZtImageButton button;
};

TEST_F(ImageButton, TheOptionsPlaceTheImageAndSizeTheButton)
{
    CClientDC dc(nullptr);
    const win::SelectedObject font(dc, GetStockObject(DEFAULT_GUI_FONT));
    const CSize text = dc.GetTextExtent(L"Caption");
    // The heights of 20 in the table are 16 for the image plus 2 on either side, which holds only
    // while the text is no taller than the image.
    ASSERT_LE(text.cy, 16);
    // Where an image of 16 pixels starts when centred over the caption: a text 40 wide gives 40 /
    // 2 - 8 = 12, to which the table adds the margin of 2.
    const int centre = text.cx / 2 - 8;

    // Without Z the control keeps its 100 by 40; with Z it shrinks to its content. L and R mirror
    // each other: the image is 6 from the left, or 100 - 16 - 78 = 6 from the right. Without a
    // letter that places it, the caption takes no room, hence 20 by 20. Lower case and blanks
    // around the fields are accepted.
    const struct {
        const wchar_t* text;
        CSize size;
        CPoint image;
    } cases[] = {
        {L";RED", {100, 40}, {42, 12}},
        {L"L;RED;Caption", {100, 40}, {6, 12}},
        {L"R;RED;Caption", {100, 40}, {78, 12}},
        {L"B;RED;Caption", {100, 40}, {42, text.cy}},
        {L"Z;RED;Caption", {20, 20}, {2, 2}},
        {L"ZOW;RED", {26, 26}, {5, 5}},
        {L" lz ; RED ; Caption ", {text.cx + 34, 20}, {8, 2}},
        {L"RZ;RED;Caption", {text.cx + 34, 20}, {text.cx + 10, 2}},
        {L"TZ;RED;Caption", {text.cx + 4, text.cy + 20}, {centre + 2, 2}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.text));
        // Ends with each round and takes its window along, so the next control can use the same
        // id.
        ZtImageButton placed;
        ASSERT_TRUE(load(placed, each.text));
        placed.SizeToContent();
        EXPECT_EQ(sizeOf(placed), each.size);
        // The red square lies 4 pixels inside the corner of its image.
        EXPECT_EQ(boundsOf(Red, placed), squareAt(each.image.x + 4, each.image.y + 4));
    }
}

TEST_F(ImageButton, TheOptionsChooseCellAndTransparency)
{
    // The strip has red and blue cells of 16 by 16. Numbers after that size pick a single cell;
    // without them both colours show. M keeps the magenta ground of the image visible, which is 16
    // * 16 - 64 = 192 pixels.
    const struct {
        const wchar_t* text;
        int red, blue, magenta;
    } cases[] = {
        {L"P1,16,16,2;STRIP", 0, squareArea, 0},        {L"p2,16,16,0,0;STRIP", squareArea, 0, 0},
        {L"P1,16,16;STRIP", squareArea, squareArea, 0}, {L"i;RED", squareArea, 0, 0},
        {L"IM;RED", squareArea, 0, 256 - squareArea},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.text));
        ZtImageButton loaded;
        ASSERT_TRUE(load(loaded, each.text));
        const Screenshot shot = Screenshot::ofClient(loaded);
        EXPECT_EQ(shot.count(Red), each.red);
        EXPECT_EQ(shot.count(Blue), each.blue);
        EXPECT_EQ(shot.count(Magenta), each.magenta);
    }
}

TEST_F(ImageButton, TheCaptionBecomesTheWindowText)
{
    ASSERT_TRUE(load(button, L"LD;RED; a;b "));
    // Only the first two semicolons separate fields. What follows is the caption as it stands,
    // with its blanks and its own semicolon.
    EXPECT_EQ(windowText(button), L" a;b ");
}

TEST_F(ImageButton, LoadingFailsWithoutAControlOrABitmap)
{
    EXPECT_FALSE(button.AutoLoad(buttonId, &parent));
    // A text without a semicolon names no bitmap, so loading fails although the control exists.
    EXPECT_FALSE(load(button, L"RED"));
    ASSERT_TRUE(button.LoadBitmaps(L"RED"));

    ModalScript script;
    // Has to be arranged first, because LoadBitmaps does not return while its message box is open.
    script.expectMessageBox();
    EXPECT_FALSE(button.LoadBitmaps(L"BROKEN"));
    EXPECT_EQ(script.boxes().at(0).caption, L"Could not load bitmap");
    EXPECT_EQ(script.boxes().at(0).text, L"BROKEN");
    // The failed load has also dropped the red bitmap loaded before.
    EXPECT_EQ(Screenshot::ofClient(button).count(Red), 0);
}

TEST_F(ImageButton, MouseSpaceAndEnterClickIt)
{
    ASSERT_TRUE(load(button, L";RED"));
    Input().moveTo(centreOf(button)).down().send();
    // At rest the square starts at 42 + 4 = 46 and 12 + 4 = 16; pushed, it moves by one pixel both
    // ways.
    EXPECT_EQ(boundsOf(Red, button), squareAt(47, 17));
    Input().up().send();
    pressKey(VK_SPACE);
    pressKey(VK_RETURN);
    EXPECT_EQ(parent.count(WM_COMMAND), 3);
    EXPECT_EQ(parent.received.back().wParam, buttonId);
}

TEST_F(ImageButton, AStatelessOneNeverLooksPushedOrDisabled)
{
    ASSERT_TRUE(load(button, L"X;RED"));
    const Screenshot atRest = Screenshot::ofClient(button);
    Input().moveTo(centreOf(button)).down().send();
    EXPECT_TRUE(Screenshot::ofClient(button) == atRest);
    Input().up().send();
    button.EnableWindow(FALSE);
    EXPECT_TRUE(Screenshot::ofClient(button) == atRest);
}

TEST_F(ImageButton, ARadioButtonPassesAReleaseOutsideToItsParent)
{
    ASSERT_TRUE(load(button, L"A;RED"));
    button.setRadioMode(TRUE);
    CPoint released;
    parent.answers[WM_LBUTTONUP] = [&](LPARAM point) {
        released = CPoint(LOWORD(point), HIWORD(point));
        return 0;
    };

    drag(button, {5, 5}, {150, 70});
    // The parent gets the point in its own coordinates: the button lies at (20, 20), so (150, 70)
    // becomes (170, 90).
    EXPECT_EQ(released, CPoint(170, 90));
    EXPECT_EQ(GetCapture(), nullptr);
    button.SetFocus();
    pressKey(VK_RETURN);
    EXPECT_EQ(parent.count(WM_COMMAND), 0);

    button.setRadioPushed(FALSE);
    click(button);
    pressKey(VK_SPACE);
    EXPECT_EQ(parent.count(WM_COMMAND), 2);
    // In radio mode the button stays pushed after the click is over.
    EXPECT_TRUE(button.GetState() & BST_PUSHED);
}

TEST_F(ImageButton, TheSoftFrameComesAndGoesWithTheMouse)
{
    initializeGdiPlus();
    // Runs even when an ASSERT leaves the test early, and removes the theme before GDI+ is shut
    // down.
    const win::ScopeExit stop([] {
        ZtThemeFactory::Destroy();
        destroyGdiPlus();
    });
    ASSERT_TRUE(ZtThemeFactory::SetTheme(ZtThemeFactory::pastel));
    ASSERT_TRUE(load(button, L";RED"));
    // Pictures the parent instead of the button, so that anything drawn around the button counts
    // as well.
    const Screenshot atRest = Screenshot::ofClient(parent);

    Input().moveTo(centreOf(button)).send();
    EXPECT_FALSE(Screenshot::ofClientAsIs(parent) == atRest);
    Screenshot::ofClientAsIs(parent).save("button-soft-frame");
    Input().moveTo(toScreen(parent, besideButtons)).send();
    EXPECT_TRUE(pumpUntil([&] { return Screenshot::ofClientAsIs(parent) == atRest; }));
}

class DropDownButton : public ButtonTest {
protected:
    using Heard = std::vector<std::pair<Int16s, UINT>>;

    // The ASSERT needs a function that can return early, which a constructor does not allow.
    void SetUp() override
    {
        addControl(L"Z;RED");
        ASSERT_TRUE(button.AutoLoad(buttonId, &parent));
        parent.answers[WM_NOTIFY] = [this](LPARAM lParam) {
            const auto& record = *reinterpret_cast<ZtDropDownNotification*>(lParam);
            EXPECT_EQ(record.header.code, 1147u);
            EXPECT_EQ(record.header.idFrom, buttonId);
            // The record is reached through a pointer in the message, so its values are copied
            // while the message is being handled.
            heard.emplace_back(record.fromMenu, record.command);
            return 0;
        };
    }

    ZtDropDownButton button{IDR_CHOICES, L"ARROW"};
    Heard heard;
};

TEST_F(DropDownButton, TheFaceSpaceAndEnterNotifyWithoutACommand)
{
    // The image part is 20 wide and the arrow adds 9, so x = 8 hits the face and x = 22 the arrow.
    EXPECT_EQ(sizeOf(button), CSize(29, 20));
    click(button, {8, 8});
    pressKey(VK_SPACE);
    pressKey(VK_RETURN);
    drag(button, {8, 8}, {8, 90});
    // The drag ends at y = 90, below the button, and counts for nothing; the click and the two
    // keys make three. A record that does not come from the menu carries 0xFFFFFFFF as its
    // command.
    EXPECT_EQ(heard, Heard(3, {FALSE, 0xFFFFFFFF}));
    EXPECT_EQ(parent.count(WM_COMMAND), 3);
}

TEST_F(DropDownButton, TheArrowAndTheDownKeyOpenTheMenu)
{
    // An open menu runs its own message loop, so the keys that choose from it are lined up before
    // it opens.
    Input()
        .moveTo(toScreen(button, {22, 8}))
        .click()
        .then([this] { EXPECT_TRUE(heard.empty()); })
        .key(VK_DOWN)
        .key('F')
        .play();
    ASSERT_TRUE(pumpUntil([this] { return !heard.empty(); }));

    button.removeMenuItem(ID_FIRST_CHOICE);
    button.SetFocus();
    // The first choice is gone, so F finds nothing and the menu stays open for S.
    Input().key(VK_DOWN).key('F').key('S').play();
    ASSERT_TRUE(pumpUntil([this] { return heard.size() > 1; }));
    EXPECT_EQ(heard, (Heard{{TRUE, ID_FIRST_CHOICE}, {TRUE, ID_SECOND_CHOICE}}));
}

TEST_F(DropDownButton, BearsAMissingMenuButNotAMissingArrow)
{
    addControl(L"Z;RED", CRect(20, 80, 60, 100), buttonId + 1);
    // The failed attempt must leave the control usable, since the next button loads from the same
    // one.
    EXPECT_FALSE(ZtDropDownButton(IDR_CHOICES, L"MISSING").AutoLoad(buttonId + 1, &parent));

    ZtDropDownButton menuless(999, L"ARROW");
    ASSERT_TRUE(menuless.AutoLoad(buttonId + 1, &parent));
    menuless.removeMenuItem(ID_FIRST_CHOICE);
    click(menuless, {22, 8});
    EXPECT_TRUE(heard.empty());
}

} // namespace
