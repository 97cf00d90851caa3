#include <ztlib/dateperiods.h>

#include <gtest/gtest.h>

using namespace ZtLib300;

namespace {

/// From a date written as the number yyyymmdd; 0 stands for day 0.
Int32s on(int digits)
{
    return digits ? YearMonthDayToDate(digits / 10000, digits / 100 % 100, digits % 100) : 0;
}

TEST(Periods, HaveTheirBounds)
{
    const std::tuple<DatePeriodKind, int, int> cases[] = {
        {DayPeriod, 20000216, 20000216},       {WeekPeriod, 20000213, 20000219},
        {FortnightPeriod, 20000206, 20000219}, {HalfMonthPeriod, 20000216, 20000229},
        {MonthPeriod, 20000201, 20000229},     {QuarterPeriod, 20000101, 20000331},
        {HalfYearPeriod, 20000101, 20000630},  {YearPeriod, 20000101, 20001231}};
    Int32s first = 0;
    Int32s last = 0;
    for (const auto& [kind, from, to] : cases) {
        GetDatePeriod(on(20000216), kind, first, last);
        EXPECT_EQ(std::pair(first, last), std::pair(on(from), on(to))) << kind;
    }

    const std::tuple<TimePeriodKind, Int32s, Int32s> times[] = {{SecondPeriod, 47'111, 47'111},
                                                                {MinutePeriod, 47'100, 47'159},
                                                                {HourPeriod, 46'800, 50'399},
                                                                {HalfDayPeriod, 43'200, 86'399}};
    for (const auto& [kind, from, to] : times) {
        GetTimePeriod(47'111, kind, first, last);
        EXPECT_EQ(std::pair(first, last), std::pair(from, to)) << kind;
    }
}

TEST(Periods, CompareEqualExactlyWithinTheirBounds)
{
    for (const Int32s start : {on(19991201), on(15820901), on(10101) - 40}) {
        for (int number = DayPeriod; number <= YearPeriod; ++number) {
            const auto kind = static_cast<DatePeriodKind>(number);
            for (Int32s date = start; date < start + 400; ++date) {
                Int32s first = 0;
                Int32s last = 0;
                GetDatePeriod(date, kind, first, last);
                const auto against = [&](Int32s other) {
                    return CompareDatePeriods(date, other, kind);
                };
                ASSERT_EQ(std::tuple(against(first - 1), against(first), against(last),
                                     against(last + 1)),
                          std::tuple(1, 0, 0, -1))
                    << date << " by " << kind;
            }
        }
    }
}

TEST(Periods, TimesCountOnlyWithinOneDayAndUnknownKindsGiveNothing)
{
    EXPECT_EQ(CompareDateTimePeriods({5, 0}, {5, 86'399}, DateTimeDayPeriod), 0);
    EXPECT_EQ(CompareDateTimePeriods({5, 0}, {5, 3599}, DateTimeHourPeriod), 0);
    EXPECT_EQ(CompareDateTimePeriods({5, 43'199}, {5, 43'200}, DateTimeHalfDayPeriod), -1);
    EXPECT_EQ(CompareDateTimePeriods({6, 0}, {5, 7200}, DateTimeHourPeriod), 1);
    EXPECT_EQ(CompareDateTimePeriods({6, 0}, {5, 0}, static_cast<DateTimePeriodKind>(12)), 0);

    Int32s first = 0;
    Int32s last = 0;
    GetDatePeriod(5, static_cast<DatePeriodKind>(8), first, last);
    EXPECT_EQ(std::pair(first, last), std::pair(-1L, -1L));
    GetTimePeriod(5, static_cast<TimePeriodKind>(-1), first, last);
    EXPECT_EQ(std::pair(first, last), std::pair(5L, 5L));
}

TEST(NamedRanges, AsSeenFromALeapDay)
{
    const struct {
        Int16s (*range)(Int32s, Int32s&, Int32s&);
        int first, last;
        int today = 20240229;
    } cases[] = {
        {WeekToDateFromSun, 20240225, 20240229}, {MonthToDate, 20240201, 20240229},
        {YearToDate, 20240101, 20240229},        {Last7Days, 20240223, 20240229},
        {Last4WeeksToSun, 20240129, 20240225},   {LastFullWeek, 20240218, 20240224},
        {LastFullMonth, 20240101, 20240131},     {LastFullMonth, 20231201, 20231231, 20240115},
        {AllDatesToToday, 0, 20240229},          {AllDatesToYesterday, 0, 20240228},
        {AllDatesFromToday, 20240229, 99991231}, {AllDatesFromTomorrow, 20240301, 99991231},
        {Aged0To30Days, 20240130, 20240229},     {Aged31To60Days, 20231231, 20240129},
        {Aged61To90Days, 20231201, 20231230},    {Over90Days, 0, 20231130},
        {Next30Days, 20240229, 20240330},        {Next31To60Days, 20240331, 20240429},
        {Next61To90Days, 20240430, 20240529},    {Next91To365Days, 20240530, 20250228},
        {Calendar1stQtr, 20240101, 20240331},    {Calendar2ndQtr, 20240401, 20240630},
        {Calendar3rdQtr, 20240701, 20240930},    {Calendar4thQtr, 20241001, 20241231},
        {Calendar1stHalf, 20240101, 20240630},   {Calendar2ndHalf, 20240701, 20241231},
        {LastYearMTD, 20230201, 20230228},       {LastYearYTD, 20230101, 20230228}};

    for (const auto& row : cases) {
        Int32s first = -1;
        Int32s last = -1;
        EXPECT_TRUE(row.range(on(row.today), first, last));
        EXPECT_EQ(std::pair(first, last), std::pair(on(row.first), on(row.last)))
            << "row " << &row - cases;
    }
}

} // namespace
