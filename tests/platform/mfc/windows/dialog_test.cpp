/*
 * Exercises CDialog from template to result: data exchange, keyboard handling, the ways a dialog
 * can end, and changing a template's font. One form class carries the exchanged fields and a hook
 * that runs at the end of its initialisation, through which tests end, destroy or break the dialog
 * at that early moment. Modal tests set up their script first, since DoModal returns when the
 * dialog is gone. What counts afterwards is the result, the fields, and an owner that is enabled
 * again.
 */
#include "dialogs.h"
#include "support/input.h"
#include "support/modal.h"

#include <afxpriv.h>

#include <gtest/gtest.h>

using namespace zttest;

namespace {

class Form : public CDialog {
public:
    explicit Form(CWnd* parent = nullptr) : CDialog(IDD_FORM, parent) {}

    CString name = L"Ada";
    int count = 3;
    int urgent = 0;
    int choice = 0;
    CString colour = L"Green";
    CWnd nameEdit;
    int changes = 0;
    // The default does nothing but is callable, as OnInitDialog calls the hook without checking
    // it.
    std::function<void()> whenInitialised = [] {};

private:
    void DoDataExchange(CDataExchange* exchange) override
    {
        // The first pass attaches nameEdit to the control; later passes find it attached and leave
        // it so.
        DDX_Control(exchange, IDC_NAME, nameEdit);
        DDX_Text(exchange, IDC_NAME, name);
        // Each DDV call directly follows the DDX call for its field, because a failed check
        // returns the focus to the control exchanged last.
        DDV_MaxChars(exchange, name, 8);
        DDX_Text(exchange, IDC_COUNT, count);
        DDV_MinMaxInt(exchange, count, 1, 9);
        DDX_Check(exchange, IDC_URGENT, urgent);
        DDX_Radio(exchange, IDC_FIRST, choice);
        DDX_CBString(exchange, IDC_COLOUR, colour);
    }

    BOOL OnInitDialog() override
    {
        // The base class loads the controls from the fields, so the hook already finds them
        // filled.
        const BOOL result = CDialog::OnInitDialog();
        whenInitialised();
        return result;
    }

    BOOL PreTranslateMessage(MSG* message) override
    {
        // The modal loop asks here before it dispatches a message. TRUE marks F5 as consumed, so
        // that no control receives it.
        if (message->message != WM_KEYDOWN || message->wParam != VK_F5)
            return CDialog::PreTranslateMessage(message);
        EndDialog(IDRETRY);
        return TRUE;
    }

    void onChange() { ++changes; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Form, CDialog)
    ON_EN_CHANGE(IDC_NAME, &Form::onChange)
END_MESSAGE_MAP()

class Dialog : public testing::Test {
protected:
    Dialog()
    {
        owner.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(100, 100, 600, 500), nullptr,
                       0);
    }

    CWinApp app;
    CWnd owner;
    Form form{&owner};
    ModalScript script;
};

TEST_F(Dialog, ValidatesWhatWasTypedAndReturnsIt)
{
    script.expectDialog([&](HWND dialog) {
        EXPECT_FALSE(owner.IsWindowEnabled());
        EXPECT_NEAR(centreOf(dialog).x, centreOf(owner).x, 1);
        EXPECT_NEAR(centreOf(dialog).y, centreOf(owner).y, 1);
        EXPECT_EQ(windowText(form.nameEdit), L"Ada");
        // Loading "Ada" sets the edit's text, but MFC holds back control notifications while
        // UpdateData runs.
        EXPECT_EQ(form.changes, 0);

        click(GetDlgItem(dialog, IDC_URGENT));
        click(GetDlgItem(dialog, IDC_SECOND));
        // Moving to an edit this way also selects its text, so "Grace" replaces "Ada"; Tab does
        // the same for the count.
        form.GotoDlgCtrl(&form.nameEdit);
        Input().text(L"Grace").key(VK_TAB).text(L"12").key(VK_RETURN).send();

        // 12 is outside 1 to 9, so Return brought up the message box instead of closing. The
        // refused text is selected again, and the 7 replaces it.
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_COUNT));
        Input().text(L"7").key(VK_RETURN).queue();
    });
    script.expectMessageBox();

    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(script.boxes().at(0).text, L"Type a whole number from 1 to 9.");
    EXPECT_STREQ(form.name, L"Grace");
    EXPECT_EQ(form.count, 7);
    EXPECT_EQ(form.urgent, 1);
    // A radio group is exchanged as a zero-based index: the second button gives 1.
    EXPECT_EQ(form.choice, 1);
    EXPECT_STREQ(form.colour, L"Green");
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(form.m_hWnd, nullptr);
    EXPECT_EQ(form.nameEdit.m_hWnd, nullptr);
}

