/*
 * Times copying, appending to and collating the library's string, and matching patterns. Copying
 * and appending run the same template on std::wstring, and collating is held against a direct call
 * of CompareStringW. Pattern matching is compared with itself, to see how its time grows with the
 * pattern.
 */
#include "support/compare.h"

#include <ztlib/ztpath.h>
#include <ztlib/ztstring.h>

using namespace ZtLib300;
using benchmark::DoNotOptimize;
using benchmark::State;

namespace {

constexpr LCID english = 0x0409;
constexpr wchar_t firstName[] = L"Quarterly sales by region, northern division";
constexpr wchar_t secondName[] = L"Quarterly sales by region, southern division";

template <class String>
void copy(State& state)
{
    const String source = std::wstring(100, L'x').c_str();
    for (auto _ : state) {
        String copied = source;
        DoNotOptimize(copied);
    }
}

template <class String>
void append(State& state)
{
    for (auto _ : state) {
        String text;
        for (int i = 0; i < 1'000'000; ++i)
            text += static_cast<wchar_t>(L'a' + i % 16);
        DoNotOptimize(text);
    }
}

void collate(State& state)
{
    const ZtString first = firstName;
    for (auto _ : state)
        DoNotOptimize(first.collate(secondName, english));
}

void compareString(State& state)
{
    const int length = lstrlenW(firstName);
    // The length of -1 makes Windows find the end of the second string in each call.
    for (auto _ : state)
        DoNotOptimize(CompareStringW(english, 0, firstName, length, secondName, -1));
}

template <int stars>
void failToMatch(State& state)
{
    const ZtString text(L'a', 1000);
    ZtString pattern;
    // Three stars give "*a*a*b". The text has no b, so the match must fail, and a matcher that
    // retries the earlier stars for each later one would take far more than three times as long
    // for 20 stars as for 10.
    for (int i = 1; i <= stars; ++i)
        pattern += i < stars ? L"*a" : L"*b";
    for (auto _ : state)
        DoNotOptimize(MatchStringPattern(text, pattern, TRUE));
}

} // namespace

ZT_COMPARE("string/copy", 1.0, copy<ZtString>, copy<std::wstring>);
ZT_COMPARE("string/append", 3.0, append<ZtString>, append<std::wstring>);
ZT_COMPARE("string/collate", 1.15, collate, compareString);
ZT_COMPARE("pattern/twice_the_stars", 3.0, failToMatch<20>, failToMatch<10>);
