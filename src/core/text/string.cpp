/*
 * Extends CString with operations that tolerate bad arguments: positions for cutting and deleting
 * are clamped before they become CString's signed ints, and exceptions from several allocating
 * calls turn into a false or null result. Searches for text pass one guard against null and empty
 * arguments, and left and right are built on mid. Comparison comes in two kinds, exact in equals
 * and locale-dependent in Compare and the collate methods. Some methods use the stored length and
 * others count up to the first NUL, so the two disagree when a NUL lies inside the text.
 */
#include <ztlib/ztstring.h>

#include "core/text/codepage.h"
#include "core/text/heaptext.h"

#include <kelvane/kelvane.h>
#include <ztlib/ztmessage.h>
#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

// A data member added to ZtString would break this, and with it the passing of a ZtString to
// Format's %s as if it were a CString.
static_assert(sizeof(ZtString) == sizeof(CString));

namespace {

// LOCALE_RETURN_NUMBER makes the system write a DWORD instead of text, yet the buffer size is
// still given in characters: 4 / 2 = 2. A failed lookup returns 0 and falls back to the thread's
// code page.
UINT ansiCodePageOf(LCID locale)
{
    DWORD codePage = 0;
    const int found =
        ::GetLocaleInfoW(locale, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                         reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(wchar_t));
    return found ? codePage : CP_THREAD_ACP;
}

bool isSearchable(const wchar_t* sought)
{
    ZT_ASSERT(sought && *sought);
    return sought && *sought;
}

// Success depends on the pointer and not on the text, so an empty message still counts as loaded.
// A null message leaves the string empty.
Int16s assignMessage(ZtString& string, const win::UniqueMalloc<wchar_t>& message)
{
    string = message.get();
    return message.get() != nullptr;
}

} // namespace

ZtString::ZtString(const char* text) : CString(text) {}

ZtString::ZtString(const char* text, Int32u locale)
    : ZtString(fromCodePage(text ? text : "", ansiCodePageOf(locale)))
{
}

ZtString& ZtString::operator=(const CString& text)
{
    CString::operator=(text);
    return *this;
}

ZtString& ZtString::operator=(const wchar_t* text)
{
    CString::operator=(text);
    return *this;
}

ZtString& ZtString::operator=(const char* text)
{
    CString::operator=(text);
    return *this;
}

ZtString& ZtString::operator=(wchar_t ch)
{
    CString::operator=(ch);
    return *this;
}

Int32u ZtString::getCharCount() const
{
    return static_cast<Int32u>(std::wcslen(GetString()));
}

// Null when the buffer could not be allocated. As with GetBuffer, a caller that changes the length
// must call ReleaseBuffer afterwards.
wchar_t* ZtString::getBuffer(int minLength)
{
    wchar_t* buffer = nullptr;
    succeeds([&] { buffer = GetBuffer(minLength); });
    return buffer;
}

Int32u ZtString::charIndexToNCHARIndex(Int32u index) const
{
    return std::min(index, getNCHARCount());
}

// Both kinds of index count the same units, so either conversion is just the clamp to the end.
Int32u ZtString::NCHARIndexToCharIndex(Int32u index) const
{
    return charIndexToNCHARIndex(index);
}

wchar_t ZtString::getNthChar(Int32u index) const
{
    return GetNthChar(GetString(), charIndexToNCHARIndex(index));
}

// On "abc", index 1 replaces the b, index 3 appends, and index 4 asserts and otherwise changes
// nothing.
void ZtString::setNthChar(Int32u index, wchar_t ch)
{
    const Int32u count = getCharCount();
    ZT_ASSERT(index <= count);
    if (index < count)
        SetAt(static_cast<int>(index), ch);
    else if (index == count)
        AppendChar(ch);
}

void ZtString::deleteNthChar(Int32u charIndex)
{
    deleteNCHARsAt(charIndex, 1);
}

void ZtString::deleteNCHARsAt(Int32u index, Int32u count)
{
    // The count is clamped before the cast, since 0xFFFFFFFF would become -1. On "abcde" with
    // index 3 it becomes 5, and Delete then stops at the end after two characters.
    Delete(static_cast<int>(charIndexToNCHARIndex(index)),
           static_cast<int>(std::min(count, getNCHARCount())));
}

void ZtString::clearMemory()
{
    // The wipe must come before Empty, which gives the buffer up. An empty string is skipped, so
    // nothing is allocated just to be cleared.
    if (wchar_t* buffer = IsEmpty() ? nullptr : getBuffer(0))
        SecureZeroMemory(buffer, getNCHARCount() * sizeof(wchar_t));
    Empty();
}

void ZtString::assignFrom(const wchar_t* source, Int32s count)
{
    // A count of zero or less leaves the old text in place.
    if (count > 0)
        succeeds([&] { SetString(source, count); });
}

ZtString ZtString::mid(Int32u first, Int32u count) const
{
    ZT_ASSERT(first <= getNCHARCount());
    return Mid(static_cast<int>(charIndexToNCHARIndex(first)),
               static_cast<int>(std::min(count, getNCHARCount())));
}

ZtString ZtString::mid(Int32u first) const
{
    const Int32u count = getCharCount();
    // Limiting first keeps the unsigned subtraction from wrapping: with 5 characters and first = 7
    // the count is 5 - 5 = 0.
    return mid(first, count - std::min(first, count));
}

ZtString ZtString::left(Int32u count) const
{
    return mid(0, count);
}

ZtString ZtString::right(Int32u count) const
{
    const Int32u available = getCharCount();
    const Int32u taken = std::min(count, available);
    // On "abcde", right(2) becomes mid(3, 2), and right(9) becomes mid(0, 5), the whole text.
    return mid(available - taken, taken);
}

