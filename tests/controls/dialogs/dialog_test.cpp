/*
 * Opens real dialogs and compares the places of their controls with what the substitute font in
 * SingletonDialogFont predicts. That font is one setting for the whole process, so a test calls
 * useFont right before the step that should see it and reads the ratios afterwards. Further tests
 * cover the help button, centring over an owner and the background brushes of controls on a tab.
 */
#include "fixtures/dialogs/counting.h"
#include "support/host.h"
#include "support/layout.h"
#include "support/screenshot.h"

#include <ztlib/ztdialog.h>
#include <ztlib/ztuxtheme.h>

#include <cmath>

using namespace ZtLib300;
using namespace zttest;

namespace {

class Form : public Counting<ZtDialog> {
public:
    explicit Form(UINT id = IDD_FORM, CWnd* parent = nullptr) : Counting(id, parent) {}

    using ZtDialog::centerWindow;
    using ZtDialog::hideHelpBotton;
};

class Dialog : public testing::Test {
protected:
    static void useFont(int points)
    {
        SingletonDialogFont::Instance()->setDialogFont(L"Liberation Sans", points);
    }

    TestHost host;
};

TEST_F(Dialog, ShowsInItsOwnFontUntilASubstituteIsSet)
{
    Form form;
    std::vector<CSize> sizes;
    for (const int points : {8, 12}) {
        // The first round runs without a substitute and shows the template's own 8 points; only
        // the second sets one.
        if (points != 8)
            useFont(points);
        ModalScript script;
        // Must be in place before DoModal, which returns only once this callback has closed the
        // dialog with Enter.
        script.expectDialog([&](HWND dialog) {
            EXPECT_EQ(fontOf(GetDlgItem(dialog, IDC_LABEL)).lfHeight,
                      SingletonDialogFont::GetFontHeight(points));
            EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_COLOUR, CB_GETCOUNT, 0, 0), 2);
            expectCleanLayout(dialog);
            Screenshot::ofWindow(dialog).save("dialog-" + std::to_string(points));
            // The help button's lower right corner stands for the extent of the layout and is
            // compared between the two rounds.
            sizes.push_back(placeOf(dialog, ID_HELP).BottomRight());
            // Types 4 for 8 points and 6 for 12, which is the points / 2 expected in `count` after
            // the dialog closes.
            retype(GetDlgItem(dialog, IDC_COUNT), points == 8 ? L"4" : L"6");
            pressKey(VK_RETURN);
        });
        EXPECT_EQ(form.DoModal(), IDOK);
        EXPECT_EQ(form.count, points / 2);
    }
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_GT(SingletonDialogFont::geXRatio(), 1.2);
    // The tolerance of two pixels leaves room for rounding.
    EXPECT_NEAR(sizes[1].cx, sizes[0].cx * SingletonDialogFont::geXRatio(), 2);
    EXPECT_NEAR(sizes[1].cy, sizes[0].cy * SingletonDialogFont::geYRatio(), 2);

    ASSERT_TRUE(form.Create(IDD_FORM));
    EXPECT_STREQ(fontOf(form).lfFaceName, L"Liberation Sans");
    EXPECT_EQ(form.SendDlgItemMessage(IDC_COLOUR, CB_GETCOUNT), 2);

    Form absent(IDD_ABSENT);
    // A missing template makes DoModal return -1 and Create return FALSE.
    EXPECT_EQ(absent.DoModal(), -1);
    EXPECT_FALSE(absent.Create(IDD_ABSENT));
}

TEST_F(Dialog, ALiveWindowGrowsWithALargerFontButNeverShrinks)
{
    CFont font;
    font.CreatePointFont(120, L"Liberation Sans");
    Form smaller, spared, resized;
    // All three are created before useFont, so they start at the template's size.
    for (Form* form : {&smaller, &spared, &resized})
        ASSERT_TRUE(form->Create(IDD_FORM));
    const CRect window = rectOf(resized);
    const CRect label = placeOf(resized, IDC_LABEL);
    CRect client;
    resized.GetClientRect(&client);

    useFont(6);
    // The font handed over has 12 points in each call, yet the scale comes from the setting in
    // SingletonDialogFont. With 6 points set there, the label gets the font but nothing moves.
    SingletonDialogFont::ChangeDialogFont(&smaller, &font, TRUE);
    EXPECT_EQ(rectOf(smaller), window);
    EXPECT_EQ(placeOf(smaller, IDC_LABEL), label);
    EXPECT_EQ(smaller.GetDlgItem(IDC_LABEL)->GetFont(), &font);

    useFont(12);
    // FALSE scales the controls and leaves the window at its size; TRUE resizes the window too.
    SingletonDialogFont::ChangeDialogFont(&spared, &font, FALSE);
    SingletonDialogFont::ChangeDialogFont(&resized, &font, TRUE);
    const double x = SingletonDialogFont::geXRatio();
    const double y = SingletonDialogFont::geYRatio();
    // Left and top are cut to whole pixels, right and bottom rounded up: at a ratio of 1.5, edges
    // at 7 and 21 become 10 and 32.
    const CRect scaled(label.left * x, label.top * y, std::ceil(label.right * x),
                       std::ceil(label.bottom * y));
    EXPECT_EQ(rectOf(spared), window);
    EXPECT_EQ(placeOf(spared, IDC_LABEL), scaled);
    EXPECT_EQ(placeOf(resized, IDC_LABEL), scaled);
    EXPECT_EQ(rectOf(resized).TopLeft(), window.TopLeft());
    const CSize grown(std::ceil(client.right * x), std::ceil(client.bottom * y));
    // Only the client area scales, while borders and caption keep their size. A window of 300 with
    // a client width of 284 grows at 1.5 to 16 + 426 = 442.
    EXPECT_EQ(rectOf(resized).Size(), window.Size() - client.Size() + grown);
    EXPECT_GE(resized.SendDlgItemMessage(IDC_COLOUR, CB_GETDROPPEDWIDTH),
              rectOf(resized, IDC_COLOUR).Width());
}

