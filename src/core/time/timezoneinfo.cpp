/*
 * Finds a local time's offset to UTC from a zone text such as
 * "EST,300,EDT,-60;3.2.0/02:00;11.1.0/02:00". The text holds the standard name and offset in
 * minutes, then optionally a daylight name, its difference and the two rules for its start and
 * end. GetOffsetInformation loads the United States rules first, lets ZoneReader overwrite them,
 * then turns the rules into moments of the given year. GetOffsetToUTC compares the local time with
 * those moments, and takes the machine's own zone when the text is empty.
 */
#include <ztlib/timezoneinfo.h>

#include "core/time/calendarday.h"

#include <optional>

namespace ZtLib300 {

namespace {

constexpr BYTE lastWeek = 5;
constexpr BYTE sunday = 0;
constexpr BYTE saturday = 6;
constexpr int minutesPerDay = 1440;

/// One of the two rules of a TZOffsetInfo.
struct Rule {
    // The members refer into a TZOffsetInfo, so the same reading code fills the start and the end
    // rule. A Rule must not outlive that object.
    BYTE& month;
    BYTE& week;
    BYTE& dayOfWeek;
    BYTE& hour;
    BYTE& minute;
};

Rule startRule(TZOffsetInfo& info)
{
    return {info.startMonth, info.startWeek, info.startDayOfWeek, info.startHour, info.startMinute};
}

Rule endRule(TZOffsetInfo& info)
{
    return {info.endMonth, info.endWeek, info.endDayOfWeek, info.endHour, info.endMinute};
}

TZOffsetInfo unitedStatesRules(Int16u year)
{
    // From 2007 daylight time runs from the second Sunday in March to the first in November,
    // before that from the first Sunday in April to the last in October.
    const bool extended = year >= 2007;
    return {.startMonth = static_cast<BYTE>(extended ? March : April),
            .startWeek = static_cast<BYTE>(extended ? 2 : 1),
            .startDayOfWeek = sunday,
            .endMonth = static_cast<BYTE>(extended ? November : October),
            .endWeek = extended ? BYTE{1} : lastWeek,
            .endDayOfWeek = sunday,
            .startHour = 2,
            .endHour = 2};
}

/// Reads a zone's text. Each step returns false once it has recorded a fault.
class ZoneReader {
public:
    explicit ZoneReader(const wchar_t* text) : m_next(text) {}

    TZResult read(TZOffsetInfo& info)
    {
        // Characters left over after a complete reading make the whole text malformed.
        if (readStandard(info) && readDaylight(info) && readRules(info) && *m_next)
            fail(TZMalformed);
        return m_result;
    }

private:
    bool readStandard(TZOffsetInfo& info)
    {
        // Leaves the reader on the comma, which readField then passes over. The name itself is not
        // kept.
        m_next += std::wcscspn(m_next, L",");
        return readMinutes(info.standardOffset);
    }

    bool readDaylight(TZOffsetInfo& info)
    {
        // Text that ends after the standard offset is valid and describes a zone without daylight
        // time.
        if (!skip())
            return true;
        m_next += std::wcscspn(m_next, L",;");

        // Used when a daylight name has no number: "EST,300,EDT" gives a daylight offset of 300 -
        // 60 = 240.
        Int16s delta = -60;
        info.hasDaylight = TRUE;
        const bool read = *m_next != L',' || readMinutes(delta);
        info.daylightOffset = static_cast<Int16s>(info.standardOffset + delta);
        return read;
    }

    bool readRules(TZOffsetInfo& info)
    {
        // Rules are optional, but a semicolon demands both. Without them the defaults set
        // beforehand remain.
        return *m_next != L';' || (readRule(startRule(info)) && readRule(endRule(info)));
    }

    bool readRule(const Rule& rule)
    {
        // The time after the slash may be left out, and the rule then keeps its earlier hour and
        // minute.
        return readField(rule.month, January, December, TZBadMonth) &&
               readField(rule.week, 1, lastWeek, TZBadWeek) &&
               readField(rule.dayOfWeek, sunday, saturday, TZBadDayOfWeek) &&
               (*m_next != L'/' || (readField(rule.hour, 0, 23, TZBadHour) &&
                                    readField(rule.minute, 0, 59, TZBadMinute)));
    }

    bool readMinutes(Int16s& minutes)
    {
        return readField(minutes, -minutesPerDay, minutesPerDay, TZMalformed);
    }

    /// Passes over one separator, whatever it is, and reads the number behind it.
    template <class Field>
    bool readField(Field& field, int lowest, int highest, TZResult fault)
    {
        if (!skip() || !*m_next)
            return fail(TZMalformed);

        const std::optional<int> number = readNumber();
        // The field is written after the range check, so the cast below cannot lose anything and a
        // bad number leaves the old value in place.
        if (!number || *number < lowest || *number > highest)
            return fail(fault);
        field = static_cast<Field>(*number);
        return true;
    }

