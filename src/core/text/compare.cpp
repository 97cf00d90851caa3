/*
 * Compares and searches text by the rules of a locale. The prefix, suffix and substring tests go
 * through `matchesAt` and the ordering functions through `collateTexts`; both end in
 * `ZtCompareString`, which returns the CSTR_ values of `CompareStringW`. The prefix, suffix and
 * ordering functions treat NULL as empty text. `StrNChrW` stands apart and compares single units
 * exactly.
 */
#include "core/text/heaptext.h"

#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>
#include <ztlib/zttext.h>

namespace ZtLib300 {

namespace {

bool isEmpty(const wchar_t* text)
{
    return !text || !*text;
}

/// Both texts must have `sought`'s length at least.
bool matchesAt(const wchar_t* position, std::wstring_view sought, Int32u locale,
               Int16s caseSensitive)
{
    const auto length = static_cast<Int32s>(sought.size());
    return ZtCompareString(caseSensitive ? 0 : NORM_IGNORECASE, position, length, sought.data(),
                           length, locale) == CSTR_EQUAL;
}

bool isLetter(wchar_t unit, Int32u locale)
{
    WORD type = 0;
    GetStringTypeExW(locale, CT_CTYPE1, &unit, 1, &type);
    return (type & C1_ALPHA) != 0;
}

Int16s collateTexts(Int32u flags, const wchar_t* a, const wchar_t* b, Int32u locale)
{
    // Subtracting CSTR_EQUAL, which is 2, turns the results 1, 2 and 3 into -1, 0 and 1. A length
    // of -1 means up to the terminator.
    return static_cast<Int16s>(ZtCompareString(flags, a ? a : L"", -1, b ? b : L"", -1, locale) -
                               CSTR_EQUAL);
}

} // namespace

Int32s ZtCompareString(Int32u flags, const wchar_t* s1, Int32s length1, const wchar_t* s2,
                       Int32s length2, Int32u locale)
{
    // Here an empty text sorts before any other: with only `s1` empty the result is 2 + 0 - 1 = 1,
    // which is CSTR_LESS_THAN.
    if ((isEmpty(s1) || isEmpty(s2)) && IsWindows95())
        return CSTR_EQUAL + isEmpty(s2) - isEmpty(s1);

    const int order = CompareStringW(locale, flags, s1, length1, s2, length2);
    ZT_ASSERT(order != 0);
    // Zero means failure, for instance for a locale the system does not know, so the system's
    // default locale decides instead.
    return order != 0 ? order
                      : CompareStringW(LOCALE_SYSTEM_DEFAULT, flags, s1, length1, s2, length2);
}

const wchar_t* ZtStrStr(const wchar_t* text, const wchar_t* sub, Int32u locale,
                        Int16s caseSensitive, Int16s wholeWord)
{
    const std::wstring_view sought = textView(sub);
    const size_t length = textView(text).size();
    if (!text || length < sought.size())
        return nullptr;

    // The length check above keeps this difference from wrapping.
    const wchar_t* const last = text + (length - sought.size());
    bool afterLetter = false;
    for (const wchar_t* position = text; position <= last; position = CharNextW(position)) {
        // A whole word has no letter on either side. Digits are not letters, so "cat" is found in
        // "cat5" but not in "cats". At `last` the unit behind the match is the terminator.
        if (!afterLetter && matchesAt(position, sought, locale, caseSensitive) &&
            !(wholeWord && isLetter(position[sought.size()], locale)))
            return position;
        // Only an empty `sub` gets this far. `CharNextW` does not move past the terminator, so the
        // loop would never end.
        if (!*position)
            break;
        afterLetter = wholeWord && isLetter(*position, locale);
    }
    return nullptr;
}

Int16s StringStartsWith(const wchar_t* text, const wchar_t* prefix, Int32u locale,
                        Int16s caseSensitive)
{
    const std::wstring_view whole = textView(text);
    const std::wstring_view sought = textView(prefix);
    return whole.size() >= sought.size() && matchesAt(whole.data(), sought, locale, caseSensitive);
}

Int16s StringEndsWith(const wchar_t* text, const wchar_t* suffix, Int32u locale,
                      Int16s caseSensitive)
{
    const std::wstring_view whole = textView(text);
    const std::wstring_view sought = textView(suffix);
    // The size test comes first: it meets the precondition of `matchesAt` and keeps the offset
    // from wrapping.
    return whole.size() >= sought.size() &&
           matchesAt(whole.data() + (whole.size() - sought.size()), sought, locale, caseSensitive);
}

Int16s StrCmp(const wchar_t* a, const wchar_t* b, Int32u locale)
{
    return collateTexts(0, a, b, locale);
}

Int16s StrCmpI(const wchar_t* a, const wchar_t* b, Int32u locale)
{
    return collateTexts(NORM_IGNORECASE, a, b, locale);
}

wchar_t* StrNChrW(wchar_t* text, wchar_t ch, size_t n)
{
    // `n` counts steps of `CharNextW`. The terminator ends the search, so a NUL is never found.
    for (; n > 0 && !isEmpty(text); --n, text = CharNextW(text)) {
        if (*text == ch)
            return text;
    }
    return nullptr;
}

} // namespace ZtLib300
