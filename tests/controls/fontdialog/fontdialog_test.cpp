/*
 * Drives a modal font dialog with simulated clicks and typing, then checks its sample text and the
 * LOGFONT that it writes back. The record and the dialog belong to the fixture, so a second run in
 * one test starts from what the first left behind. Each run queues the user's actions before
 * DoModal blocks, and those actions end by pressing a button. The record holds heights in
 * twentieths of a point, so 210 is 10.5 points, while the sample's height is in pixels.
 */
#include "support/host.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/parentwindow.h"
#include "support/printer.h"
#include "support/screenshot.h"

#include <ztlib/ztfontdialog.h>
#include <ztres/fontdialog.h>

#include <afxpriv.h>
#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class HostFontDialog : public ZtFontDialog {
public:
    using ZtFontDialog::ZtFontDialog;

    int helpRequests = 0;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The incremented count is nonzero, which tells MFC that the help request was handled.
        return message == WM_COMMANDHELP ? ++helpRequests
                                         : ZtFontDialog::WindowProc(message, wParam, lParam);
    }
};

class FontDialog : public testing::Test {
protected:
    // An information context gives the printer's fonts and metrics without starting output. The
    // dialog already holds this object's address, because members are constructed before this body
    // runs.
    FontDialog() { EXPECT_TRUE(device.CreateIC(nullptr, printer.name(), nullptr, nullptr)); }

    /// Shows the dialog, acts as the user and presses `button`.
    void run(int button, const std::function<void()>& act)
    {
        // The script has to be queued first, since DoModal does not return until the dialog
        // closes.
        script.expectDialog([&](HWND) {
            act();
            click(control(button));
        });
        // Counting down to zero also resets the field, so a later run expects no boxes unless the
        // test sets it again.
        for (; expectedBoxes > 0; --expectedBoxes)
            script.expectMessageBox();
        EXPECT_EQ(dialog.DoModal(), button);
    }

    HWND control(int id) const { return GetDlgItem(dialog, id); }

    LOGFONT sampleFont() const
    {
        LOGFONT shown{};
        dialog.GetDlgItem(IDC_FONT_SAMPLE)->GetFont()->GetLogFont(&shown);
        return shown;
    }

