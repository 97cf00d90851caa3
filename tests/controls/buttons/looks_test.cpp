// Every kind of button in every state, in both looks and at two resolutions.
#include "buttonfixture.h"
#include "support/memory.h"

#include <ztlib/ztbitmapbutton.h>
#include <ztlib/ztflatbutton.h>
#include <ztlib/ztimagebutton.h>

#include <memory>
#include <string>
#include <tuple>

using namespace ZtLib300;
using namespace zttest;

namespace {

// The order is that in which photograph() takes its pictures, so a state is also the index of its
// picture and of its column on the sheet.
enum State { normal, hot, focused, pressed, disabled, stateCount };

class ButtonLooks : public ButtonTest, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    // A cell holds a control as created at 144 dpi: 80 * 144 / 96 = 120 by 26 * 144 / 96 = 39.
    static constexpr int columnWidth = 128;
    static constexpr int rowHeight = 44;

    ButtonLooks()
    {
        // ButtonTest has already cleared `themed`. Both values must be set before the first button
        // is made, because its size depends on them.
        std::tie(themed, dpi) = GetParam();
        // The size is in tenths of a point: 80 at 96 dpi, and 80 * 144 / 96 = 120 at 144. It is
        // scaled by hand because the replaced GetDeviceCaps changes only LOGPIXELSX, while
        // CreatePointFont goes by LOGPIXELSY.
        font.CreatePointFont(80 * dpi / USER_DEFAULT_SCREEN_DPI, L"MS Shell Dlg");

        addImageButton(std::make_unique<ZtImageButton>(), L"LZIW;RED;&Left");
        addImageButton(std::make_unique<ZtImageButton>(), L"RP1,16,16,0;STRIP;Right");
        addImageButton(std::make_unique<ZtImageButton>(CIB_LookBump), L"IOCW;RED");
        addImageButton(std::make_unique<ZtDropDownButton>(IDR_CHOICES, L"ARROW"), L"LI;RED;Menu");
        addFlatButton(TRUE);
        addFlatButton(FALSE);

        auto bitmaps = std::make_unique<ZtBitmapButton>();
        bitmaps->SubclassWindow(nextControl(L""));
        bitmaps->loadBitmaps(L"OKU", L"OKD", L"OKF", L"STRIP");
        bitmaps->SizeToContent();
        buttons.push_back(std::move(bitmaps));
    }

    HWND nextControl(const wchar_t* text)
    {
        // Row and id follow from the number of buttons stored so far, so each button has to be in
        // `buttons` before the next control is made.
        const int row = static_cast<int>(buttons.size());
        const CSize size(80 * dpi / USER_DEFAULT_SCREEN_DPI, 26 * dpi / USER_DEFAULT_SCREEN_DPI);
        const HWND control =
            addControl(text, CRect(CPoint(4, 4 + row * rowHeight), size), 10 + row);
        // Replaces the stock font from addControl, which does not grow with `dpi`.
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.m_hObject), FALSE);
        return control;
    }

    void addImageButton(std::unique_ptr<ZtImageButton> button, const wchar_t* text)
    {
        EXPECT_TRUE(button->AutoLoad(GetDlgCtrlID(nextControl(text)), &parent));
        buttons.push_back(std::move(button));
    }

    void addFlatButton(BOOL flat)
    {
        auto button = std::make_unique<ZtFlatButton>();
        button->SubclassWindow(nextControl(L""));
        button->setFlatButton(flat);
        button->setDrawFocusRect(TRUE);
        button->setImage(IDB_RED);
        buttons.push_back(std::move(button));
    }

    /// Takes the button through its states and copies each, as it is on the screen, into `sheet`.
    std::vector<Screenshot> photograph(CButton& button, CDC& sheet, int row)
    {
        std::vector<Screenshot> shots;
        const auto shoot = [&] {
            // Lets pending paint messages through first, since the picture is copied from the
            // screen without a repaint.
            pumpPending();
            CClientDC screen(&button);
            const CSize size = sizeOf(button);
            // The column is the number of pictures taken so far, so the copy has to come before
            // push_back.
            sheet.BitBlt(4 + static_cast<int>(shots.size()) * columnWidth, 4 + row * rowHeight,
                         size.cx, size.cy, &screen, 0, 0, SRCCOPY);
            shots.push_back(Screenshot::ofClientAsIs(button));
        };
        const auto leave = [&] {
            Input().moveTo(toScreen(parent, besideButtons)).send();
            // The system's own notice comes from a timer.
            button.SendMessage(WM_MOUSELEAVE);
        };

        const POINT face = toScreen(button, {6, 6});
        shoot();
        Input().moveTo(face).send();
        shoot();
        // Without this the picture of the focused button would show it hot as well.
        leave();
        button.SetFocus();
        shoot();
        Input().moveTo(face).down().send();
        shoot();
        Input().up().send();
        leave();
        // The focus moves away before the button is disabled, so the last picture shows the
        // disabled look alone.
        parent.SetFocus();
        button.EnableWindow(FALSE);
        shoot();
        return shots;
    }

    // Static because the replacement for GetDeviceCaps is a function without a fixture; it reads
    // the value at each call.
    static inline int dpi = USER_DEFAULT_SCREEN_DPI;
    ReplacedImport screen{GetDeviceCaps, [](HDC dc, int index) {
                              return index == LOGPIXELSX ? dpi : GetDeviceCaps(dc, index);
                          }};
    CFont font;
    // Declared last and so destroyed first, while the font and the replaced import that the
    // buttons use still exist.
    std::vector<std::unique_ptr<CButton>> buttons;
};