TEST_F(Dialog, TranslatesKeysInItsOwnLoopAndCanRunAgain)
{
    for (const auto& [key, result] :
         {std::pair<WORD, int>{VK_F5, IDRETRY}, {VK_ESCAPE, IDCANCEL}}) {
        // Both keys end the dialog without the data exchange that OK performs, so the typed x does
        // not reach name. The second round also shows that nameEdit can attach to a new window.
        script.expectDialog([&](HWND) {
            activate(form.nameEdit);
            Input().text(L"x").key(key).queue();
        });
        EXPECT_EQ(form.DoModal(), result);
        EXPECT_STREQ(form.name, L"Ada");
    }
}

TEST_F(Dialog, RefusesTextThatIsNoInteger)
{
    ASSERT_TRUE(form.Create(IDD_FORM, &owner));
    // 4294967300 is 2^32 + 4 and would wrap to 4, which the range check accepts; the last text
    // does not fit into 64 bits either.
    for (LPCWSTR text : {L"", L"4x", L"4294967300", L"99999999999999999999"}) {
        form.SetDlgItemText(IDC_COUNT, text);
        script.expectMessageBox();
        EXPECT_FALSE(form.UpdateData());
        // The wording without a range shows that DDX_Text refused the text before DDV_MinMaxInt
        // had its turn.
        EXPECT_EQ(script.boxes().back().text, L"Type a whole number.");
        EXPECT_EQ(form.count, 3);
    }
}

TEST_F(Dialog, GivesTheOwnerBackHoweverItEnds)
{
    // Runs the form with the given ending as its initialisation hook, then checks the result and
    // that no window or disabled owner is left.
    const auto expectEnd = [&](std::function<void()> ending, INT_PTR result) {
        form.whenInitialised = std::move(ending);
        EXPECT_EQ(form.DoModal(), result);
        EXPECT_EQ(form.m_hWnd, nullptr);
        EXPECT_TRUE(owner.IsWindowEnabled());
    };
    expectEnd([&] { form.EndDialog(IDYES); }, IDYES);
    // No EndDialog supplied a result here, so DoModal reports -1, as it does for the exception
    // below.
    expectEnd([&] { form.DestroyWindow(); }, -1);
    expectEnd(AfxThrowUserException, -1);

    script.expectDialog([](HWND) { PostQuitMessage(5); });
    expectEnd([] {}, -1);
    MSG quit{};
    // The dialog's loop must put WM_QUIT back with its exit code for the loop outside. Removing it
    // here keeps it from reaching later tests.
    EXPECT_TRUE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 5u);

    EXPECT_EQ(CDialog(999u, &owner).DoModal(), -1);
}

TEST_F(Dialog, AModelessOneThatFailsToInitialiseIsNotCreated)
{
    form.whenInitialised = AfxThrowUserException;
    EXPECT_FALSE(form.Create(IDD_FORM, &owner));
    EXPECT_EQ(form.m_hWnd, nullptr);

    // The failed attempt must leave the object fit for another Create.
    form.whenInitialised = [] {};
    EXPECT_TRUE(form.Create(IDD_FORM, &owner));
}

TEST(DialogTemplate, TakesAnotherFontInEveryForm)
{
    for (const UINT id : {IDD_FORM, IDD_PLAIN, IDD_PLAIN_NO_FONT, IDD_EXTENDED_NO_FONT}) {
        // The names differ in length by one, so that the controls need padding in one case.
        for (LPCWSTR face : {L"Arial", L"Tahoma"}) {
            SCOPED_TRACE(id);
            CDialogTemplate loaded;
            ASSERT_TRUE(loaded.Load(MAKEINTRESOURCE(id)));
            EXPECT_EQ(loaded.HasFont(), id == IDD_FORM || id == IDD_PLAIN);
            // The font sits in front of the controls, which start at multiples of 4 bytes. With
            // terminators the two names take 12 and 14 bytes, so everything behind them has to
            // move correctly.
            ASSERT_TRUE(loaded.SetFont(face, 14));

            // The cast takes the handle for the template's address, which holds for fixed memory
            // but not for a moveable block.
            const CDialogTemplate copy(static_cast<const DLGTEMPLATE*>(loaded.m_hTemplate));
            CString storedFace;
            WORD points = 0;
            EXPECT_TRUE(copy.GetFont(storedFace, points));
            EXPECT_STREQ(storedFace, face);
            EXPECT_EQ(points, 14);

            CDialog dialog;
            ASSERT_TRUE(dialog.CreateIndirect(copy.m_hTemplate));
            // Finding the button with its text shows that the controls survived the move.
            EXPECT_EQ(windowText(GetDlgItem(dialog, IDOK)), L"OK");
            CRect client;
            dialog.GetClientRect(&client);
            CSize predicted;
            copy.GetSizeInPixels(&predicted);
            // The predicted size excludes the frame, so it is compared with the client area.
            EXPECT_EQ(predicted.cx, client.Width());
            EXPECT_EQ(predicted.cy, client.Height());
        }
    }
    EXPECT_FALSE(CDialogTemplate().Load(MAKEINTRESOURCE(999)));
}

} // namespace
