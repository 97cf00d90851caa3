/*
 * Checks CString against a table of edits and then its searches, conversions, limits and sharing
 * between threads. Copies share one buffer until one of them is changed, so the edits run on a
 * shared string, on a sole owner with spare room and with no memory to be had. All of them start
 * from the same text.
 */
#include <afx.h>

#include "support/memory.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace std::string_literals;
using zttest::thrownBy;

namespace {

std::wstring unitsOf(const CString& text)
{
    // The terminator must stand at the recorded length, even when the text holds other nuls.
    EXPECT_EQ(text.GetString()[text.GetLength()], L'\0');
    return {text.GetString(), static_cast<size_t>(text.GetLength())};
}

struct Edit {
    std::function<void(CString&)> apply;
    std::wstring result;
};

constexpr const wchar_t* start = L" abcab\n";

// Several edits read from the string they change, through s itself or a pointer into its buffer,
// so the old text must last until it is copied. Others pass INT_MAX, -1 or an index past the end,
// which are clamped: Delete(2, INT_MAX) leaves the first two characters.
const Edit edits[] = {
    {[](CString& s) { s.SetAt(1, L'X'); }, L" Xbcab\n"},
    {[](CString& s) { s += L'!'; }, L" abcab\n!"},
    {[](CString& s) { s += s; }, L" abcab\n abcab\n"},
    {[](CString& s) { s.Append(L"\0z", 2); }, L" abcab\n\0z"s},
    {[](CString& s) { s = s.GetString() + 3; }, L"cab\n"},
    {[](CString& s) { s.Insert(1, s.GetString() + 3); }, L" cab\nabcab\n"},
    {[](CString& s) { s.Insert(99, L'!'); }, L" abcab\n!"},
    {[](CString& s) { s.Delete(2, INT_MAX); }, L" a"},
    {[](CString& s) { s.Delete(0, 7); }, L""},
    {[](CString& s) { s.Replace(L"ab", L"abab"); }, L" ababcabab\n"},
    {[](CString& s) { s.Replace(L"ab", nullptr); }, L" c\n"},
    {[](CString& s) { s.Replace(L'b', L'-'); }, L" a-ca-\n"},
    {[](CString& s) { s.Remove(L'a'); }, L" bcb\n"},
    {[](CString& s) { s.MakeUpper(); }, L" ABCAB\n"},
    {[](CString& s) { s.Trim(); }, L"abcab"},
    {[](CString& s) { s.TrimLeft(L"a ").TrimRight(L"\nb"); }, L"bca"},
    {[](CString& s) { s.Format(L"%s|%s|%c|%03d", s, L"é", L'€', 7); }, L" abcab\n|é|€|007"},
    {[](CString& s) { s = s.Mid(2, INT_MAX) + s.Left(-1) + s.Right(2); }, L"bcab\nb\n"},
    {[](CString& s) {
         // Needs 7 + 4 characters and a terminator; the buffer was asked to hold 20.
         lstrcatW(s.GetBuffer(20), L"more");
         s.ReleaseBuffer();
     },
     L" abcab\nmore"},
};

TEST(CString, EditsGiveTheSameTextInPlaceAndOnASharedBuffer)
{
    for (const auto& [apply, result] : edits) {
        const CString source(start);
        CString shared = source;
        // Makes sure the buffer really is shared, or the check on source below would prove
        // nothing.
        ASSERT_EQ(shared.GetString(), source.GetString());
        apply(shared);
        EXPECT_EQ(unitsOf(shared), result);
        EXPECT_EQ(unitsOf(source), start);

        CString roomy(start);
        // Leaves spare room behind, so edits that lengthen the text can work in place.
        roomy.GetBuffer(100);
        roomy.ReleaseBuffer();
        apply(roomy);
        EXPECT_EQ(unitsOf(roomy), result);
    }
    EXPECT_TRUE(zttest::heapIsValid());
}

TEST(CString, AnEditWithoutMemoryChangesNothing)
{
    for (const Edit& edit : edits) {
        const CString source(start);
        CString shared = source;
        const auto failing = zttest::FailingAllocation::after(0);
        if (thrownBy([&] { edit.apply(shared); }) == "CMemoryException")
            EXPECT_EQ(unitsOf(shared), start);
        else
            EXPECT_FALSE(failing.happened());
    }
}

TEST(CString, KeepsEmbeddedNulsButComparesUpToTheFirst)
{
    const CString text(L"ab\0cb", 5);
    EXPECT_EQ(unitsOf(text.Mid(1)), L"b\0cb"s);
    EXPECT_EQ(text.Find(L'c'), 3);
    EXPECT_EQ(text.ReverseFind(L'b'), 4);
    // The search for a string stops at the first nul, while the searches for a character above
    // cover the full length.
    EXPECT_EQ(text.Find(L"cb"), -1);
    EXPECT_EQ(text.Find(L'a', 6), -1);
    EXPECT_TRUE(text == L"ab");
    EXPECT_TRUE(L"B" < text);
    EXPECT_EQ(CString(L"Ärger").CompareNoCase(L"äRGER"), 0);

    const BSTR copy = text.AllocSysString();
    EXPECT_EQ(SysStringLen(copy), 5u);
    SysFreeString(copy);
}

TEST(CString, ConvertsNarrowTextInTheThreadsLocale)
{
    // Makes Windows-1251 the code page for narrow text, where C4 and E0 are the two Cyrillic
    // letters expected below.
    SetThreadLocale(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
    EXPECT_EQ(unitsOf(CString("\xC4\xE0")), L"Да");
    EXPECT_EQ(unitsOf(CString(static_cast<LPCSTR>(nullptr))), L"");
}

TEST(CString, RefusesBadIndexesAndLengths)
{
    CString text(L"abc");
    EXPECT_EQ(text[3], L'\0');
    EXPECT_EQ(thrownBy([&] { text.GetAt(4); }), "CInvalidArgException");
    // Reading the terminator at index 3 is allowed, but writing there would leave the text without
    // an end.
    EXPECT_EQ(thrownBy([&] { text.SetAt(3, L'x'); }), "CInvalidArgException");
    EXPECT_EQ(thrownBy([&] { text.ReleaseBuffer(4); }), "CInvalidArgException");
    EXPECT_EQ(thrownBy([&] { text.SetString(L"x", -1); }), "CInvalidArgException");
    // 3 + INT_MAX overflows the length, so this must fail before it reads past the one character
    // given.
    EXPECT_EQ(thrownBy([&] { text.Append(L"x", INT_MAX); }), "CMemoryException");
    EXPECT_EQ(unitsOf(text), L"abc");
}

TEST(CString, CopiesOnManyThreadsLeaveOneOwner)
{
    CString source(L'x', 100);
    const auto copyOften = [&] {
        for (int i = 0; i < 200'000; ++i)
            const CString copy = source;
    };
    {
        const std::jthread threads[] = {std::jthread(copyOften), std::jthread(copyOften),
                                        std::jthread(copyOften)};
    }

    // Only a sole owner writes in place.
    const wchar_t* buffer = source;
    EXPECT_EQ(source.GetBuffer(), buffer);
    EXPECT_EQ(unitsOf(source), std::wstring(100, L'x'));
}

} // namespace
