#include "core/text/heaptext.h"

#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>

namespace ZtLib300 {

namespace {

void CopyStringTruncating(wchar_t* dest, size_t size, const wchar_t* src)
{
    if (size == 0)
        return;
    // The source need not be terminated within reach, so it is read no further than is copied.
    const size_t length = src ? wcsnlen(src, size - 1) : 0;
    if (length > 0)
        std::wmemmove(dest, src, length);
    dest[length] = L'\0';
}

} // namespace

wchar_t* LStrCpy(wchar_t* dest, size_t destSize, const wchar_t* src)
{
    if (dest)
        CopyStringTruncating(dest, destSize, src);
    return dest;
}

wchar_t* LStrCpyN(wchar_t* dest, size_t destSize, const wchar_t* src, size_t n)
{
    return n == 0 ? nullptr : LStrCpy(dest, std::min(n, destSize), src);
}

wchar_t* LStrCat(wchar_t* dest, size_t destSize, const wchar_t* src)
{
    if (dest && src) {
        const size_t used = wcsnlen(dest, destSize);
        CopyStringTruncating(dest + used, destSize - used, src);
    }
    return dest;
}

wchar_t* StrDup(const wchar_t* text)
{
    return text ? heapText(text) : nullptr;
}

void ZtTrimRight(wchar_t* buffer, Int32u nCharsInString)
{
    if (!buffer || !*buffer)
        return;

    size_t length = nCharsInString != 0 ? nCharsInString : std::wcslen(buffer);
    if (buffer[length - 1] == L'\0')
        --length;

    // A counted text may fill its buffer, so there is only room for a terminator over a blank.
    size_t kept = length;
    while (kept > 0 && IsWhite(buffer + kept - 1))
        --kept;
    if (kept < length)
        buffer[kept] = L'\0';
}

size_t __cs_ucs2len__(const wchar_t* text)
{
    return textView(text).size();
}

size_t __cs_wcharlen__(const wchar_t* text)
{
    return __cs_ucs2len__(text);
}

wchar_t* CopyUCS2ToWCHAR(wchar_t* dest, const wchar_t* src, int count)
{
    if (!dest || !src)
        return nullptr;
    return std::wmemmove(dest, src, count == -1 ? std::wcslen(src) + 1 : std::max(count, 0));
}

wchar_t* CopyWCHARToUCS2(wchar_t* dest, const wchar_t* src, int count)
{
    return CopyUCS2ToWCHAR(dest, src, count);
}

} // namespace ZtLib300
