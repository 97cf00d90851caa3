/*
 * Tests a toolbar with a font name box and a font size box through a host that keeps the chosen
 * face and its size in twips, 20 to the point. Closing a list moves the focus to the document, and
 * the box that loses the focus hands its value to the host, so mouse and keyboard choices arrive
 * by the same hooks. Escape goes the other way and puts the host's values back into the boxes. The
 * remaining tests look at the boxes' placement, at what the lists contain and at how sizes are
 * converted.
 */
#include "barfixture.h"

#include "support/memory.h"
#include "support/printer.h"

#include <ztlib/ztformatbar.h>

#include <string>

using namespace ZtLib300;
using namespace zttest;

namespace {

/// A host's bar, which applies what is chosen to its `face` and `twips`.
class HostBar : public ZtFormatBar {
public:
    using ZtFormatBar::OnPrinterChanged;

    void onComboEscape(CDC* dc) override
    {
        // Called with the device context that getFontEnumDC() supplies, so the fixture passes the
        // same one.
        EXPECT_EQ(dc, device);
        m_faceCombo.MatchFont(face);
        m_sizeCombo.SetTwipSize(twips);
    }
    // This hook and the next are where a choice takes effect. Text that is only being typed does
    // not reach the host before the box loses the focus.
    void onFontSizeComboKillFocus() override { twips = m_sizeCombo.GetTwipSize(); }
    void onFaceNameComboKillFocus() override { m_faceCombo.GetTheText(face); }
    void onFontSizeComboDropDown() override
    {
        // The list is filled for the current face first, so that the size is then looked up among
        // the new entries.
        m_sizeCombo.EnumFontSizes(device, face);
        m_sizeCombo.SetTwipSize(twips);
    }
    // Giving the focus away is what applies the choice, through the hooks for the loss of focus.
    void onComboCloseUp() override { document->SetFocus(); }
    CDC* getFontEnumDC() override { return device; }
    CWnd* getFocusWindow() override { return document; }

    CString face = L"Liberation Sans";
    // 200 twips are 10 points.
    int twips = 200;
    // Both pointers are set by the fixture before the bar is created and must outlive it.
    CDC* device = nullptr;
    CWnd* document = nullptr;
};

class FormatBar : public BarTest {
protected:
    FormatBar()
    {
        // The empty rectangle does not matter: a frame gives the pane with this ID the space its
        // bars leave.
        document.Create(WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 0, 0), &frame, AFX_IDW_PANE_FIRST);
        bar.device = &screen;
        bar.document = &document;
        // The buttons are loaded before the combos, which take the place of buttons. The faces are
        // then listed before the host's choice is selected in them, and the last layout includes
        // the boxes.
        create(bar);
        EXPECT_TRUE(bar.CreateCombo());
        bar.OnPrinterChanged();
        bar.onComboEscape(&screen);
        frame.RecalcLayout();
    }

    // Gives null for a face that is not listed, which the tests use to check for absence.
    const ZtFontDesc* descriptionOf(const wchar_t* face)
    {
        const int index = faces.FindStringExact(-1, face);
        return index == CB_ERR ? nullptr : static_cast<ZtFontDesc*>(faces.GetItemDataPtr(index));
    }

    std::wstring listedSizes()
    {
        std::wstring all;
        for (int index = 0; index < sizes.GetCount(); ++index) {
            CString text;
            sizes.GetLBText(index, text);
            all += (index ? L" " : L"") + std::wstring(text);
        }
        return all;
    }

    // A null window gives a context for the whole screen. The bar points to this and to the
    // document, so both are declared before it and destroyed after it.
    CClientDC screen{nullptr};
    CEdit document;
    HostBar bar;
    // Bound before the constructor's body runs, to combo objects whose windows CreateCombo makes
    // only later.
    ZtFaceNameToolbarCombo& faces = *bar.getFaceNameCombo();
    ZtFontSizeToolbarCombo& sizes = *bar.getFontSizeCombo();
};

TEST_F(FormatBar, ChoicesByMouseReachTheHost)
{
    pick(faces, L"Liberation Serif");
    EXPECT_STREQ(bar.face, L"Liberation Serif");
    pick(sizes, L"24");
    EXPECT_EQ(bar.twips, 480);
    EXPECT_EQ(GetFocus(), document.m_hWnd);
}

