/*
 * Drives real file dialogs the way a user would and checks what they show and return. A test sets
 * up a dialog object and hands `run` a script, which receives a DialogUser for the open window and
 * looks at controls, sends input and reads the same dialog object by reference. The script ends by
 * closing the dialog with a cancel or an accepted name, and the test then compares the result and
 * the members that outlive the window. The parameterised tests do this for two sizes of the
 * OPENFILENAME structure. The later ones cover derived dialogs, a plain CFileDialog and the
 * application's own prompt.
 */
#include "dialoguser.h"
#include "documents.h"

#include <ztlib/ztwindowmessages.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class FileDialog : public FileDialogFixture {};

// Runs a test once per structure size. GetParam() already works in the member initialiser below,
// because GoogleTest sets the parameter before it constructs the fixture.
class FileDialogOfSize : public FileDialogFixture, public testing::WithParamInterface<DWORD> {
protected:
    // Puts the structure size into the name so that the two instances do not share a screenshot:
    // with a parameter of 76, "places" becomes "filedialog_76_places".
    static std::string shot(const char* name)
    {
        return "filedialog_" + std::to_string(GetParam()) + '_' + name;
    }

    ZtFileDialog dialog{TRUE,         L"doc",  nullptr,  OFN_HIDEREADONLY,
                        ReportFilter, nullptr, placeAll, GetParam()};
};

// The shorter structure ends before FlagsEx and the full one includes it, so the dialog has to
// work with and without that member.
INSTANTIATE_TEST_SUITE_P(Structures, FileDialogOfSize,
                         testing::Values<DWORD>(OPENFILENAME_SIZE_VERSION_400W,
                                                sizeof(OPENFILENAMEW)));

