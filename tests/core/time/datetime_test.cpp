#include <ztlib/datetime.h>
#include <ztlib/zthirestimer.h>

#include "support/imports.h"

#include <afxdisp.h>

#include <gtest/gtest.h>

#include <chrono>

using namespace ZtLib300;

namespace {

constexpr Int32s newYear2000 = 2451544;

std::tuple<int, unsigned, unsigned> fieldsOf(Int32s date)
{
    Int16s year = 0;
    Int16u month = 0;
    Int16u day = 0;
    DateToYearMonthDay(date, year, month, day);
    return {year, month, day};
}

TEST(Dates, AgreeWithChronoOverTheGregorianRange)
{
    using namespace std::chrono;
    const sys_days origin = 2000y / January / 1;
    for (sys_days today = 1582y / October / 15; today <= sys_days(9999y / December / 31);
         today += days(1)) {
        const year_month_day civil(today);
        const std::tuple<int, unsigned, unsigned> fields(civil.year(), civil.month(), civil.day());
        const auto date = static_cast<Int32s>(newYear2000 + (today - origin).count());
        if (fieldsOf(date) != fields || std::apply(YearMonthDayToDate, fields) != date ||
            DayOfWeek(date) - 1u != weekday(today).c_encoding())
            FAIL() << "date " << date;
    }
}

TEST(Dates, RunWithoutGapsThroughTheJulianRange)
{
    for (Int32s date = 0; date < 2299160; ++date) {
        if (std::apply(YearMonthDayToDate, fieldsOf(date)) != date)
            FAIL() << "date " << date;
    }
    EXPECT_EQ(fieldsOf(-1), std::tuple(-4714, 12u, 31u));
}

TEST(Dates, TheEdgesOfTheCalendar)
{
    const struct {
        Int16s year;
        Int16u month, day;
        Int32s date;
    } cases[] = {{-4713, 1, 1, 0},       {-4714, 12, 31, -1},    {-1, 12, 31, 1721422},
                 {0, 12, 31, 1721422},   {1, 1, 1, 1721423},     {-1, 2, 29, -1},
                 {1500, 2, 29, 2268991}, {1582, 10, 4, 2299159}, {1582, 10, 5, 2299160},
                 {1900, 2, 29, -1},      {2000, 0, 1, -1},       {2000, 13, 1, -1},
                 {2000, 4, 0, -1},       {2000, 4, 31, -1}};
    for (const auto& [year, month, day, date] : cases)
        EXPECT_EQ(YearMonthDayToDate(year, month, day), date) << year << '-' << month << '-' << day;

    EXPECT_EQ(NDaysInYear(1500), 365);
    EXPECT_EQ(NDaysInMonth(2000, 1), 29);
    EXPECT_EQ(NDaysInMonth(2000, 11), 31);
}

TEST(DateTime, ArithmeticCarriesBetweenTimeAndDate)
{
    const std::pair<Int32s, DateTime> normal[] = {
        {-1, {9, 86399}}, {-86400, {9, 0}}, {-86401, {8, 86399}}, {86400, {11, 0}}};
    for (const auto& [time, expected] : normal) {
        DateTime moment(10, time);
        moment.normalize();
        EXPECT_EQ(moment, expected) << time;
    }

    EXPECT_EQ(DateTime(10, 0) + 1.5, DateTime(11, 43200));
    EXPECT_EQ(DateTime(10, 0) - 0.5, DateTime(9, 43200));
    EXPECT_EQ(DateTime(10, 0) + 1.9 / 86400, DateTime(10, 1));
    EXPECT_EQ(DateTime(10, 0) + (0.7 - 0.2), DateTime(10, 43200));
    EXPECT_EQ(DateTime(10, 0) - DateTime(9, 43200), 0.5);
    EXPECT_LT(DateTime(9, 86399), DateTime(10, 0));
}

TEST(DateTime, TheSerialFormSkipsTheLeapDayOf1900)
{
    const std::pair<DateTime, double> cases[] = {{{}, 1},
                                                 {{2415020, 43200}, 1.5},
                                                 {{2415078, 0}, 59},
                                                 {{2415079, 0}, 61},
                                                 {{2415018, 43200}, -1.5}};
    for (const auto& [moment, serial] : cases)
        EXPECT_EQ(DateTimeTo1900Format(moment), serial);
}

TEST(DateTime, GoesToOleAndBackOrComesOutInvalid)
{
    EXPECT_EQ(DateTimeToCOle({newYear2000, 21600}).m_dt, 36526.25);
    EXPECT_EQ(TimeToCOle(43200).m_dt, 0.5);
    for (const DateTime moment : {DateTime(newYear2000, 86399), DateTime(2400000, 1)})
        EXPECT_EQ(COleToDateTime(DateTimeToCOle(moment)), moment);

    EXPECT_EQ(COleToDate(DateToCOle(YearMonthDayToDate(1500, 2, 29))), -1);
    EXPECT_EQ(COleToDate(DateToCOle(0)), -1);
    EXPECT_EQ(COleToTime(TimeToCOle(-1)), -1);
    EXPECT_EQ(COleToTime(TimeToCOle(86400)), -1);
}

TEST(DateTime, TodayIsReadFromTheLocalClock)
{
    const DateTime before = COleToDateTime(COleDateTime::GetCurrentTime());
    const Int32s date = GetTodayDate();
    const Int32s time = GetThisTime();
    const DateTime after = COleToDateTime(COleDateTime::GetCurrentTime());

    EXPECT_TRUE(date == before.date || date == after.date);
    EXPECT_TRUE(before.date != after.date || (before.time <= time && time <= after.time));
}

TEST(ZtHiResTimer, RunsOnUntilItIsRestarted)
{
    using namespace std::chrono;
    const auto waitFor = [](milliseconds span) {
        for (const auto end = steady_clock::now() + span; steady_clock::now() < end;)
            Sleep(1);
    };

    ZtHiResTimer timer;
    waitFor(21ms);
    const DWORD first = timer.stop();
    waitFor(21ms);
    EXPECT_GE(first, 20u);
    EXPECT_GE(timer.stop(), first + 20);

    const auto restart = steady_clock::now();
    timer.start();
    const milliseconds measured(timer.stop());
    EXPECT_LE(measured, steady_clock::now() - restart + 1ms);
}

TEST(ZtHiResTimer, FallsBackToTheRunTimesClock)
{
    const zttest::ReplacedImport noCounter(QueryPerformanceFrequency,
                                           [](LARGE_INTEGER*) -> BOOL { return FALSE; });
    const std::clock_t before = std::clock();
    const ZtHiResTimer timer;
    for (const std::clock_t end = std::clock() + CLOCKS_PER_SEC / 50; std::clock() < end;)
        Sleep(1);

    const LONGLONG measured = timer.stop();
    EXPECT_GE(measured, 20);
    EXPECT_LE(measured, (std::clock() - before) * 1000 / CLOCKS_PER_SEC);
}

} // namespace
