#include <ztlib/ztcalendar.h>

#include <ztlib/ztarray.h>

#include <afxmt.h>
#include <kelvane/kelvane.h>

namespace ZtLib300 {

namespace {

ZtDWordArray calendarTypes;
ZtStringArray calendarNames;
bool listed = false;
CCriticalSection listLock;

bool isKnown(Int32u type)
{
    return type >= ZtCalendarGregorian && type <= ZtCalendarGregorianXlitFrench;
}

BOOL CALLBACK addType(LPWSTR number)
{
    return calendarTypes.add(std::wcstoul(number, nullptr, 10));
}

BOOL CALLBACK addName(LPWSTR name)
{
    ZtString copy;
    return succeeds([&] { copy = name; }) && calendarNames.add(copy);
}

void dropUnusableEntries()
{
    ZT_ASSERT(calendarTypes.size() == calendarNames.size());
    const auto count = static_cast<Int32s>(std::min(calendarTypes.size(), calendarNames.size()));
    calendarTypes.setSize(count);
    calendarNames.setSize(count);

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

    const LCID locale = GetPreferredViewingLocale();
    EnumCalendarInfoW(addType, locale, ENUM_ALL_CALENDARS, CAL_ICALINTVALUE);
    EnumCalendarInfoW(addName, locale, ENUM_ALL_CALENDARS, CAL_SCALNAME);
    dropUnusableEntries();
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
    return type == ZtCalendarJapanese || type == ZtCalendarTaiwanese;
}

} // namespace ZtLib300
