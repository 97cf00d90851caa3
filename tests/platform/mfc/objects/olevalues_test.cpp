/*
 * Checks the date, currency and variant wrappers at the edges of their ranges. Dates are converted
 * to fields and back, amounts are compared as integers scaled by 10,000, and failures must show as
 * an invalid status or, for variants, as an exception that leaves the value alone.
 */
#include <afxdisp.h>

#include "support/thrown.h"

#include <gtest/gtest.h>

namespace {

TEST(COleDateTime, ConvertsBothWaysOnEitherSideOfDayZero)
{
    // Day 0 is 30 December 1899. In a negative date the whole part counts days back but the
    // fraction still runs forwards, so -1.25 is 6:00 on the 29th.
    const std::pair<DATE, const wchar_t*> cases[] = {
        {0, L"1899-12-30 00:00:00"},       {0.25, L"1899-12-30 06:00:00"},
        {-1.25, L"1899-12-29 06:00:00"},   {36585.75, L"2000-02-29 18:00:00"},
        {-657434, L"0100-01-01 00:00:00"}, {2958465.5, L"9999-12-31 12:00:00"}};

    for (const auto& [date, text] : cases) {
        const COleDateTime value(date);
        CString fields;
        fields.Format(L"%04d-%02d-%02d %02d:%02d:%02d", value.GetYear(), value.GetMonth(),
                      value.GetDay(), value.GetHour(), value.GetMinute(), value.GetSecond());
        EXPECT_STREQ(fields, text);

        SYSTEMTIME time;
        ASSERT_TRUE(value.GetAsSystemTime(time));
        EXPECT_EQ(COleDateTime(time).m_dt, date);
    }
    // Less than a hundredth of a second before midnight, so it rounds into 1 March 2000: day 31 +
    // 29 + 1 = 61, a Wednesday.
    EXPECT_STREQ(COleDateTime(36585.9999999).Format(L"%j %w %H:%M"), L"061 3 00:00");
    EXPECT_STREQ(COleDateTime(2024, 3, 9, 14, 5, 6).Format(L"%x, %X"), L"03/09/24, 14:05:06");
}

TEST(COleDateTime, RefusesWhatIsNoMoment)
{
    // Month 257 would pass for January if it were cut to one byte, and 1900 was not a leap year.
    const COleDateTime refused[] = {{2023, 2, 30, 0, 0, 0},  {1900, 2, 29, 0, 0, 0},
                                    {99, 12, 31, 0, 0, 0},   {10000, 1, 1, 0, 0, 0},
                                    {2000, 257, 1, 0, 0, 0}, {2000, 1, 1, 24, 0, 0},
                                    {2000, 1, 1, 0, 0, -1}};
    for (const COleDateTime& value : refused) {
        EXPECT_EQ(value.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(value.GetYear(), -1);
        EXPECT_STREQ(value.Format(L"%Y"), L"");
    }
    EXPECT_EQ(COleDateTime(1e9).GetYear(), -1);
}

TEST(COleCurrency, IsExactOrInvalid)
{
    // -211 / 20 is -10.55, stored as -105,500.
    EXPECT_EQ((COleCurrency(-211, 0) / 20).m_cur.int64, -105'500);
    EXPECT_EQ((COleCurrency(10, 5500) * 20).m_cur.int64, 2'110'000);
    // The invalid status must carry through the later multiplication.
    EXPECT_EQ((COleCurrency(1, 0) / 0 * 2).GetStatus(), COleCurrency::invalid);
    EXPECT_EQ((COleCurrency(LONG_MAX, 0) * LONG_MAX).GetStatus(), COleCurrency::invalid);
}

TEST(COleVariant, OwnsItsValueAndKeepsItWhenAConversionFails)
{
    COleVariant amount(COleCurrency(7, 6000));
    amount.ChangeType(VT_I4);
    EXPECT_EQ(amount.lVal, 8);

    const COleVariant text(L"many");
    amount = text;
    // Both variants free their string when they end, so the copy needs its own.
    EXPECT_NE(amount.bstrVal, text.bstrVal);
    EXPECT_EQ(zttest::thrownBy([&] { amount.ChangeType(VT_I4); }), "COleException");
    ASSERT_EQ(amount.vt, VT_BSTR);
    EXPECT_STREQ(amount.bstrVal, L"many");
}

} // namespace
