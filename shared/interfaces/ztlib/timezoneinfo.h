// Time zones as text: "name,offset[,daylightName[,delta][;start,end]]", where offset and delta are
// minutes and a rule reads "month.week.dayOfWeek[/hour:minute]". For example,
// "X,-60,Y,-60;3.5.0/02:00,10.5.0/03:00" is one hour east of Greenwich.
#pragma once

#include <ztlib/datetime.h>
#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// UTC is local time plus the offset in force. Week 5 is the last; day 0 is Sunday.
struct TZOffsetInfo {
    Int16s standardOffset;
    Int16s daylightOffset;
    Int16u hasDaylight;
    BYTE startMonth;
    BYTE startWeek;
    BYTE startDayOfWeek;
    BYTE endMonth;
    BYTE endWeek;
    BYTE endDayOfWeek;
    BYTE startHour;
    BYTE startMinute;
    BYTE endHour;
    BYTE endMinute;
};

/// The results of reading a zone's text.
enum TZResult : Int32s {
    TZNoError,
    TZMalformed,
    TZNoSuchDay,
    TZBadMonth,
    TZBadWeek,
    TZBadDayOfWeek,
    TZBadHour,
    TZBadMinute
};

/// The machine's zone. Unless `replaceCommas` turns commas in its names into blanks, the text may
/// not be readable.
ZTLIB_API ZtString GetMachineTimeZoneString(Int16s replaceCommas);

/// Reads a zone and works out its daylight period in `year`. A text without rules gets those of
/// the United States. After a failure `info` holds the fields read so far.
ZTLIB_API Int32s GetOffsetInformation(ZtString zoneText, TZOffsetInfo* info, Int16u year,
                                      DateTime& daylightStart, DateTime& daylightEnd);

/// The minutes to add to `localTime` to get UTC; unchanged on failure. An empty text stands for the
/// machine's zone.
ZTLIB_API Int32s GetOffsetToUTC(ZtString zoneText, DateTime localTime, Int32s& offsetMinutes);

} // namespace ZtLib300
