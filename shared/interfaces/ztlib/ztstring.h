#pragma once

#include <afx.h>
#include <ztlib/ztbase.h>

#include <utility>

namespace ZtLib300 {

/// The string of every interface: a CString with no data of its own, so copies and conversions in
/// either direction share one buffer until a side writes.
///
/// A character is one NCHAR (UTF-16 unit); see ztcodepoint.h for code points. The character count
/// ends at the first NUL, while the NCHAR count is the stored length. A member that promises no
/// result reports lack of memory with CMemoryException.
class ZTLIB_API ZtString : public CString {
public:
    ZtString() = default;
    ZtString(const CString& text) : CString(text) {}
    ZtString(CString&& text) noexcept : CString(std::move(text)) {}
    ZtString(wchar_t ch, int repeat) : CString(ch, repeat) {}
    /// NULL gives the empty string.
    ZtString(const wchar_t* text) : CString(text) {}
    /// Exactly `length` units, embedded NULs included.
    ZtString(const wchar_t* text, int length) : CString(text, length) {}
    /// Converts from the ANSI code page of the calling thread's locale.
    ZtString(const char* text);
    /// Converts from the ANSI code page of `locale`.
    ZtString(const char* text, Int32u locale);

    ZtString& operator=(const CString& text);
    ZtString& operator=(const wchar_t* text);
    ZtString& operator=(const char* text);
    ZtString& operator=(wchar_t ch);

    Int32u getCharCount() const;
    Int32u getNCHARCount() const { return static_cast<Int32u>(GetLength()); }
    const wchar_t* getNativeString() const { return GetString(); }

    /// A writable buffer of at least `minLength` units and a terminator; NULL without memory.
    wchar_t* getBuffer(int minLength);
    /// Ends a getBuffer. -1 means up to the first NUL.
    void releaseBuffer(int newLength = -1) { ReleaseBuffer(newLength); }

    /// Both conversions only clamp the index to the stored length.
    Int32u charIndexToNCHARIndex(Int32u index) const;
    Int32u NCHARIndexToCharIndex(Int32u index) const;

    /// `index` must be below the character count.
    wchar_t getNthChar(Int32u index) const;
    /// Appends when `index` is the character count and does nothing beyond it.
    void setNthChar(Int32u index, wchar_t ch);
    void deleteNthChar(Int32u charIndex);
    /// A range that reaches past the end is cut there.
    void deleteNCHARsAt(Int32u index, Int32u count);
    /// Overwrites the text with zeros and empties the string. Copies keep their text.
    void clearMemory();
    /// Takes exactly `count` units. Changes nothing when `count` is below 1 or memory runs out.
    void assignFrom(const wchar_t* source, Int32s count);

    /// mid(first, count) and left are clamped to the stored length; the others end at the first
    /// NUL.
    ZtString mid(Int32u first, Int32u count) const;
    ZtString mid(Int32u first) const;
    ZtString left(Int32u count) const;
    ZtString right(Int32u count) const;

    /// Linguistic order: -1, 0 or 1, and -2 when the system cannot compare.
    Int32s collate(const wchar_t* other, Int32u locale) const;
    Int32s collateNoCase(const wchar_t* other, Int32u locale) const;

    /// These four hide CString's members. All of them collate; none compares units.
    int Compare(const wchar_t* other, Int32u locale = LOCALE_USER_DEFAULT) const;
    int Collate(const wchar_t* other, Int32u locale = LOCALE_USER_DEFAULT) const;
    int CompareNoCase(const wchar_t* other, Int32u locale = LOCALE_USER_DEFAULT) const;
    int CollateNoCase(const wchar_t* other, Int32u locale = LOCALE_USER_DEFAULT) const;

    /// Unit by unit, up to the first NUL.
    Int16s equals(const wchar_t* other) const;
    Int16s equalsNoCase(const wchar_t* other, Int32u locale) const;
    /// In the invariant locale.
    Int16s startsWith(const wchar_t* prefix, Int16s caseSensitive) const;
    Int16s endsWith(const wchar_t* suffix, Int16s caseSensitive) const;

