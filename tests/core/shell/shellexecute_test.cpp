/*
 * Checks how links are cleaned, judged and opened. The first tests look only at the text of a
 * target; the others really open targets and read from a journal what was started, by a handler
 * registered for a scheme or by the recorder program itself. Web and mail links go to their
 * handler without a question, while a program needs consent unless it was given for all. Dialogs
 * are answered by a script that must be set up before the call that shows them.
 */
#include <ztlib/ztshellexecute.h>

#include "fixtures/services/recording.h"
#include "support/host.h"
#include "support/modal.h"

#include <ztlib/ztwinutil.h>
#include <ztres/dialogs.h>

#include <gmock/gmock.h>

using namespace ZtLib300;
using namespace zttest;
using namespace testing;

namespace {

class Links : public Test {
protected:
    Links() { host.SetSilent(FALSE); }

    ZtReturn open(const std::wstring& target, const wchar_t* parameters = nullptr)
    {
        return ZtShellExecute(target.c_str()).execute(approvedAll, parameters, SW_SHOW);
    }

    void answer(int button)
    {
        // Posting returns at once and leaves the click to the dialog's own message loop.
        script.expectDialog([button](HWND dialog) { PostMessageW(dialog, WM_COMMAND, button, 0); });
    }

    TestHost host;
    ModalScript script;
    JournalReader recorded;
    // execute sets this once the user agrees to everything, and open passes the same variable each
    // time, so consent lasts for the rest of the test.
    Int16s approvedAll = FALSE;
    const std::wstring program = programFolder() / "recorder.exe";
};

TEST(LinkTargets, AreCleanedAndJudgedByTheirStart)
{
    const struct {
        const wchar_t *given, *cleaned;
        bool safe;
    } cases[] = {
        {L" \thttp://a/ \r\n", L"http://a/", true}, {L"ftp://a", L"ftp://a", true},
        {L"mailto:mailto:x", L"mailto:x", true},    {L"mailto:mailto:", L"mailto:mailto:", true},
        {L"HTTP://a", L"HTTP://a", false},          {L"https://a", L"https://a", false},
        {L"file:///C:/r.doc", L"C:/r.doc", false},  {L"", L"", false},
    };
    for (const auto& row : cases) {
        const ZtShellExecute link(row.given);
        EXPECT_STREQ(link.GetExecuteString(), row.cleaned);
        EXPECT_EQ(link.isSafeToExecute(), row.safe) << row.given;
    }
}

TEST(LinkTargets, SchemesAreSeenAsABrowserSeesThem)
{
    // A colon does not always end a scheme: it may follow a drive letter, a space, a slash, or a
    // host whose port is all digits. So host.name:8080 passes, while a.b:80x is taken as an
    // unknown scheme.
    for (const wchar_t* safe : {L"", L"readme.txt", L"C:\\dir\\file", L"HTTPS://a", L" news:x",
                                L"a b:c", L"host.name:8080", L"host.name:8080/a:b", L"dir/a:b"})
        EXPECT_TRUE(IsSafeURI(safe)) << safe;
    // Leading blanks and control characters are skipped, and tabs and line breaks inside the
    // scheme are ignored, so they cannot hide it.
    for (const wchar_t* unsafe : {L"  javascript:alert", L"about:blank", L":x", L"search-ms:x",
                                  L"java\tscript:x", L"\1java\r\nscript:x", L"a.b:80x", L"a+b:1"})
        EXPECT_FALSE(IsSafeURI(unsafe)) << unsafe;

    EXPECT_TRUE(IsURLPathName(L"http://a") && IsURLPathNameWithHttps(L"https://a"));
    EXPECT_FALSE(IsURLPathName(L"https://a") || IsURLPathName(L"HTTP://a"));
}

TEST_F(Links, WebAndMailReachTheirHandlerWithoutAQuestion)
{
    const RecordingHandler web(L"http");
    const RecordingHandler mail(L"mailto");
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"http://example.com/a?b=c", "run|http|http://example.com/a?b=c"},
        {L"www.example.com", "run|http|http://www.example.com"},
        {L"mailto:a@example.com", "run|mailto|mailto:a@example.com"},
        {L"http://a/\" --option \"", "run|http|http://a/%22 --option %22"},
    };
    for (const auto& [target, expected] : cases) {
        EXPECT_EQ(open(target), ZtRNoError);
        EXPECT_EQ(recorded.next(), expected);
    }
}

TEST_F(Links, PathBehindASafeStartRunsNothing)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    const win::ScopeExit goBack([&] { current_path(previous); });
    // From this folder both targets, taken as relative paths, would lead to the recorder program.
    // The guard above restores the old folder however the test ends.
    current_path(programFolder());
    const std::wstring disguises[] = {LR"(www.x\..\recorder.exe)", LR"(http:\..\recorder.exe now)"};
    {
        // While http has no handler to offer, opening must fail rather than fall back to the path.
        const ScratchClass noBrowser(L"http");
        for (const std::wstring& target : disguises)
            EXPECT_EQ(open(target), ZtRProgrammingError);
    }
    const RecordingHandler web(L"http");
    for (const std::wstring& target : disguises) {
        EXPECT_EQ(open(target), ZtRNoError);
        EXPECT_THAT(recorded.next(), StartsWith("run|http|http:"));
    }
    // Two entries, both from the handler, show that the recorder was not started directly in
    // either round.
    EXPECT_EQ(journal().size(), std::size(disguises));
}

TEST_F(Links, ProgramsRunOnlyWithApproval)
{
    // In silent mode nobody can be asked, so the program is not started, yet this is no error. A
    // refusal gives the same result.
    host.SetSilent(TRUE);
    EXPECT_EQ(open(program, L"silent"), ZtRNoError);
    host.SetSilent(FALSE);
    for (const int refusal : {IDNO, IDCANCEL}) {
        answer(refusal);
        EXPECT_EQ(open(program, L"refused"), ZtRNoError);
    }

    // The order matters: a plain yes must leave approvedAll unset for the check in the second
    // pass, and only the second answer sets it. The first entry read back is run|approved, so the
    // earlier attempts left none.
    for (const int consent : {IDYES, IDC_YES_TO_ALL}) {
        EXPECT_FALSE(approvedAll);
        answer(consent);
        EXPECT_EQ(open(program, L"approved"), ZtRNoError);
        EXPECT_EQ(recorded.next(), "run|approved");
    }
    // No dialog is scripted, as consent was given for all. The quotes end the program's path, and
    // the rest of the target becomes its arguments.
    EXPECT_EQ(open(L'"' + program + L"\" as command"), ZtRNoError);
    EXPECT_EQ(recorded.next(), "run|as|command");
}

TEST_F(Links, FailureIsExplained)
{
    const std::wstring missing = tempFolder() / "missing.exe";
    ZtShellExecute link(missing.c_str());
    approvedAll = TRUE;
    // Errors kept from before are dropped, so that the check below shows that execute adds none
    // itself. The link remembers the failure for showErrorMessage.
    ZtRIgnoreError();
    EXPECT_EQ(link.execute(approvedAll), ZtRProgrammingError);
    EXPECT_EQ(GetZtErrorChain().getCode(), ZtRNoError);
    script.expectMessageBox();
    link.showErrorMessage();
    EXPECT_EQ(script.boxes().at(0).text,
              L"This link could not be opened:\n" + missing + L"\n\nThe file was not found.");
}

} // namespace
