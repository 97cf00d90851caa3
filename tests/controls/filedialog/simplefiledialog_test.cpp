/*
 * Checks ZtSimpleFileDialog, the variant that cannot be resized, through scripts passed to `run`.
 * The tests look at its fixed proportions, its places and above all at where its check box goes:
 * beside the system's read-only box, in a row of its own or in the place of hidden file type
 * controls.
 */
#include "dialoguser.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

class SimpleFileDialog : public FileDialogFixture {};

TEST_F(SimpleFileDialog, HasAFixedSizeAndFourPlaces)
{
    writeFile(tempFolder() / L"sales.doc", "text");
    for (const DWORD size : {size_t{OPENFILENAME_SIZE_VERSION_400W}, sizeof(OPENFILENAMEW)}) {
        // OFN_ENABLESIZING is passed on purpose: the window must still come up without a sizing
        // frame.
        ZtSimpleFileDialog dialog(TRUE, L"doc", nullptr, OFN_HIDEREADONLY | OFN_ENABLESIZING,
                                  ReportFilter, nullptr, placeAll, size);
        dialog.m_checkBoxShown = dialog.m_checkBoxChecked = TRUE;
        dialog.m_checkBoxText = L"Refresh the data";

        const INT_PTR result = run(dialog, [&](const DialogUser& user) {
            EXPECT_FALSE(GetWindowLong(user.dialog(), GWL_STYLE) & WS_THICKFRAME);
            EXPECT_EQ(SendMessage(user.placesBar(), TB_BUTTONCOUNT, 0, 0), 4);
            EXPECT_EQ(rectOf(user.placesBar()).Width(), 87);
            EXPECT_EQ(HIWORD(SendMessage(user.placesBar(), TB_GETBUTTONSIZE, 0, 0)),
                      ZtSimpleFileDialog::PlacesBtnHt);
            const CRect area = rectOf(dialog);
            // Height follows width at 335 to 552, rounded down: a width of 552 gives 335, and 1104
            // gives 670.
            EXPECT_EQ(area.Height(), area.Width() * 335 / 552);
            EXPECT_TRUE(IsDlgButtonChecked(user.dialog(), IDC_FILE_CHECK_BOX));

            const CRect list = rectOf(user.item(lst2));
            for (const auto& [command, folderId] :
                 {std::pair{ID_PLACE_DESKTOP, CSIDL_DESKTOP}, {ID_PLACE_HISTORY, CSIDL_RECENT}}) {
                user.choosePlace(command);
                EXPECT_EQ(dialog.GetFolderPath().GetString(), specialFolder(folderId));
                EXPECT_EQ(user.pressedPlaces(), std::vector{command});
                EXPECT_TRUE(rectOf(user.item(lst2)) == list);
            }
            user.expectTidy("simplefiledialog_" + std::to_string(size));

            // Clears the box on the screen. The member must nevertheless still be TRUE after the
            // run.
            click(user.item(IDC_FILE_CHECK_BOX));
            // The loop ended in the history folder, so the script returns to the test's folder
            // before it opens the file there.
            user.enter(folder);
            user.open(user.diskList(), L"sales.doc");
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dialog.GetPathName().GetString(), folder + L"\\sales.doc");
        EXPECT_TRUE(dialog.m_checkBoxChecked) << "It only gives the initial state.";
    }
}

TEST_F(SimpleFileDialog, KeepsItsCheckBoxClearOfTheReadOnlyBox)
{
    // Without OFN_HIDEREADONLY the system's own box is visible and competes for the same area.
    ZtSimpleFileDialog dialog(TRUE, nullptr, nullptr, 0, ReportFilter);
    dialog.m_checkBoxShown = TRUE;
    dialog.m_checkBoxText = L"Refresh the data";
    run(dialog, [&](const DialogUser& user) {
        EXPECT_TRUE(IsWindowVisible(user.item(chx1)));
        user.expectTidy("simplefiledialog_read_only");
        user.cancel();
    });
}

class DialogWithoutTypes : public ZtSimpleFileDialog {
public:
    DialogWithoutTypes() : ZtSimpleFileDialog(FALSE) {}

private:
    // Hides the file type label and list before the base class runs, so that its layout already
    // finds them gone. They belong to the parent, as the system's dialog is the parent of this
    // object's window.
    void OnInitDone() override
    {
        for (const int id : {stc2, cmb1})
            GetParent()->GetDlgItem(id)->ShowWindow(SW_HIDE);
        ZtSimpleFileDialog::OnInitDone();
    }
};

TEST_F(SimpleFileDialog, GivesUpTheRowThatTheCheckBoxDoesNotNeed)
{
    // Returns the distance from the Cancel button to the dialog's lower edge, which grows when a
    // row is added. Taking a reference keeps the derived object whole, so the OnInitDone of
    // DialogWithoutTypes still runs.
    const auto spaceBelowCancel = [&](ZtSimpleFileDialog&& dialog, const wchar_t* text,
                                      bool inPlaceOfTypes) {
        dialog.m_checkBoxShown = TRUE;
        dialog.m_checkBoxText = text;
        int space = 0;
        run(dialog, [&](const DialogUser& user) {
            const HWND box = user.item(IDC_FILE_CHECK_BOX);
            EXPECT_EQ(rectOf(box).TopLeft() == rectOf(user.item(cmb1)).TopLeft(), inPlaceOfTypes);
            space = rectOf(user.dialog()).bottom - rectOf(user.item(IDCANCEL)).bottom;
            user.expectTidy("simplefiledialog_save");
            user.cancel();
        });
        return space;
    };

    // A box without text needs no row and gives the base value. Text adds a row, unless the box
    // can move into the place of the hidden types, which brings the space back to the base value.
    const int withoutRow = spaceBelowCancel(ZtSimpleFileDialog(FALSE), L"", false);
    EXPECT_GT(spaceBelowCancel(ZtSimpleFileDialog(FALSE), L"Keep data", false), withoutRow);
    EXPECT_EQ(spaceBelowCancel(DialogWithoutTypes(), L"Keep data", true), withoutRow);
}

} // namespace
