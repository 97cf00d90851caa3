/*
 * Opens property sheets, wizards and resizable sheets, each with a large and a small page, and
 * inspects their layout, fonts, buttons and help while they are modal. TwoPages owns the pages and
 * its show() runs a check inside the modal loop, then cancels. Flags, fonts and alignment are
 * therefore set before show(), and only the live windows are examined within it. Tests based on
 * SheetsInFont run once with the templates' font and once with a larger substitute.
 */
#include "fixtures/dialogs/counting.h"
#include "fixtures/dialogs/profilehost.h"
#include "support/layout.h"
#include "support/pump.h"
#include "support/screenshot.h"

#include <ztlib/ztdialogfont.h>
#include <ztlib/ztpropertysheet.h>
#include <ztlib/ztresizesheet.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

/// Handling ID_HELP is what gives sheets their Help button.
class HelpfulHost : public HostWithProfile {
    // The active page is meant to handle ID_HELP, so a command that travels on as far as the host
    // is a failure.
    void onHelp() { ADD_FAILURE() << "The request for help did not reach the page."; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpfulHost, HostWithProfile)
    ON_COMMAND(ID_HELP, &HelpfulHost::onHelp)
END_MESSAGE_MAP()

template <class Sheet, class Page>
struct TwoPages : Sheet {
    // The pages are members of this class and already constructed when the body runs. Their order
    // fixes the indexes: large is 0 and little is 1.
    TwoPages() : Sheet(L"Options")
    {
        this->AddPage(&large);
        this->AddPage(&little);
    }

    using Sheet::hideHelpBotton;

    /// Runs `inspect` on the modal sheet and cancels it.
    void show(const std::function<void()>& inspect)
    {
        // The script must be registered before DoModal blocks. A fatal assertion leaves only the
        // function or lambda it stands in, so Cancel is still pressed and the loop ends.
        ModalScript script;
        script.expectDialog([&](HWND) {
            inspect();
            this->PressButton(PSBTN_CANCEL);
        });
        EXPECT_EQ(this->DoModal(), IDCANCEL);
    }

    /// Expects both pages to fit, in the font of that size.
    void expectCleanPages(int points, const std::string& name)
    {
        for (Page* page : {&large, &little}) {
            // Without the right page in front, the checks below would measure the other one, so a
            // failure ends the function.
            ASSERT_TRUE(this->SetActivePage(page));
            expectCleanLayout(*this);
            EXPECT_EQ(fontOf(GetDlgItem(*page, IDC_LABEL)).lfHeight,
                      SingletonDialogFont::GetFontHeight(points));
            // Names look like sheet-12-large. A second run with the same name and size saves under
            // the same name.
            Screenshot::ofWindow(*this).save(name + "-" + std::to_string(points) +
                                             (page == &large ? "-large" : "-small"));
        }
    }

    Page large{IDD_LARGE_PAGE};
    Page little{IDD_SMALL_PAGE};
};

struct HeadedPage : Counting<ZtPropertyPageEx> {
    // The 0 leaves the tab's caption to the dialog template.
    explicit HeadedPage(UINT id) : Counting(id, 0, IDS_TITLE, IDS_SUBTITLE) {}
};

struct StretchingPage : ZtResizePropPage {
    explicit StretchingPage(UINT id) : ZtResizePropPage(id, 0, IDS_TITLE, IDS_SUBTITLE) {}

