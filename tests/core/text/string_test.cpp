#include "support/imports.h"
#include "support/memory.h"
#include "textsupport.h"

#include <gtest/gtest.h>
#include <win/com.h>
#include <ztlib/ztstring.h>

using namespace ZtLib300;
using namespace zttest;
using namespace std::string_literals;

namespace {

std::wstring stored(const ZtString& text)
{
    return {text.getNativeString(), text.getNCHARCount()};
}

TEST(String, SharesItsBufferUntilWritten)
{
    const CString plain = L"abc";
    ZtString copy = plain;
    EXPECT_EQ(copy.getNativeString(), plain.GetString());

    ZtString wiped = plain;
    wiped.clearMemory();
    copy.makeUpper();
    EXPECT_TRUE(wiped.IsEmpty());
    EXPECT_STREQ(copy, L"ABC");
    EXPECT_STREQ(plain, L"abc");
}

TEST(String, ConvertsNarrowTextWithTheCodePageOfALocale)
{
    const LCID before = GetThreadLocale();
    EXPECT_STREQ(ZtString("\xE4", German), L"\u00E4");
    EXPECT_STREQ(ZtString("\xE4", LCID{0x0419}), L"\u0434");
    EXPECT_STREQ(ZtString("\x82\xA0", LCID{0x0411}), L"\u3042");
    EXPECT_EQ(GetThreadLocale(), before);
}

TEST(String, SubstringsAreClampedAndTellTheTwoLengthsApart)
{
    const ZtString text(L"ab\0cd", 5);
    EXPECT_EQ(text.getCharCount(), 2U);
    EXPECT_EQ(stored(text.mid(1)), L"b");
    EXPECT_EQ(stored(text.mid(3)), L"");
    EXPECT_EQ(stored(text.mid(1, 10)), L"b\0cd"s);
    EXPECT_EQ(stored(text.mid(1, MaxInt32u)), L"b\0cd"s);
    EXPECT_EQ(stored(text.mid(MaxInt32u, 2)), L"");
    EXPECT_EQ(stored(text.left(MaxInt32u)), L"ab\0cd"s);
    EXPECT_EQ(stored(text.right(10)), L"ab");
    EXPECT_EQ(stored(text.right(1)), L"b");
    EXPECT_EQ(stored(text.right(0)), L"");
}

TEST(String, EditsStayInsideTheText)
{
    ZtString text = L"abc";
    text.setNthChar(0, L'x');
    text.setNthChar(3, L'd');
    text.setNthChar(5, L'!');
    EXPECT_STREQ(text, L"xbcd");

    text.deleteNthChar(1);
    text.deleteNthChar(MaxInt32u);
    EXPECT_STREQ(text, L"xcd");
    text.deleteNCHARsAt(2, MaxInt32u);
    EXPECT_STREQ(text, L"xc");
    EXPECT_EQ(text.getNthChar(2), L'\0');

    text.assignFrom(L"ignored", 0);
    EXPECT_STREQ(text, L"xc");
    text.assignFrom(L"A\0Bc", 3);
    text.makeLower();
    EXPECT_EQ(stored(text), L"a\0B"s);
}

TEST(String, TrimsBlanksButNotLineBreaks)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L" \t a b \t", L"a b"}, {L"\na\r\n", L"\na\r\n"}, {L"   ", L""}, {L"\u3000a", L"a"}};
    for (const auto& [input, expected] : cases) {
        ZtString text = input;
        text.trim();
        EXPECT_EQ(stored(text), expected);
    }
}

TEST(String, ComparesLinguistically)
{
    const ZtString a = L"a";
    EXPECT_EQ(a.collate(L"B", English), -1);
    EXPECT_EQ(a.Compare(L"B", English), -1);
    EXPECT_NE(a.collate(L"A", English), 0);
    EXPECT_EQ(a.CompareNoCase(L"A", English), 0);
    EXPECT_FALSE(a.equals(L"A"));
    EXPECT_TRUE(a.equalsNoCase(L"A", English));
    EXPECT_EQ(a.collate(L"b", 0x7FFF), -1) << "an unknown locale falls back to the system's";
    EXPECT_EQ(a.collate(nullptr, English), -2);

    const ZtString text = L"bcd";
    EXPECT_TRUE(text.startsWith(L"BC", FALSE));
    EXPECT_FALSE(text.startsWith(L"BC", TRUE));
    EXPECT_TRUE(text.endsWith(L"CD", FALSE));
    EXPECT_FALSE(text.endsWith(L"abcd", FALSE));
    EXPECT_TRUE(StringStartsWith(nullptr, nullptr, English, TRUE));
}

TEST(String, OnWindows95EmptyOperandsNeverReachTheSystem)
{
    const auto windows95 = pretendWindows95();
    EXPECT_EQ(ZtCompareString(0, nullptr, -1, L"", -1, English), CSTR_EQUAL);
    EXPECT_EQ(ZtCompareString(0, L"a", -1, nullptr, -1, English), CSTR_GREATER_THAN);
    EXPECT_EQ(ZtCompareString(0, nullptr, -1, L"a", -1, English), CSTR_LESS_THAN);
    EXPECT_EQ(ZtCompareString(0, L"a", -1, L"B", -1, English), CSTR_LESS_THAN);
}

TEST(String, Searches)
{
    const ZtString text = L"concat Cat cat2";
    EXPECT_EQ(text.find(L'c', 1), 3);
    EXPECT_EQ(text.find(L"cat", 4), 11);
    EXPECT_EQ(text.findOneOf(L"t "), 5);
    EXPECT_EQ(text.findIgnoringCase(L"T C", English), 5);
    EXPECT_EQ(text.find(L""), -1);
    EXPECT_EQ(text.find(L'\0'), -1);

    const wchar_t* start = text;
    EXPECT_EQ(ZtStrStr(start, L"cat", English, FALSE, TRUE), start + 7);
    EXPECT_EQ(ZtStrStr(start, L"cat", English, TRUE, TRUE), start + 11);
    EXPECT_EQ(ZtStrStr(start, L"con", English, TRUE, TRUE), nullptr);
    EXPECT_EQ(ZtStrStr(start, L"t2", English, TRUE, FALSE), start + 13);
    EXPECT_EQ(ZtStrStr(L"ca", L"cat", English, TRUE, FALSE), nullptr);
}

TEST(String, ExchangesOleStrings)
{
    win::UniqueBstr copy;
    ASSERT_TRUE(ZtString(L"ab\0c", 4).copyToBSTR(copy.put()));
    EXPECT_EQ(SysStringLen(copy.get()), 4U);

    // A slot that already holds a string is the caller's: it is neither overwritten nor freed.
    BSTR occupied = copy.get();
    EXPECT_FALSE(ZtString(L"new").copyToBSTR(&occupied));
    EXPECT_EQ(occupied, copy.get());
    EXPECT_FALSE(ZtString(L"new").copyToBSTR(nullptr));

    ZtString text;
    EXPECT_TRUE(text.setFromBSTR(copy.get()));
    EXPECT_EQ(stored(text), L"ab");
    EXPECT_TRUE(text.setFromBSTR(nullptr));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(String, ReportsLackOfMemoryWhereItPromisesAResult)
{
    std::wstring big(5000, L'x');
    ZtString text = L"kept";
    const auto failing = FailingAllocation::from(big.size());

    EXPECT_EQ(text.getBuffer(5000), nullptr);
    text.assignFrom(big.c_str(), 5000);
    EXPECT_STREQ(text, L"kept");
    EXPECT_FALSE(text.setFromBSTR(big.data()));
    EXPECT_TRUE(text.IsEmpty());
}

} // namespace
