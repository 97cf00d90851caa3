// Calendar arithmetic. Every function may be called on any thread.
//
// A date is a day number, the Julian day number minus 1: in the Julian calendar up to 4 October
// 1582 and in the Gregorian from 15 October 1582. Day 0 is 1 January -4713, and year -1 is followed
// by year 1. A time is the seconds since midnight. For both, -1 means invalid.
#pragma once

#include <ztlib/ztbase.h>

#include <compare>

class COleDateTime;

namespace ZtLib300 {

inline constexpr Int32s NumSecondsPerDay = 86400;
inline constexpr Int32s InvalidDate = -1;
inline constexpr Int32s InvalidTime = -1;

struct ZTLIB_API DateTime {
    /// By default the null value.
    constexpr DateTime(Int32s dateNumber = InvalidDate, Int32s seconds = InvalidTime)
        : date(dateNumber), time(seconds)
    {
    }

    auto operator<=>(const DateTime&) const = default;

    Int16s IsNullDateTime() const { return date == InvalidDate && time == InvalidTime; }
    /// Moves whole days from the time into the date, even for the null value.
    void normalize();

    /// Both parts have the number's sign; the seconds are cut, not rounded.
    static void NumberToNDaysNSeconds(double number, Int32s& days, Int32s& seconds);
    static double NDaysNSecondsToNumber(Int32s days, Int32s seconds);

    Int32s date;
    Int32s time;
};

ZTLIB_API DateTime operator+(const DateTime& moment, double days);
ZTLIB_API DateTime operator-(const DateTime& moment, double days);
/// In days.
ZTLIB_API double operator-(const DateTime& later, const DateTime& earlier);

/// InvalidDate for a day that does not exist, except that year 0 is taken as year -1, and 5 to 14
/// October 1582 as ten days later.
ZTLIB_API Int32s YearMonthDayToDate(Int16s year, Int16u month, Int16u day);
ZTLIB_API void DateToYearMonthDay(Int32s date, Int16s& year, Int16u& month, Int16u& day);

/// InvalidTime when a field is out of range.
ZTLIB_API Int32s HourMinuteSecondToTime(Int16u hour, Int16u minute, Int16u second);
ZTLIB_API void TimeToHourMinuteSecond(Int32s time, Int16u& hour, Int16u& minute, Int16u& second);
/// These give the whole hours or minutes since midnight.
ZTLIB_API void TimeToHours(Int32s time, Int16u& hours);
ZTLIB_API void TimeToMinutes(Int32s time, Int16u& minutes);
/// Drops whole days, so -1 becomes 86399.
ZTLIB_API void NormalizeTime(Int32s& time);

/// By the local clock.
ZTLIB_API void GetTodayYearMonthDay(Int16s& year, Int16u& month, Int16u& day);
ZTLIB_API Int32s GetTodayDate();
ZTLIB_API Int32s GetThisTime();

/// These three apply the Gregorian rule to every year. `monthIndex` runs from 0 to 11.
ZTLIB_API Int16s IsLeapYear(Int16s year);
ZTLIB_API Int16s NDaysInYear(Int16s year);
ZTLIB_API Int16s NDaysInMonth(Int16s year, Int16s monthIndex);

/// 1 for Sunday to 7 for Saturday.
ZTLIB_API Int16s DayOfWeek(Int32s date);
/// Weeks begin on Sunday and are counted from the first date, not within the year.
ZTLIB_API void DateToWeek(Int32s date, Int32s& week);
ZTLIB_API void DateToWeek(Int32s date, Int32s& week, Int32s& dayOfWeek);

/// The serial numbers of spreadsheets that take 1900 for a leap year: 1 January 1900 is 1, and 60
/// never occurs. The null value gives 1.
ZTLIB_API double DateTo1900Format(Int32s date);
ZTLIB_API double TimeTo1900Format(Int32s time);
ZTLIB_API double DateTimeTo1900Format(DateTime moment);

/// What is invalid on one side, or cannot be represented on the other, comes out invalid.
ZTLIB_API Int32s COleToDate(const COleDateTime& value);
ZTLIB_API Int32s COleToTime(const COleDateTime& value);
ZTLIB_API DateTime COleToDateTime(const COleDateTime& value);
ZTLIB_API COleDateTime DateToCOle(Int32s date);
ZTLIB_API COleDateTime TimeToCOle(Int32s time);
ZTLIB_API COleDateTime DateTimeToCOle(DateTime moment);

} // namespace ZtLib300
