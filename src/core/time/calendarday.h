/*
 * Splits day numbers into year, month and day, and holds the month-end and week arithmetic that
 * the date code shares.
 */
#pragma once

#include <ztlib/datetime.h>

namespace ZtLib300 {

enum Month : Int16u {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
};

inline constexpr Int32s secondsPerMinute = 60;
inline constexpr Int32s secondsPerHour = 3600;
inline constexpr Int32s daysPerWeek = 7;

struct CalendarDay {
    explicit CalendarDay(Int32s date) { DateToYearMonthDay(date, year, month, day); }

    Int16s year;
    Int16u month;
    Int16u day;
};

/// The days since the Sunday from which weeks and fortnights are counted.
inline LONGLONG daysSinceFirstSunday(Int32s date)
{
    return date + LONGLONG{2};
}

inline Int32s lastDayOfMonth(Int16s year, Int16u month)
{
    // December is handled apart because month + 1 would be 13, which YearMonthDayToDate rejects
    // with InvalidDate. Other months end the day before the next one starts.
    return month == December ? YearMonthDayToDate(year, December, 31)
                             : YearMonthDayToDate(year, month + 1, 1) - 1;
}

} // namespace ZtLib300