    BOOL OnInitDialog() override
    {
        ZtResizePropPage::OnInitDialog();
        // IDC_NOTES is the control that stretches: the tests expect its top left corner to stay
        // and its right and bottom edges to move with the sheet.
        AddControl(IDC_NOTES, 1, 1, 0, 0, TRUE);
        return TRUE;
    }
};

using Tabbed = TwoPages<ZtPropertySheet, Counting<ZtPropertyPage>>;
using Headed = TwoPages<ZtPropertySheetEx, HeadedPage>;
using Resizable = TwoPages<ZtResizePropSheet, StretchingPage>;

class Sheets : public testing::Test {
protected:
    HelpfulHost host;
};

/// Runs with the templates' own 8 points and with a substitute font.
class SheetsInFont : public Sheets, public testing::WithParamInterface<int> {
protected:
    SheetsInFont()
    {
        // At 8 points no substitute is set. Otherwise the font is set here, before the test body
        // creates any sheet.
        if (GetParam() != 8)
            SingletonDialogFont::Instance()->setDialogFont(L"Liberation Sans", GetParam());
    }
};
INSTANTIATE_TEST_SUITE_P(Points, SheetsInFont, testing::Values(8, 12));

TEST_P(SheetsInFont, NothingOverlapsOrIsClippedInASheetRunTwice)
{
    Tabbed sheet;
    // Running one object twice shows whether its first run left something behind that spoils the
    // layout of the second.
    for (int run = 0; run < 2; ++run)
        sheet.show([&] { sheet.expectCleanPages(GetParam(), "sheet"); });
    Headed headed;
    for (int run = 0; run < 2; ++run)
        headed.show([&] { headed.expectCleanPages(GetParam(), "sheet-ex"); });
}

TEST_P(SheetsInFont, NothingOverlapsOrIsClippedInAWizard)
{
    for (const DWORD style : {PSH_WIZARD97, PSH_WIZARD}) {
        Headed wizard;
        // The flags are read when the sheet is created, so they have to be set before show().
        wizard.m_psh.dwFlags |= style;
        wizard.large.count = 77; // Not valid, which is no concern until the user goes on.
        wizard.show([&] {
            // Leaving the large page validates its count, so 77 is replaced before
            // expectCleanPages goes on to the small page.
            wizard.large.SetDlgItemInt(IDC_COUNT, 7);
            wizard.expectCleanPages(GetParam(), style == PSH_WIZARD ? "wizard" : "wizard97");
            EXPECT_EQ(windowText(GetDlgItem(wizard, ID_WIZBACK)), L"< &Back");

            // With no child at that point the function returns the wizard itself, which is not a
            // CDialogHeader, so the cast gives null.
            const HWND atTop = ChildWindowFromPointEx(wizard, {2, 2}, CWP_SKIPINVISIBLE);
            const bool hasBand = dynamic_cast<CDialogHeader*>(CWnd::FromHandle(atTop));
            // The header window is expected only in a PSH_WIZARD97 wizard with the substitute
            // font, not at the templates' own 8 points.
            EXPECT_EQ(hasBand, style == PSH_WIZARD97 && GetParam() != 8);
            if (hasBand) {
                EXPECT_GT(Screenshot::ofClient(atTop).count(GetSysColor(COLOR_WINDOWTEXT)), 100);
            }
        });
    }
}

TEST_P(SheetsInFont, AResizedSheetFillsItsFrameAndComesBackThere)
{
    for (const DWORD style : {PSH_DEFAULT, PSH_WIZARD97}) {
        const std::string name = style ? "resized-wizard" : "resized-sheet";
        SCOPED_TRACE(name);
        CRect dragged;
        CRect notes;
        {
            Resizable sheet;
            sheet.m_psh.dwFlags |= style;
            sheet.show([&] {
                expectCleanLayout(sheet);
                const CRect window = rectOf(sheet);
                const CRect cancel = placeOf(sheet, IDCANCEL);
                notes = placeOf(sheet.large, IDC_NOTES);
                // The opening size is also the smallest, so dragging the corner inwards changes
                // nothing.
                dragCorner(sheet, {-30, -30});
                EXPECT_EQ(rectOf(sheet), window);
                // Tries 100 sizes up to 50 by 36 pixels larger, the first by 7 and 3. Back at the
                // opening size the control must be exactly where it was, so rounding must not add
                // up over the steps.
                for (int step = 1; step <= 100; ++step)
                    sheet.MoveWindow(CRect(window.TopLeft(),
                                           window.Size() + CSize(step * 7 % 51, step * 3 % 37)),
                                     FALSE);
                sheet.MoveWindow(window);
                sheet.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
                EXPECT_EQ(placeOf(sheet.large, IDC_NOTES), notes);

                dragCorner(sheet, {70, 50});
                const auto asIs = Screenshot::ofClientAsIs(sheet);
                asIs.save(name + "-as-is-" + std::to_string(GetParam()));
                dragged = rectOf(sheet);
                // What follows is measured against the growth that really took place, not against
                // the 70 by 50 asked for.
                const CSize delta = dragged.Size() - window.Size();
                EXPECT_GT(delta.cy, 40);
                notes.InflateRect(0, 0, delta.cx, delta.cy);
                EXPECT_EQ(placeOf(sheet, IDCANCEL), cancel + delta);
                EXPECT_EQ(placeOf(sheet.large, IDC_NOTES), notes);

                sheet.expectCleanPages(GetParam(), name);
                // expectCleanPages leaves the small page active. It was first shown after the
                // sheet had grown, so its control had to catch up with the size.
                const CPoint corner = placeOf(sheet.little, IDC_NOTES).BottomRight();
                EXPECT_NEAR(corner.x, notes.right, 2);
                EXPECT_NEAR(corner.y, notes.bottom, 2);
            });
        }
        // A new object with the same caption must open at the place and size the first one was
        // left with.
        Resizable again;
        again.m_psh.dwFlags |= style;
        again.show([&] {
            EXPECT_EQ(rectOf(again), dragged);
            EXPECT_EQ(placeOf(again.large, IDC_NOTES), notes);
            expectCleanLayout(again);
        });
        // Spoils the stored placement under the sheet's caption, so the next style starts from an
        // entry that cannot be read and must open at its normal size.
        host.WriteProfileString(L"ResizableDialogs", L"Options", L"garbage");
    }
}

TEST_P(SheetsInFont, TheFirstPageKeepsWhatItsInitialisationPutIntoItsControls)
{
    struct Prefilled : HeadedPage {
        using HeadedPage::HeadedPage;

        BOOL OnInitDialog() override
        {
            HeadedPage::OnInitDialog();
            // Set after the base class has filled the controls. If they were filled again when the
            // sheet opens, the 8 would be lost.
            SetDlgItemInt(IDC_COUNT, 8);
            return TRUE;
        }
    };
    TwoPages<ZtPropertySheetEx, Prefilled> sheet;
    sheet.show([&] { EXPECT_EQ(sheet.large.GetDlgItemInt(IDC_COUNT), 8u); });
}

TEST_P(SheetsInFont, APageAddedToAResizedSheetCatchesUp)
{
    // Declared before the sheet, so that the page outlives the sheet it is added to.
    StretchingPage late(IDD_SMALL_PAGE);
    Resizable sheet;
    ModalScript script;
    script.expectDialog([&](HWND) {
        sheet.MoveWindow(CRect(rectOf(sheet).TopLeft(), rectOf(sheet).Size() + CSize(60, 40)));
        sheet.AddPage(late);
        EXPECT_TRUE(sheet.SetActivePage(&late));
        // The large page was there when the sheet grew by 60 by 40, so its control shows where the
        // late page's should end.
        const CPoint corner = placeOf(sheet.large, IDC_NOTES).BottomRight();
        EXPECT_NEAR(placeOf(late, IDC_NOTES).right, corner.x, 2);
        EXPECT_NEAR(placeOf(late, IDC_NOTES).bottom, corner.y, 2);
        sheet.OnOK();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
}

TEST_F(Sheets, OpensOnThePageWithTheInitialId)
{
    Tabbed sheet;
    sheet.setInitialPageID(IDD_SMALL_PAGE);
    sheet.show([&] { EXPECT_EQ(sheet.GetActivePage(), &sheet.little); });

    Tabbed unknown;
    // Page 1 is the fallback: an ID that no page has must leave this choice in force.
    unknown.setActivePage(1);
    unknown.setInitialPageID(IDD_ABSENT);
    unknown.show([&] { EXPECT_EQ(unknown.GetActivePage(), &unknown.little); });
}

TEST_F(Sheets, APageCanHaveATemplateInMemoryOrStandAlone)
{
    // Declared before the sheet, so the template in memory outlives the page that uses it.
    CDialogTemplate other;
    ASSERT_TRUE(other.Load(MAKEINTRESOURCE(IDD_SMALL_PAGE)));
    Tabbed sheet;
    sheet.large.setTemplate(other.m_hTemplate);
    sheet.show([&] {
        // The page was constructed with IDD_LARGE_PAGE; the small template's caption shows that
        // the one in memory took its place.
        EXPECT_EQ(windowText(sheet.large), L"Small");

        SingletonDialogFont::Instance()->setDialogFont(L"Liberation Sans", 12);
        ZtPropertyPageEx alone;
        ASSERT_TRUE(alone.Create(IDD_SMALL_PAGE, &sheet));
        EXPECT_EQ(fontOf(alone).lfHeight, SingletonDialogFont::GetFontHeight(12));
    });
}

TEST_F(Sheets, ButtonsAlignLeftOrCentreUnderThePage)
{
    Tabbed left;
    left.SetButtonAlignStatus(ZtPropertySheet::AlignLeft);
    left.show([&] {
        EXPECT_FALSE(left.GetDlgItem(ID_APPLY_NOW)->IsWindowVisible());
        EXPECT_EQ(rectOf(left, IDOK).left,
                  rectOf(left.large).left - GetSystemMetrics(SM_CYDLGFRAME));
        expectCleanLayout(left);
    });

    // `last` is the rightmost visible button. The row from OK to that button must be centred under
    // the page, within a pixel.
    for (const int last : {IDHELP, IDCANCEL}) {
        Tabbed centred;
        if (last != IDHELP) {
            // Help is asked for by the sheet's flag and by the pages' own, so both are cleared to
            // make Cancel the last button.
            centred.m_psh.dwFlags &= ~PSH_HASHELP;
            centred.large.m_psp.dwFlags = centred.little.m_psp.dwFlags = PSP_DEFAULT;
        }
        centred.SetButtonAlignStatus(ZtPropertySheet::AlignCenter);
        centred.show([&] {
            EXPECT_NEAR((rectOf(centred, IDOK) | rectOf(centred, last)).CenterPoint().x,
                        rectOf(centred.large).CenterPoint().x, 1);
        });
    }
}

TEST_F(Sheets, HelpGoesToTheActivePageFromTheButtonAndTheCaption)
{
    Tabbed sheet;
    sheet.EnableApplyNow(TRUE);
    sheet.show([&] {
        sheet.setActivePage(1);
        click(GetDlgItem(sheet, IDHELP));
        // The first request comes from the button, the second from the caption after the button is
        // hidden. Both must reach the small page, which is active, and so make two.
        sheet.hideHelpBotton();
        sheet.SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP);
        EXPECT_EQ(sheet.little.helpRequests, 2);
        EXPECT_EQ(sheet.large.helpRequests, 0);

        EXPECT_TRUE(sheet.GetExStyle() & WS_EX_CONTEXTHELP);
        // The hidden Help button keeps its rectangle, which still marks the place Apply has to
        // move into.
        EXPECT_EQ(rectOf(sheet, ID_APPLY_NOW).right, rectOf(sheet, IDHELP).right);
        expectCleanLayout(sheet);
    });
}

TEST_F(Sheets, AWizardsButtonsGrowIntoThePlaceOfHelp)
{
    Headed wizard;
    wizard.m_psh.dwFlags |= PSH_WIZARD97;
    wizard.show([&] {
        // Taken before Help is hidden, as hiding it lays out the buttons anew.
        const int width = rectOf(wizard, ID_WIZBACK).Width();
        wizard.hideHelpBotton();
        // Cancel must end where Help ended, and Back is expected to gain 8 pixels from the space
        // set free.
        EXPECT_EQ(rectOf(wizard, IDCANCEL).right, rectOf(wizard, IDHELP).right);
        EXPECT_EQ(rectOf(wizard, ID_WIZBACK).Width(), width + 8);
        expectCleanLayout(wizard);
        wizard.SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP);
        EXPECT_EQ(wizard.large.helpRequests, 1);
    });
}

} // namespace
