/*
 * Converts between calendar fields, clock fields and the two numbers of a DateTime: a day count
 * and the seconds into that day. YearMonthDayToDate and DateToYearMonthDay mirror each other and
 * both change from the Julian to the Gregorian calendar at 15 October 1582, so a change to one
 * must be matched in the other. Fields out of range come back as InvalidDate or InvalidTime.
 * Adding days to a DateTime goes through normalized, which carries seconds into days. Weekdays,
 * weeks and the 1900 format derive from the day count.
 */
#include <ztlib/datetime.h>

#include "core/time/calendarday.h"

#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace ZtLib300 {

namespace {

constexpr Int16s firstYear = -4713;
constexpr Int16s reformYear = 1582;
// This is 15 October 1582. The count has no gap there: 4 October 1582 is 2299159.
constexpr Int32s firstGregorianDate = 2299160;
constexpr Int32s firstDateOfYear1 = 1721423;
constexpr Int32s lastDateOf1899 = 2415019;
constexpr Int32s firstOfMarch1900 = 2415079;

// The conversions count months from March, which puts the leap day last. Cutting multiples of these
// two averages then gives the first day of every year and month.
constexpr double daysPerJulianYear = 365.25;
// The extra 0.0001 keeps products that should be whole, such as 5 * 30.6 = 153, from landing just
// below the integer and being cut a day short.
constexpr double daysPerMonth = 30.6001;

LONGLONG cut(double value)
{
    return static_cast<LONGLONG>(value);
}

int monthLength(int month, bool leapYear)
{
    constexpr BYTE lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return lengths[month - January] + (month == February && leapYear);
}

DateTime normalized(LONGLONG date, LONGLONG time)
{
    // Division rounds toward zero, so a negative remainder borrows one more day: a time of -1
    // becomes day -1 and 86399 seconds.
    const LONGLONG days = time / NumSecondsPerDay - (time % NumSecondsPerDay < 0);
    return {static_cast<Int32s>(date + days), static_cast<Int32s>(time - days * NumSecondsPerDay)};
}

SYSTEMTIME localClock()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

} // namespace

void DateTime::normalize()
{
    *this = normalized(date, time);
}

void DateTime::NumberToNDaysNSeconds(double number, Int32s& days, Int32s& seconds)
{
    double whole = 0;
    // The fraction keeps the sign of the number, so -1.5 splits into -1 and -0.5. NaN counts as
    // zero.
    const double fraction = std::modf(std::isnan(number) ? 0 : number, &whole);
    // Without the clamp, casting a huge or infinite number to Int32s would be undefined.
    days = static_cast<Int32s>(std::clamp<double>(whole, -MaxInt32s, MaxInt32s));
    seconds = static_cast<Int32s>(NormalizeNumber(fraction) * NumSecondsPerDay);
}

double DateTime::NDaysNSecondsToNumber(Int32s days, Int32s seconds)
{
    return days + static_cast<double>(seconds) / NumSecondsPerDay;
}

DateTime operator+(const DateTime& moment, double days)
{
    Int32s wholeDays = 0;
    Int32s seconds = 0;
    DateTime::NumberToNDaysNSeconds(days, wholeDays, seconds);
    return normalized(LONGLONG{moment.date} + wholeDays, LONGLONG{moment.time} + seconds);
}

DateTime operator-(const DateTime& moment, double days)
{
    return moment + -days;
}

double operator-(const DateTime& later, const DateTime& earlier)
{
    return DateTime::NDaysNSecondsToNumber(later.date, later.time) -
           DateTime::NDaysNSecondsToNumber(earlier.date, earlier.time);
}

Int32s YearMonthDayToDate(Int16s year, Int16u month, Int16u day)
{
    // Before 1582 the century exception does not apply, so 29 February 1500 is accepted and 29
    // February 1900 is not.
    const bool leapYear = year >= reformYear ? IsLeapYear(year) : year % 4 == 0;
    if (year < firstYear || month < January || month > December || day == 0 ||
        day > monthLength(month, leapYear))
        return InvalidDate;

    const bool beforeMarch = month < March;
    // Adding one to negative years closes the gap left by the missing year 0. January and February
    // become months 13 and 14 of the year before.
    const int marchYear = year + (year < 0) - beforeMarch;
    const int marchMonth = beforeMarch ? month + 12 : month;

    const bool gregorian = std::tuple(year, month, day) >= std::tuple(reformYear, +October, 15);
    const int century = marchYear / 100;
    // Counts the leap days that century years lose: 15 - 3 - 2 = 10 in October 1582, and 19 - 4 -
    // 2 = 13 from March 1900.
    const int droppedLeapDays = gregorian ? century - century / 4 - 2 : 0;

    constexpr Int32s origin = 1720994;
    // For 15 October 1582 the sum is 1720994 + 577825 + 336 + 15 - 10 = 2299160, which equals
    // firstGregorianDate.
    return static_cast<Int32s>(origin + cut(marchYear * daysPerJulianYear) +
                               cut((marchMonth + 1) * daysPerMonth) + day - droppedLeapDays);
}