TEST_F(Dialog, ATemplateForOthersChangesOnlyItsSize)
{
    CDialogTemplate source;
    ASSERT_TRUE(source.Load(MAKEINTRESOURCE(IDD_FORM)));
    const win::LockedGlobal<DLGTEMPLATE> locked(source.m_hTemplate);
    const auto change = [&] {
        return SingletonDialogFont::Instance()->changeTemplateFont(locked.get());
    };
    // No new template is made while no substitute is set, nor below when its size equals the
    // template's 8 points.
    EXPECT_EQ(change(), nullptr);
    useFont(8);
    EXPECT_EQ(change(), nullptr);

    useFont(12);
    // The changed template is a separate memory block that belongs to the caller, and this wrapper
    // frees it.
    const win::UniqueGlobal changed(change());
    CString face;
    WORD points = 0;
    ASSERT_TRUE(CDialogTemplate::GetFont(static_cast<DLGTEMPLATE*>(changed.get()), face, points));
    // The typeface stays as it was, although the substitute names another; only the size follows.
    EXPECT_STREQ(face, L"MS Shell Dlg");
    EXPECT_EQ(points, 12);
}

TEST_F(Dialog, HelpMovesToTheCaption)
{
    Form form;
    ASSERT_TRUE(form.Create(IDD_FORM));
    form.ShowWindow(SW_SHOW);
    // Measured before the buttons move: Cancel then takes the help button's right edge, and OK
    // follows at the same distance.
    const int gap = rectOf(form, IDCANCEL).left - rectOf(form, IDOK).right;
    form.hideHelpBotton();
    EXPECT_FALSE(form.GetDlgItem(ID_HELP)->IsWindowVisible());
    EXPECT_TRUE(form.GetExStyle() & WS_EX_CONTEXTHELP);
    EXPECT_EQ(rectOf(form, IDCANCEL).right, rectOf(form, ID_HELP).right);
    EXPECT_EQ(rectOf(form, IDCANCEL).left - rectOf(form, IDOK).right, gap);
    // Windows uses the four low bits of this value itself, so the dialog must recognise the
    // command with some of them set.
    form.SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP | 2);
    EXPECT_EQ(form.helpRequests, 1);

    Form without;
    ASSERT_TRUE(without.Create(IDD_SIZABLE));
    without.hideHelpBotton();
    // A dialog that has no help button gets none in its caption either.
    EXPECT_FALSE(without.GetExStyle() & WS_EX_CONTEXTHELP);
}

TEST_F(Dialog, CentresOverItsOwnerButStaysOnTheScreen)
{
    Form owner, form;
    ASSERT_TRUE(owner.Create(IDD_SIZABLE));
    ASSERT_TRUE(form.Create(IDD_FORM, &owner));
    const CSize size = rectOf(form).Size();

    owner.MoveWindow(200, 200, 400, 200);
    form.centerWindow();
    // The owner spans 200 to 600 and 200 to 400, so its centre is (400, 300).
    EXPECT_EQ(rectOf(form).TopLeft(), CPoint(400 - size.cx / 2, 300 - size.cy / 2));

    owner.MoveWindow(-300, GetSystemMetrics(SM_CYSCREEN) - 50, 400, 200);
    form.centerWindow();
    // The owner's centre is now at x = -100 and 50 pixels below the screen, so the dialog stops at
    // the left and bottom edges.
    EXPECT_EQ(rectOf(form).TopLeft(), CPoint(0, GetSystemMetrics(SM_CYSCREEN) - size.cy));
}

TEST_F(Dialog, ControlsOnATabGetThePaneAsBackground)
{
    struct Tabbed : ZtDialog {
        using ZtDialog::ZtDialog;
        int getTabControlID() override { return IDC_TABS; }
        const int* getTabBackgroundStaticTextIDs() override { return texts; }
        const int* getTabBackgroundControlIDs() override { return controls; }

        // A zero ends each list, and the ids before it are the controls treated as lying on the
        // pane.
        const int texts[2] = {IDC_LABEL, 0};
        const int controls[3] = {IDC_NOTES, IDC_URGENT, 0};
    } dialog(IDD_TABBED);
    InitCommonControls();
    ASSERT_TRUE(ZtUxTheme::Instance()->isAppThemed());
    ASSERT_TRUE(dialog.Create(IDD_TABBED));

    const auto brushStyleOf = [&](int id) {
        const win::WindowDC dc(dialog);
        // Sends what a static control sends its parent before painting. The reply is a brush,
        // whose style tells the cases apart: none for listed texts, a pattern for listed controls,
        // a solid colour for the rest.
        const LRESULT brush =
            dialog.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.get()),
                               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
        LOGBRUSH description{};
        GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof description, &description);
        return static_cast<int>(description.lbStyle);
    };
    EXPECT_EQ(brushStyleOf(IDC_LABEL), BS_NULL);
    EXPECT_EQ(brushStyleOf(IDC_URGENT), BS_PATTERN);
    EXPECT_EQ(brushStyleOf(IDC_TABS), BS_SOLID);

    const auto shot = Screenshot::ofClient(dialog);
    shot.save("dialog-tabbed");
    const CRect box = placeOf(dialog, IDC_URGENT);
    // One pixel inside and one outside the box's right edge match, so the pattern lines up with
    // the pane around it.
    EXPECT_EQ(shot.pixel(box.right - 1, box.top), shot.pixel(box.right + 1, box.top));
}

} // namespace
