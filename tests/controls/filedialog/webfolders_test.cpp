/*
 * Checks how ZtFileDialog browses web folders, using a tree of entries served by a WebNamespace in
 * place of real servers. The fixture builds the tree and one open and one save dialog; most
 * scripts start through runOnServer, which goes to the web folders and opens "Server" first. From
 * there they navigate by mouse, keys or typed names and compare the listed rows. After the run the
 * tests check the returned address and the message boxes collected in `boxes`.
 */
#include "dialoguser.h"
#include "fixtures/shell/webnamespace.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

using Names = std::vector<std::wstring>;

// Builds the tree in an order that differs from the expected listings, so the dialog has to sort
// it. Some folder addresses end in a slash and some do not, and both kinds must work.
WebEntry makeRoot()
{
    const WebEntry sub{L"Sub",
                       L"http://server/Sub",
                       true,
                       {{L"inner.doc", L"http://server/Sub/inner.doc"},
                        {L"Empty", L"http://server/Sub/Empty/", true}}};
    // This folder's parsing name is a disk path and its web address is given separately. The
    // second column and the returned paths are expected to use the address.
    const WebEntry server{
        L"Server",
        L"C:\\Shortcuts\\Server",
        true,
        {{.name = L"Zones.DOC", .parsingName = L"http://server/Zones.DOC", .hasIcon = true},
         {L"notes.txt", L"http://server/notes.txt"},
         {L"budget.dot", L"http://server/budget.dot"},
         sub},
        L"http://server"};
    // Four folders, of which the tests expect two at the root: the network share and the https
    // address must be left out.
    return {L"",
            L"",
            true,
            {server,
             {L"Share", L"\\\\machine\\share", true, {}, L"A share"},
             {L"Secure", L"https://secure", true},
             {L"archive", L"http://archive/", true}}};
}

class WebFolders : public FileDialogFixture {
protected:
    /// Starts `steps` inside the folder "Server".
    INT_PTR runOnServer(ZtFileDialog& dialog, const std::function<void(const DialogUser&)>& steps,
                        int boxCount = 0)
    {
        // Holds `steps` by reference, which is sound because `run` finishes before this function
        // returns.
        const auto enterServer = [&](const DialogUser& user) {
            user.choosePlace(ID_PLACE_WEB_FOLDERS);
            user.open(user.webList(), L"Server");
            steps(user);
        };
        return run(dialog, enterServer, boxCount);
    }

    static Names listed(const DialogUser& user) { return user.rows(user.webList()); }

    // What the first file type leaves: "notes.txt" is missing, folders come first, and
    // "budget.dot" stands before "Zones.DOC", so case does not count in sorting.
    const Names serverReports{L"Sub", L"budget.dot", L"Zones.DOC"};
    const Names subReports{L"Empty", L"inner.doc"};
    // Declared before the namespace that is built from it. It is not const, so a test can change
    // an entry while a dialog is open.
    WebEntry root = makeRoot();
    WebNamespace webNamespace{root};
    ZtFileDialog openDialog{TRUE, L"doc", nullptr, OFN_HIDEREADONLY, ReportFilter};
    ZtFileDialog saveDialog{FALSE, L"doc", nullptr, OFN_HIDEREADONLY, ReportFilter};
};

TEST_F(WebFolders, AreBrowsedAndFilteredWithTheMouse)
{
    const INT_PTR result = run(openDialog, [&](const DialogUser& user) {
        // Opens the preview on the disk first, to show that entering the web folders closes it.
        user.clickTool(ID_PREVIEW_SUMMARY);
        user.choosePlace(ID_PLACE_WEB_FOLDERS);
        const HWND list = user.webList();
        EXPECT_FALSE(IsWindowVisible(user.preview()));
        EXPECT_TRUE(user.isChecked(ListCommand));
        EXPECT_FALSE(user.isEnabled(UpCommand));
        EXPECT_EQ(listed(user), (Names{L"archive", L"Server"}));
        user.expectTidy("webfolders_root");

        user.open(list, L"Server");
        EXPECT_EQ(listed(user), serverReports);
        // From "Server" one step up is the root, where the command has to be disabled again.
        user.clickTool(UpCommand);
        EXPECT_EQ(user.rows(list, 1), (Names{L"http://archive/", L"http://server"}));
        EXPECT_FALSE(user.isEnabled(UpCommand));

        user.open(list, L"Server");
        user.clickTool(DetailsCommand);
        user.resizeBy(-30, 40);
        // The web list lies exactly over the disk list and has to follow it when the dialog is
        // resized.
        EXPECT_TRUE(rectOf(list) == rectOf(user.item(lst2)));
        user.expectTidy("webfolders_details");

        // Opens the list of file types by mouse and takes the next one by keyboard. Folders stay
        // listed under either type, while the files change.
        click(user.item(cmb1));
        pressKey(VK_DOWN);
        pressKey(VK_RETURN);
        EXPECT_EQ(listed(user), (Names{L"Sub", L"notes.txt"}));
        user.select(list, L"notes.txt");
        EXPECT_EQ(windowText(user.nameField()), L"notes.txt");
        user.open(list, L"notes.txt");
    });

    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(openDialog.GetFileType(), ZtFileDialog::webFolderFile);
    EXPECT_STREQ(openDialog.GetPathName(), L"http://server/notes.txt");
}