TEST_P(FileDialogOfSize, EachPlaceOpensItsFolderAndKeepsTheTypedName)
{
    const std::pair<int, int> places[] = {{ID_PLACE_HISTORY, CSIDL_RECENT},
                                          {ID_PLACE_DESKTOP, CSIDL_DESKTOP},
                                          {ID_PLACE_PERSONAL, CSIDL_PERSONAL},
                                          {ID_PLACE_FAVORITES, CSIDL_FAVORITES}};
    const INT_PTR result = run(dialog, [&](const DialogUser& user) {
        EXPECT_TRUE(user.pressedPlaces().empty());
        const LRESULT toolCount = SendMessage(user.toolBar(), TB_BUTTONCOUNT, 0, 0);
        const CRect list = rectOf(user.item(lst2));
        // Set directly and not submitted, so the loop can tell whether a change of folder
        // overwrites a name the user has begun.
        SetWindowTextW(user.nameField(), L"typed");

        for (const auto& [command, folderId] : places) {
            user.choosePlace(command);
            EXPECT_EQ(dialog.GetFolderPath().GetString(), specialFolder(folderId));
            EXPECT_EQ(user.pressedPlaces(), std::vector{command});
            EXPECT_EQ(windowText(user.nameField()), L"typed");
            // Compares the whole rectangle, since a change of folder must not shift or resize the
            // list that was laid out at the start.
            EXPECT_TRUE(rectOf(user.item(lst2)) == list);
        }
        user.expectTidy(shot("places"));
        // Compared with the count taken before the loop: four changes of folder must not leave
        // added or lost buttons behind.
        EXPECT_EQ(SendMessage(user.toolBar(), TB_BUTTONCOUNT, 0, 0), toolCount);

        // Reaching the folder by typing has to press its button too, even with a trailing
        // backslash, so the pressed state follows the current folder and not the last click.
        user.enter(specialFolder(CSIDL_PERSONAL) + L'\\');
        EXPECT_EQ(user.pressedPlaces(), std::vector{ID_PLACE_PERSONAL});
        // The test's folder belongs to no place, so the button pressed a moment ago has to be
        // released.
        user.enter(folder);
        EXPECT_TRUE(user.pressedPlaces().empty());
        user.cancel();
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_P(FileDialogOfSize, PreviewsResizesAndReturnsThePickedFileAndTheFlag)
{
    // Two documents are needed to see the summary follow the selection. The second is selected
    // last and stays selected to the end, so its path is the one returned.
    saveDocument(L"costs.doc", L"Costs");
    const std::wstring sales = saveDocument(L"sales.doc", L"Sales");
    dialog.m_checkBoxShown = TRUE;
    dialog.m_checkBoxText = L"Refresh the data";

    const INT_PTR result = run(dialog, [&](const DialogUser& user) {
        // The summary is an edit control inside the pane, found by its class. The handle is taken
        // once and used for both selections.
        const HWND summary = FindWindowExW(user.preview(), nullptr, WC_EDITW, nullptr);
        // The list's width without a preview is the base for the widths expected further down.
        const int fullWidth = rectOf(user.item(lst2)).Width();
        user.expectTidy(shot("opened"));

        user.select(user.diskList(), L"costs.doc");
        user.clickTool(ID_PREVIEW_SUMMARY);
        EXPECT_TRUE(windowText(summary).starts_with(L"Title:\r\nCosts"));
        user.select(user.diskList(), L"sales.doc");
        EXPECT_TRUE(windowText(summary).starts_with(L"Title:\r\nSales"));
        // List and pane share the former width with 8 pixels taken off first: a full width of 508
        // would leave the list (508 - 8) / 2 = 250.
        EXPECT_EQ(rectOf(user.item(lst2)).Width(), (fullWidth - 8) / 2);
        user.expectTidy(shot("summary"));

        // The two preview tools exclude each other, so checking this one has to release the
        // summary.
        user.clickTool(ID_PREVIEW_THUMBNAIL);
        EXPECT_FALSE(user.isChecked(ID_PREVIEW_SUMMARY));
        EXPECT_TRUE(user.isChecked(ID_PREVIEW_THUMBNAIL));
        // A lower bound is enough here, as the picture's size depends on the pane.
        EXPECT_GT(Screenshot::ofClient(user.preview()).count(ThumbnailColour), 1000);

        user.resizeBy(60, 50);
        // From the list's left edge to the pane's right edge the two together must take up the
        // whole 60 pixels gained.
        EXPECT_EQ(rectOf(user.preview()).right - rectOf(user.item(lst2)).left, fullWidth + 60);
        EXPECT_EQ(rectOf(user.preview()).bottom, rectOf(user.item(lst2)).bottom);
        user.expectTidy(shot("enlarged"));

        // A second click on the checked tool closes the pane, and the list gets back the full
        // width including the 60 pixels.
        user.clickTool(ID_PREVIEW_THUMBNAIL);
        EXPECT_FALSE(IsWindowVisible(user.preview()));
        EXPECT_EQ(rectOf(user.item(lst2)).Width(), fullWidth + 60);
        user.clickTool(ID_PREVIEW_SUMMARY);
        // Switching to details closes a preview that is open and also releases its tool, so that
        // the button and the pane agree.
        user.clickTool(DetailsCommand);
        EXPECT_FALSE(IsWindowVisible(user.preview()));
        EXPECT_FALSE(user.isChecked(ID_PREVIEW_SUMMARY));

        user.resizeBy(-300, -250);
        // The size must stop at 600 by 370 and not follow the whole reduction that was asked for.
        EXPECT_TRUE(rectOf(user.dialog()).Size() == CSize(600, 370));
        user.expectTidy(shot("smallest"));

        // One click turns the box on. The flag is read after the dialog has closed, together with
        // the path.
        click(user.item(IDC_FILE_CHECK_BOX));
        click(user.ok());
    });

    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetPathName().GetString(), sales);
    EXPECT_STREQ(dialog.GetFileName(), L"sales.doc");
    EXPECT_EQ(dialog.GetFolderPath().GetString(), folder);
    EXPECT_EQ(dialog.GetFileType(), ZtFileDialog::fileSystemFile);
    EXPECT_TRUE(dialog.m_checkBoxChecked);
}

// Sends bare keystrokes, so the test passes only if the name field has the focus at the start,
// after the change of folder and after the resize.
TEST_P(FileDialogOfSize, ANameIsTypedWithoutAClickAcrossAFolderChangeAndAResize)
{
    // Has to exist beforehand, so that the first Enter opens it and does not save a file called
    // "Sub".
    std::filesystem::create_directory(tempFolder() / L"Sub");
    ZtFileDialog save(FALSE, L"doc", nullptr, OFN_HIDEREADONLY, ReportFilter, nullptr, placeAll,
                      GetParam());
    const INT_PTR result = run(save, [&](const DialogUser& user) {
        typeText(L"Sub");
        pressKey(VK_RETURN);
        typeText(L"ty");
        // Interrupts the word on purpose: if resizing moved the focus or selected the text, "ped"
        // would go elsewhere or replace "ty", and the path would not end in "typed.doc".
        user.resizeBy(30, 30);
        typeText(L"ped");
        pressKey(VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(save.GetPathName().GetString(), folder + L"\\Sub\\typed.doc");
}

TEST_F(FileDialog, SavesANewNameWithoutPlacesAndRunsASecondTime)
{
    // The final zero asks for no places, which is why the places bar is expected to have no
    // buttons.
    ZtFileDialog dialog(FALSE, L"doc", nullptr, OFN_HIDEREADONLY, ReportFilter, nullptr, 0);
    EXPECT_TRUE(dialog.m_ofn.Flags & OFN_FILEMUSTEXIST) << "A save dialog asks for it too.";
    dialog.m_checkBoxShown = TRUE;
    dialog.showPreview(TRUE);

    // Runs the same object twice, so nothing left from the first run may disturb the second. The
    // names differ so that a stale path would be noticed.
    for (const std::wstring name : {L"first", L"second"}) {
        const INT_PTR result = run(dialog, [&](const DialogUser& user) {
            EXPECT_EQ(SendMessage(user.placesBar(), TB_BUTTONCOUNT, 0, 0), 0);
            EXPECT_FALSE(IsWindowVisible(user.item(IDC_FILE_CHECK_BOX))) << "It has no text.";
            EXPECT_TRUE(user.isChecked(ID_PREVIEW_THUMBNAIL));
            EXPECT_EQ(windowText(user.preview()), L"No preview available");
            user.expectTidy("filedialog_save");
            user.enter(name);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dialog.GetPathName().GetString(), folder + L'\\' + name + L".doc");
    }
}

TEST_F(FileDialog, MakesRoomForTheSystemsReadOnlyBoxAndPlacesBar)
{
    // Flags of 0 leave out OFN_HIDEREADONLY, so the system shows its read-only box, chx1, and the
    // dialog's own controls have to fit around it.
    ZtFileDialog dialog(TRUE, nullptr, nullptr, 0, ReportFilter);
    // A zero FlagsEx does not hold OFN_EX_NOPLACESBAR, so the system's places bar appears as well.
    dialog.m_ofn.FlagsEx = 0;
    dialog.m_checkBoxShown = dialog.m_checkBoxChecked = dialog.m_checkBoxDisabled = TRUE;
    dialog.m_checkBoxText = L"Refresh the data";

    run(dialog, [&](const DialogUser& user) {
        EXPECT_TRUE(IsWindowVisible(user.item(chx1)));
        EXPECT_TRUE(IsWindowVisible(user.item(ctl1)));
        EXPECT_TRUE(IsDlgButtonChecked(user.dialog(), IDC_FILE_CHECK_BOX));
        EXPECT_FALSE(IsWindowEnabled(user.item(IDC_FILE_CHECK_BOX)));
        EXPECT_TRUE(user.isEnabled(ID_PREVIEW_SUMMARY));
        user.expectTidy("filedialog_system_controls");
        user.cancel();
    });
}

// Makes two inherited members callable from the tests and supplies a control map with an
// additional row.
class DialogWithExtraEdits : public ZtFileDialog {
public:
    DialogWithExtraEdits() : ZtFileDialog(TRUE) {}
    using ZtFileDialog::GetDirectoryPath;
    using ZtFileDialog::ResizeControls;

private:
    ResizeControlMap GetResizeControlMap() override
    {
        // One line per row of the dialog, with -1 where a row has no control in that column. The
        // table is static because the map returned below points into it.
        static constexpr int ids[3][5] = {{IDC_EXTRA_LABEL_1, IDC_EXTRA_EDIT_1, IDC_EXTRA_LABEL_2,
                                           IDC_EXTRA_EDIT_2, IDC_EXTRA_BUTTON},
                                          {stc2, cmb1, -1, -1, IDCANCEL},
                                          {stc3, edt1, -1, -1, IDOK}};
        // Five columns and three rows; the pointer to the first row reaches all 15 ids, which lie
        // one after another.
        return {5, 3, ids[0]};
    }
};

TEST_F(FileDialog, ADerivedDialogShowsTheExtraEditsInARowOfTheirOwn)
{
    DialogWithExtraEdits dialog;
    run(dialog, [&](const DialogUser& user) {
        EXPECT_FALSE(IsWindowVisible(user.item(IDC_EXTRA_EDIT_1)));
        // Posted messages keep their order, so the edits are shown before the layout runs again.
        // Neither has been handled until pumpPending() dispatches them.
        dialog.PostMessage(ZTM_UPDATE_ORVANE_EDIT, SW_SHOW);
        dialog.PostMessage(ZTM_RESIZE_DIALOG_AGAIN);
        pumpPending();
        EXPECT_TRUE(IsWindowVisible(user.item(IDC_EXTRA_EDIT_1)));
        user.expectTidy("filedialog_extra_edits");

        // Measured after the row has appeared, so that the differences below come from
        // ResizeControls alone.
        const CRect list = rectOf(user.item(lst2));
        const CRect ok = rectOf(user.ok());
        dialog.ResizeControls(-10, TRUE, TRUE);
        EXPECT_EQ(rectOf(user.item(lst2)).bottom, list.bottom - 10);
        EXPECT_EQ(rectOf(user.ok()).top, ok.top - 10);
        user.cancel();
    });
}

TEST_F(FileDialog, HistoryIsTheSavedSearchWhereThereIsOne)
{
    const auto searches =
        std::filesystem::path(specialFolder(CSIDL_PERSONAL)).parent_path() / L"Searches";
    const auto search = searches / L"Recent Documents.search-ms";
    // Does not fail if the folder is already there.
    std::filesystem::create_directory(searches);
    writeFile(search, "<persistedQuery/>");
    // The file lies outside the test's folder, so the guard removes it on leaving the test. The
    // folder itself stays.
    const win::ScopeExit removeSearch([&] { std::filesystem::remove(search); });

    // The dialog is never opened: looking up the path needs no window.
    EXPECT_EQ(DialogWithExtraEdits().GetDirectoryPath(CSIDL_RECENT).GetString(), search.wstring());
}

TEST_F(FileDialog, PlacesAndPreviewButtonsHaveTooltips)
{
    // Asks the bar for its tooltip control, then asks that control for the text. Bar handle and
    // command together identify the tool.
    const auto tipOf = [](HWND bar, UINT_PTR command) {
        wchar_t text[80] = {};
        // The V1 size is accepted by old and new versions of the common controls, while the longer
        // one is refused by the old.
        TOOLINFOW tool{
            .cbSize = TTTOOLINFOW_V1_SIZE, .hwnd = bar, .uId = command, .lpszText = text};
        SendMessage(reinterpret_cast<HWND>(SendMessage(bar, TB_GETTOOLTIPS, 0, 0)), TTM_GETTEXTW,
                    std::size(text), reinterpret_cast<LPARAM>(&tool));
        return std::wstring(text);
    };

    ZtFileDialog dialog(TRUE);
    run(dialog, [&](const DialogUser& user) {
        EXPECT_EQ(tipOf(user.placesBar(), ID_PLACE_PERSONAL), L"Your documents");
        EXPECT_EQ(tipOf(user.toolBar(), ID_PREVIEW_SUMMARY), L"Summary");

        // Sends the ANSI request by hand, and the answer has to arrive as narrow characters in
        // szText. With no TTF_IDISHWND flag, the id is read as a command.
        NMTTDISPINFOA narrow{.hdr = {nullptr, ID_PLACE_HISTORY, TTN_NEEDTEXTA}};
        narrow.hdr.hwndFrom = GetDesktopWindow();
        dialog.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&narrow));
        EXPECT_STREQ(narrow.szText, "Recently used files");
        user.cancel();
    });
}

TEST_F(FileDialog, AParentWithoutADialogLeavesCommandsToTheWindow)
{
    CFileDialog dialog(FALSE, L"doc");
    // Declared outside the script so that it outlives the window it subclasses.
    ZtFileParentDialog parent;
    const INT_PTR result = run(dialog, [&](const DialogUser& user) {
        EXPECT_TRUE(parent.SubclassWindow(user.dialog()));
        user.clickTool(DetailsCommand);
        user.enter(L"plain");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(dialog.GetFileName(), L"plain.doc");
}

TEST_F(FileDialog, AHookedDialogCanRefuseAName)
{
    struct Picky : CFileDialog {
        Picky() : CFileDialog(FALSE) {}
        // For MFC a nonzero result refuses the name and keeps the dialog open, so "bad.doc" gives
        // TRUE and any other name is accepted.
        BOOL OnFileNameOK() override { return GetFileName() == L"bad.doc"; }
    } dialog;

    const INT_PTR result = run(dialog, [&](const DialogUser& user) {
        user.enter(L"bad.doc");
        EXPECT_TRUE(IsWindowVisible(user.dialog()));
        user.enter(L"good.doc");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(dialog.GetFileName(), L"good.doc");
}

TEST_F(FileDialog, TheApplicationPromptsForANameStartingFromTheGivenOne)
{
    CString path = (folder + L"\\old.doc").c_str();
    // The script has to be in place before DoPromptFileName, which does not return until the
    // dialog has closed.
    ModalScript script;
    script.expectDialog([](HWND window) {
        const DialogUser user(window);
        EXPECT_EQ(windowText(user.nameField()), L"old.doc");
        user.enter(L"new.doc");
    });
    // FALSE asks for a save dialog, so "new.doc" need not exist. The path goes in as the
    // suggestion and comes back as the choice.
    EXPECT_TRUE(host.DoPromptFileName(path, AFX_IDS_OPENFILE, OFN_HIDEREADONLY, FALSE, nullptr));
    EXPECT_EQ(path.GetString(), folder + L"\\new.doc");
}

} // namespace
