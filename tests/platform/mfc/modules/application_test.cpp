/*
 * Checks the application object from construction to destruction: the globals that find it, its
 * command line, its stored settings, its message boxes and its wait cursor, and then a thread with
 * its own message loop. The tests build a CWinApp on the stack, so its destructor must clear the
 * globals before the next test makes another. The settings tests share expectWorkingProfile and
 * differ only in where the values are kept.
 */
#include "support/files.h"
#include "support/modal.h"
#include "support/process.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Application, ComesAndGoesWithItsObject)
{
    // The second round fails if the first object's destructor left a global pointing at it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(AfxGetApp(), nullptr);
        EXPECT_EQ(AfxGetThread(), nullptr);
        CWinApp app;
        SetLastError(ERROR_DISK_FULL);
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(GetLastError(), DWORD{ERROR_DISK_FULL});
        EXPECT_EQ(AfxGetThread(), &app);
        EXPECT_STREQ(app.m_pszAppName, L"mfc_modules_tests");
    }
}

TEST(Application, AnExecutableRunsUntilItsMainWindowCloses)
{
    EXPECT_EQ(zttest::runProgram(L"mfc_program.exe 42").exitCode, 42);
}

TEST(Application, ParsesTheCommandLine)
{
    const struct {
        CString line;
        CCommandLineInfo::ShellCommand command;
        LPCWSTR file;
        LPCWSTR port;
        BOOL splash;
    } cases[] = {
        {L"", CCommandLineInfo::FileNew, L"", L"", TRUE},
        {L"\"my file.txt\" other", CCommandLineInfo::FileOpen, L"my file.txt", L"", TRUE},
        {L"-p a", CCommandLineInfo::FilePrint, L"a", L"", TRUE},
        {L"/pt a printer driver port", CCommandLineInfo::FilePrintTo, L"a", L"port", TRUE},
        {L"/dde", CCommandLineInfo::FileDDE, L"", L"", TRUE},
        {L"/embedding", CCommandLineInfo::FileNew, L"", L"", FALSE},
    };
    CWinApp app;
    // Each case is copied because GetBuffer needs a string it may change. The application only
    // borrows that buffer, so the pointer holds no longer than this pass.
    for (auto test : cases) {
        SCOPED_TRACE(zttest::toUtf8(test.line.GetString()));
        app.m_lpCmdLine = test.line.GetBuffer();
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_nShellCommand, test.command);
        EXPECT_STREQ(info.m_strFileName, test.file);
        EXPECT_STREQ(info.m_strPortName, test.port);
        EXPECT_EQ(info.m_bShowSplash, test.splash);
    }
}

void expectWorkingProfile(CWinApp& app)
{
    const CString longText(L'x', 1000);
    // Expects the default, so the caller must pass a profile that has no Zoom yet.
    EXPECT_EQ(app.GetProfileInt(L"View", L"Zoom", 100), 100u);
    EXPECT_TRUE(app.WriteProfileInt(L"View", L"Zoom", 75));
    EXPECT_TRUE(app.WriteProfileString(L"View", L"Title", longText));
    EXPECT_STREQ(app.GetProfileString(L"View", L"Title"), longText);

    // A null value deletes the entry, so the next read falls back to its default while Zoom stays.
    EXPECT_TRUE(app.WriteProfileString(L"View", L"Title", nullptr));
    EXPECT_STREQ(app.GetProfileString(L"View", L"Title", L"none"), L"none");
    EXPECT_EQ(app.GetProfileInt(L"View", L"Zoom", 100), 75u);
}

TEST(Application, KeepsItsProfileInTheRegistry)
{
    CWinApp app(L"Viewer");
    app.SetRegistryKey(L"Maker");
    expectWorkingProfile(app);

    DWORD zoom = 0;
    DWORD size = sizeof zoom;
    RegGetValue(HKEY_CURRENT_USER, L"Software\\Maker\\Viewer\\View", L"Zoom", RRF_RT_REG_DWORD,
                nullptr, &zoom, &size);
    EXPECT_EQ(zoom, 75u);
}

TEST(Application, KeepsItsProfileInAFileWithoutARegistryKey)
{
    const auto file = zttest::tempFolder() / L"viewer.ini";
    CWinApp app;
    // The application frees this name with free(), so the replacement must come from the same heap
    // and the old one is freed here. A full path matters, since a bare name would land in the
    // Windows folder.
    free(const_cast<LPTSTR>(std::exchange(app.m_pszProfileName, _tcsdup(file.c_str()))));
    expectWorkingProfile(app);

    EXPECT_NE(zttest::readText(file).find("Zoom=75"), std::string::npos);
}

TEST(Application, NamesItsMessageBoxes)
{
    CWinApp app(L"Viewer");
    CString prompt;
    // The first inserted text is itself "%2". It must survive as text and not be filled with 9 in
    // turn.
    AfxFormatString2(prompt, AFX_IDP_PARSE_INT_RANGE, L"%2", L"9");
    zttest::ModalScript script;
    script.expectMessageBox(IDNO);

    EXPECT_EQ(AfxMessageBox(prompt, MB_YESNO), IDNO);
    EXPECT_EQ(script.boxes().at(0).caption, L"Viewer");
    EXPECT_EQ(script.boxes().at(0).text, L"Type a whole number from %2 to 9.");
}

TEST(Application, WaitCursorsNest)
{
    CWinApp app;
    const HCURSOR cross = app.LoadStandardCursor(IDC_CROSS);
    SetCursor(cross);
    {
        const CWaitCursor outer;
        app.BeginWaitCursor();
        // The count goes from 2 back to 1, so the wait cursor stays until outer's destructor takes
        // it to 0 and restores the cross.
        app.EndWaitCursor();
        EXPECT_EQ(GetCursor(), app.LoadStandardCursor(IDC_WAIT));
    }
    EXPECT_EQ(GetCursor(), cross);
}

// Posts a message to itself on starting and ends its loop with the sum of the two parameters, 3 +
// 4 = 7, or with -1 if the handler runs under another thread object. Automatic deletion is off
// because the test waits on the object's handle and deletes it afterwards.
class LoopThread : public CWinThread {
    DECLARE_DYNCREATE(LoopThread)

    LoopThread() { m_bAutoDelete = FALSE; }

    BOOL InitInstance() override { return PostThreadMessage(WM_APP, 3, 4); }

    void onSum(WPARAM a, LPARAM b) { AfxPostQuitMessage(AfxGetThread() == this ? a + b : -1); }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(LoopThread, CWinThread)

BEGIN_MESSAGE_MAP(LoopThread, CWinThread)
    ON_THREAD_MESSAGE(WM_APP, &LoopThread::onSum)
END_MESSAGE_MAP()

TEST(Thread, HandlesThreadMessagesAndEndsWithTheQuitCode)
{
    const std::unique_ptr<CWinThread> thread(AfxBeginThread(RUNTIME_CLASS(LoopThread)));
    WaitForSingleObject(*thread, INFINITE);

    DWORD exitCode = 0;
    GetExitCodeThread(*thread, &exitCode);
    EXPECT_EQ(exitCode, 7u);
}

} // namespace
