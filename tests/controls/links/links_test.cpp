/*
 * Tests a hyperlink control inside a dialog, and a wrapper around the shell's folder browser. The
 * link tests move the real mouse and recognise the link's state by counting pixels of an exact
 * colour; a link to a batch file proves that it ran by the folder it creates. The browser tests
 * script the shell's dialog, or call the callback directly with a plain window that records what
 * it is asked.
 */
#include "fixtures/dialogs/forms.h"
#include "support/host.h"
#include "support/layout.h"
#include "support/parentwindow.h"
#include "support/pump.h"
#include "support/screenshot.h"

#include <ztlib/ztbrowsefolder.h>
#include <ztlib/zthyperlink.h>
#include <ztlib/ztsettings.h>
#include <ztres/dialogs.h>

#include <win/com.h>

#include <shlobj.h>
#include <tlhelp32.h>

#include <algorithm>
#include <set>

using namespace ZtLib300;
using namespace zttest;

namespace {

// In the order that setColours takes them: a link at rest, one already followed, and one under the
// mouse.
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 128, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

/// Every process of the session, such as the console of a script that a link started.
std::set<DWORD> runningProcesses()
{
    std::set<DWORD> processes;
    const win::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    // Process32FirstW fails unless the size is filled in beforehand.
    PROCESSENTRY32W process{.dwSize = sizeof process};
    for (BOOL more = Process32FirstW(snapshot.get(), &process); more;
         more = Process32NextW(snapshot.get(), &process))
        processes.insert(process.th32ProcessID);
    return processes;
}

class HyperLink : public testing::Test {
protected:
    void SetUp() override
    {
        host.SetSilent(FALSE);
        ASSERT_TRUE(dialog.Create(IDD_LINKS));
        activate(dialog);
        // The mouse must be off the link before it is subclassed, or the tests could start in the
        // hover colour.
        moveAway();
        ASSERT_TRUE(link.SubclassDlgItem(IDC_LINK, &dialog));
        link.setColours(Red, Green, Blue);
    }

    void moveAway() { Input().moveTo(toScreen(dialog, {1, 1})).send(); }

    /// The underline is the one part of the text that is never smoothed.
    bool isDrawnIn(COLORREF colour)
    {
        // Handles waiting mouse and paint messages first, since the picture would otherwise show
        // the previous state.
        pumpPending();
        return Screenshot::ofClientAsIs(link).count(colour) > 50;
    }

    /// The text that the link's tooltip holds.
    std::wstring tip()
    {
        // Zeroed, so that the result is an empty string if no tooltip or tool is found.
        wchar_t text[MAX_PATH] = {};
        // The V1 size leaves out the structure's last field, which older common controls reject.
        TOOLINFOW tool{.cbSize = TTTOOLINFOW_V1_SIZE, .lpszText = text};
        SendMessageW(FindWindowW(TOOLTIPS_CLASSW, nullptr), TTM_ENUMTOOLSW, 0,
                     reinterpret_cast<LPARAM>(&tool));
        return text;
    }

