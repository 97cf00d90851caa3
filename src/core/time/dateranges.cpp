/*
 * Turns a reference date into the first and last day of a range, such as the month so far or the
 * days 31 to 60 back. The public functions work out two day numbers and pass them to range,
 * directly or through months; it stores them and returns TRUE, so the result never signals a
 * failure. Both ends belong to the range. Starts of weeks, months and years come from
 * GetDatePeriod, so the week begins on Sunday here too.
 */
#include <ztlib/dateperiods.h>

#include "core/time/calendarday.h"

namespace ZtLib300 {

namespace {

// Date 0 is 1 January of year -4713, in the earliest year that YearMonthDayToDate accepts.
constexpr Int32s firstDate = 0;
constexpr Int32s lastDate = 5373483; // 31 December 9999

Int16s range(Int32s from, Int32s to, Int32s& first, Int32s& last)
{
    first = from;
    last = to;
    return TRUE;
}

Int16s months(Int16s year, Month from, Month to, Int32s& first, Int32s& last)
{
    return range(YearMonthDayToDate(year, from, 1), lastDayOfMonth(year, to), first, last);
}

Int32s startOf(Int32s date, DatePeriodKind kind)
{
    Int32s first = 0;
    Int32s last = 0;
    GetDatePeriod(date, kind, first, last);
    return first;
}

Int32s sundayOf(Int32s date)
{
    return startOf(date, WeekPeriod);
}

Int32s aYearBefore(const CalendarDay& today)
{
    // The year before a leap year has no 29 February, and YearMonthDayToDate would answer
    // InvalidDate, so the 28th is used.
    const bool leapDay = today.month == February && today.day == 29;
    return YearMonthDayToDate(today.year - 1, today.month, leapDay ? 28 : today.day);
}

} // namespace

Int16s WeekToDateFromSun(Int32s date, Int32s& first, Int32s& last)
{
    return range(sundayOf(date), date, first, last);
}

Int16s MonthToDate(Int32s date, Int32s& first, Int32s& last)
{
    return range(startOf(date, MonthPeriod), date, first, last);
}

Int16s YearToDate(Int32s date, Int32s& first, Int32s& last)
{
    return range(startOf(date, YearPeriod), date, first, last);
}

Int16s Last7Days(Int32s date, Int32s& first, Int32s& last)
{
    // Six days back plus the date itself make seven.
    return range(date - 6, date, first, last);
}

Int16s Last4WeeksToSun(Int32s date, Int32s& first, Int32s& last)
{
    // The 28 days end on the Sunday that opens the current week: for Wednesday 16 August 2023 they
    // run from 17 July to 13 August.
    return range(sundayOf(date) - 27, sundayOf(date), first, last);
}

Int16s LastFullWeek(Int32s date, Int32s& first, Int32s& last)
{
    // Ends on the Saturday before the current week, so the same Wednesday gives 6 to 12 August.
    return range(sundayOf(date) - 7, sundayOf(date) - 1, first, last);
}

Int16s LastFullMonth(Int32s date, Int32s& first, Int32s& last)
{
    const auto [year, month, day] = CalendarDay(date);
    // Month 0 would be rejected, so January steps back to December of the previous year.
    const Int32s start = month == January ? YearMonthDayToDate(year - 1, December, 1)
                                          : YearMonthDayToDate(year, month - 1, 1);
    return range(start, startOf(date, MonthPeriod) - 1, first, last);
}

Int16s AllDatesToToday(Int32s date, Int32s& first, Int32s& last)
{
    return range(firstDate, date, first, last);
}

Int16s AllDatesToYesterday(Int32s date, Int32s& first, Int32s& last)
{
    return range(firstDate, date - 1, first, last);
}

Int16s AllDatesFromToday(Int32s date, Int32s& first, Int32s& last)
{
    return range(date, lastDate, first, last);
}

Int16s AllDatesFromTomorrow(Int32s date, Int32s& first, Int32s& last)
{
    return range(date + 1, lastDate, first, last);
}

Int16s Aged0To30Days(Int32s date, Int32s& first, Int32s& last)
{
    return range(date - 30, date, first, last);
}

Int16s Aged31To60Days(Int32s date, Int32s& first, Int32s& last)
{
    return range(date - 60, date - 31, first, last);
}

Int16s Aged61To90Days(Int32s date, Int32s& first, Int32s& last)
{
    return range(date - 90, date - 61, first, last);
}

Int16s Over90Days(Int32s date, Int32s& first, Int32s& last)
{
    // Starts 91 days back because Aged61To90Days includes day 90. The four aged ranges meet
    // without a gap or an overlap.
    return range(firstDate, date - 91, first, last);
}

Int16s Next30Days(Int32s date, Int32s& first, Int32s& last)
{
    return range(date, date + 30, first, last);
}

Int16s Next31To60Days(Int32s date, Int32s& first, Int32s& last)
{
    return range(date + 31, date + 60, first, last);
}

Int16s Next61To90Days(Int32s date, Int32s& first, Int32s& last)
{
    return range(date + 61, date + 90, first, last);
}

Int16s Next91To365Days(Int32s date, Int32s& first, Int32s& last)
{
    // The ranges ahead also adjoin: Next30Days takes days 0 to 30, and this one follows on from
    // day 90.
    return range(date + 91, date + 365, first, last);
}

Int16s Calendar1stQtr(Int32s date, Int32s& first, Int32s& last)
{
    // Just the year of the date matters, so any day in 2023 gives 1 January to 31 March 2023. The
    // other quarters and the halves work the same way.
    return months(CalendarDay(date).year, January, March, first, last);
}

Int16s Calendar2ndQtr(Int32s date, Int32s& first, Int32s& last)
{
    return months(CalendarDay(date).year, April, June, first, last);
}

Int16s Calendar3rdQtr(Int32s date, Int32s& first, Int32s& last)
{
    return months(CalendarDay(date).year, July, September, first, last);
}

Int16s Calendar4thQtr(Int32s date, Int32s& first, Int32s& last)
{
    return months(CalendarDay(date).year, October, December, first, last);
}

Int16s Calendar1stHalf(Int32s date, Int32s& first, Int32s& last)
{
    return months(CalendarDay(date).year, January, June, first, last);
}

Int16s Calendar2ndHalf(Int32s date, Int32s& first, Int32s& last)
{
    return months(CalendarDay(date).year, July, December, first, last);
}

Int16s LastYearMTD(Int32s date, Int32s& first, Int32s& last)
{
    const CalendarDay today(date);
    // For 29 February 2024 the result is 1 to 28 February 2023.
    return range(YearMonthDayToDate(today.year - 1, today.month, 1), aYearBefore(today), first,
                 last);
}

Int16s LastYearYTD(Int32s date, Int32s& first, Int32s& last)
{
    const CalendarDay today(date);
    return range(YearMonthDayToDate(today.year - 1, January, 1), aYearBefore(today), first, last);
}

} // namespace ZtLib300