TEST_P(ButtonLooks, TheStatesCanBeToldApart)
{
    const int rows = static_cast<int>(buttons.size());
    Surface sheet(stateCount * columnWidth + 4, rows * rowHeight + 4);
    // Larger than the sheet, which is 5 * 128 + 4 = 644 wide, so all of it gets the button colour.
    sheet.FillSolidRect(0, 0, 1000, 1000, GetSysColor(COLOR_BTNFACE));
    Screenshot::ofClient(parent);

    for (int row = 0; row < rows; ++row) {
        SCOPED_TRACE(row);
        CButton& button = *buttons[row];
        const std::vector<Screenshot> shots = photograph(button, sheet, row);
        const bool fixedBitmaps = dynamic_cast<ZtBitmapButton*>(&button);
        // Bitmap buttons do not scale. For the others the square's side of 8 becomes 12 at 144
        // dpi, or 144 red pixels.
        const int side = fixedBitmaps ? 8 : 8 * dpi / USER_DEFAULT_SCREEN_DPI;
        EXPECT_EQ(shots[normal].count(Red), side * side);
        EXPECT_EQ(shots[hot].count(Red), side * side);
        for (const State state : {focused, pressed, disabled})
            EXPECT_FALSE(shots[state] == shots[normal]) << state;
        EXPECT_FALSE(shots[pressed] == shots[focused]);
        // A disabled bitmap button shows STRIP, a picture of its own, so the checks for a greyed
        // image do not apply.
        if (fixedBitmaps)
            continue;
        EXPECT_EQ(shots[disabled].count(Red), 0);
        EXPECT_GT(shots[disabled].count(GetSysColor(COLOR_BTNSHADOW)), side * side / 2);
        // Only the themed look has to react to the mouse in each kind of button; in the classic
        // look the two pictures may be equal.
        EXPECT_FALSE(themed && shots[hot] == shots[normal]);
    }
    sheet.shot().save(std::string(themed ? "buttons-themed-" : "buttons-classic-") +
                      std::to_string(dpi));
}

TEST_P(ButtonLooks, RepaintingLeaksNothing)
{
    const auto repaintInEveryState = [this] {
        for (const auto& button : buttons) {
            for (const BOOL on : {TRUE, FALSE}) {
                // The messages are sent directly, so the states change without moving the pointer.
                button->SendMessage(on ? WM_MOUSEMOVE : WM_MOUSELEAVE);
                button->SetState(on);
                button->EnableWindow(on);
                button->RedrawWindow();
            }
            button->SendMessage(WM_THEMECHANGED);
        }
    };
    // A first round before counting lets the buttons create what they keep, so that only growth
    // from later rounds shows.
    repaintInEveryState();
    const int objects = gdiObjectCount();
    for (int round = 0; round < 5; ++round)
        repaintInEveryState();
    EXPECT_EQ(gdiObjectCount(), objects);
}

// Both looks at both resolutions make four runs of each test.
INSTANTIATE_TEST_SUITE_P(LookAndResolution, ButtonLooks,
                         testing::Combine(testing::Bool(), testing::Values(96, 144)));

} // namespace
