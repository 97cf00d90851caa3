/*
 * Handles UTF-16 text by code point, so that a surrogate pair counts as one position. Index-based
 * functions find their place by walking from the start through `skipCodePoints`, so their cost
 * grows with the index, and an index past the end lands on the terminator. Setting and deleting
 * share `replaceCodePoint`, while the substring functions cut between two such places. Between
 * code points and UTF-16, the conversions use one packed 32-bit value: the high surrogate in the
 * upper half and the low one in the lower, or a single unit with an upper half of zero.
 */
#include <ztlib/ztcodepoint.h>

#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr Int32u firstSupplementary = 0x10000;
constexpr Int32u lastCodePoint = 0x10FFFF;
constexpr int bitsPerSurrogate = 10;
// The low ten bits, 0x3FF: the share of a code point that one surrogate carries.
constexpr Int32u surrogateMask = (1U << bitsPerSurrogate) - 1;

const wchar_t* skipCodePoints(const wchar_t* position, Int32u count)
{
    // Stops at the terminator however large `count` is, so the result can still be dereferenced.
    for (; count > 0 && *position; --count)
        position = ZtCodePointNext(position);
    return position;
}

ZtString textBetween(const wchar_t* begin, const wchar_t* end)
{
    return {begin, static_cast<int>(end - begin)};
}

/// Past the end there is nothing to replace, so `replacement` is appended.
void replaceCodePoint(ZtString& text, Int32u index, const ZtString& replacement)
{
    const wchar_t* position = skipCodePoints(text, index);
    // The new text is complete before it is assigned, so `position`, which points into the old
    // one, is still valid while it is read.
    text = textBetween(text, position) + replacement + skipCodePoints(position, 1);
}

} // namespace

wchar_t* ZtCodePointNext(const wchar_t* p)
{
    if (!p)
        return nullptr;
    ZT_ASSERT(!ZtIsSurrogateChar(p[0]) || IS_SURROGATE_PAIR(p[0], p[1]));
    // The test of `p[1]` keeps a high surrogate at the very end from carrying the step past the
    // terminator. On the terminator itself this still moves by one, so callers check for the end
    // first.
    return const_cast<wchar_t*>(p + (ZtIsHighSurrogateChar(p[0]) && p[1] ? 2 : 1));
}

Int32s ZtCodePointIndexToNCHARIndex(const wchar_t* text, Int32u codePointIndex)
{
    ZT_ASSERT(text);
    return text ? static_cast<Int32s>(skipCodePoints(text, codePointIndex) - text) : -1;
}

Int32s ZtNCHARIndexToCodePointIndex(const wchar_t* text, Int32u NCHARIndex)
{
    if (!text)
        return -1;
    // A pair is counted at its low half. For A, a pair and B, the unit indexes 0, 1, 2 and 3 give
    // 0, 1, 1 and 2, so both halves map to the same code point.
    return static_cast<Int32s>(std::count_if(text, text + wcsnlen(text, NCHARIndex),
                                             [](wchar_t c) { return !ZtIsHighSurrogateChar(c); }));
}

Int32s ZtGetCodePointCount(const wchar_t* text)
{
    if (!text)
        return -1;
    const auto length = static_cast<Int32u>(std::wcslen(text));
    // Adding one to the index of the last unit also counts a high surrogate that stands alone at
    // the end.
    return length == 0 ? 0 : ZtNCHARIndexToCodePointIndex(text, length - 1) + 1;
}

Int32u ZtGetNthCodePoint(const wchar_t* text, Int32u codePointIndex)
{
    const wchar_t* position = text ? skipCodePoints(text, codePointIndex) : L"";
    if (!*position)
        return ZtNoCodePoint;
    if (!ZtIsSurrogateChar(*position))
        return *position;
    return ZtConvertUTF16ToCodePoint(Int32u{position[0]} << 16 | position[1]);
}

void ZtSetNthCodePoint(ZtString& text, Int32u codePointIndex, Int32u codePoint)
{
    replaceCodePoint(text, codePointIndex, ZtConvertCodePointToZtString(codePoint));
}

void ZtDeleteNthCodePoint(ZtString& text, Int32u codePointIndex)
{
    replaceCodePoint(text, codePointIndex, ZtString());
}

ZtString ZtCodePointMid(const ZtString& text, Int32u first, Int32u count)
{
    const wchar_t* begin = skipCodePoints(text, first);
    return textBetween(begin, skipCodePoints(begin, count));
}

ZtString ZtCodePointMid(const ZtString& text, Int32u first)
{
    return skipCodePoints(text, first);
}

ZtString ZtCodePointLeft(const ZtString& text, Int32u count)
{
    return ZtCodePointMid(text, 0, count);
}

ZtString ZtCodePointRight(const ZtString& text, Int32u count)
{
    const auto available = static_cast<Int32u>(ZtGetCodePointCount(text));
    // Compared first because the unsigned difference would wrap for a larger `count`.
    return available >= count ? ZtCodePointMid(text, available - count) : text;
}

ZtString ZtCodePointMakeReverse(const ZtString& text)
{
    const int length = static_cast<int>(text.getCharCount());
    ZtString reversed;
    wchar_t* unfilledEnd = reversed.GetBuffer(length) + length;
    for (const wchar_t* position = text; *position;) {
        const wchar_t* next = ZtCodePointNext(position);
        // Copies a code point as a block, so the text is filled from the back while the halves of
        // a pair keep their order.
        unfilledEnd = std::copy_backward(position, next, unfilledEnd);
        position = next;
    }
    reversed.ReleaseBuffer(length);
    return reversed;
}

ZtString ZtUTF16SafeLeft(const ZtString& text, Int32u NCHARCount)
{
    const wchar_t* units = text;
    Int32u count = text.charIndexToNCHARIndex(NCHARCount);
    // A cut right after a high surrogate moves back by one, dropping the pair whole: for A and a
    // pair, a `count` of 2 becomes 1.
    if (count > 0 && ZtIsHighSurrogateChar(units[count - 1])) {
        ZT_ASSERT(ZtIsLowSurrogateChar(units[count]));
        --count;
    }
    return text.left(count);
}

Int32u ZtConvertUTF16ToCodePoint(Int32u packed)
{
    if (packed < firstSupplementary)
        return packed;

    const wchar_t high = HIWORD(packed);
    const wchar_t low = LOWORD(packed);
    ZT_ASSERT(IS_SURROGATE_PAIR(high, low));
    if (!IS_SURROGATE_PAIR(high, low))
        return ZtReplacementCodePoint;
    // 0xD83DDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return firstSupplementary + ((high & surrogateMask) << bitsPerSurrogate) +
           (low & surrogateMask);
}

Int32u ZtConvertCodePointToUTF16(Int32u codePoint)
{
    if (codePoint > lastCodePoint)
        return ZtReplacementCodePoint;
    if (codePoint < firstSupplementary)
        return codePoint;

    const Int32u high =
        HIGH_SURROGATE_START + ((codePoint - firstSupplementary) >> bitsPerSurrogate);
    // The low ten bits need no subtraction, since those of 0x10000 are zero. 0x1F600 gives 0xD83D
    // and 0xDE00.
    return high << 16 | (LOW_SURROGATE_START + (codePoint & surrogateMask));
}

ZtString ZtConvertCodePointToZtString(Int32u codePoint)
{
    const Int32u packed = ZtConvertCodePointToUTF16(codePoint);
    const wchar_t units[] = {HIWORD(packed), LOWORD(packed)};
    return units[0] ? ZtString(units, 2) : ZtString(units[1], 1);
}

} // namespace ZtLib300
