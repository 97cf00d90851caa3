#include <ztlib/ztcalendar.h>

#include "support/imports.h"

#include <kelvane/kelvane.h>

#include <gtest/gtest.h>

using namespace ZtLib300;

namespace {

TEST(Calendars, AreThoseOfTheViewingLocaleUntilListedAnew)
{
    const LCID japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    SetPreferredViewingLocale(japanese);
    EXPECT_TRUE(ZtIsCalendarTypeAvailable(ZtCalendarJapanese));

    for (Int16u index = 0; index < ZtGetNCalendarTypes(); ++index) {
        const ZtCalendarType type = ZtGetNthCalendarType(index);
        wchar_t name[100] = L"";
        GetCalendarInfoW(japanese, type, CAL_SCALNAME, name, std::size(name), nullptr);
        EXPECT_STREQ(ZtGetNthCalendarTypeName(index), name);
        EXPECT_EQ(ZtIsEraCalendar(type), type == ZtCalendarJapanese);
    }

    SetPreferredViewingLocale(MAKELANGID(LANG_GERMAN, SUBLANG_DEFAULT));
    EXPECT_TRUE(ZtIsCalendarTypeAvailable(ZtCalendarJapanese));
    ZtReInitAvailableCalendar();
    EXPECT_FALSE(ZtIsCalendarTypeAvailable(ZtCalendarJapanese));
    EXPECT_TRUE(ZtIsCalendarTypeAvailable(ZtCalendarGregorian));
}

TEST(Calendars, NewerKindsAreLeftOut)
{
    const LCID saudi = MAKELANGID(LANG_ARABIC, SUBLANG_ARABIC_SAUDI_ARABIA);
    wchar_t preferred[4] = L"";
    GetLocaleInfoW(saudi, LOCALE_ICALENDARTYPE, preferred, std::size(preferred));
    ASSERT_EQ(_wtoi(preferred), CAL_UMALQURA);

    SetPreferredViewingLocale(saudi);
    EXPECT_TRUE(ZtIsCalendarTypeAvailable(ZtCalendarGregorian));
    EXPECT_FALSE(ZtIsCalendarTypeAvailable(static_cast<ZtCalendarType>(CAL_UMALQURA)));
}

TEST(Calendars, AreReadAsNarrowTextOnWindows95)
{
    const auto windows95 = zttest::pretendWindows95();
    const zttest::ReplacedImport wideForm(
        EnumCalendarInfoW, [](CALINFO_ENUMPROCW, LCID, CALID, CALTYPE) -> BOOL { return FALSE; });

    const LCID german = MAKELANGID(LANG_GERMAN, SUBLANG_DEFAULT);
    SetPreferredViewingLocale(german);
    wchar_t name[100] = L"";
    GetCalendarInfoW(german, CAL_GREGORIAN, CAL_SCALNAME, name, std::size(name), nullptr);
    ASSERT_EQ(ZtGetNCalendarTypes(), 1);
    EXPECT_EQ(ZtGetNthCalendarType(0), ZtCalendarGregorian);
    EXPECT_STREQ(ZtGetNthCalendarTypeName(0), name);
}

} // namespace
