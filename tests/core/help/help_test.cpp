#include <ztlib/zthelp.h>

#include "fixtures/services/recording.h"
#include "fixtures/services/standins.h"
#include "support/host.h"
#include "support/modal.h"

#include <kelvane/kelvane.h>
#include <ztlib/ztregkey.h>

#include <gmock/gmock.h>

using namespace ZtLib300;
using namespace zttest;
using namespace testing;

namespace {

class Help : public Test {
protected:
    static ZtHelpManager manager(ZtHelpFormat format, const wchar_t* directory,
                                 const wchar_t* baseName = L"Tnw")
    {
        ZtHelpManager help;
        help.setFormat(format);
        help.setDirectory(directory);
        help.setBaseName(baseName);
        return help;
    }

    /// A keyword whose address does not fit 32 bits. It lasts as long as the process.
    static DWORD_PTR highKeyword(const wchar_t* text)
    {
        void* page =
            VirtualAlloc(nullptr, 1, MEM_RESERVE | MEM_COMMIT | MEM_TOP_DOWN, PAGE_READWRITE);
        const auto address = reinterpret_cast<DWORD_PTR>(wcscpy(static_cast<wchar_t*>(page), text));
        EXPECT_GT(address, MaxInt32u);
        return address;
    }

    TestHost host;
    ModalScript script;
    JournalReader recorded;
};

/// Stands in for the WinHelp program, to whose window the system sends each request.
class WinHelpWindow : public CWnd {
public:
    WinHelpWindow()
    {
        WNDCLASS windowClass{.lpfnWndProc = ::DefWindowProcW,
                             .hInstance = AfxGetInstanceHandle(),
                             .lpszClassName = L"MS_WINHELP"};
        AfxRegisterClass(&windowClass);
        CreateEx(0, L"MS_WINHELP", L"", WS_POPUP, CRect(), nullptr, 0);
    }
    ~WinHelpWindow() override { DestroyWindow(); }

    Lines requests;

private:
    struct Request {
        WORD size, command;
        LONG data, reserved;
        WORD fileOffset, keywordOffset;
    };

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_COPYDATA)
            return CWnd::WindowProc(message, wParam, lParam);
        const auto* bytes = static_cast<char*>(reinterpret_cast<COPYDATASTRUCT*>(lParam)->lpData);
        const auto& request = *reinterpret_cast<const Request*>(bytes);
        requests.push_back(
            std::string(bytes + request.fileOffset) + '|' +
            (request.keywordOffset ? bytes + request.keywordOffset : std::to_string(request.data)));
        return TRUE;
    }
};

TEST_F(Help, WinHelpGetsFileAndTopic)
{
    const WinHelpWindow viewer;
    ZtHelpManager help = manager(winHelpFormat, L"C:\\Help");
    EXPECT_EQ(help.showHelp(nullptr, HELP_CONTEXT, 12), 0u);
    help.showHelp(nullptr, HELP_KEY, highKeyword(L"K"));
    EXPECT_THAT(viewer.requests, ElementsAre("C:\\Help\\Tnw.hlp|12", "C:\\Help\\Tnw.hlp|K"));
}

TEST_F(Help, CompiledHelpGetsItsOwnCommands)
{
    const ReplacedImport standIns = useStandInLibraries();
    ZtHelpManager help = manager(chmHelpFormat, L"C:/Help/");
    help.showHelp(nullptr, HELP_CONTEXT, 12);
    help.showHelp(nullptr, HELP_KEY, highKeyword(L"formulas"));
    help.showHelp(nullptr, HELP_FINDER, 12);
    EXPECT_THAT(journal(), ElementsAre("C:/Help/Tnw.chm|15|12", "C:/Help/Tnw.chm|2|formulas",
                                       "C:/Help/Tnw.chm|0|0"));

    script.expectMessageBox();
    EXPECT_EQ(help.showHelp(nullptr, HELP_CONTEXT, 404), 0u);
    script.expectMessageBox();
    EXPECT_EQ(ZtHelpManager().showHelp(nullptr, HELP_CONTEXT, 12), 1u);
    EXPECT_TRUE(script.boxes().at(1).text.starts_with(L"Help could not be opened"));
}

