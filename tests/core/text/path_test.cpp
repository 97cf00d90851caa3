#include <gtest/gtest.h>
#include <ztlib/ztpath.h>

#include <filesystem>

using namespace ZtLib300;

namespace {

TEST(Paths, SplitsAndMerges)
{
    const struct {
        const wchar_t* path;
        const wchar_t* parts;
        Int16u flags;
    } cases[] = {
        {LR"(C:\dir\sub.d\file.tar.gz)", LR"(C:|\dir\sub.d\|file.tar|.gz)", 0x1E},
        {L"file", L"||file|", PathHasFileName},
        {L"d*r/", L"|d*r/||", PathHasDirectory},
        {L".profile", L"|||.profile", PathHasFileName | PathHasExtension},
        {L"C:a*", L"C:||a*|", PathHasDrive | PathHasFileName | PathHasWildcards},
        {L"", L"|||", 0},
    };
    for (const auto& [path, parts, flags] : cases) {
        ZtString drive = path, dir, name, ext;
        EXPECT_EQ(FNSplit(drive, drive, dir, name, ext), flags);
        EXPECT_STREQ(drive + L'|' + dir + L'|' + name + L'|' + ext, parts);
        FNMerge(name, drive, dir, name, ext);
        EXPECT_STREQ(name, path);
    }

    wchar_t name[3];
    FNSplit(L"C:\\long.txt", nullptr, 0, nullptr, 0, name, std::size(name), nullptr, 0);
    EXPECT_STREQ(name, L"lo");
}

TEST(Paths, MergingAddsSeparatorsAndNeverCuts)
{
    wchar_t path[8];
    FNMerge(path, std::size(path), L"C", L"d", L"n", L"e");
    EXPECT_STREQ(path, LR"(C:d\n.e)");
    FNMerge(path, std::size(path), L"C", L"d", L"n", L"ex");
    EXPECT_STREQ(path, L"");
}

TEST(Paths, EquivalenceLooksAtWholeFullPaths)
{
    EXPECT_TRUE(EquivalentFilePaths(LR"(C:\Dir\x\..\A.rpt)", L"c:/dir/a.RPT"));
    EXPECT_TRUE(
        EquivalentFilePaths(L"a.rpt", (std::filesystem::current_path() / L"a.rpt").c_str()));

    const ZtString deep = L"C:\\" + ZtString(L'd', 200) + L'\\' + ZtString(L'e', 200);
    EXPECT_TRUE(EquivalentFilePaths(deep + L"\\.\\a", deep + L"/A"));
    EXPECT_FALSE(EquivalentFilePaths(deep + L"\\a", deep + L"\\b"));
}

TEST(Patterns, Match)
{
    const struct {
        const wchar_t* text;
        const wchar_t* pattern;
        Int16s matches;
    } cases[] = {
        {L"abc", L"a*c", TRUE},
        {L"abcbc", L"a*bc", TRUE},
        {L"abcb", L"a*bc", FALSE},
        {L"abc", L"a?c", TRUE},
        {L"abc", L"ab", FALSE},
        {L"ABC", L"abc", FALSE},
        {L"", L"**", TRUE},
        {L"", L"", TRUE},
        {L"", L"?", FALSE},
        {L"a*c", LR"(a\*c)", TRUE},
        {L"abc", LR"(a\*c)", FALSE},
        {L"a", LR"(\?)", FALSE},
        {LR"(a\b)", LR"(a\b)", TRUE},
        {L"ab", LR"(a\b)", TRUE},
        {LR"(a\*)", LR"(a\*)", FALSE},
        {LR"(\x)", LR"(\\x)", TRUE},
        {LR"(\\x)", LR"(\\x)", TRUE},
        {LR"(a\)", LR"(a\)", TRUE},
        {L"\U0001F600", L"?", TRUE},
        {L"\U0001F600", L"\U0001F601", FALSE},
    };
    for (const auto& [text, pattern, matches] : cases) {
        EXPECT_EQ(MatchStringPattern(text, pattern, TRUE), matches)
            << testing::Message() << text << " against " << pattern;
    }
    EXPECT_TRUE(MatchStringPattern(L"\u00C4BC", L"\u00E4*c", FALSE));
    EXPECT_FALSE(MatchStringPattern(ZtString(L'a', 1000), L"*a*a*a*a*a*a*a*a*a*a*a*a*b", TRUE));
}

TEST(Urls, Encode)
{
    const struct {
        const wchar_t* text;
        long mode;
        long charset;
        const wchar_t* encoded; ///< NULL for a failure.
    } cases[] = {
        {L"a b&c.", URLModeWholeURL, URLCharsetUTF8, L"a%20b&c."},
        {L"a b&c.", URLModeFormField, URLCharsetUTF8, L"a+b%26c."},
        {L"a b&c.", URLModeStrict, URLCharsetUTF8, L"a%20b%26c%2E"},
        {L".\u00E9", 7, -1, L"%2E%C3%A9"},
        {L"\u00E9?", URLModeWholeURL, URLCharsetWindows1252, L"%E9?"},
        {L"\u3042", URLModeWholeURL, URLCharsetShiftJIS, L"%82%A0"},
        {L"", URLModeWholeURL, URLCharsetUTF8, L""},
        {L"a\uFF0Fb", URLModeWholeURL, URLCharsetWindows1252, nullptr},
        {L"\u3042", URLModeWholeURL, URLCharsetWindows1252, nullptr},
        {L"\xD800", URLModeWholeURL, URLCharsetUTF8, nullptr},
    };
    for (const auto& [text, mode, charset, encoded] : cases) {
        EncodingErrorType error{};
        EXPECT_STREQ(URLEncode(text, mode, charset, L"", L"", &error), encoded ? encoded : L"");
        EXPECT_EQ(error, encoded ? EncodingNoError : EncodingConversionFailed);
    }
    EXPECT_STREQ(URLEncode(L"~a \u00E9", URLModeFormField, URLCharsetWindows1252, L"~a\u00E9",
                           L"a ", nullptr),
                 L"~%61%20%E9");
}

TEST(Urls, Decode)
{
    const struct {
        const wchar_t* text;
        long mode;
        long charset;
        const wchar_t* decoded;
        DecodingErrorType error;
    } cases[] = {
        {L"a+b%41%2b", URLModeFormField, URLCharsetUTF8, L"a bA+", DecodingNoError},
        {L"a+%c3%A9", URLModeWholeURL, -1, L"a+\u00E9", DecodingNoError},
        {L"%82%A0%00%FF", URLModeWholeURL, URLCharsetShiftJIS, L"\u3042", DecodingNoError},
        {L"a%E9", URLModeWholeURL, URLCharsetUTF8, L"", DecodingConversionFailed},
        {L"a%G1", URLModeWholeURL, URLCharsetUTF8, L"", DecodingBadHexDigit},
        {L"a%4", URLModeWholeURL, URLCharsetUTF8, L"", DecodingIncompleteEscape},
    };
    for (const auto& expected : cases) {
        DecodingErrorType error{};
        EXPECT_STREQ(URLDecode(expected.text, expected.mode, expected.charset, &error),
                     expected.decoded);
        EXPECT_EQ(error, expected.error);
    }
}

} // namespace