TEST_F(WebFolders, TheListTakesEnterAndPassesTabOn)
{
    runOnServer(openDialog, [&](const DialogUser& user) {
        user.select(user.webList(), L"Sub");
        // Enter has to open the selected folder here and not press the dialog's default button.
        pressKey(VK_RETURN);
        EXPECT_EQ(listed(user), subReports);
        pressKey(VK_TAB);
        // Asks the dialog for the next stop instead of naming a control. The focus may also be in
        // a child of it, such as the edit inside a combo box.
        const HWND next = GetNextDlgTabItem(user.dialog(), user.webList(), FALSE);
        EXPECT_TRUE(GetFocus() == next || IsChild(next, GetFocus()))
            << GetDlgCtrlID(GetFocus()) << " instead of " << GetDlgCtrlID(next);
        pressKey(VK_TAB, {VK_SHIFT});
        EXPECT_EQ(GetFocus(), user.webList());
        user.cancel();
    });
}

TEST_F(WebFolders, TypedFolderNamesNavigateAndOnlyAFileNameIsExtended)
{
    const INT_PTR result = runOnServer(saveDialog, [&](const DialogUser& user) {
        // Each step starts where the one before ended. "Sub/Empty" goes down two levels, so the
        // first ".." after it leads to "Sub" and the second to "Server". Either slash is accepted,
        // case is ignored, and an empty name or "." stays put.
        const std::pair<const wchar_t*, Names> steps[] = {
            {L"", serverReports},   {L".", serverReports},  {L"sub", subReports},
            {L"..", serverReports}, {L"Sub/Empty", {}},     {L"..", subReports},
            {L"..", serverReports}, {L"Sub\\", subReports}, {L"..", serverReports}};
        for (const auto& [typed, names] : steps) {
            SCOPED_TRACE(toUtf8(typed));
            user.enter(typed);
            EXPECT_EQ(listed(user), names);
            // A name that led to a folder is used up and must not remain as a suggested file name.
            EXPECT_EQ(windowText(user.nameField()), L"");
        }
        // The last part names no folder, so it is taken as a file and gets the default extension:
        // "new" becomes "new.doc" inside "Sub".
        user.enter(L"Sub/new");
    });

    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(saveDialog.GetPathName(), L"http://server/Sub/new.doc");
    EXPECT_STREQ(saveDialog.GetFileName(), L"new.doc");
}

TEST_F(WebFolders, AnOpenDialogRefusesAnUnknownNameAndAnyNameAtTheRoot)
{
    const auto steps = [&](const DialogUser& user) {
        // First box: the name is looked up with its extension, and "unknown.doc" is not in the
        // folder.
        user.enter(L"unknown");
        user.choosePlace(ID_PLACE_WEB_FOLDERS);
        // Second box: the root holds folders, so a file name has no place there, although the same
        // name is accepted inside "Server".
        user.enter(L"zones");
        user.open(user.webList(), L"Server");
        user.enter(L"zones");
    };
    EXPECT_EQ(runOnServer(openDialog, steps, 2), IDOK);
    // The entry is called "Zones.DOC" and is found regardless of case, but the path keeps what was
    // typed.
    EXPECT_STREQ(openDialog.GetPathName(), L"http://server/zones.doc");

    // Stops the test if a box is missing, as the lines below index into the list.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, L"Open");
    EXPECT_EQ(boxes[0].text, L"unknown.doc\nThis name was not found in the web folder.");
    EXPECT_EQ(boxes[1].text, L"Open a web folder first.");
}

TEST_F(WebFolders, ASaveDialogStaysOpenWhenAFolderCannotBeReached)
{
    const auto steps = [&](const DialogUser& user) {
        user.enter(L"Sub");
        // "Server" is the first child of the root. It becomes unreachable while its subfolder is
        // open, so the next two steps up must fail and leave the list as it was.
        root.children.front().isUnreachable = true;
        user.enter(L"..");
        user.clickTool(UpCommand);
        user.enter(L"Missing/");
        EXPECT_EQ(listed(user), subReports);
        EXPECT_FALSE(IsWindowVisible(user.item(lst2)));
        // Opening a listed file ends a save dialog as well, which shows that it is still usable
        // after the failed steps.
        user.open(user.webList(), L"inner.doc");
    };
    EXPECT_EQ(runOnServer(saveDialog, steps, 1), IDOK);
    EXPECT_STREQ(saveDialog.GetPathName(), L"http://server/Sub/inner.doc");
}