TEST_F(FormatBar, ChoicesByKeyboardReachTheHost)
{
    typeInto(faces, L"Liberation Mono");
    pressKey(VK_TAB);
    EXPECT_STREQ(bar.face, L"Liberation Mono");
    ASSERT_TRUE(sizes.HasFocus());

    typeText(L"13.5");
    pressKey(VK_HOME);
    pressKey(VK_DELETE);
    pressKey(VK_RETURN);
    // 13.5 points are 270 twips.
    EXPECT_EQ(bar.twips, 270);
    EXPECT_EQ(GetFocus(), document.m_hWnd);

    bar.twips = 240;
    sizes.SetFocus();
    // The first Down only opens the list, with 12 points selected for the 240 twips. The second
    // moves on to 14, which is 280.
    pressKey(VK_DOWN);
    EXPECT_TRUE(sizes.GetDroppedState());
    pressKey(VK_DOWN);
    pressKey(VK_RETURN);
    EXPECT_EQ(bar.twips, 280);
}

// The boxes must be restored before they lose the focus. Otherwise the loss would hand Nonsense
// and 99 to the host as if they had been chosen.
TEST_F(FormatBar, EscapeRestoresBothBoxes)
{
    typeInto(faces, L"Nonsense");
    pressKey(VK_ESCAPE);
    typeInto(sizes, L"99");
    pressKey(VK_ESCAPE);
    EXPECT_EQ(windowText(faces), L"Liberation Sans");
    EXPECT_EQ(windowText(sizes), L"10");
    EXPECT_STREQ(bar.face, L"Liberation Sans");
    EXPECT_EQ(bar.twips, 200);
    EXPECT_EQ(GetFocus(), document.m_hWnd);
}

TEST_F(FormatBar, TheBoxesFollowLargeButtonsAndWrapping)
{
    Screenshot::ofWindow(frame).save("formatbar-small");
    expectInPlace(bar, faces);
    expectInPlace(bar, sizes);

    bar.setLargeButtons(TRUE);
    frame.RecalcLayout();
    Screenshot::ofWindow(frame).save("formatbar-large");
    expectInPlace(bar, faces);
    expectInPlace(bar, sizes);

    // The width ends at the right edge of item 2, and the layout is expected to break the row so
    // that this item starts the next one. The call only arranges the buttons; the window is
    // resized separately below.
    const CSize wrapped = bar.CalcDynamicLayout(itemRect(bar, 2).right, LM_HORZ | LM_COMMIT);
    bar.SetWindowPos(&CWnd::wndTop, 0, 0, wrapped.cx, wrapped.cy, SWP_NOMOVE);
    Screenshot::ofWindow(bar).save("formatbar-wrapped");
    EXPECT_EQ(itemRect(bar, 2).left, 0);
    expectInPlace(bar, faces);
    expectInPlace(bar, sizes);
}

TEST_F(FormatBar, ListsEachFaceOnceAsItsBestType)
{
    // Each face is added twice with different character sets and must be listed once. TrueType
    // wins over the others, and a device font over a raster one, whichever comes first.
    const struct {
        const wchar_t* face;
        DWORD first, second, kept;
    } cases[] = {
        {L"Z1", RASTER_FONTTYPE, TRUETYPE_FONTTYPE, TRUETYPE_FONTTYPE},
        {L"Z2", TRUETYPE_FONTTYPE, DEVICE_FONTTYPE, TRUETYPE_FONTTYPE},
        {L"Z3", RASTER_FONTTYPE, DEVICE_FONTTYPE, DEVICE_FONTTYPE},
        {L"Z4", DEVICE_FONTTYPE, RASTER_FONTTYPE, DEVICE_FONTTYPE},
    };
    const int installed = faces.GetCount();
    for (const auto& each : cases) {
        faces.AddFont(each.face, 0, ANSI_CHARSET, each.first);
        faces.AddFont(each.face, 0, GREEK_CHARSET, each.second);
    }
    faces.AddFont(L"Z5", 0, MAC_CHARSET, TRUETYPE_FONTTYPE);
    bar.OnPrinterChanged();

    // Z1 to Z4 add one entry each. Z5, which has only MAC_CHARSET, is not listed.
    EXPECT_EQ(faces.GetCount(), installed + 4);
    for (const auto& each : cases)
        EXPECT_EQ(descriptionOf(each.face)->fontType, each.kept) << each.face;
    EXPECT_EQ(windowText(faces), L"Liberation Sans");

    faces.allowFixedPitchOnly(TRUE);
    // The restriction takes effect when the faces are listed again, which leaves the fixed-pitch
    // Mono and drops Serif.
    bar.OnPrinterChanged();
    EXPECT_NE(descriptionOf(L"Liberation Mono"), nullptr);
    EXPECT_EQ(descriptionOf(L"Liberation Serif"), nullptr);
}

