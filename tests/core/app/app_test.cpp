#include <ztlib/ztapp.h>

#include "fixtures/services/recording.h"
#include "fixtures/services/standins.h"
#include "storage/document/recordingview.h"
#include "support/document.h"
#include "support/imports.h"
#include "support/modal.h"
#include "support/process.h"

#include <ztlib/ztframe.h>
#include <ztres/version.h>

#include <gmock/gmock.h>

#include <shellapi.h>

using namespace ZtLib300;
using namespace zttest;
using namespace testing;

namespace {

constexpr wchar_t helpKey[] = L"Software\\Help";

class Template : public CMultiDocTemplate {
public:
    explicit Template(const wchar_t* strings) : CMultiDocTemplate(0, nullptr, nullptr, nullptr)
    {
        m_strDocStrings = strings;
    }
};

class TestApp : public ZtApp {
public:
    TestApp() : ZtApp(helpKey) { loadResourceDLL(ZTRES_PREFIX, ZTRES_VERSION, LANG_ENGLISH); }
    ~TestApp() override
    {
        if (m_pMainWnd)
            m_pMainWnd->DestroyWindow();
        ZtApp::ExitInstance();
    }

    using ZtApp::SetSilent;

    CDocTemplate& addTemplate(const wchar_t* strings)
    {
        auto* const added = new Template(strings);
        AddDocTemplate(added);
        return *added;
    }

    CWnd* createMainWindow() override
    {
        if (!hasWindow)
            return nullptr;
        auto* const frame = new ZtMDIFrameWnd;
        return frame->Create(nullptr, L"Test") ? frame : nullptr;
    }
    Int16s canPrintFromShell() const override { return prints; }
    void onSettingChange(DWORD flag, const ZtString& section) override
    {
        changes.push_back(std::to_string(flag) + toUtf8(section.GetString()));
    }

    bool hasWindow = true;
    bool prints = false;
    Lines changes;
};

class Application : public Test {
protected:
    static std::wstring registered(const std::wstring& key)
    {
        ZtString text = L"absent";
        classesValue(key).get(&text);
        return text.GetString();
    }

    static void saveNew(TestDocument& document, const std::filesystem::path& path)
    {
        ASSERT_TRUE(document.OnNewDocument());
        document.edit(path.stem().c_str());
        ASSERT_TRUE(document.DoSave(path.c_str()));
    }