    /// Remove what IsWhite accepts, so line breaks stay.
    void trimLeft();
    void trimRight();
    void trim();

    /// The index of the first match, or -1. What is sought must not be NUL, NULL or empty.
    Int32s find(wchar_t ch, Int32s start = 0) const;
    Int32s find(const wchar_t* sub, Int32s start = 0) const;
    Int32s findOneOf(const wchar_t* charSet) const;
    Int32s findIgnoringCase(const wchar_t* sub, Int32u locale) const;
    /// Returns the number of replacements.
    Int32s replace(const wchar_t* old, const wchar_t* replacement);

    void makeUpper();
    void makeLower();

    /// Decimal text, padded on the left to `width`. FALSE, with the string unchanged, for a width
    /// above 9999 (16-bit) or 999 (32-bit); with zero fill above 999 or 99.
    Int16s formatInt16u(Int16u value, Int16s zeroFill = FALSE, Int16u width = 0);
    Int16s formatInt16s(Int16s value, Int16s zeroFill = FALSE, Int16u width = 0);
    Int16s formatInt32u(Int32u value, Int16s zeroFill = FALSE, Int16u width = 0);
    Int16s formatInt32s(Int32s value, Int16s zeroFill = FALSE, Int16u width = 0);

    /// Rounds decimal digits to 15 significant ones, keeping their number; a carry out of the first
    /// adds a digit and moves `decimalPosition`. FALSE without memory.
    static Int16s RoundSignificantFigures(ZtString& digits, int& decimalPosition);

    /// The magnitude of `value` as 123.46 or 1.23e+004, ties rounded away from zero, with the sign
    /// in `negative`. Unless `scaled`, the value is in hundredths. An infinity or NaN gives a text
    /// that starts with a letter; the fixed form still reports the sign of an infinity, while the
    /// scientific form leaves `negative` alone.
    Int16s formatNumber(double value, Int16s& negative, Int16u decimals, Int16s scaled);
    Int16s formatScientificNumber(double value, Int16s& negative, Int16u decimals, Int16s scaled);

    /// FALSE and the empty string when there is no such text. For the arguments see ztmessage.h.
    Int16s loadString(UINT id);
    Int16s loadMessage(UINT messageId, ...);
    Int16s loadLocalizedMessage(UINT messageId, Int32u locale, ...);

    /// `*pbstr` must be NULL on entry, else nothing is done and the result is FALSE. The caller
    /// frees the copy with SysFreeString.
    Int16s copyToBSTR(BSTR* pbstr) const;
    /// Takes the text up to its first NUL. Without memory: FALSE and the empty string.
    Int16s setFromBSTR(BSTR text);

protected:
    BSTR allocSysString() const;
};

/// The one locale comparison of the library: CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN, or 0
/// when it fails in the system's locale too. A length of -1 means up to the first NUL.
ZTLIB_API Int32s ZtCompareString(Int32u flags, const wchar_t* s1, Int32s length1, const wchar_t* s2,
                                 Int32s length2, Int32u locale);

/// The first match of `sub` in `text`, or NULL. A whole word has no letter on either side.
ZTLIB_API const wchar_t* ZtStrStr(const wchar_t* text, const wchar_t* sub, Int32u locale,
                                  Int16s caseSensitive, Int16s wholeWord);

/// NULL counts as the empty text.
ZTLIB_API Int16s StringStartsWith(const wchar_t* text, const wchar_t* prefix, Int32u locale,
                                  Int16s caseSensitive);
ZTLIB_API Int16s StringEndsWith(const wchar_t* text, const wchar_t* suffix, Int32u locale,
                                Int16s caseSensitive);

/// `charN` must be below the length of the text.
ZTLIB_API wchar_t GetNthChar(const wchar_t* string, Int32u charN);

/// Whether the unit at `p` is a horizontal blank. Line breaks are not.
ZTLIB_API Int16s IsWhite(const wchar_t* p);

} // namespace ZtLib300
