// The calendars of the viewing locale. They are listed on first use and then kept.
#pragma once

#include <ztlib/ztstring.h>

namespace ZtLib300 {

enum ZtCalendarType : Int32u {
    ZtCalendarGregorian = CAL_GREGORIAN,
    ZtCalendarGregorianUS = CAL_GREGORIAN_US,
    ZtCalendarJapanese = CAL_JAPAN,
    ZtCalendarTaiwanese = CAL_TAIWAN,
    ZtCalendarKorean = CAL_KOREA,
    ZtCalendarHijri = CAL_HIJRI,
    ZtCalendarThai = CAL_THAI,
    ZtCalendarHebrew = CAL_HEBREW,
    ZtCalendarGregorianMEFrench = CAL_GREGORIAN_ME_FRENCH,
    ZtCalendarGregorianArabic = CAL_GREGORIAN_ARABIC,
    ZtCalendarGregorianXlitEnglish = CAL_GREGORIAN_XLIT_ENGLISH,
    ZtCalendarGregorianXlitFrench = CAL_GREGORIAN_XLIT_FRENCH
};

/// Lists the calendars anew, after a change of the viewing locale. Meanwhile no other thread may
/// call the functions below, which are otherwise thread-safe.
ZTLIB_API Int16s ZtReInitAvailableCalendar();

ZTLIB_API Int16u ZtGetNCalendarTypes();
/// An index past the list throws CInvalidArgException*.
ZTLIB_API ZtCalendarType ZtGetNthCalendarType(Int16u index);
ZTLIB_API ZtString ZtGetNthCalendarTypeName(Int16u index);
ZTLIB_API Int16s ZtIsCalendarTypeAvailable(ZtCalendarType type);

/// Whether the calendar counts its years in eras.
ZTLIB_API Int16s ZtIsEraCalendar(ZtCalendarType type);

} // namespace ZtLib300