void DateToYearMonthDay(Int32s date, Int16s& year, Int16u& month, Int16u& day)
{
    // The formula works on Julian day numbers, which run one ahead of these dates.
    LONGLONG julianDay = date + LONGLONG{1};
    if (date >= firstGregorianDate) {
        constexpr double daysPerCentury = 36524.25;
        constexpr double endOfFebruary400 = 1867216.25;
        const LONGLONG centuries = cut((julianDay - endOfFebruary400) / daysPerCentury);
        // Puts the dropped leap days back so that the steps below can use Julian years throughout.
        // For 1 January 1900 centuries is 14, which adds 1 + 14 - 3 = 12 days.
        julianDay += 1 + centuries - centuries / 4;
    }

    // Earlier dates move back by a leap year's length, because there is no year 0.
    constexpr int originYear = -4716;
    constexpr int daysFromOrigin = 1524;
    constexpr double marchOffset = 122.1;
    const LONGLONG days = julianDay + daysFromOrigin - (date < firstDateOfYear1 ? 366 : 0);
    const LONGLONG years = cut((days - marchOffset) / daysPerJulianYear);
    const LONGLONG dayOfYear = days - cut(years * daysPerJulianYear);
    const LONGLONG marchMonth = cut(dayOfYear / daysPerMonth) - 1;

    day = static_cast<Int16u>(dayOfYear - cut((marchMonth + 1) * daysPerMonth));
    month = static_cast<Int16u>(marchMonth > 12 ? marchMonth - 12 : marchMonth);
    // Must come after month is set, because it reads it. January and February close a year that
    // began the previous March, hence the added one.
    year = static_cast<Int16s>(originYear + years + (month < March));
}

Int32s HourMinuteSecondToTime(Int16u hour, Int16u minute, Int16u second)
{
    if (hour > 23 || minute > 59 || second > 59)
        return InvalidTime;
    return hour * secondsPerHour + minute * secondsPerMinute + second;
}

void TimeToHourMinuteSecond(Int32s time, Int16u& hour, Int16u& minute, Int16u& second)
{
    hour = static_cast<Int16u>(time / secondsPerHour);
    minute = static_cast<Int16u>(time % secondsPerHour / secondsPerMinute);
    second = static_cast<Int16u>(time % secondsPerMinute);
}

void TimeToHours(Int32s time, Int16u& hours)
{
    hours = static_cast<Int16u>(time / secondsPerHour);
}

void TimeToMinutes(Int32s time, Int16u& minutes)
{
    minutes = static_cast<Int16u>(time / secondsPerMinute);
}

void NormalizeTime(Int32s& time)
{
    time = normalized(0, time).time;
}

void GetTodayYearMonthDay(Int16s& year, Int16u& month, Int16u& day)
{
    // One clock reading supplies all three fields, so midnight cannot fall between them.
    const SYSTEMTIME now = localClock();
    year = static_cast<Int16s>(now.wYear);
    month = now.wMonth;
    day = now.wDay;
}

Int32s GetTodayDate()
{
    const SYSTEMTIME now = localClock();
    return YearMonthDayToDate(static_cast<Int16s>(now.wYear), now.wMonth, now.wDay);
}

Int32s GetThisTime()
{
    const SYSTEMTIME now = localClock();
    return HourMinuteSecondToTime(now.wHour, now.wMinute, now.wSecond);
}

Int16s IsLeapYear(Int16s year)
{
    return year % 400 == 0 || (year % 100 != 0 && year % 4 == 0);
}

Int16s NDaysInYear(Int16s year)
{
    return IsLeapYear(year) ? 366 : 365;
}

Int16s NDaysInMonth(Int16s year, Int16s monthIndex)
{
    // The index counts from 0 for January. Outside 0 to 11 the function asserts and returns 0.
    const int month = January + monthIndex;
    const bool known = month >= January && month <= December;
    ZT_ASSERT(known);
    return known ? static_cast<Int16s>(monthLength(month, IsLeapYear(year))) : 0;
}

Int16s DayOfWeek(Int32s date)
{
    return static_cast<Int16s>(daysSinceFirstSunday(date) % daysPerWeek + 1);
}

void DateToWeek(Int32s date, Int32s& week)
{
    week = static_cast<Int32s>(daysSinceFirstSunday(date) / daysPerWeek);
}

void DateToWeek(Int32s date, Int32s& week, Int32s& dayOfWeek)
{
    DateToWeek(date, week);
    dayOfWeek = DayOfWeek(date);
}

double DateTo1900Format(Int32s date)
{
    // The 1900 format counts a 29 February 1900 that never existed, so 28 February is 59 and 1
    // March is 61.
    return static_cast<double>(date) - lastDateOf1899 + (date >= firstOfMarch1900);
}

double TimeTo1900Format(Int32s time)
{
    ZT_ASSERT(time <= NumSecondsPerDay);
    return DateTime::NDaysNSecondsToNumber(0, time);
}

double DateTimeTo1900Format(DateTime moment)
{
    if (moment.IsNullDateTime())
        return 1.0;

    const double datePart = DateTo1900Format(moment.date);
    const double timePart = TimeTo1900Format(moment.time);
    ZT_ASSERT(timePart < 1.0);
    // Before day 0 the time is a magnitude added away from zero: day -2 at 06:00 is -2.25, not
    // -1.75.
    return datePart >= 0 ? datePart + timePart : datePart - timePart;
}

} // namespace ZtLib300
