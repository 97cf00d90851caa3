/*
 * Drives a CPropertySheet as a modal dialog, a wizard and a modeless window, checking how it
 * creates, validates and drops its pages. For the modal runs a script is set up before DoModal,
 * because that call blocks until the sheet ends; the script acts on the open sheet and the results
 * are read afterwards. The pages log their OnOK and OnCancel calls, which shows what the sheet
 * asked of them.
 */
#include "fixtures/dialogs/counting.h"
#include "support/layout.h"
#include "support/pump.h"

#include <afxdlgs.h>

using namespace zttest;

namespace {

class Page : public Counting<CPropertyPage> {
public:
    using Counting::Counting;

    void OnOK() override { events += "ok "; }
    void OnCancel() override { events += "cancel "; }

    std::string events;
};

class PropertySheetTest : public testing::Test {
protected:
    PropertySheetTest()
    {
        owner.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, 0, 0, 600, 500, nullptr, nullptr);
        sheet.AddPage(&first);
        sheet.AddPage(&second);
    }

    // The sheet keeps pointers to the owner and the pages, so it is declared last and destroyed
    // first.
    CWinApp app;
    CWnd owner;
    Page first{IDD_LARGE_PAGE};
    Page second{IDD_SMALL_PAGE};
    CPropertySheet sheet{L"Options", &owner};
};

TEST_F(PropertySheetTest, ValidatesEachPageAndEndsAsTheUserChose)
{
    ModalScript script;
    script.expectDialog([&](HWND dialog) {
        EXPECT_FALSE(owner.IsWindowEnabled());
        // A page gets its window when it is first activated, so second has none yet.
        EXPECT_EQ(second.m_hWnd, nullptr);
        // 77 is refused and keeps first active, with the message box expected below; 7 lets the
        // switch go through.
        retype(GetDlgItem(first, IDC_COUNT), L"77");
        pressKey(VK_TAB, {VK_CONTROL});
        EXPECT_EQ(sheet.GetActivePage(), &first);
        retype(GetDlgItem(first, IDC_COUNT), L"7");
        pressKey(VK_TAB, {VK_CONTROL});
        EXPECT_EQ(sheet.GetActivePage(), &second);

        // Marking the page as modified enables Apply, without which the click would do nothing.
        second.SetModified();
        click(GetDlgItem(dialog, ID_APPLY_NOW));
        EXPECT_EQ(first.events, "ok ");
        click(GetDlgItem(second, IDC_COUNT));
        pressKey(VK_ESCAPE);
    });
    script.expectMessageBox();
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(first.count, 7);
    // Apply caused the "ok " and Escape the "cancel ".
    EXPECT_EQ(second.events, "ok cancel ");
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(first.m_hWnd, nullptr);

    script.expectDialog([](HWND) { pressKey(VK_RETURN); });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    script.expectDialog([](HWND dialog) { SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    script.expectDialog([&](HWND) { sheet.EndDialog(42); });
    EXPECT_EQ(sheet.DoModal(), 42);
}

TEST_F(PropertySheetTest, AWizardGoesOnToItsFinish)
{
    sheet.SetWizardMode();
    ModalScript script;
    script.expectDialog([&](HWND dialog) {
        click(GetDlgItem(dialog, ID_WIZNEXT));
        retype(GetDlgItem(second, IDC_COUNT), L"5");
        sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
        // The buttons change through a posted message, which has to be handled before Finish can
        // be clicked.
        pumpPending();
        click(GetDlgItem(dialog, ID_WIZFINISH));
    });
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(second.count, 5);
}

TEST_F(PropertySheetTest, AModelessSheetTakesAndLosesPagesAndClosesItself)
{
    Page third(IDD_SMALL_PAGE), absent(IDD_ABSENT);
    ASSERT_TRUE(sheet.Create());
    EXPECT_TRUE(sheet.IsWindowVisible());
    EXPECT_FALSE(sheet.GetDlgItem(IDOK)->IsWindowVisible());
    expectCleanLayout(sheet);

    sheet.AddPage(&third);
    try {
        sheet.AddPage(&absent);
        ADD_FAILURE() << "A page without a template was added.";
    } catch (CMemoryException* exception) {
        // MFC exceptions are caught by pointer, and the handler has to delete them.
        exception->Delete();
    }
    sheet.RemovePage(&second);
    // first and third are left, at indexes 0 and 1, so the failed addition does not count.
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_TRUE(sheet.SetActivePage(&third));
    EXPECT_TRUE(third.IsWindowVisible());
    EXPECT_EQ(sheet.GetActiveIndex(), 1);

    sheet.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    // PumpMessage would block on an empty queue, hence the peek, which leaves the message for it
    // to fetch.
    for (MSG next; sheet.m_hWnd && PeekMessageW(&next, nullptr, 0, 0, PM_NOREMOVE);)
        app.PumpMessage();
    EXPECT_EQ(sheet.m_hWnd, nullptr);

    // Without a window the sheet just stores the page, so the absent template shows up in DoModal,
    // as -1.
    sheet.AddPage(&absent);
    EXPECT_EQ(sheet.DoModal(), -1);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

} // namespace