    TestHost host;
    CDialog dialog;
    ZtHyperLink link;
};

TEST_F(HyperLink, ShowsItsStateAndItsTarget)
{
    EXPECT_TRUE(isDrawnIn(Red));
    const auto underlined = Screenshot::ofClientAsIs(link);
    Input().moveTo(centreOf(link)).send();
    EXPECT_TRUE(isDrawnIn(Blue));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    moveAway();
    // A link that still held the mouse capture would keep input from the rest of the dialog.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(Screenshot::ofClientAsIs(link) == underlined);

    link.setUnderline(FALSE);
    EXPECT_FALSE(fontOf(link).lfUnderline);
    // Taking the underline away must cost more than 50 pure red pixels.
    EXPECT_LT(Screenshot::ofClientAsIs(link).count(Red), underlined.count(Red) - 50);

    EXPECT_EQ(tip(), L"http://example.org/");
    link.setURL(L"mailto:ada@example.org");
    EXPECT_EQ(tip(), L"mailto:ada@example.org");
    // A new target changes the tooltip but not a label that the dialog gave; a control without a
    // label, as below, takes the target as its text.
    EXPECT_EQ(windowText(link), L"http://example.org/");

    ZtHyperLink unlabelled;
    unlabelled.setURL(L"www.example.org");
    ASSERT_TRUE(unlabelled.SubclassDlgItem(IDC_EMPTY_LINK, &dialog));
    EXPECT_EQ(windowText(unlabelled), L"www.example.org");
    Screenshot::ofWindow(dialog).save("hyperlinks");
}

TEST_F(HyperLink, AFileLinkAsksBeforeItRuns)
{
    const auto marker = tempFolder() / "opened";
    const auto script = tempFolder() / "open.bat";
    // The script makes a folder, so the existence of that folder shows whether it ran.
    const std::string command = "@mkdir \"" + toUtf8(marker.native()) + "\"\r\n";
    writeFile(script, Bytes(command.begin(), command.end()));
    link.setURL(script.c_str());

    // A round ends when no process is running that is missing from this set. Both sets are sorted,
    // as includes requires.
    const std::set<DWORD> before = runningProcesses();
    // The order matters: the question has to come back after No and after a single Yes, or the
    // next round's script would wait in vain.
    for (const int answer : {IDNO, IDYES, IDC_YES_TO_ALL}) {
        SCOPED_TRACE(answer);
        ModalScript user;
        user.expectDialog([&](HWND question) {
            EXPECT_TRUE(windowText(GetDlgItem(question, IDC_LINK_APPROVAL_TEXT))
                            .ends_with(script.native()));
            // With the focus on No, pressing Enter at once does not start the file.
            EXPECT_EQ(GetFocus(), GetDlgItem(question, IDNO));
            expectCleanLayout(question);
            Screenshot::ofWindow(question).save("link-approval");
            click(GetDlgItem(question, answer));
        });
        activate(dialog);
        click(link);
        // Removing the folder succeeds once the script has made it, and also clears it away so
        // that the next round has to create it again.
        if (answer == IDNO)
            EXPECT_FALSE(std::filesystem::exists(marker));
        else
            EXPECT_TRUE(pumpUntil([&] { return RemoveDirectoryW(marker.c_str()); }));
        // The script's console, shown late, would cover the next question.
        EXPECT_TRUE(pumpUntil([&] { return std::ranges::includes(before, runningProcesses()); }));
    }
    activate(dialog);
    // Under the mouse the link would be blue, which would hide the colour of a followed link.
    moveAway();
    link.setColours(Red, Green, Blue);
    EXPECT_TRUE(isDrawnIn(Green));
}

TEST(BrowseFolder, KeepsTheLastChoiceThatHadAPath)
{
    const TestHost host;
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    // Declared before the browser, so OLE is shut down after the browser is gone.
    const win::ScopeExit stopOle([] { OleUninitialize(); });
    ZtString desktop;
    ASSERT_TRUE(GetSpecialFolder(CSIDL_DESKTOP, desktop));
    ZtBrowseFolder browser;
    EXPECT_STREQ(browser.getSelectedFolder(), L"");

    ModalScript script;
    script.expectDialog([](HWND dialog) {
        SetFocus(FindWindowExW(dialog, nullptr, WC_TREEVIEW, nullptr));
        // Home selects the root of the tree, which is the desktop.
        pressKey(VK_HOME);
        click(GetDlgItem(dialog, IDOK));
    });
    EXPECT_TRUE(browser.doModal());
    script.expectDialog([](HWND dialog) { click(GetDlgItem(dialog, IDCANCEL)); });
    EXPECT_FALSE(browser.doModal());
    script.expectDialog([](HWND dialog) {
        // The computer is a virtual folder without a path, so OK counts as a failure here and the
        // desktop stays selected.
        win::UniqueCoTaskMem<ITEMIDLIST> computer;
        SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, computer.put());
        // FALSE says that the last argument is an item list; TRUE would announce a path.
        SendMessageW(dialog, BFFM_SETSELECTIONW, FALSE, reinterpret_cast<LPARAM>(computer.get()));
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_FALSE(browser.doModal());
    EXPECT_STREQ(browser.getSelectedFolder(), desktop);
}

// Wine's browser cannot walk its tree to most paths, so a plain window stands in for it.
TEST(BrowseFolder, AsksTheBrowserToStartAtItsFolder)
{
    const TestHost host;
    ZtBrowseFolder browser(L"C:\\Reports", L"Where to?", nullptr);
    ParentWindow window;
    std::wstring asked;
    window.answers[BFFM_SETSELECTIONW] = [&](LPARAM path) {
        // Copies the text during the message, as the pointer need not stay valid afterwards.
        asked = reinterpret_cast<const wchar_t*>(path);
        return TRUE;
    };
    // The shell hands over the browser's address in the same way, as the callback's last argument.
    ZtBrowseFolder::BrowseCallbackProc(window, BFFM_INITIALIZED, 0,
                                       reinterpret_cast<LPARAM>(&browser));
    EXPECT_EQ(asked, L"C:\\Reports");
}

} // namespace