TEST_F(WebFolders, WithoutFilterOrExtensionAllIsListedAndNothingAdded)
{
    ZtFileDialog dialog(FALSE);
    runOnServer(dialog, [&](const DialogUser& user) {
        // With no filter even "notes.txt" is listed, still with the folder first and the files
        // sorted.
        EXPECT_EQ(listed(user), (Names{L"Sub", L"budget.dot", L"notes.txt", L"Zones.DOC"}));
        user.enter(L"README");
    });
    EXPECT_STREQ(dialog.GetPathName(), L"http://server/README");
}

TEST_F(WebFolders, AnExistingNameIsTakenWithoutAskingToReplaceIt)
{
    // OFN_OVERWRITEPROMPT is set and the name exists, yet no message box may appear for a file in
    // a web folder.
    ZtFileDialog dialog(FALSE, L"doc", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        ReportFilter);
    const auto steps = [&](const DialogUser& user) { user.open(user.webList(), L"Zones.DOC"); };
    EXPECT_EQ(runOnServer(dialog, steps), IDOK);
    EXPECT_STREQ(dialog.GetPathName(), L"http://server/Zones.DOC");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WebFolders, OnlyTheIconsOfTheRowsShownAreKept)
{
    // CopyIcon fails for a handle that has been destroyed, which makes it a test for a live icon.
    // The copy is released at once.
    const auto isAlive = [](HICON icon) { return bool(win::UniqueIcon(CopyIcon(icon))); };
    runOnServer(openDialog, [&](const DialogUser& user) {
        // Lists "Server" three times in all, counting the visit made by runOnServer, and "Sub"
        // twice.
        for (const wchar_t* typed : {L"Sub", L"..", L"Sub", L".."})
            user.enter(typed);
        EXPECT_EQ(ImageList_GetImageCount(ListView_GetImageList(user.webList(), LVSIL_SMALL)), 3);
        // "Zones.DOC" is the one entry made with an icon. Two handles for each of the three
        // listings of its folder make six, and one of them may still be alive.
        EXPECT_EQ(webnamespace::extractedIcons.size(), 6u);
        EXPECT_EQ(std::ranges::count_if(webnamespace::extractedIcons, isAlive), 1);
        user.cancel();
    });
}

TEST_F(WebFolders, APlaceOrADiskPathLeadsBackToAUsableDiskList)
{
    writeFile(tempFolder() / L"sales.doc", "text");
    const INT_PTR result = runOnServer(openDialog, [&](const DialogUser& user) {
        // Leaving for a folder on the disk has to hide the web list and make the preview tools
        // available again.
        user.choosePlace(ID_PLACE_PERSONAL);
        EXPECT_FALSE(IsWindowVisible(user.webList()));
        EXPECT_TRUE(user.isEnabled(ID_PREVIEW_SUMMARY));
        user.enter(folder);

        // The disk list is still in this folder, so it is the very window that was disabled.
        user.choosePlace(ID_PLACE_WEB_FOLDERS);
        user.enter(folder);
        EXPECT_TRUE(user.pressedPlaces().empty());
        user.expectTidy("webfolders_left");
        // Opening a file with the mouse works only if the disk list is enabled again, not merely
        // visible.
        user.open(user.diskList(), L"sales.doc");
    });

    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(openDialog.GetFileType(), ZtFileDialog::fileSystemFile);
    EXPECT_EQ(openDialog.GetPathName().GetString(), folder + L"\\sales.doc");
}

TEST_F(WebFolders, ANamespaceThatDoesNotBindGivesAnEmptyList)
{
    // Withdrawn before the dialog opens. The script then goes through `run` directly, since there
    // is no "Server" for runOnServer to open.
    webNamespace.revoke();
    const auto steps = [&](const DialogUser& user) {
        user.choosePlace(ID_PLACE_WEB_FOLDERS);
        EXPECT_EQ(listed(user), Names{});
        // An empty list is still the root of the web folders, so a name is refused with a box,
        // this time under the save dialog's caption.
        user.enter(L"new");
        user.cancel();
    };
    EXPECT_EQ(run(saveDialog, steps, 1), IDCANCEL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"Save As");
}

TEST_F(WebFolders, EachRunStartsOnTheDiskAndAtTheRootOfTheWebFolders)
{
    // The first run ends with a file in "Sub". If the second run began there, its listing and its
    // path would both be wrong.
    const std::pair<const wchar_t*, const wchar_t*> runs[] = {
        {L"Sub/inner", L"http://server/Sub/inner.doc"},
        {L"budget.dot", L"http://server/budget.dot"}};
    for (const auto& [typed, path] : runs) {
        SCOPED_TRACE(toUtf8(typed));
        const INT_PTR result = run(openDialog, [&](const DialogUser& user) {
            EXPECT_EQ(openDialog.GetFileType(), ZtFileDialog::fileSystemFile);
            EXPECT_TRUE(IsWindowVisible(user.item(lst2)));
            user.choosePlace(ID_PLACE_WEB_FOLDERS);
            user.open(user.webList(), L"Server");
            EXPECT_EQ(listed(user), serverReports);
            user.enter(typed);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_STREQ(openDialog.GetPathName(), path);
    }
}

} // namespace
