/*
 * Keeps a list of the calendars that the system offers for the preferred viewing locale, as types
 * and names in two parallel arrays. The first query fills it through system callbacks, and
 * ZtReInitAvailableCalendar builds it anew at any time. The system reports types and names in
 * separate passes, so the arrays are matched up and unknown types removed before use.
 */
#include <ztlib/ztcalendar.h>

#include <ztlib/ztarray.h>
#include <ztlib/ztsystem.h>

#include <afxmt.h>
#include <kelvane/kelvane.h>

namespace ZtLib300 {

namespace {

// Entry n here belongs to entry n of calendarNames, so entries have to be removed from both
// together.
ZtDWordArray calendarTypes;
ZtStringArray calendarNames;
bool listed = false;
CCriticalSection listLock;

bool isKnown(Int32u type)
{
    return type >= ZtCalendarGregorian && type <= ZtCalendarGregorianXlitFrench;
}

bool addType(const ZtString& number)
{
    // The system delivers the calendar's number as decimal text.
    return calendarTypes.add(std::wcstoul(number, nullptr, 10));
}

bool addName(const ZtString& name)
{
    return calendarNames.add(name);
}

/// The system calls this, so no exception may leave it.
template <auto add, class Char>
BOOL CALLBACK receive(Char* text)
{
    ZtString copy;
    // Returning FALSE ends the enumeration, so after a failed copy or add the list stays short.
    return succeeds([&] { copy = text; }) && add(copy);
}

template <auto add>
void enumerate(LCID locale, CALTYPE property)
{
    if (IsWindows95())
        EnumCalendarInfoA(receive<add, char>, locale, ENUM_ALL_CALENDARS, property);
    else
        EnumCalendarInfoW(receive<add, wchar_t>, locale, ENUM_ALL_CALENDARS, property);
}

void dropUnusableEntries()
{
    ZT_ASSERT(calendarTypes.size() == calendarNames.size());
    // If one pass ended early, the surplus is cut: 3 types and 2 names leave 2 entries.
    const auto count = static_cast<Int32s>(std::min(calendarTypes.size(), calendarNames.size()));
    calendarTypes.setSize(count);
    calendarNames.setSize(count);

    // Going backwards, a removal shifts only entries that have already been checked.
    for (Int32s index = count - 1; index >= 0; --index) {
        ZT_ASSERT(isKnown(calendarTypes[index]));
        if (!isKnown(calendarTypes[index])) {
            calendarTypes.removeAt(index);
            calendarNames.removeAt(index);
        }
    }
}

void listOnFirstUse()
{
    // ZtReInitAvailableCalendar takes the same lock again, which works because a critical section
    // may be re-entered by its owner.
    const CSingleLock lock(&listLock, TRUE);
    if (!listed)
        ZtReInitAvailableCalendar();
}

} // namespace

Int16s ZtReInitAvailableCalendar()
{
    const CSingleLock lock(&listLock, TRUE);
    calendarTypes.removeAll();
    calendarNames.removeAll();

    // One locale serves both passes, since names from another would not match the types.
    const LCID locale = GetPreferredViewingLocale();
    enumerate<addType>(locale, CAL_ICALINTVALUE);
    enumerate<addName>(locale, CAL_SCALNAME);
    dropUnusableEntries();
    // Set even when nothing was found, so an empty list is not built again on each query.
    listed = true;
    return TRUE;
}

Int16u ZtGetNCalendarTypes()
{
    listOnFirstUse();
    return static_cast<Int16u>(calendarTypes.size());
}

ZtCalendarType ZtGetNthCalendarType(Int16u index)
{
    listOnFirstUse();
    ZT_ASSERT(index < calendarTypes.size());
    return static_cast<ZtCalendarType>(calendarTypes[index]);
}

ZtString ZtGetNthCalendarTypeName(Int16u index)
{
    listOnFirstUse();
    ZT_ASSERT(index < calendarNames.size());
    return calendarNames[index];
}

Int16s ZtIsCalendarTypeAvailable(ZtCalendarType type)
{
    listOnFirstUse();
    return calendarTypes.hasMember(type);
}

Int16s ZtIsEraCalendar(ZtCalendarType type)
{
    ZT_ASSERT(isKnown(type));
    // Answers from the type alone, whether or not the system offers that calendar.
    return type == ZtCalendarJapanese || type == ZtCalendarTaiwanese;
}

} // namespace ZtLib300
