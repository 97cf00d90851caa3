/*
 * Converts between DateTime and COleDateTime by way of calendar and clock fields, so neither side
 * depends on how the other counts days.
 */
#include <ztlib/datetime.h>

#include "core/time/calendarday.h"

#include <afxdisp.h>

namespace ZtLib300 {

Int32s COleToDate(const COleDateTime& value)
{
    return COleToDateTime(value).date;
}

Int32s COleToTime(const COleDateTime& value)
{
    return COleToDateTime(value).time;
}

DateTime COleToDateTime(const COleDateTime& value)
{
    SYSTEMTIME fields;
    // A value that cannot be expressed as a SYSTEMTIME yields a default DateTime.
    if (!value.GetAsSystemTime(fields))
        return {};
    return {YearMonthDayToDate(static_cast<Int16s>(fields.wYear), fields.wMonth, fields.wDay),
            HourMinuteSecondToTime(fields.wHour, fields.wMinute, fields.wSecond)};
}

COleDateTime DateToCOle(Int32s date)
{
    return DateTimeToCOle({date, 0});
}

COleDateTime TimeToCOle(Int32s time)
{
    // OLE dates count from 30 December 1899, so a time placed on that day has no whole-day part.
    const Int32s oleDayZero = YearMonthDayToDate(1899, December, 30);
    return DateTimeToCOle({oleDayZero, time});
}

COleDateTime DateTimeToCOle(DateTime moment)
{
    const auto [year, month, day] = CalendarDay(moment.date);
    Int16u hour = 0;
    Int16u minute = 0;
    Int16u second = 0;
    TimeToHourMinuteSecond(moment.time, hour, minute, second);
    return {year, month, day, hour, minute, second};
}

} // namespace ZtLib300