Int32s ZtString::collate(const wchar_t* other, Int32u locale) const
{
    // Subtracting CSTR_EQUAL, which is 2, turns the results 1, 2 and 3 into the usual -1, 0 and 1.
    return ZtCompareString(0, GetString(), GetLength(), other, -1, locale) - CSTR_EQUAL;
}

Int32s ZtString::collateNoCase(const wchar_t* other, Int32u locale) const
{
    return ZtCompareString(NORM_IGNORECASE, GetString(), GetLength(), other, -1, locale) -
           CSTR_EQUAL;
}

int ZtString::Compare(const wchar_t* other, Int32u locale) const
{
    return collate(other, locale);
}

int ZtString::Collate(const wchar_t* other, Int32u locale) const
{
    return collate(other, locale);
}

int ZtString::CompareNoCase(const wchar_t* other, Int32u locale) const
{
    return collateNoCase(other, locale);
}

int ZtString::CollateNoCase(const wchar_t* other, Int32u locale) const
{
    return collateNoCase(other, locale);
}

Int16s ZtString::equals(const wchar_t* other) const
{
    // The qualified call is needed, because ZtString's own Compare collates by locale and may
    // treat different characters as equal.
    return CString::Compare(other) == 0;
}

Int16s ZtString::equalsNoCase(const wchar_t* other, Int32u locale) const
{
    return collateNoCase(other, locale) == 0;
}

Int16s ZtString::startsWith(const wchar_t* prefix, Int16s caseSensitive) const
{
    return StringStartsWith(GetString(), prefix, GetLocaleInvariant(), caseSensitive);
}

Int16s ZtString::endsWith(const wchar_t* suffix, Int16s caseSensitive) const
{
    return StringEndsWith(GetString(), suffix, GetLocaleInvariant(), caseSensitive);
}

void ZtString::trimLeft()
{
    int blanks = 0;
    // The loop has no bound of its own and relies on IsWhite rejecting the terminating NUL.
    while (IsWhite(GetString() + blanks))
        ++blanks;
    Delete(0, blanks);
}

void ZtString::trimRight()
{
    const int count = static_cast<int>(getCharCount());
    int kept = count;
    while (kept > 0 && IsWhite(GetString() + kept - 1))
        --kept;
    if (kept < count)
        Truncate(kept);
}

void ZtString::trim()
{
    // Trimming the right end first leaves less text for trimLeft to move.
    trimRight();
    trimLeft();
}

Int32s ZtString::find(wchar_t ch, Int32s start) const
{
    // The address of one character is enough, as isSearchable reads just the first. A NUL gives
    // -1.
    return isSearchable(&ch) ? Find(ch, start) : -1;
}

Int32s ZtString::find(const wchar_t* sub, Int32s start) const
{
    return isSearchable(sub) ? Find(sub, start) : -1;
}

Int32s ZtString::findOneOf(const wchar_t* charSet) const
{
    return isSearchable(charSet) ? FindOneOf(charSet) : -1;
}

Int32s ZtString::findIgnoringCase(const wchar_t* sub, Int32u locale) const
{
    const wchar_t* match =
        isSearchable(sub) ? ZtStrStr(GetString(), sub, locale, FALSE, FALSE) : nullptr;
    return match ? static_cast<Int32s>(match - GetString()) : -1;
}

Int32s ZtString::replace(const wchar_t* old, const wchar_t* replacement)
{
    return Replace(old, replacement);
}

void ZtString::makeUpper()
{
    if (const int length = GetLength()) {
        CharUpperW(GetBuffer());
        // Passing the saved length keeps any text behind an embedded NUL, which a recomputed
        // length would cut off. CharUpperW itself stops at that NUL.
        ReleaseBuffer(length);
    }
}

void ZtString::makeLower()
{
    if (const int length = GetLength()) {
        CharLowerW(GetBuffer());
        ReleaseBuffer(length);
    }
}

Int16s ZtString::loadString(UINT id)
{
    // Emptied first, so that a failed load does not leave the old text behind.
    Empty();
    BOOL loaded = FALSE;
    succeeds([&] { loaded = LoadString(id); });
    return loaded != FALSE;
}

Int16s ZtString::loadMessage(UINT messageId, ...)
{
    va_list args;
    va_start(args, messageId);
    const win::UniqueMalloc<wchar_t> message(LoadMessage(messageId, args));
    va_end(args);
    return assignMessage(*this, message);
}

Int16s ZtString::loadLocalizedMessage(UINT messageId, Int32u locale, ...)
{
    va_list args;
    va_start(args, locale);
    const win::UniqueMalloc<wchar_t> message(LoadLocalizedMessage(messageId, locale, args));
    va_end(args);
    return assignMessage(*this, message);
}

Int16s ZtString::copyToBSTR(BSTR* pbstr) const
{
    // A string already in the slot belongs to the caller, so it is neither freed nor lost.
    ZT_ASSERT(pbstr && !*pbstr);
    if (!pbstr || *pbstr)
        return FALSE;
    // If the allocation throws, the slot is still null. Otherwise the caller owns the BSTR and
    // frees it with SysFreeString.
    return succeeds([&] { *pbstr = allocSysString(); });
}

Int16s ZtString::setFromBSTR(BSTR text)
{
    Empty();
    // The text is read as a plain wide string, so it ends at its first NUL whatever length the
    // BSTR records.
    return succeeds([&] { *this = text; });
}

BSTR ZtString::allocSysString() const
{
    return AllocSysString();
}

} // namespace ZtLib300