TEST_F(FormatBar, DrawsThePrintersFacesWithoutLeaking)
{
    // Declared before the device context, so the printer is still there when the context is
    // deleted.
    const TestPrinter printer;
    CDC device;
    ASSERT_TRUE(device.CreateIC(nullptr, printer.name(), nullptr, nullptr));
    faces.AddFont(L"A printer's own face", 0, ANSI_CHARSET, DEVICE_FONTTYPE);
    faces.EnumFontFamiliesExW(&device);
    ASSERT_NE(descriptionOf(L"Liberation Serif"), nullptr);

    faces.SetFocus();
    faces.ShowDropDown();
    COMBOBOXINFO info{sizeof info};
    GetComboBoxInfo(faces, &info);
    SendMessage(info.hwndList, LB_SETTOPINDEX, 0, 0);
    const Screenshot list = Screenshot::ofWindow(info.hwndList);
    list.save("formatbar-faces");
    EXPECT_GE(list.width(), 250);
    // Looks for dark blue pixels in the leftmost 18 columns, beside the names.
    EXPECT_GT(list.count(RGB(0, 0, 128), CRect(0, 0, 18, list.height())), 0);

    // Counted after the list has been painted once, so objects created on first use are not taken
    // for leaks. RDW_UPDATENOW makes each repaint happen before the call returns.
    const int handles = gdiObjectCount();
    for (int repaint = 0; repaint < 5; ++repaint)
        RedrawWindow(info.hwndList, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(gdiObjectCount(), handles);
}

TEST_F(FormatBar, ListsStandardOrRasterSizes)
{
    // An empty face name is expected to give the same standard sizes as a TrueType face.
    for (const wchar_t* face : {L"", L"Liberation Sans"}) {
        sizes.EnumFontSizes(&screen, face);
        EXPECT_EQ(listedSizes(), L"8 9 10 11 12 14 16 18 20 22 24 26 28 36 48 72");
        EXPECT_TRUE(sizes.getFontType() & TRUETYPE_FONTTYPE);
    }

    sizes.ResetContent();
    // Sizes go in as device units: at 96 dots per inch, 12 points become 16. They come out in
    // points, in ascending order, with the second 12 dropped.
    for (const int points : {12, 6, 24, 12, 9})
        sizes.InsertSize(MulDiv(points, screen.GetDeviceCaps(LOGPIXELSY), 72));
    EXPECT_EQ(listedSizes(), L"6 9 12 24");
}

TEST_F(FormatBar, SizesAreShownInPointsAndReadInTwips)
{
    // Negative sizes are read as 0, text that is no number as -2 and a blank field as -1. A number
    // too large stops at the greatest 32-bit value instead of wrapping round.
    for (const auto& [text, twips] : {std::pair{L" 10.5 ", 210},
                                      {L"-3", 0},
                                      {L"abc", -2},
                                      {L"  ", -1},
                                      {L"99999999999", int{MaxInt32s}}}) {
        sizes.SetTheText(text, TRUE);
        EXPECT_EQ(sizes.GetTwipSize(), twips) << text;
    }
    // The field shows whole points: 210 twips are 10.5 and round up to 11, 209 are 10.45 and round
    // down to 10. The exact twips are kept beside the text, so showing 11 does not turn 210 into
    // 220.
    for (const auto& [twips, text] : {std::pair{210, L"11"}, {209, L"10"}, {-1, L""}}) {
        sizes.SetTwipSize(twips);
        EXPECT_EQ(windowText(sizes), text);
        EXPECT_EQ(sizes.getTwipsLast(), twips);
    }
}

} // namespace
