#include <ztlib/zteventlogger.h>

#include "support/files.h"
#include "support/imports.h"

#include <gmock/gmock.h>
#include <win/guards.h>

#include <regex>
#include <sstream>

using namespace ZtLib300;
using namespace zttest;
using testing::ElementsAre;

namespace {

/// What follows the date and the time in each line.
std::vector<std::string> entriesOf(const std::filesystem::path& path)
{
    const std::regex layout(R"([0-9/.-]+, \d+:\d\d:\d\d[ APM]*, (.*)\r)");
    std::vector<std::string> entries;
    std::istringstream lines(readText(path));
    for (std::string line; std::getline(lines, line);) {
        std::smatch fields;
        EXPECT_TRUE(std::regex_match(line, fields, layout)) << line;
        entries.push_back(fields[1]);
    }
    return entries;
}

TEST(EventLogger, AppendsALineForEachString)
{
    const auto path = tempFolder() / "event.log";
    CEventLogger log(path.c_str());
    EXPECT_FALSE(log.writeStrToLog(L"not open"));

    ASSERT_TRUE(log.openSource(nullptr, nullptr));
    const char* strings[] = {"one", "100%s"};
    EXPECT_TRUE(log.reportEvent(EVENTLOG_WARNING_TYPE, 7, 2, strings, 99, nullptr, 0, nullptr));
    EXPECT_TRUE(log.closeSource());
    ASSERT_TRUE(log.openSource(nullptr, nullptr));
    EXPECT_TRUE(log.writeStrToLog(L"later"));
    log.closeSource();

    EXPECT_THAT(entriesOf(path), ElementsAre("2, 7, one", "2, 7, 100%s", "4, 0, later"));
}

TEST(EventLogger, RotatesTwiceAndLosesNoLine)
{
    CEventLogger log((tempFolder() / "event.log").c_str(), 200);
    ASSERT_TRUE(log.openSource(nullptr, nullptr));
    std::vector<std::string> written;
    for (int line = 0; line < 14; ++line) {
        ASSERT_TRUE(log.writeStrToLog((L"line " + std::to_wstring(line)).c_str()));
        written.push_back("4, 0, line " + std::to_string(line));
    }
    log.closeSource();

    std::vector<std::string> kept;
    for (const char* name : {"event.l00", "event.l01", "event.log"}) {
        const auto entries = entriesOf(tempFolder() / name);
        EXPECT_FALSE(entries.empty()) << name;
        std::ranges::copy(entries, std::back_inserter(kept));
    }
    EXPECT_EQ(kept, written);
    EXPECT_FALSE(std::filesystem::exists(tempFolder() / "event.l02"));
}

TEST(EventLogger, StaysClosedWhenEveryRotatedNameIsTaken)
{
    for (int number = 100; number < 200; ++number)
        writeFile(tempFolder() / ("event.l" + std::to_string(number).substr(1)), "old");

    CEventLogger log((tempFolder() / "event.log").c_str(), 1);
    ASSERT_TRUE(log.openSource(nullptr, nullptr));
    EXPECT_TRUE(log.writeStrToLog(L"last"));
    EXPECT_FALSE(log.writeStrToLog(L"refused"));
    EXPECT_THAT(entriesOf(tempFolder() / "event.log"), ElementsAre("4, 0, last"));
    EXPECT_EQ(readText(tempFolder() / "event.l00"), "old");
}

TEST(EventLogger, AnOpenThatFailsLeavesTheLogWhole)
{
    const auto path = tempFolder() / "event.log";
    writeFile(path, "history");
    {
        const win::UniqueFile holder(
            CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(CEventLogger(path.c_str()).openSource(nullptr, nullptr));
    }
    EXPECT_EQ(readText(path), "history");
}

TEST(EventLogger, Windows95HasAFileInPlaceOfTheSystemLog)
{
    const ReplacedImport version = pretendWindows95();
    _wputenv_s(L"TEMP", tempFolder().c_str());
    CEventLogger logger;
    ASSERT_TRUE(logger.openSource(nullptr, L"Source") && logger.writeStrToLog(L"text"));
    logger.closeSource();
    EXPECT_THAT(entriesOf(tempFolder() / "event.log"), ElementsAre("4, 0, text"));
}

TEST(EventLogger, UsesTheSystemLogWithoutAFileName)
{
    constexpr wchar_t key[] = L"System\\CurrentControlSet\\Services\\EventLog\\Application\\ZtTest";
    const win::ScopeExit removeSource([&] { RegDeleteKeyW(HKEY_LOCAL_MACHINE, key); });
    CEventLogger::SetEventSourceName(L"ZtTest", L"C:\\messages.dll");
    wchar_t registered[MAX_PATH] = {};
    DWORD size = sizeof registered;
    RegGetValueW(HKEY_LOCAL_MACHINE, key, L"EventMessageFile", RRF_RT_REG_SZ, nullptr, registered,
                 &size);
    EXPECT_STREQ(registered, L"C:\\messages.dll");

    CEventLogger log;
    EXPECT_FALSE(log.writeStrToLog(L"not open"));
    ASSERT_TRUE(log.openSource(nullptr, L"ZtTest"));
    EXPECT_TRUE(log.writeStrToLog(L"hello"));
    EXPECT_TRUE(log.closeSource());
    EXPECT_FALSE(log.closeSource());
}

} // namespace
