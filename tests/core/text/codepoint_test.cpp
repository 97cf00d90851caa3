#include <gtest/gtest.h>
#include <ztlib/ztcodepoint.h>

using namespace ZtLib300;

namespace {

constexpr Int32u smiley = 0x1F600;
const wchar_t* const sample = L"a\U0001F600b";

TEST(CodePoints, CountsAPairOnce)
{
    EXPECT_EQ(ZtGetCodePointCount(sample), 3);
    EXPECT_EQ(ZtCodePointIndexToNCHARIndex(sample, 2), 3);
    EXPECT_EQ(ZtCodePointIndexToNCHARIndex(sample, MaxInt32u), 4);
    EXPECT_EQ(ZtNCHARIndexToCodePointIndex(sample, 2), 1);
    EXPECT_EQ(ZtNCHARIndexToCodePointIndex(sample, 3), 2);
    EXPECT_EQ(ZtGetNthCodePoint(sample, 1), smiley);
    EXPECT_EQ(ZtGetNthCodePoint(sample, 3), ZtNoCodePoint);
}

TEST(CodePoints, NeverSplitsAPair)
{
    EXPECT_STREQ(ZtCodePointMid(sample, 1, 1), L"\U0001F600");
    EXPECT_STREQ(ZtCodePointMid(sample, 4), L"");
    EXPECT_STREQ(ZtCodePointLeft(sample, 2), L"a\U0001F600");
    EXPECT_STREQ(ZtCodePointRight(sample, 2), L"\U0001F600b");
    EXPECT_STREQ(ZtCodePointRight(sample, 9), sample);
    EXPECT_STREQ(ZtCodePointMakeReverse(sample), L"b\U0001F600a");
    EXPECT_STREQ(ZtCodePointMakeReverse(L""), L"");
    EXPECT_STREQ(ZtUTF16SafeLeft(sample, 2), L"a");
    EXPECT_STREQ(ZtUTF16SafeLeft(sample, 3), L"a\U0001F600");
}

TEST(CodePoints, EditsPastTheEndAppendOrDoNothing)
{
    ZtString text = sample;
    ZtDeleteNthCodePoint(text, MaxInt32u);
    ZtSetNthCodePoint(text, MaxInt32u, smiley);
    EXPECT_STREQ(text, L"a\U0001F600b\U0001F600");
    ZtSetNthCodePoint(text, 1, L'A');
    ZtDeleteNthCodePoint(text, 3);
    EXPECT_STREQ(text, L"aAb");
}

TEST(CodePoints, MalformedTextStopsAtTheTerminator)
{
    const wchar_t cut[] = {L'a', 0xD83D, 0, L'x', 0};
    EXPECT_EQ(ZtCodePointNext(cut + 1), cut + 2);
    EXPECT_EQ(ZtCodePointIndexToNCHARIndex(cut, 5), 2);
    EXPECT_EQ(ZtGetCodePointCount(cut), 2);
    EXPECT_EQ(ZtGetNthCodePoint(cut, 1), ZtReplacementCodePoint);

    EXPECT_EQ(ZtGetCodePointCount(nullptr), -1);
    EXPECT_EQ(ZtGetNthCodePoint(nullptr, 0), ZtNoCodePoint);
    EXPECT_EQ(ZtCodePointNext(nullptr), nullptr);
}

TEST(CodePoints, ConvertsAndClassifies)
{
    const std::pair<Int32u, Int32u> packedForms[] = {
        {0xD800, 0xD800}, {0x10000, 0xD800DC00}, {smiley, 0xD83DDE00}, {0x10FFFF, 0xDBFFDFFF}};
    for (const auto& [codePoint, packed] : packedForms) {
        EXPECT_EQ(ZtConvertCodePointToUTF16(codePoint), packed);
        EXPECT_EQ(ZtConvertUTF16ToCodePoint(packed), codePoint);
    }
    EXPECT_EQ(ZtConvertCodePointToUTF16(0x110000), ZtReplacementCodePoint);
    EXPECT_EQ(ZtConvertUTF16ToCodePoint(0xDE00D83D), ZtReplacementCodePoint);

    // Cut to 16 bits, these would be a space, a digit and letters.
    for (const Int32u codePoint : {0x10020, 0x10031, 0x10041, 0x10061}) {
        EXPECT_TRUE(ZtIsAlpha(codePoint) && ZtIsAlphaNumeric(codePoint));
        EXPECT_FALSE(ZtIsSpace(codePoint) || ZtIsDigit(codePoint) || ZtIsNumeric(codePoint) ||
                     ZtIsUpper(codePoint) || ZtIsLower(codePoint));
    }
    EXPECT_TRUE(ZtIsSpace(L'\n') && ZtIsNumeric(0x0663) && ZtIsUpper(0xC4) && ZtIsLower(0xE4));
}

} // namespace
