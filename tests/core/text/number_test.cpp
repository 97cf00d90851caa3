#include "textsupport.h"

#include <gtest/gtest.h>
#include <ztlib/ztsystem.h>
#include <ztlib/zttext.h>

#include <cfloat>
#include <cmath>

using namespace ZtLib300;
using namespace zttest;

namespace {

struct Formatted {
    double value;
    Int16u decimals;
    const wchar_t* text;
};

TEST(Numbers, IntegersArePaddedUpToTheWidestFormat)
{
    ZtString text;
    EXPECT_TRUE(text.formatInt16s(-12, TRUE, 5));
    EXPECT_STREQ(text, L"-0012");
    EXPECT_TRUE(text.formatInt32u(MaxInt32u, TRUE, 0));
    EXPECT_STREQ(text, L"4294967295");
    EXPECT_TRUE(text.formatInt16u(7, FALSE, 9999));
    EXPECT_EQ(text.GetString(), std::wstring(9998, L' ') + L'7');
    EXPECT_TRUE(text.formatInt32s(-5, TRUE, 99));
    EXPECT_EQ(text.GetString(), L'-' + std::wstring(97, L'0') + L'5');

    text = L"kept";
    EXPECT_FALSE(text.formatInt16u(1, FALSE, 10000));
    EXPECT_FALSE(text.formatInt16s(1, TRUE, 1000));
    EXPECT_FALSE(text.formatInt32s(1, FALSE, 1000));
    EXPECT_FALSE(text.formatInt32u(1, TRUE, 100));
    EXPECT_STREQ(text, L"kept");

    EXPECT_EQ(take(IntToStr(-3, 12)), L"          -3");
    EXPECT_EQ(StrToInt(L" 65537 pages"), 1);
}

TEST(Numbers, DigitsAreRoundedToFifteen)
{
    ZtString digits = L"1234567890123456";
    int position = 16;
    EXPECT_TRUE(ZtString::RoundSignificantFigures(digits, position));
    EXPECT_STREQ(digits, L"1234567890123460");
    EXPECT_EQ(position, 16);

    digits = L"9999999999999999";
    EXPECT_TRUE(ZtString::RoundSignificantFigures(digits, position));
    EXPECT_STREQ(digits, L"10000000000000000");
    EXPECT_EQ(position, 17);
}

TEST(Numbers, FixedPoint)
{
    const Formatted cases[] = {
        {123.456, 2, L"123.46"},
        {0.05, 2, L"0.05"},
        {12345, 0, L"12345"},
        {-1.5, 1, L"1.5"},
        {0.125, 2, L"0.13"},
        {-2.5, 0, L"3"},
        {0.5, 0, L"1"},
        {2.675, 2, L"2.67"},
        {99.996, 2, L"100.00"},
        {0.006, 2, L"0.01"},
        {0.004, 2, L"0"},
        {0.0004, 2, L"0"},
        {0, 2, L"0.00"},
        {0.1, 20, L"0.10000000000000000000"},
        {1234567890123456789.0, 1, L"1234567890123460000.0"},
    };
    for (const auto& [value, decimals, expected] : cases) {
        ZtString text;
        Int16s negative = -1;
        EXPECT_TRUE(text.formatNumber(value, negative, decimals, TRUE));
        EXPECT_STREQ(text, expected);
        EXPECT_EQ(negative, value < 0) << value;
    }

    ZtString text;
    Int16s negative = FALSE;
    EXPECT_TRUE(text.formatNumber(12345, negative, 2, FALSE));
    EXPECT_STREQ(text, L"123.45");

    // The fixed form reports the sign of every value, an infinite one too.
    EXPECT_TRUE(text.formatNumber(-INFINITY, negative, 2, TRUE));
    EXPECT_STREQ(text, L"inf");
    EXPECT_EQ(negative, TRUE);
}

TEST(Numbers, Scientific)
{
    const Formatted cases[] = {
        {12345.678, 2, L"1.23e+004"},
        {-0.00123, 2, L"1.23e-003"},
        {0.5, 2, L"5.00e-001"},
        {1, 0, L"1e+000"},
        {0, 2, L"0.00e+000"},
        {9.996, 2, L"1.00e+001"},
        {2.5, 0, L"3e+000"},
        {5e-324, 1, L"4.9e-324"},
        {1 - 1e-16, 16, L"1.0000000000000000e+000"},
    };
    ZtString text;
    Int16s negative = -1;
    for (const auto& [value, decimals, expected] : cases) {
        EXPECT_TRUE(text.formatScientificNumber(value, negative, decimals, TRUE));
        EXPECT_STREQ(text, expected);
        EXPECT_EQ(negative, value < 0) << value;
    }

    EXPECT_TRUE(text.formatScientificNumber(12345, negative, 2, FALSE));
    EXPECT_STREQ(text, L"1.23e+002");

    EXPECT_TRUE(text.formatScientificNumber(-INFINITY, negative, 2, TRUE));
    EXPECT_STREQ(text, L"inf");
    EXPECT_EQ(negative, FALSE);
}

TEST(Numbers, NormalizingWorksOverTheWholeRange)
{
    const std::pair<double, double> cases[] = {
        {0.1 + 0.2, 0.3},
        {-123456789.123456789, -123456789.123457},
        {1.2345678901234567e-300, 1.23456789012346e-300},
        {9.999999999999999e22, 1e23},
        {5e-324, 5e-324},
        {DBL_MAX, DBL_MAX},
        {-INFINITY, -INFINITY},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(NormalizeNumber(value), expected);
    EXPECT_TRUE(std::isnan(NormalizeNumber(NAN)));
}

TEST(Numbers, FloatsArePrintedWhole)
{
    EXPECT_EQ(take(FloatToStr(0.125, 2, TRUE)), L"0.13");
    EXPECT_EQ(take(FloatToStr(-1234.5, 6, FALSE)), L"-1234.5");
    EXPECT_EQ(take(FloatToStr(1e20, 6, FALSE)), L"1e+020");
    EXPECT_EQ(take(FloatToStr(1e100, 2, TRUE)).size(), 104U);
    EXPECT_EQ(take(FloatToStrLocalised(1.5, 2, TRUE, German)), L"1,50");
    EXPECT_EQ(take(FloatToStrLocalised(-INFINITY, 2, TRUE, German)), L"-inf");

    SetLocaleID(German);
    EXPECT_EQ(take(FloatToStrLocalised(1.5, 1, TRUE, 0)), L"1,5");
    EXPECT_EQ(StrToFloatLocalised(L"1.234,5", nullptr, TRUE, 0), 1234.5);
}

TEST(Numbers, ParsingStopsAtTheFirstRefusedCharacter)
{
    const std::wstring manyDecimals = L"0.5" + std::wstring(400, L'0');
    const struct {
        const wchar_t* text;
        Int16s allowThousands;
        double value;
        Int16s ok;
    } cases[] = {
        {L"  -1,234.5", TRUE, -1234.5, TRUE},
        {L"  -1,234.5", FALSE, -1, FALSE},
        {L"1.2.3", FALSE, 1.2, FALSE},
        {L"", FALSE, 0, FALSE},
        {L"5 ", FALSE, 5, FALSE},
        {L"+5", FALSE, 0, FALSE},
        {L"5-", FALSE, 5, FALSE},
        {L"--5", FALSE, 0, FALSE},
        {L".5", FALSE, 0.5, TRUE},
        {manyDecimals.c_str(), FALSE, 0.5, TRUE},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.text));
        Int16s ok = -1;
        EXPECT_NEAR(StrToFloat(expected.text, &ok, expected.allowThousands), expected.value, 1e-14);
        EXPECT_EQ(ok, expected.ok);
    }
}

} // namespace
