// The classes of units and of code points.

#include "core/text/heaptext.h"

#include <ztlib/ztcodepoint.h>
#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>

namespace ZtLib300 {

namespace {

constexpr WORD anyType = 0xFFFF;

bool hasType(wchar_t unit, WORD mask)
{
    WORD type = 0;
    const BOOL classified = GetStringTypeW(CT_CTYPE1, &unit, 1, &type);
    ZT_ASSERT(classified);
    return (type & mask) != 0;
}

bool isOneUnit(Int32u codePoint)
{
    return codePoint <= MaxInt16u;
}

} // namespace

wchar_t GetNthChar(const wchar_t* string, Int32u charN)
{
    ZT_ASSERT(charN < std::wcslen(string));
    return string[charN];
}

Int16s IsWhite(const wchar_t* p)
{
    return hasType(*p, C1_BLANK);
}

Int16s ZtIsAlpha(wchar_t ch)
{
    return hasType(ch, C1_ALPHA);
}

Int16s ZtIsDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

Int16s ZtIsAlphaDigit(wchar_t ch)
{
    return hasType(ch, C1_ALPHA | C1_DIGIT);
}

Int16s ZtIsPrintable(wchar_t ch)
{
    return hasType(ch, anyType) && !hasType(ch, C1_CNTRL);
}

Int16s IsTab(wchar_t ch)
{
    return ch == L'\t';
}

Int16s IsNewLine(const wchar_t* p)
{
    return *p == L'\n' || *p == L'\r';
}

Int16s IsWhiteString(const wchar_t* text)
{
    return std::ranges::all_of(textView(text), [](wchar_t unit) { return IsWhite(&unit); });
}

Int16s IsBasicAsciiString(const ZtString& text)
{
    return std::all_of(text.GetString(), text.GetString() + text.GetLength(),
                       [](wchar_t unit) { return unit < 0x80; });
}

Int16u GetNewLineLength(const wchar_t* p)
{
    if (!IsNewLine(p))
        return 0;
    return IsNewLine(p + 1) && p[1] != p[0] ? 2 : 1;
}

int ZtIsSpace(Int32u codePoint)
{
    return isOneUnit(codePoint) && hasType(static_cast<wchar_t>(codePoint), C1_SPACE);
}

int ZtIsAlpha(Int32u codePoint)
{
    return !isOneUnit(codePoint) || ZtIsAlpha(static_cast<wchar_t>(codePoint));
}

int ZtIsDigit(Int32u codePoint)
{
    return isOneUnit(codePoint) && ZtIsDigit(static_cast<wchar_t>(codePoint));
}

int ZtIsNumeric(Int32u codePoint)
{
    return isOneUnit(codePoint) && hasType(static_cast<wchar_t>(codePoint), C1_DIGIT);
}

int ZtIsAlphaNumeric(Int32u codePoint)
{
    return ZtIsNumeric(codePoint) || ZtIsAlpha(codePoint);
}

int ZtIsUpper(Int32u codePoint)
{
    return isOneUnit(codePoint) && IsCharUpperW(static_cast<wchar_t>(codePoint));
}

int ZtIsLower(Int32u codePoint)
{
    return isOneUnit(codePoint) && IsCharLowerW(static_cast<wchar_t>(codePoint));
}

} // namespace ZtLib300