    const ScratchClass memoType{L"ZtTest.Memo"};
    const ScratchClass memoExtension{L".ztm"};
    TestApp app;
};

TEST_F(Application, StartsWithItsWindowHelpAndSettings)
{
    const ReplacedImport standIns = useStandInLibraries();
    ZtRegDWORD(HKEY_LOCAL_MACHINE, helpKey, L"Format").set(chmHelpFormat);
    ZtRegString(HKEY_LOCAL_MACHINE, helpKey, L"BaseName").set(L"Tnw");
    ZtRegString(HKEY_LOCAL_MACHINE, helpKey, L"EN").set(L"C:\\Help");
    app.hasWindow = false;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(wheelRollMessage, 0u);

    app.hasWindow = true;
    ASSERT_TRUE(app.InitInstance());
    auto& frame = static_cast<ZtMDIFrameWnd&>(*app.m_pMainWnd);
    EXPECT_TRUE(frame.IsWindowVisible() && (frame.GetExStyle() & WS_EX_ACCEPTFILES));
    EXPECT_EQ(wheelRollMessage, RegisterWindowMessageW(L"MSWHEEL_ROLLMSG"));

    frame.WinHelpW(12, HELP_CONTEXT);
    EXPECT_THAT(journal(), ElementsAre("C:\\Help\\Tnw.chm|15|12"));
    frame.SendMessage(WM_SETTINGCHANGE, 7, reinterpret_cast<LPARAM>(L"intl"));
    frame.SendMessage(WM_DEVMODECHANGE, 0, reinterpret_cast<LPARAM>(L"printer"));
    EXPECT_THAT(app.changes, ElementsAre("7intl", "0windows"));
}

TEST_F(Application, SplashShowsOnlyForAnEmptyCommandLine)
{
    ZtCommandLineInfo empty;
    app.parseCommandLine(empty);
    EXPECT_TRUE(empty.m_nShellCommand == CCommandLineInfo::FileNothing && empty.m_bShowSplash);

    wchar_t line[] = L"\"a b.rpt\"";
    const win::ScopedValue arguments(app.m_lpCmdLine, line);
    ZtCommandLineInfo withFile;
    app.parseCommandLine(withFile);
    EXPECT_TRUE(withFile.m_nShellCommand == CCommandLineInfo::FileOpen && !withFile.m_bShowSplash);
}

TEST_F(Application, RegistersDdeVerbsAndRespectsTheExtensionsOwner)
{
    CString program;
    AfxGetModuleShortFileName(AfxGetInstanceHandle(), program);
    const std::wstring path = program.GetString();
    app.addTemplate(L"\nNo type\n\n\n.ztm");
    app.addTemplate(L"\nMemo\n\n\n.ztm\nZtTest.Memo");

    app.RegisterShellFileTypes(FALSE);
    EXPECT_EQ(registered(L".ztm"), L"ZtTest.Memo");
    EXPECT_EQ(registered(L"ZtTest.Memo"), L"ZtTest.Memo");
    EXPECT_EQ(registered(L"ZtTest.Memo\\shell\\open\\command"), path + LR"( "%1")");
    EXPECT_EQ(registered(L"ZtTest.Memo\\shell\\open\\ddeexec"), LR"([open("%1")])");
    EXPECT_EQ(registered(L"ZtTest.Memo\\DefaultIcon"), L"absent");

    classesValue(L".ztm\\ShellNew").set(L"");
    app.RegisterShellFileTypes(TRUE);
    EXPECT_EQ(registered(L".ztm\\ShellNew"), L"absent");
    EXPECT_EQ(registered(L"ZtTest.Memo\\DefaultIcon"), path + L",0");
    EXPECT_EQ(registered(L"ZtTest.Memo\\shell\\open\\command"), path + L" /dde");
    EXPECT_EQ(registered(L"ZtTest.Memo\\shell\\print\\command"), L"absent");

    classesValue(L".ztm").set(L"Other");
    app.prints = true;
    app.RegisterShellFileTypes(TRUE);
    EXPECT_EQ(registered(L".ztm"), L"Other");
    EXPECT_EQ(registered(L"ZtTest.Memo\\shell\\printto\\ddeexec"),
              LR"([printto("%1","%2","%3","%4")])");
}

TEST_F(Application, ProgramPathWithBlanksIsQuoted)
{
    const auto longPathOnly = +[](LPCWSTR, LPWSTR shortPath, DWORD size) -> DWORD {
        const std::wstring path = L"C:\\Program Files\\host.exe";
        if (size <= path.size())
            return path.size() + 1;
        return wcslen(wcscpy(shortPath, path.c_str()));
    };
    const HMODULE mfc = GetModuleHandleW(L"mfclayer.dll");
    redirectImport(mfc, GetShortPathNameW, longPathOnly);
    const win::ScopeExit restore([&] { redirectImport(mfc, longPathOnly, GetShortPathNameW); });

    app.prints = true;
    app.addTemplate(L"Single\nMemo\n\n\n.ztm\nZtTest.Memo\nTest Memo");
    app.RegisterShellFileTypes(TRUE);
    EXPECT_EQ(registered(L"ZtTest.Memo"), L"Test Memo");
    EXPECT_EQ(registered(L"ZtTest.Memo\\shell\\printto\\command"),
              LR"("C:\Program Files\host.exe" /pt "%1" "%2" "%3" "%4")");
    EXPECT_EQ(registered(L"ZtTest.Memo\\shell\\open\\ddeexec"), L"absent");
}

TEST_F(Application, HostOpensDocumentsByCommandLineAndThroughTheShell)
{
    const std::filesystem::path folder = tempFolder() / "Report Tools";
    create_directory(folder);
    copy_file(programFolder() / "shell_host.exe", folder / "host.exe");
    copy_file(programFolder() / "ztlib_res_en.dll", folder / "ztlib_res_en.dll");
    SetEnvironmentVariableW(L"PATH", programFolder().c_str());
    for (const char* name : {"first memo.ztm", "second memo.ztm"}) {
        TestDocument document;
        saveNew(document, folder / name);
    }

    JournalReader recorded;
    const auto quoted = [&](const char* name) { return L'"' + (folder / name).native() + L'"'; };
    ASSERT_EQ(runProgram(quoted("host.exe") + L' ' + quoted("first memo.ztm")).exitCode, 0);
    ASSERT_EQ(recorded.next(), "first memo with GDI+");
    EXPECT_EQ(recorded.next(), "OLE stopped");

    const std::filesystem::path second = folder / "second memo.ztm";
    EXPECT_GT(reinterpret_cast<INT_PTR>(
                  ShellExecuteW(nullptr, L"open", second.c_str(), nullptr, nullptr, SW_SHOW)),
              32);
    EXPECT_EQ(recorded.next(), "second memo with GDI+");
    EXPECT_EQ(recorded.next(), "OLE stopped");
}

TEST_F(Application, SuspendKeepsEachDocumentsAnswer)
{
    EXPECT_EQ(app.handlePowerQuerySuspend(FALSE), TRUE);
    EXPECT_TRUE(app.areAllDocumentsAvailableOffline());
    app.SetSilent(FALSE);

    TestDocument documents[2];
    RecordingView views[] = {RecordingView(documents[0]), RecordingView(documents[1])};
    for (int index : {0, 1}) {
        app.addTemplate(L"").AddDocument(&documents[index]);
        saveNew(documents[index], tempFolder() / (std::to_string(index) + ".ztm"));
        views[index].userMustDecide = true;
        EXPECT_EQ(app.areAllDocumentsAvailableOffline(&documents[0]), index == 0);
    }
    EXPECT_EQ(app.handlePowerQuerySuspend(FALSE), BROADCAST_QUERY_DENY);

    ModalScript script;
    for (const int saved : {0, 1}) {
        for (int index : {0, 1}) {
            documents[index].edit(L"changed");
            script.expectMessageBox(IDYES).expectMessageBox(index == saved ? IDYES : IDNO);
        }
        EXPECT_EQ(app.handlePowerQuerySuspend(TRUE), TRUE);
        EXPECT_FALSE(documents[saved].IsModified());
        EXPECT_TRUE(documents[1 - saved].IsModified());
        EXPECT_TRUE(documents[0].isGoingToSleep() && documents[1].isGoingToSleep());
        app.resumeFromSuspend();
        EXPECT_FALSE(documents[0].isGoingToSleep() || documents[1].isGoingToSleep());
    }
}

} // namespace
