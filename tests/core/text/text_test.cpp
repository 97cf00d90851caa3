#include "textsupport.h"

#include <gtest/gtest.h>
#include <ztlib/ztquote.h>
#include <ztlib/zttext.h>

using namespace ZtLib300;
using namespace zttest;
using namespace std::string_literals;

namespace {

TEST(Text, CopiesNeverPassTheirBuffer)
{
    std::wstring buffer = L"------";
    LStrCpy(buffer.data(), 0, L"abcdef");
    EXPECT_EQ(buffer, L"------");
    LStrCpy(buffer.data(), 4, L"abcdef");
    EXPECT_EQ(buffer, L"abc\0--"s);
    LStrCat(buffer.data(), 4, L"xyz");
    EXPECT_EQ(buffer, L"abc\0--"s);
    LStrCat(buffer.data(), 5, L"xyz");
    EXPECT_EQ(buffer, L"abcx\0-"s);
    LStrCpyN(buffer.data(), 6, L"123456", 3);
    EXPECT_EQ(buffer, L"12\0x\0-"s);
    EXPECT_EQ(LStrCpyN(buffer.data(), 6, L"x", 0), nullptr);
    EXPECT_STREQ(LStrCpy(buffer.data(), 6, nullptr), L"");

    buffer = L"------";
    CopyUCS2ToWCHAR(buffer.data(), L"abc", -1);
    CopyWCHARToUCS2(buffer.data(), L"xyz", 2);
    CopyUCS2ToWCHAR(buffer.data(), L"no", -2);
    EXPECT_EQ(buffer, L"xyc\0--"s);
}

TEST(Text, TrimsACountedBufferInPlace)
{
    std::wstring buffer = L"a b \tXY";
    ZtTrimRight(buffer.data(), 3);
    EXPECT_EQ(buffer, L"a b \tXY");
    ZtTrimRight(buffer.data(), 5);
    EXPECT_STREQ(buffer.c_str(), L"a b");

    wchar_t blanks[] = L"  ";
    ZtTrimRight(blanks, std::size(blanks));
    EXPECT_STREQ(blanks, L"");
}

TEST(Text, ComparesAndClassifies)
{
    EXPECT_EQ(StrCmp(nullptr, L"", English), 0);
    EXPECT_EQ(StrCmp(L"B", L"a", English), 1);
    EXPECT_EQ(StrCmpI(L"abc", L"ABC", English), 0);

    wchar_t text[] = L"abc";
    EXPECT_EQ(StrNChrW(text, L'c', 3), text + 2);
    EXPECT_EQ(StrNChrW(text, L'c', 2), nullptr);
    EXPECT_EQ(StrNChrW(text, L'x', 9), nullptr);

    const wchar_t arabicThree = L'\u0663';
    EXPECT_FALSE(ZtIsDigit(arabicThree));
    EXPECT_TRUE(ZtIsAlphaDigit(arabicThree));
    EXPECT_TRUE(ZtIsPrintable(L' '));
    EXPECT_FALSE(ZtIsPrintable(L'\n'));
    EXPECT_TRUE(IsWhiteString(L" \t"));
    EXPECT_FALSE(IsWhiteString(L" \n"));
    EXPECT_FALSE(IsBasicAsciiString(ZtString(L"a\0\u00E4", 3)));

    EXPECT_EQ(GetNewLineLength(L"\r\n"), 2);
    EXPECT_EQ(GetNewLineLength(L"\n\r"), 2);
    EXPECT_EQ(GetNewLineLength(L"\n\n"), 1);
    EXPECT_EQ(GetNewLineLength(L"a\n"), 0);
}

TEST(Text, ConvertsBetweenNarrowAndWide)
{
    EXPECT_EQ(take(MakeMBCS(L"\u20AC\U0001F600")), "\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(take(MakeMBCS(L"")), "");
    EXPECT_EQ(take(MakeUnicode(take(MakeMBCSFromANSI(L"a\u20AC")).c_str())), L"a\u20AC");
    EXPECT_EQ(MakeUnicode(nullptr), nullptr);
    EXPECT_EQ(MakeMBCS(nullptr), nullptr);
    EXPECT_EQ(StrDup(nullptr), nullptr);
}

TEST(Quoting, DoublesQuotesAndUndoesIt)
{
    const ZtQuoteStringConverter converter(L'#');
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a#b", L"#a##b#"}, {L"", L"##"}, {L"#", L"####"}, {L"#a##", L"###a#####"}};
    wchar_t* result = nullptr;
    for (const auto& [plain, quoted] : cases) {
        ASSERT_TRUE(converter.addQuotes(plain, &result));
        EXPECT_EQ(take(result), quoted);
        ASSERT_TRUE(converter.removeQuotes(quoted, &result));
        EXPECT_EQ(take(result), plain);
    }

    wchar_t untouched[1];
    for (const wchar_t* unquoted : {L"ab", L"#ab", L"#", L""}) {
        result = untouched;
        EXPECT_FALSE(converter.removeQuotes(unquoted, &result));
        EXPECT_EQ(static_cast<void*>(result), untouched);
    }
}

TEST(Quoting, WalksAParameterList)
{
    const ZtQuoteStringConverter converter(L'#');
    std::wstring items;
    wchar_t* key = nullptr;
    wchar_t* value = nullptr;
    const wchar_t* next = L"a=#x##;y#; b=##;c=#####";
    while (converter.parseParameters(next, &key, &value, &next))
        items += L'[' + take(key) + L'|' + take(value) + L']';
    EXPECT_EQ(items, L"[a|#x##;y#][ b|##]");

    for (const wchar_t* bad : {L"a= #1#", L"a=#1", L"a=#", L"#1#"}) {
        EXPECT_FALSE(converter.parseParameters(bad, &key, &value, &next));
        EXPECT_TRUE(!key && !value && !next);
    }
}

} // namespace
