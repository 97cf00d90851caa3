#pragma once

/// Text by Unicode code point, so that a surrogate pair is never split. The functions expect
/// well-formed UTF-16 and stop at the first NUL; they never read past it, whatever the text.

#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// Stands for an invalid value in the conversions.
inline constexpr Int32u ZtReplacementCodePoint = 0xFFFD;
/// What lies past the end of a text.
inline constexpr Int32u ZtNoCodePoint = 0xFFFF;

constexpr bool ZtIsHighSurrogateChar(wchar_t c)
{
    return IS_HIGH_SURROGATE(c);
}

constexpr bool ZtIsLowSurrogateChar(wchar_t c)
{
    return IS_LOW_SURROGATE(c);
}

constexpr bool ZtIsSurrogateChar(wchar_t c)
{
    return ZtIsHighSurrogateChar(c) || ZtIsLowSurrogateChar(c);
}

/// These three give -1 for NULL. An index past the end counts as the end, and the second unit of a
/// pair as the pair.
ZTLIB_API Int32s ZtCodePointIndexToNCHARIndex(const wchar_t* text, Int32u codePointIndex);
ZTLIB_API Int32s ZtNCHARIndexToCodePointIndex(const wchar_t* text, Int32u NCHARIndex);
ZTLIB_API Int32s ZtGetCodePointCount(const wchar_t* text);

/// `p` must not be at the terminator. NULL for NULL.
ZTLIB_API wchar_t* ZtCodePointNext(const wchar_t* p);

ZTLIB_API Int32u ZtGetNthCodePoint(const wchar_t* text, Int32u codePointIndex);
/// Past the end the first appends and the second does nothing.
ZTLIB_API void ZtSetNthCodePoint(ZtString& text, Int32u codePointIndex, Int32u codePoint);
ZTLIB_API void ZtDeleteNthCodePoint(ZtString& text, Int32u codePointIndex);

/// Indexes and counts are clamped to the text.
ZTLIB_API ZtString ZtCodePointMid(const ZtString& text, Int32u first, Int32u count);
ZTLIB_API ZtString ZtCodePointMid(const ZtString& text, Int32u first);
ZTLIB_API ZtString ZtCodePointLeft(const ZtString& text, Int32u count);
ZTLIB_API ZtString ZtCodePointRight(const ZtString& text, Int32u count);
ZTLIB_API ZtString ZtCodePointMakeReverse(const ZtString& text);
/// The first `NCHARCount` units, or one fewer rather than half a pair.
ZTLIB_API ZtString ZtUTF16SafeLeft(const ZtString& text, Int32u NCHARCount);

/// The packed form is the one unit, or the high surrogate << 16 | the low one.
ZTLIB_API Int32u ZtConvertUTF16ToCodePoint(Int32u packed);
ZTLIB_API Int32u ZtConvertCodePointToUTF16(Int32u codePoint);
ZTLIB_API ZtString ZtConvertCodePointToZtString(Int32u codePoint);

/// Every code point above 0xFFFF is a letter and nothing else. ZtIsDigit takes only '0' to '9',
/// ZtIsNumeric the digits of every script.
ZTLIB_API int ZtIsSpace(Int32u codePoint);
ZTLIB_API int ZtIsAlpha(Int32u codePoint);
ZTLIB_API int ZtIsDigit(Int32u codePoint);
ZTLIB_API int ZtIsNumeric(Int32u codePoint);
ZTLIB_API int ZtIsAlphaNumeric(Int32u codePoint);
ZTLIB_API int ZtIsUpper(Int32u codePoint);
ZTLIB_API int ZtIsLower(Int32u codePoint);

} // namespace ZtLib300