    void typeSize(const wchar_t* text)
    {
        SetFocus(control(IDC_FONT_SIZE));
        // The range from 0 to -1 selects the whole text, so that typing replaces it.
        SendMessage(control(IDC_FONT_SIZE), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
        typeText(text);
    }

    /// Clicks on an item, after dropping the list down if there is a button for that.
    void pick(int id, const wchar_t* text)
    {
        const HWND combo = control(id);
        COMBOBOXINFO info{sizeof info};
        GetComboBoxInfo(combo, &info);
        // A simple combo box shows its list permanently and has no button to click.
        if (!IsWindowVisible(info.hwndList))
            click(combo, CRect(info.rcButton).CenterPoint());

        const LRESULT index =
            SendMessage(combo, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(text));
        // A failed assertion leaves this function only; the calling script carries on and still
        // presses its button.
        ASSERT_NE(index, CB_ERR);
        // Scrolls the item into view, because a rectangle outside the visible part of the list
        // could not be clicked.
        SendMessage(info.hwndList, LB_SETTOPINDEX, index, 0);
        CRect item;
        SendMessage(info.hwndList, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
        click(info.hwndList, item.CenterPoint());
    }

    TestHost host;
    TestPrinter printer;
    CDC device;
    // Must stay above the dialog, which takes the addresses of this record and of the device.
    LOGFONT font{.lfHeight = 210, .lfWeight = FW_BOLD, .lfFaceName = L"Liberation Sans"};
    HostFontDialog dialog{nullptr, &font, &device};
    ModalScript script;
    int expectedBoxes = 0;
};

TEST_F(FontDialog, TheSampleFollowsEveryChoice)
{
    run(IDOK, [this] {
        EXPECT_EQ(windowText(control(IDC_FONT_STYLE)), L"Bold");
        EXPECT_TRUE(windowText(control(IDC_FONT_TYPE_PROMPT)).starts_with(L"A TrueType font"));
        // 10.5 points at 96 dots per inch are 10.5 * 96 / 72 = 14 pixels; the minus sign marks a
        // character height.
        EXPECT_EQ(sampleFont().lfHeight, -14);

        pick(IDC_FONT_NAME, L"Liberation Serif");
        EXPECT_STREQ(sampleFont().lfFaceName, L"Liberation Serif");
        EXPECT_EQ(sampleFont().lfWeight, FW_BOLD);
        pick(IDC_FONT_STYLE, L"Italic");
        EXPECT_TRUE(sampleFont().lfItalic);
        pick(IDC_FONT_SIZE, L"24");
        EXPECT_EQ(sampleFont().lfHeight, -32);
        click(control(IDC_FONT_UNDERLINE));
        EXPECT_TRUE(sampleFont().lfUnderline);
        Screenshot::ofWindow(dialog).save("font-dialog");
    });
    EXPECT_STREQ(font.lfFaceName, L"Liberation Serif");
    // The high four bits hold the family; the mask drops the pitch.
    EXPECT_EQ(font.lfPitchAndFamily & 0xF0, FF_ROMAN);
    // 24 points * 20 = 480. The weight is normal because choosing Italic replaced Bold.
    EXPECT_EQ(
        std::tuple(font.lfHeight, font.lfWeight, font.lfItalic, font.lfUnderline, font.lfStrikeOut),
        std::tuple(480, FW_NORMAL, 1, 1, 0));
}

TEST_F(FontDialog, AHalfPointSurvivesUntilAnotherSizeIsEntered)
{
    run(IDOK, [this] {
        // 10.5 is shown rounded up, yet the record must keep 210 while the size is left alone.
        EXPECT_EQ(windowText(control(IDC_FONT_SIZE)), L"11");
        pick(IDC_FONT_NAME, L"Liberation Mono");
    });
    EXPECT_EQ(font.lfHeight, 210);

    // Typing the very text already shown counts as a new entry: 11 * 20 = 220.
    run(IDOK, [this] { typeSize(L"11"); });
    EXPECT_EQ(font.lfHeight, 220);
}

TEST_F(FontDialog, AFaceThatThePrinterLacksKeepsItsStyle)
{
    font = {.lfHeight = 200, .lfWeight = FW_BOLD, .lfItalic = TRUE, .lfFaceName = L"Absent"};
    run(IDOK, [this] { click(control(IDC_FONT_UNDERLINE)); });
    EXPECT_STREQ(font.lfFaceName, L"Absent");
    EXPECT_EQ(std::tuple(font.lfHeight, font.lfWeight, font.lfItalic, font.lfUnderline),
              std::tuple(200, FW_BOLD, 1, 1));
}

TEST_F(FontDialog, TheRecordFollowsTypingEvenWhenCancelled)
{
    run(IDCANCEL, [this] {
        // The three entries that are not positive numbers leave the 240 of the first one in place;
        // 9.5 * 20 then gives 190.
        for (const auto& [text, twips] :
             {std::pair{L"12", 240}, {L"0", 240}, {L"-3", 240}, {L"x", 240}, {L"9.5", 190}}) {
            typeSize(text);
            EXPECT_EQ(font.lfHeight, twips) << text;
        }
        click(control(IDC_FONT_STRIKEOUT));
        click(control(ID_HELP));
    });
    EXPECT_EQ(font.lfHeight, 190);
    EXPECT_TRUE(font.lfStrikeOut);
    EXPECT_EQ(dialog.helpRequests, 1);
}

TEST_F(FontDialog, ABadSizeIsReportedWhenTheFaceChanges)
{
    expectedBoxes = 2;
    run(IDOK, [this] {
        typeSize(L"big");
        pick(IDC_FONT_NAME, L"Liberation Mono");
        typeSize(L"1639");
        pick(IDC_FONT_NAME, L"Liberation Serif");
    });
    EXPECT_EQ(script.boxes().at(0).text, L"The size must be a number.");
    EXPECT_EQ(script.boxes().at(1).text, L"The size must be from 1 to 1638 points.");
    // Neither rejected size reached the record, which still holds the fixture's height.
    EXPECT_EQ(font.lfHeight, 210);
}

TEST_F(FontDialog, OkPassesOnAMarkerForWhatIsNoSize)
{
    // No box is expected here: without a change of face, OK closes the dialog and leaves -2 in the
    // record.
    run(IDOK, [this] { typeSize(L"big"); });
    EXPECT_EQ(font.lfHeight, -2);

    font.lfHeight = 200;
    run(IDOK, [this] {
        // Typing nothing just selects the old text, and the Delete key then empties the field.
        typeSize(L"");
        pressKey(VK_DELETE);
        EXPECT_EQ(font.lfHeight, -1);
    });
    EXPECT_EQ(font.lfHeight, -1);
}

} // namespace
