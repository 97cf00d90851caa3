#include <ztlib/timezoneinfo.h>

#include "support/files.h"
#include "support/imports.h"
#include "support/process.h"

#include <gtest/gtest.h>

#include <regex>

using namespace ZtLib300;

namespace {

DateTime at(Int16s year, Int16u month, Int16u day, Int16u hour, Int16u minute = 0)
{
    return {YearMonthDayToDate(year, month, day), HourMinuteSecondToTime(hour, minute, 0)};
}

TEST(TimeZone, ReadsOffsetsAndWorksOutTheDaylightPeriod)
{
    const struct {
        const wchar_t* text;
        Int16u year;
        std::tuple<int, int, int> offsets;
        DateTime start, end;
    } cases[] = {{L"X,300", 2006, {300, 0, 0}, at(2006, 4, 2, 2), at(2006, 10, 29, 2)},
                 {L"X,300,Y", 2007, {300, 240, 1}, at(2007, 3, 11, 2), at(2007, 11, 4, 2)},
                 {L",-630,Y,-30;10.1.6,2.5.4",
                  2024,
                  {-630, -660, 1},
                  at(2024, 10, 5, 2),
                  at(2024, 2, 29, 2)},
                 {L"X,-60,Y;3.5.0/01:30,10.4.0/03:00",
                  2024,
                  {-60, -120, 1},
                  at(2024, 3, 31, 1, 30),
                  at(2024, 10, 27, 3)}};

    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        TZOffsetInfo info;
        DateTime start;
        DateTime end;
        ASSERT_EQ(GetOffsetInformation(row.text, &info, row.year, start, end), 0);
        EXPECT_EQ(std::tuple(info.standardOffset, info.daylightOffset, info.hasDaylight),
                  row.offsets);
        EXPECT_EQ(start, row.start);
        EXPECT_EQ(end, row.end);
    }
}

TEST(TimeZone, NamesTheFaultOfABadText)
{
    const std::pair<const wchar_t*, Int32s> cases[] = {{L"X", 1},
                                                       {L"X,", 1},
                                                       {L"X,-", 1},
                                                       {L"X,1441", 1},
                                                       {L"X,0,Y,-60x", 1},
                                                       {L"X,0,Y;3.2.", 1},
                                                       {L"X,0,Y;3.2.0", 1},
                                                       {L"X,0,Y;3.2.0/02:00,11.1.0Z", 1},
                                                       {L"X,0,Y;13.1.0", 3},
                                                       {L"X,0,Y;x", 3},
                                                       {L"X,0,Y;3.2.0,11.6.0", 4},
                                                       {L"X,0,Y;3.2.7", 5},
                                                       {L"X,0,Y;3.2.0/24:00", 6},
                                                       {L"X,0,Y;3.2.0,11.1.0/2:60", 7}};
    for (const auto& [text, code] : cases) {
        Int32s offset = 77;
        EXPECT_EQ(GetOffsetToUTC(text, at(2024, 1, 1, 0), offset), code) << text;
        EXPECT_EQ(offset, 77);
    }

    Int32s offset = 0;
    EXPECT_EQ(GetOffsetToUTC(L"X,0", DateTime(), offset), 2);
}

TEST(TimeZone, DaylightTimeIncludesItsStartButNotItsEnd)
{
    const wchar_t* north = L"X,300,Y";
    const wchar_t* south = L"X,-600,Y;10.1.0,4.1.0/03:00";
    const std::tuple<const wchar_t*, DateTime, Int32s> cases[] = {
        {north, at(2024, 3, 10, 1, 59), 300}, {north, at(2024, 3, 10, 2), 240},
        {north, at(2024, 11, 3, 2), 300},     {L"X,300", at(2024, 7, 1, 0), 300},
        {south, at(2024, 1, 1, 0), -660},     {south, at(2024, 4, 7, 3), -600},
        {south, at(2024, 10, 6, 2), -660}};
    for (const auto& [zone, localTime, expected] : cases) {
        Int32s offset = 0;
        EXPECT_EQ(GetOffsetToUTC(zone, localTime, offset), 0);
        EXPECT_EQ(offset, expected) << zone << " on " << localTime.date;
    }
}

TEST(TimeZone, DescribesTheMachinesZone)
{
    const std::pair<std::string, const char*> cases[] = {
        {"Europe/Berlin", "[^,]+,-60,[^,]+,-60;3.5.0/02:00,10.5.0/03:00 -120"},
        {"Asia/Tokyo", "[^,]+,-540 -540"}};
    const std::string program = zttest::unixPath(zttest::programFolder() / "print_time_zone.exe");
    for (const auto& [zone, pattern] : cases) {
        const auto [exitCode, output] =
            zttest::runTool("TZ=" + zone + " WINEDEBUG=-all wine '" + program + "'");
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(std::regex_match(output, std::regex(pattern))) << output;
    }
}

TEST(TimeZone, DatedTransitionsBecomeRulesAndCommasBlanks)
{
    const zttest::ReplacedImport zone(GetTimeZoneInformation, [](TIME_ZONE_INFORMATION* info) {
        // Sunday 27 October and Friday 29 March.
        *info = {-120, L"X,1", {2024, 10, 0, 27, 2}, 0, L"Y,2", {2024, 3, 0, 29, 2, 30}, -60};
        return DWORD{TIME_ZONE_ID_STANDARD};
    });
    EXPECT_STREQ(GetMachineTimeZoneString(FALSE), L"X,1,-120,Y,2,-60;3.5.5/02:30,10.4.0/02:00");
    EXPECT_STREQ(GetMachineTimeZoneString(TRUE), L"X 1,-120,Y 2,-60;3.5.5/02:30,10.4.0/02:00");

    Int32s offset = 0;
    EXPECT_EQ(GetOffsetToUTC(L"", at(2024, 7, 1, 0), offset), 0);
    EXPECT_EQ(offset, -180);
}

} // namespace
