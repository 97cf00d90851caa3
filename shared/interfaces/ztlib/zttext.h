#pragma once

/// Plain functions on NUL-terminated text. Buffer sizes count units and include the terminator.
/// Returned texts are the caller's, to be freed with `free`; without memory they throw
/// CMemoryException.

#include <ztlib/ztstring.h>

// The shell's header defines four of the names below as macros. Including it here and dropping them
// gives the names one meaning in any include order; its own functions remain as StrCmpW and so on.
#include <shlwapi.h>
#undef StrCmp
#undef StrCmpI
#undef StrDup
#undef StrToInt

namespace ZtLib300 {

/// Copy as much as fits, always terminate, and return `dest`. A NULL `src` is the empty text.
ZTLIB_API wchar_t* LStrCpy(wchar_t* dest, size_t destSize, const wchar_t* src);
ZTLIB_API wchar_t* LStrCat(wchar_t* dest, size_t destSize, const wchar_t* src);
/// Copies at most `n` - 1 units. NULL when `dest` is NULL or `n` is 0.
ZTLIB_API wchar_t* LStrCpyN(wchar_t* dest, size_t destSize, const wchar_t* src, size_t n);
/// NULL for NULL.
ZTLIB_API wchar_t* StrDup(const wchar_t* text);
/// Cuts trailing blanks in place. The count may include the terminator; 0 means up to it.
ZTLIB_API void ZtTrimRight(wchar_t* buffer, Int32u nCharsInString = 0);

/// Linguistic order with NULL as the empty text: -1, 0 or 1, and -2 when the system cannot compare.
ZTLIB_API Int16s StrCmp(const wchar_t* a, const wchar_t* b, Int32u locale);
ZTLIB_API Int16s StrCmpI(const wchar_t* a, const wchar_t* b, Int32u locale);
/// The first `ch` among the first `n` characters, or NULL.
ZTLIB_API wchar_t* StrNChrW(wchar_t* text, wchar_t ch, size_t n);

ZTLIB_API Int16s ZtIsAlpha(wchar_t ch);
/// '0' to '9' only.
ZTLIB_API Int16s ZtIsDigit(wchar_t ch);
ZTLIB_API Int16s ZtIsAlphaDigit(wchar_t ch);
ZTLIB_API Int16s ZtIsPrintable(wchar_t ch);
ZTLIB_API Int16s IsTab(wchar_t ch);
ZTLIB_API Int16s IsNewLine(const wchar_t* p);
/// TRUE for the empty text too.
ZTLIB_API Int16s IsWhiteString(const wchar_t* text);
ZTLIB_API Int16s IsBasicAsciiString(const ZtString& text);
/// The units of the line break at `p`: 2 for CR LF or LF CR, 1 for either alone, else 0.
ZTLIB_API Int16u GetNewLineLength(const wchar_t* p);

/// The units before the terminator; 0 for NULL.
ZTLIB_API size_t __cs_ucs2len__(const wchar_t* text);
ZTLIB_API size_t __cs_wcharlen__(const wchar_t* text);
/// Copy exactly `count` units, or with -1 the text and its terminator. NULL if either side is NULL.
ZTLIB_API wchar_t* CopyUCS2ToWCHAR(wchar_t* dest, const wchar_t* src, int count);
ZTLIB_API wchar_t* CopyWCHARToUCS2(wchar_t* dest, const wchar_t* src, int count);

/// From the ANSI code page. Like the next two it gives NULL for NULL.
ZTLIB_API wchar_t* MakeUnicode(const char* text);
/// To UTF-8.
ZTLIB_API char* MakeMBCS(const wchar_t* text);
/// To the ANSI code page.
ZTLIB_API char* MakeMBCSFromANSI(const wchar_t* text);

/// Padded with spaces to `width`; on the right when that is negative.
ZTLIB_API wchar_t* IntToStr(Int16s value, Int16s width);
/// The leading number, cut to 16 bits.
ZTLIB_API Int16s StrToInt(const wchar_t* text);
/// Rounded to 15 significant digits.
ZTLIB_API double NormalizeNumber(double value);

/// `decimals` digits after the point when `fixed`, else that many significant digits. Here and
/// below, locale 0 is the thread's GetLocaleID.
ZTLIB_API wchar_t* FloatToStr(double value, Int16s decimals, Int16s fixed);
ZTLIB_API wchar_t* FloatToStrLocalised(double value, Int16s decimals, Int16s fixed, Int32u locale);

/// Accepts leading blanks, a minus, digits and one decimal separator; no exponent. Returns the
/// value read up to the first refused character. `*ok`, if given, is TRUE when there was a digit
/// and nothing was refused.
ZTLIB_API double StrToFloat(const wchar_t* text, Int16s* ok, Int16s allowThousands);
ZTLIB_API double StrToFloatLocalised(const wchar_t* text, Int16s* ok, Int16s allowThousands,
                                     Int32u locale);

/// A string of any length from the module's resource-manager session. 0 leaves `text` unchanged.
ZTLIB_API Int32u ZtLoadResourceString(UINT id, Int32u language, CString& text);
/// The tag of a locale, such as en_US.
ZTLIB_API ZtString GetLocaleString(Int32u locale);

} // namespace ZtLib300