TEST_F(Help, PagesAreFoundThroughTheMapFile)
{
    const RecordingHandler browser(L".htm");
    for (const char* page : {"default.htm", "general.htm", "page12.htm"})
        writeFile(tempFolder() / page, "");
    ZtHelpManager help = manager(htmlHelpFormat, tempFolder().c_str());
    const auto pageFor = [&](DWORD command, DWORD id) {
        EXPECT_EQ(help.showHelp(nullptr, command, id), ZtRNoError);
        return recorded.next();
    };

    script.expectMessageBox();
    EXPECT_EQ(help.showHelp(nullptr, HELP_CONTEXT, 12), ZtRUserCancelled);
    writeFile(tempFolder() / "Tnw.hhm", "0=page12.htm\r\n=page12.htm\r\n12=\r\n12\r\n");
    EXPECT_THAT(pageFor(HELP_CONTEXT, 12), EndsWith("\\default.htm"));

    writeFile(tempFolder() / "Tnw.hhm",
              "12=old.htm\r\n 12 = page12.htm \r\n13=gone.htm\n147456=general.htm");
    EXPECT_THAT(pageFor(HELP_CONTEXT, 12), EndsWith("\\page12.htm"));
    EXPECT_THAT(pageFor(HELP_CONTEXT, 99), EndsWith("\\general.htm"));
    EXPECT_THAT(pageFor(HELP_FINDER, 12), EndsWith("\\general.htm"));
    script.expectMessageBox();
    help.showHelp(nullptr, HELP_CONTEXT, 13);
}

TEST_F(Help, OnlineAddressFollowsProductLocaleAndTopicTable)
{
    const RecordingHandler browser(L"https");
    const auto address = [&](const wchar_t* baseName, DWORD id) {
        manager(webHelpFormat, L"", baseName).showHelp(nullptr, HELP_CONTEXT, id);
        return recorded.next();
    };
    const auto in = [](const std::string& set, const std::string& query) {
        return MatchesRegex(R"(run\|https\|https://help\.example\.com/docs/)" + set +
                            R"(/\w+/\w+\.html\?locale=)" + query);
    };

    script.expectMessageBox();
    manager(webHelpFormat, L"", L"tnw").showHelp(nullptr, HELP_CONTEXT, 0);
    SetProductLocale(1025);
    EXPECT_THAT(address(L"Tvq", 0), in("ORVANE_TARNWELL_VIEWER", "ar-SA&version=2025"));
    EXPECT_THAT(address(L"Tvq", ID_EDIT_UNDO), in("ORVANE_TARNWELL", "ar-SA&version=2025"));

    ZtRegString(HKEY_LOCAL_MACHINE, CString(ZtProductKey) + L"\\Help", L"AdditionalURLParameters")
        .set(L"&from=TOPIC_ID");
    const std::string undo = address(L"Tnw", ID_EDIT_UNDO);
    EXPECT_THAT(undo, in("ORVANE_TARNWELL", "en-US&version=2025&from=TOPIC_ID"));
    ZtString topic;
    WebHelpTopicMap::Instance()->lookupTopic(ID_EDIT_UNDO, topic);
    EXPECT_THAT(undo, HasSubstr('/' + toUtf8(topic.GetString()) + ".html"));

    script.expectMessageBox();
    manager(webHelpFormat, L"", L"Tvq").showHelp(nullptr, HELP_CONTEXT, 4711);
    EXPECT_EQ(script.boxes().at(1).text, L"Help is not available for this item!");
    EXPECT_EQ(script.boxes().at(1).caption, L"WARNING:");
}

TEST(HelpSettings, NeedFormatBaseNameAndADirectoryForTheLanguage)
{
    static constexpr wchar_t key[] = L"Software\\Help";
    struct Module : ZtModule {
        Module() : ZtModule(key) {}
    } module;
    const auto text = [](const wchar_t* name) {
        return ZtRegString(HKEY_LOCAL_MACHINE, key, name);
    };
    const ZtRegDWORD formatValue(HKEY_LOCAL_MACHINE, key, L"Format");
    ZtHelpFormat format = noHelpFormat;
    ZtString directory;
    ZtString baseName;
    const auto read = [&] { return module.getHelpInfo(format, directory, baseName); };

    formatValue.set(chmHelpFormat);
    text(L"BaseName").set(L"Tnw");
    EXPECT_FALSE(read());
    for (const wchar_t* language : {L"EN", L"ENU"}) {
        text(language).set(language);
        EXPECT_TRUE(read());
        EXPECT_STREQ(directory, language);
    }
    EXPECT_TRUE(format == chmHelpFormat && baseName == L"Tnw");

    formatValue.set(5);
    EXPECT_TRUE(read() && format == noHelpFormat);
    text(L"BaseName").set(ZtString(L'x', 256));
    EXPECT_FALSE(read());
    text(L"BaseName").set(L"Tnw");
    text(L"Format").set(L"2");
    EXPECT_FALSE(read());
}

} // namespace
