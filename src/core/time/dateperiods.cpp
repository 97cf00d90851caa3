/*
 * Compares dates and times by the period they fall in, and finds the first and last day or second
 * of a period. Date kinds below HalfMonthPeriod are fixed runs of days counted from a Sunday,
 * while the rest follow the calendar month. A comparison reduces both values to period keys and
 * orders those. The public functions check the kind first, because the helpers index and divide by
 * it unchecked.
 */
#include <ztlib/dateperiods.h>

#include "core/time/calendarday.h"

#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

constexpr Int16u secondHalfOfMonth = 16;

/// Reports a kind outside its range.
template <class Kind>
bool expectKind(Kind kind, Kind first, Kind last)
{
    ZT_ASSERT(kind >= first && kind <= last);
    return kind >= first && kind <= last;
}

int daysIn(DatePeriodKind kind)
{
    return kind == WeekPeriod ? daysPerWeek : kind == FortnightPeriod ? 2 * daysPerWeek : 1;
}

int monthsIn(DatePeriodKind kind)
{
    return kind == QuarterPeriod ? 3 : kind == HalfYearPeriod ? 6 : kind == YearPeriod ? 12 : 1;
}

Int32s secondsIn(TimePeriodKind kind)
{
    constexpr Int32s lengths[] = {1, secondsPerMinute, secondsPerHour, NumSecondsPerDay / 2};
    return lengths[kind];
}

/// A number that is the same within a period and grows from one period to the next.
LONGLONG periodKey(Int32s date, DatePeriodKind kind)
{
    if (kind < HalfMonthPeriod)
        return daysSinceFirstSunday(date) / daysIn(kind);

    const auto [year, month, day] = CalendarDay(date);
    // Rounds the month down to the first of its period, so a quarter in August 2023 uses 2023 * 12
    // + 7 = 24283. Doubling leaves room for the half: 20 August 2023 as a half month gives 24284 *
    // 2 + 1 = 48569.
    const int firstMonth = year * 12 + month - (month - January) % monthsIn(kind);
    return firstMonth * 2 + (kind == HalfMonthPeriod && day >= secondHalfOfMonth);
}

Int32s periodKey(Int32s time, TimePeriodKind kind)
{
    // Half days are compared, not divided, so a time of 86400 stays in the second half instead of
    // opening a third.
    return kind == HalfDayPeriod ? time >= secondsIn(kind) : time / secondsIn(kind);
}

Int16s order(LONGLONG first, LONGLONG second)
{
    return static_cast<Int16s>((first > second) - (first < second));
}

} // namespace

DatePeriodKind ConvertToDatePeriodKind(DateTimePeriodKind kind)
{
    if (!expectKind(kind, DateTimeDayPeriod, DateTimeYearPeriod))
        return DayPeriod;
    return static_cast<DatePeriodKind>(kind);
}

TimePeriodKind ConvertToTimePeriodKind(DateTimePeriodKind kind)
{
    if (!expectKind(kind, DateTimeSecondPeriod, DateTimeHalfDayPeriod))
        return SecondPeriod;
    // The time kinds must start at zero, because secondsIn uses them as an index.
    return static_cast<TimePeriodKind>(kind - DateTimeSecondPeriod);
}

Int16s CompareDatePeriods(Int32s date1, Int32s date2, DatePeriodKind kind)
{
    if (!expectKind(kind, DayPeriod, YearPeriod))
        return 0;
    return order(periodKey(date1, kind), periodKey(date2, kind));
}

Int16s CompareTimePeriods(Int32s time1, Int32s time2, TimePeriodKind kind)
{
    if (!expectKind(kind, SecondPeriod, HalfDayPeriod))
        return 0;
    return order(periodKey(time1, kind), periodKey(time2, kind));
}

Int16s CompareDateTimePeriods(DateTime first, DateTime second, DateTimePeriodKind kind)
{
    if (!expectKind(kind, DateTimeDayPeriod, DateTimeHalfDayPeriod))
        return 0;
    if (kind <= DateTimeYearPeriod)
        return CompareDatePeriods(first.date, second.date, ConvertToDatePeriodKind(kind));
    // Time periods lie within one day, so differing dates settle the order before the times count.
    if (first.date != second.date)
        return order(first.date, second.date);
    return CompareTimePeriods(first.time, second.time, ConvertToTimePeriodKind(kind));
}

void GetDatePeriod(Int32s date, DatePeriodKind kind, Int32s& first, Int32s& last)
{
    if (!expectKind(kind, DayPeriod, YearPeriod)) {
        first = last = InvalidDate;
        return;
    }
    if (kind < HalfMonthPeriod) {
        // Monday 1 January 1900 is date 2415020, one day past a Sunday, so its week runs from
        // 2415019 to 2415025.
        const LONGLONG start = date - daysSinceFirstSunday(date) % daysIn(kind);
        first = static_cast<Int32s>(start);
        last = static_cast<Int32s>(start + daysIn(kind) - 1);
        return;
    }

    const auto [year, month, day] = CalendarDay(date);
    const auto firstMonth = static_cast<Int16u>(month - (month - January) % monthsIn(kind));
    first = YearMonthDayToDate(year, firstMonth, 1);
    // For a half month monthsIn gives 1, so this is the end of the whole month. The step below
    // then moves one of the two ends to the 15th or 16th.
    last = lastDayOfMonth(year, firstMonth + monthsIn(kind) - 1);

    if (kind == HalfMonthPeriod && day >= secondHalfOfMonth)
        first = YearMonthDayToDate(year, month, secondHalfOfMonth);
    else if (kind == HalfMonthPeriod)
        last = YearMonthDayToDate(year, month, secondHalfOfMonth - 1);
}

void GetTimePeriod(Int32s time, TimePeriodKind kind, Int32s& first, Int32s& last)
{
    if (!expectKind(kind, SecondPeriod, HalfDayPeriod)) {
        first = last = time;
        return;
    }
    // A time of 3725 in an hour period has key 1, which gives 3600 to 7199.
    first = periodKey(time, kind) * secondsIn(kind);
    last = static_cast<Int32s>(LONGLONG{first} + secondsIn(kind) - 1);
}

} // namespace ZtLib300
