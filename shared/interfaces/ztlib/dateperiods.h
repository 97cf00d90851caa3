// The periods by which reports group dates and times, and the named ranges by which they select.
#pragma once

#include <ztlib/datetime.h>

namespace ZtLib300 {

/// Weeks and fortnights begin on Sunday; the second half of a month begins on the 16th.
enum DatePeriodKind : int {
    DayPeriod,
    WeekPeriod,
    FortnightPeriod,
    HalfMonthPeriod,
    MonthPeriod,
    QuarterPeriod,
    HalfYearPeriod,
    YearPeriod
};

enum TimePeriodKind : int { SecondPeriod, MinutePeriod, HourPeriod, HalfDayPeriod };

/// The date periods, followed by the time periods.
enum DateTimePeriodKind : int {
    DateTimeDayPeriod,
    DateTimeWeekPeriod,
    DateTimeFortnightPeriod,
    DateTimeHalfMonthPeriod,
    DateTimeMonthPeriod,
    DateTimeQuarterPeriod,
    DateTimeHalfYearPeriod,
    DateTimeYearPeriod,
    DateTimeSecondPeriod,
    DateTimeMinutePeriod,
    DateTimeHourPeriod,
    DateTimeHalfDayPeriod
};

/// A kind of the other sort gives 0.
ZTLIB_API DatePeriodKind ConvertToDatePeriodKind(DateTimePeriodKind kind);
ZTLIB_API TimePeriodKind ConvertToTimePeriodKind(DateTimePeriodKind kind);

/// -1, 0 or 1 as the period of the first value is before, the same as or after that of the second.
ZTLIB_API Int16s CompareDatePeriods(Int32s date1, Int32s date2, DatePeriodKind kind);
ZTLIB_API Int16s CompareTimePeriods(Int32s time1, Int32s time2, TimePeriodKind kind);
ZTLIB_API Int16s CompareDateTimePeriods(DateTime first, DateTime second, DateTimePeriodKind kind);

/// The first and the last value of the period that holds the given one.
ZTLIB_API void GetDatePeriod(Int32s date, DatePeriodKind kind, Int32s& first, Int32s& last);
ZTLIB_API void GetTimePeriod(Int32s time, TimePeriodKind kind, Int32s& first, Int32s& last);

// The named ranges as seen from `date`, both ends included. An open end is day 0 or 31 December
// 9999. All of them return TRUE.
ZTLIB_API Int16s WeekToDateFromSun(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s MonthToDate(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s YearToDate(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Last7Days(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Last4WeeksToSun(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s LastFullWeek(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s LastFullMonth(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s AllDatesToToday(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s AllDatesToYesterday(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s AllDatesFromToday(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s AllDatesFromTomorrow(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Aged0To30Days(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Aged31To60Days(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Aged61To90Days(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Over90Days(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Next30Days(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Next31To60Days(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Next61To90Days(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Next91To365Days(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Calendar1stQtr(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Calendar2ndQtr(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Calendar3rdQtr(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Calendar4thQtr(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Calendar1stHalf(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s Calendar2ndHalf(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s LastYearMTD(Int32s date, Int32s& first, Int32s& last);
ZTLIB_API Int16s LastYearYTD(Int32s date, Int32s& first, Int32s& last);

} // namespace ZtLib300
