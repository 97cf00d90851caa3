#include <ztlib/ztlog.h>

#include "fixtures/services/recording.h"
#include "support/imports.h"

#include <gmock/gmock.h>

using namespace ZtLib300;
using namespace zttest;
using testing::ElementsAre;

namespace {

class CountLog : public ZtLog {
public:
    explicit CountLog(const wchar_t* name = L"A", const wchar_t* subName = L"B")
        : ZtLog(name, subName, atEnd)
    {
    }

    using ZtLog::loadLoggingOptions;
    using ZtLog::logToFile;

    std::filesystem::path path() const { return m_path.GetString(); }

private:
    const NCHAR* getFileHeadings() const override { return L"Heading\n"; }
    const NCHAR* getFileFormatString() const override { return L"%s=%d\n"; }
    const NCHAR* getDebugWndFormatString() const override { return L"%s is %d"; }
};

TEST(TraceLog, NamesItsFile)
{
    const struct {
        const wchar_t *name, *subName, *dir;
        BOOL construct;
        const wchar_t* path;
    } cases[] = {
        {L"", L"", LR"(C:\T)", TRUE, LR"(C:\T/log_tests.unknown.log)"},
        {L"A", L"B", LR"(C:\T\)", TRUE, LR"(C:\T\log_tests.A.B.log)"},
        {L"A", L"B", LR"(C:\L\trace)", FALSE, LR"(C:\L\trace_B.log)"},
        {L"A", L"B", LR"(C:\L\trace.log)", FALSE, LR"(C:\L\trace_B.log)"},
        {L"A", L"B", LR"(C:\L\trace.LOG)", FALSE, LR"(C:\L\trace.LOG_B.log)"},
        {L"A", L"", LR"(C:\L\x.log)", FALSE, LR"(C:\L\x.log)"},
        {L"A", L"", LR"(C:\L\x)", FALSE, LR"(C:\L\x.log)"},
        {L"A", L"", L"a.b", FALSE, L"a.b"},
    };
    for (const auto& row : cases) {
        CountLog log(row.name, row.subName);
        log.setLoggingDir(row.dir, row.construct);
        EXPECT_EQ(log.path().native(), row.path);
    }
}

TEST(TraceLog, WritesUtf8UnderOneHeadingPerFile)
{
    CountLog log;
    log.writeLogEntry(nullptr, L"off", 0);
    log.setLoggingEnabled(ZtLog::fileDestination, FALSE);
    log.writeLogEntry(nullptr, L"Gr\u00F6\u00DFe", 1);
    log.logToFile(L"direct\n");
    log.writeLogEntry(nullptr, L"b", 2);
    EXPECT_THAT(linesOf(tempFolder() / "log_tests.A.B.log"), ElementsAre("Heading",
                                                                         "Gr\xC3\xB6\xC3\x9F"
                                                                         "e=1",
                                                                         "direct", "b=2"));

    log.setLoggingDir((tempFolder() / "moved").c_str(), FALSE);
    log.writeLogEntry(nullptr, L"c", 3);
    EXPECT_THAT(linesOf(tempFolder() / "moved_B.log"), ElementsAre("Heading", "c=3"));
}

TEST(TraceLog, DebuggerAloneLeavesNoFile)
{
    static std::wstring shown;
    const ReplacedImport debugger(OutputDebugStringW, [](LPCWSTR text) { shown += text; });
    CountLog log;
    log.setLoggingEnabled(ZtLog::debuggerDestination, TRUE);
    EXPECT_FALSE(log.isLoggingEnabled(Int16s{FALSE})) << "It is overridden.";
    log.writeLogEntry(nullptr, L"a", 1);
    EXPECT_EQ(shown, L"a is 1");
    EXPECT_FALSE(exists(log.path()));
}

TEST(TraceLog, LockedFileLeadsToTheFailedFileUntilItIsFree)
{
    CountLog log;
    log.setLoggingEnabled(ZtLog::fileDestination, FALSE);
    win::UniqueFile holder(
        CreateFileW(log.path().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    log.logToFile(L"first");
    log.writeLogEntry(nullptr, L"second", 2);
    const std::string start =
        "Unexpected failure in file operation [open], errno is [13], log entry string is [";
    EXPECT_EQ(readText(log.path() += ".FAILED"), start + "first]\n" + start + "second=2\n]\n");

    holder.reset();
    log.writeLogEntry(nullptr, L"third", 3);
    EXPECT_THAT(linesOf(log.path()), ElementsAre("Heading", "third=3"));
}

TEST(TraceLog, OptionsComeFromTheRegistry)
{
    const auto option = [](const wchar_t* name) {
        return ZtRegDWORD(HKEY_LOCAL_MACHINE, L"Software\\Logs\\A.B", name);
    };
    CountLog log;
    log.setLoggingEnabled(ZtLog::allDestinations, FALSE);
    option(L"Position").set(0);
    option(L"LogErrorsOnly").set(7);
    log.loadLoggingOptions(L"Software\\Logs");
    EXPECT_TRUE(log.isLoggingEnabled(Int16s{FALSE}) && log.logAtEnd() && !log.logAtStart());
    EXPECT_EQ(log.logErrorsOnly(), TRUE);

    option(L"Position").set(1);
    option(L"Destinations").set(0);
    log.loadLoggingOptions(L"Software\\Logs");
    EXPECT_TRUE(!log.isLoggingEnabled(Int16s{FALSE}) && !log.logAtEnd() && log.logAtStart());
}

} // namespace
