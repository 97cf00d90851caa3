#include <ztlib/ztdiagnostics.h>

#include "fixtures/services/recording.h"
#include "support/document.h"
#include "support/host.h"

#include <ztlib/ztprinter.h>
#include <ztlib/ztregkey.h>

#include <gmock/gmock.h>

#include <thread>

using namespace ZtLib300;
using namespace zttest;
using namespace testing;

namespace {

constexpr char heading[] = "FileName,LineNumber,Event,Data,Value";

class Diagnostics : public Test {
protected:
    ~Diagnostics() override { ExitDiagnosticLogging(); }

    static void configure(const wchar_t* option, DWORD value)
    {
        ZtRegDWORD(HKEY_LOCAL_MACHINE, CString(ZtProductKey) + L"\\Logging\\App.Diagnostics",
                   option)
            .set(value);
        InitDiagnosticLogging(L"App");
    }

    static Lines lines() { return linesOf(tempFolder() / "log_tests.App.Diagnostics.log"); }

    TestHost host;
};

TEST_F(Diagnostics, EventsWriteTheirEntriesAndTimes)
{
    DiagnosticLogger tooEarly;
    configure(L"Destinations", ZtLog::fileDestination);
    tooEarly.InitDiagnosticLogger(L"F", 1, L"Early", L"Name", L"text");
    {
        DiagnosticLogger event;
        event.InitDiagnosticLogger(L"F", 1, L"E", FALSE);
        event.addInformation(L"F", 2, L"Big", ~ULONGLONG{0});
        event.addInformation(L"F", 3, L"Word", WORD{65535});
        event.addInformation(L"F", 4, L"Flag", Int16s{2});
    }
    DiagnosticLogger().InitDiagnosticLogger(L"F", 5, L"Untimed", L"Flag", Int16s{TRUE});
    configure(L"Position", ZtLog::atStartAndEnd);
    {
        DiagnosticLogger event;
        event.InitDiagnosticLogger(L"F", 6, L"S", FALSE);
        event.stop(L"F", 7, L"why");
    }
    EXPECT_THAT(lines(),
                ElementsAre(heading, R"(F:2,E,Big,"18446744073709551615")", R"(F:3,E,Word,"65535")",
                            R"(F:4,E,Flag,"FALSE")", MatchesRegex(R"(N/A:-1,E,Elapsed Time,"\d+")"),
                            R"(F:5,Untimed,Flag,"TRUE")",
                            MatchesRegex(R"(F:6,S,Start Time,"\d\d:\d\d:\d\d")"),
                            R"(F:7,S,STOP,"why")"));
}

TEST_F(Diagnostics, HostCanMoveTheLogAndSwitchItOn)
{
    EXPECT_TRUE(EnableDiagnosticLogging(L"nowhere", TRUE));
    InitDiagnosticLogging(L"App");
    EXPECT_FALSE(DiagnosticLogger().isLoggingEnabled());
    EXPECT_TRUE(EnableDiagnosticLogging((tempFolder() / "d.log").c_str(), FALSE));
    DiagnosticLogger().InitDiagnosticLogger(L"F", 1, L"E", L"Name", L"a, b");
    EXPECT_THAT(linesOf(tempFolder() / "d_Diagnostics.log"),
                ElementsAre(heading, R"(F:1,E,Name,"a, b")"));
}

TEST_F(Diagnostics, EventKeepsANameOfAnyLengthFromBeforeTheSwitch)
{
    InitDiagnosticLogging(L"App");
    const int lengths[] = {0, 63, 64};
    DiagnosticLogger events[std::size(lengths)];
    for (size_t index = 0; index < std::size(lengths); ++index)
        events[index].InitDiagnosticLogger(L"F", 1, CString(L'e', lengths[index]), FALSE);

    configure(L"Destinations", ZtLog::fileDestination);
    for (size_t index = 0; index < std::size(lengths); ++index) {
        events[index].stop(L"F", 2, L"");
        EXPECT_EQ(lines().back(), "F:2," + std::string(lengths[index], 'e') + R"(,STOP,"")");
    }
}

TEST_F(Diagnostics, ErrorsOfSeveralThreadsArriveAsWholeLines)
{
    constexpr int threadCount = 4;
    constexpr int errorsEach = 50;
    configure(L"Destinations", ZtLog::fileDestination);
    configure(L"LogErrorsOnly", TRUE);
    host.becomeThreadSafe();
    std::vector<std::jthread> threads;
    for (int number = 0; number < threadCount; ++number) {
        threads.emplace_back([] {
            const ScopedThreadState state;
            for (int count = 0; count < errorsEach; ++count) {
                ZT_ERROR(FEDiskFull);
                ZT_ERROR(FEEndOfFile);
                DiagnosticLogger().InitDiagnosticLogger(ZT_HERE, L"No error", FALSE);
            }
        });
    }
    threads.clear();

    ZtString message;
    message.loadMessage(FEDiskFull);
    const auto entries = [&](const std::string& rest) {
        return Contains(MatchesRegex(R"(\S+:-?\d+,Creating new error object,)" + rest))
            .Times(threadCount * errorsEach);
    };
    const Lines written = lines();
    ASSERT_EQ(written.size(), 1u + 3 * threadCount * errorsEach);
    EXPECT_EQ(written.front(), heading);
    EXPECT_THAT(written, entries(R"(Code,"14542")"));
    EXPECT_THAT(written, entries("Error message,\"" + toUtf8(message.GetString()) + '"'));
    EXPECT_THAT(written, entries(R"(Elapsed Time,"\d+")"));
}

TEST_F(Diagnostics, DocumentsAndPrintersReportTheirWork)
{
    struct Report : TestDocument {
        using ZtDoc::loadChildren;
    } report;
    configure(L"Destinations", ZtLog::fileDestination);
    ASSERT_TRUE(report.OnNewDocument());
    report.loadChildren(0);
    report.addChild(L"first");
    report.addChild(L"second");
    ASSERT_TRUE(report.DoSave((tempFolder() / "report.rpt").c_str()));
    report.loadChildren(0);
    EXPECT_THAT(lines(), Contains(HasSubstr("Number of subreports")).Times(1));
    EXPECT_THAT(lines(),
                Contains(EndsWith(R"(,Loading subreport documents,Number of subreports,"2")")));

    DEVMODEW mode{.dmSize = sizeof mode, .dmFields = DM_PAPERSIZE};
    mode.dmPaperSize = DMPAPER_A4;
    const win::UniqueMalloc<DEVMODEW> generic(ZTLIB_makeGenericMode(&mode));
    EXPECT_THAT(lines(), Contains(EndsWith(R"(,mergePaperSizes to,mode->dmPaperSize,"9")")));
}

} // namespace