    std::optional<int> readNumber()
    {
        // Six digits always fit an int, so the sum cannot overflow before the range check.
        constexpr int maxDigits = 6;
        const int sign = *m_next == L'-' && skip() ? -1 : 1;
        std::optional<int> number;
        for (int digits = 0; digits < maxDigits && *m_next >= L'0' && *m_next <= L'9'; ++digits)
            number = number.value_or(0) * 10 + sign * (*m_next++ - L'0');
        return number;
    }

    bool skip()
    {
        if (!*m_next)
            return false;
        ++m_next;
        return true;
    }

    bool fail(TZResult fault)
    {
        m_result = fault;
        return false;
    }

    const wchar_t* m_next;
    TZResult m_result = TZNoError;
};

bool findTransition(const Rule& rule, Int16s year, DateTime& transition)
{
    const Int32s first = YearMonthDayToDate(year, rule.month, 1);
    if (first == InvalidDate)
        return false;

    const Int32s last = lastDayOfMonth(year, rule.month);
    // Week 5 means the last seven days of the month, whatever its length. Other weeks begin on day
    // 1, 8, 15 or 22.
    const Int32s weekStart =
        rule.week == lastWeek ? last - daysPerWeek + 1 : first + (rule.week - 1) * daysPerWeek;
    // DayOfWeek counts from 1 and the rule from 0, hence the - 1; adding daysPerWeek keeps the
    // remainder from going negative. For the second Sunday of March 2007, 8 March is a Thursday,
    // so (0 - 4 + 7) % 7 = 3 leads to 11 March.
    const Int32s date =
        weekStart + (rule.dayOfWeek - (DayOfWeek(weekStart) - 1) + daysPerWeek) % daysPerWeek;
    if (date > last)
        return false;

    transition = {date, HourMinuteSecondToTime(rule.hour, rule.minute, 0)};
    return true;
}

CString ruleText(const SYSTEMTIME& transition)
{
    // With a year the system gives a date; without one its day is the week of the month.
    int week = transition.wDay;
    int dayOfWeek = transition.wDayOfWeek;
    if (const auto year = static_cast<Int16s>(transition.wYear)) {
        // Days 8 to 14 give week 2. Days 29 to 31 give 5, which findTransition reads as the last
        // week.
        week = (transition.wDay - 1) / daysPerWeek + 1;
        dayOfWeek = DayOfWeek(YearMonthDayToDate(year, transition.wMonth, transition.wDay)) - 1;
    }

    CString text;
    text.Format(L"%d.%d.%d/%02d:%02d", transition.wMonth, week, dayOfWeek, transition.wHour,
                transition.wMinute);
    return text;
}

} // namespace

ZtString GetMachineTimeZoneString(Int16s replaceCommas)
{
    TIME_ZONE_INFORMATION zone{};
    GetTimeZoneInformation(&zone);

    const auto name = [&](const auto& field) {
        // A name that fills its array may lack a terminator, so the length is bounded by the array
        // size.
        CString text(field, static_cast<int>(wcsnlen(field, std::size(field))));
        // A comma inside a name would end it early when ZoneReader reads the text.
        if (replaceCommas)
            text.Replace(L',', L' ');
        return text;
    };

    CString text;
    text.Format(L"%s,%ld", name(zone.StandardName), zone.Bias + zone.StandardBias);
    // Windows sets the month to zero for a zone that does not change its clocks.
    if (zone.DaylightDate.wMonth != 0) {
        text.Format(L"%s,%s,%ld;%s,%s", text, name(zone.DaylightName),
                    zone.DaylightBias - zone.StandardBias, ruleText(zone.DaylightDate),
                    ruleText(zone.StandardDate));
    }
    return text;
}

Int32s GetOffsetInformation(ZtString zoneText, TZOffsetInfo* info, Int16u year,
                            DateTime& daylightStart, DateTime& daylightEnd)
{
    *info = unitedStatesRules(year);
    if (const TZResult fault = ZoneReader(zoneText).read(*info))
        return fault;

    // The moments are worked out even for a zone without daylight time, so callers must check
    // hasDaylight before using them.
    const bool found = findTransition(startRule(*info), static_cast<Int16s>(year), daylightStart) &&
                       findTransition(endRule(*info), static_cast<Int16s>(year), daylightEnd);
    return found ? TZNoError : TZNoSuchDay;
}

Int32s GetOffsetToUTC(ZtString zoneText, DateTime localTime, Int32s& offsetMinutes)
{
    if (zoneText.IsEmpty())
        zoneText = GetMachineTimeZoneString(TRUE);

    TZOffsetInfo info;
    DateTime start;
    DateTime end;
    const auto year = static_cast<Int16u>(CalendarDay(localTime.date).year);
    if (const Int32s fault = GetOffsetInformation(zoneText, &info, year, start, end))
        return fault;

    // South of the equator daylight time spans the new year, so the end precedes the start and
    // either side of the gap counts. The start belongs to the period and the end does not.
    const bool inDaylightPeriod =
        end < start ? localTime >= start || localTime < end : localTime >= start && localTime < end;
    offsetMinutes =
        info.hasDaylight && inDaylightPeriod ? info.daylightOffset : info.standardOffset;
    return TZNoError;
}

} // namespace ZtLib300
