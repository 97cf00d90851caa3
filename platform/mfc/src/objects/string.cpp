/*
 * Implements CString as one pointer to text whose header, with reference count, length and
 * capacity, lies directly in front of it. A block can be shared between strings, so an edit first
 * needs a block of its own. Edits that change the length mostly go through splice, and direct
 * writes go through GetBuffer, both of which replace a shared or too small block. Bad ranges throw
 * the invalid-argument exception, and lengths beyond the limit throw the memory exception.
 */
#include <afx.h>
#include <mfc/modulestate.h>

#include <oleauto.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cwctype>
#include <functional>
#include <new>
#include <string_view>

using afx::detail::StringHeader;

constinit afx::detail::EmptyString afx::detail::emptyString{};

static_assert(sizeof(CString) == sizeof(void*));
// The static empty string must have the layout withCapacity creates, with the text right behind
// the header, because the header is found from the text pointer.
static_assert(offsetof(afx::detail::EmptyString, terminator) == sizeof(StringHeader));

namespace {

// One below INT_MAX, so that a length plus its terminator still fits an int.
constexpr int maxLength = INT_MAX - 1;

int checkedLength(size_t length)
{
    // The comparison is unsigned, so a negative int passed in becomes huge and is refused as well.
    if (length > maxLength)
        AfxThrowMemoryException();
    return static_cast<int>(length);
}

int lengthOf(LPCWSTR text)
{
    return text ? checkedLength(std::wcslen(text)) : 0;
}

void checkRange(const void* text, int length)
{
    // Null is accepted only with a length of 0.
    if (length < 0 || (length > 0 && !text))
        AfxThrowInvalidArgException();
}

std::wstring_view viewOf(const CString& text)
{
    return {text.GetString(), static_cast<size_t>(text.GetLength())};
}

int toIndex(size_t position)
{
    return position == std::wstring_view::npos ? -1 : static_cast<int>(position);
}

} // namespace

CString::CString(LPCWSTR text) : CString(text, lengthOf(text)) {}

CString::CString(LPCWSTR text, int length) : CString()
{
    SetString(text, length);
}

CString::CString(wchar_t unit, int repeat) : CString()
{
    if (repeat > 0)
        std::fill_n(GetBufferSetLength(repeat), repeat, unit);
}

CString::CString(LPCSTR text) : CString(text, lstrlenA(text)) {}

CString::CString(LPCSTR text, int length) : CString()
{
    checkRange(text, length);
    if (length == 0)
        return;

    // No code page yields more units than it was given bytes.
    LPWSTR buffer = GetBuffer(length);
    // The length shrinks to what the conversion really produced: two bytes forming one character
    // may give one unit, and a failed conversion gives an empty string.
    setLength(MultiByteToWideChar(CP_THREAD_ACP, 0, text, length, buffer, length));
}

CString CString::withCapacity(int capacity)
{
    capacity = std::max(checkedLength(capacity), 1);
    // Header and text share one allocation. A capacity of 5 takes the header plus 6 units, the
    // last for the terminator; adding in size_t avoids int overflow.
    void* block = ::operator new(sizeof(StringHeader) + (capacity + size_t{1}) * sizeof(wchar_t));

    CString result;
    result.m_text = reinterpret_cast<wchar_t*>(new (block) StringHeader{1, 0, capacity} + 1);
    result.m_text[0] = L'\0';
    result.m_text[capacity] = L'\0';
    return result;
}

void CString::release() noexcept
{
    // A block that is not shared has no other holder, so the atomic step can be skipped. Otherwise
    // several holders may let go at once, and the one that takes the count down from 1 frees the
    // block.
    if (!isShared() || header().references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        ::operator delete(&header());
}

void CString::setLength(int length) noexcept
{
    header().length = length;
    m_text[length] = L'\0';
}

// Every edit that changes the length comes down to replacing one range with other text.
void CString::splice(int first, int removed, LPCWSTR text, int inserted)
{
    if (removed == 0 && inserted == 0)
        return;

    const int tail = GetLength() - first - removed;
    // The leading size_t makes the whole sum unsigned and wide, so an oversized result reaches
    // checkedLength instead of overflowing an int.
    const int length = checkedLength(size_t{0} + first + inserted + tail);
    // The new text may lie inside this very string. Inserting the "cd" of "abcd" at its front in
    // place would first move the tail over it and then insert "ab", so such an edit goes to a new
    // block. Without a tail nothing moves beforehand. The function objects give a defined order
    // even for unrelated pointers.
    const bool tailWouldMoveText =
        tail > 0 && std::less_equal<>()(m_text, text) && std::less<>()(text, m_text + GetLength());

    if (!isShared() && length <= header().capacity && !tailWouldMoveText) {
        // The tail has to move before the new text is written over its old place. The ranges may
        // overlap, hence wmemmove.
        if (tail > 0)
            std::wmemmove(m_text + first + inserted, m_text + first + removed, tail);
        if (inserted > 0)
            std::wmemmove(m_text + first, text, inserted);
        setLength(length);
        return;
    }
    if (length == 0) {
        Empty();
        return;
    }

    // Growing by half keeps a run of appends linear; a text that is replaced whole fits exactly.
    const bool growing = length > GetLength() && first + tail > 0;
    // Appending one unit to a text of 100 asks for 101 plus 50, a capacity of 151.
    CString edited =
        withCapacity(length + (growing ? std::min(length / 2, maxLength - length) : 0));
    // The old block stays intact until the final move, so text pointing into it can still be read,
    // and a failed allocation leaves the string unchanged.
    wchar_t* end = std::copy_n(m_text, first, edited.m_text);
    end = std::copy_n(text, inserted, end);
    std::copy_n(m_text + first + removed, tail, end);
    edited.setLength(length);
    *this = std::move(edited);
}

CString& CString::operator=(LPCWSTR text)
{
    SetString(text, lengthOf(text));
    return *this;
}

void CString::SetString(LPCWSTR text, int length)
{
    checkRange(text, length);
    splice(0, GetLength(), text, length);
}

wchar_t CString::GetAt(int index) const
{
    // An index equal to the length is allowed and reads the terminator; SetAt refuses it.
    if (index < 0 || index > GetLength())
        AfxThrowInvalidArgException();
    return m_text[index];
}

void CString::SetAt(int index, wchar_t unit)
{
    if (index < 0 || index >= GetLength())
        AfxThrowInvalidArgException();
    GetBuffer()[index] = unit;
}

LPWSTR CString::GetBuffer(int minLength)
{
    if (minLength < 0)
        AfxThrowInvalidArgException();

    // A shared block is copied before the caller may write to it, and the current text is kept
    // even if minLength is smaller. The pointer holds only until the string next changes its
    // block.
    if (isShared() || minLength > header().capacity) {
        CString own = withCapacity(std::max(minLength, GetLength()));
        std::copy_n(m_text, GetLength(), own.m_text);
        own.setLength(GetLength());
        *this = std::move(own);
    }
    return m_text;
}

LPWSTR CString::GetBufferSetLength(int length)
{
    // Units beyond the old length have no defined content until the caller writes them.
    GetBuffer(length);
    setLength(length);
    return m_text;
}

void CString::ReleaseBuffer(int length)
{
    // A length of -1 means the caller wrote a terminator; the search for it stops at the capacity.
    if (length == -1)
        length = static_cast<int>(wcsnlen(m_text, header().capacity));
    if (length < 0 || length > header().capacity)
        AfxThrowInvalidArgException();

    // If the block is shared by now, setting its length in place would change the other holders
    // too, so SetString moves this string to its own block.
    if (isShared())
        SetString(m_text, length);
    else
        setLength(length);
}

void CString::Append(LPCWSTR text, int length)
{
    checkRange(text, length);
    splice(GetLength(), 0, text, length);
}

CString& CString::operator+=(const CString& text)
{
    Append(text, text.GetLength());
    return *this;
}

CString& CString::operator+=(LPCWSTR text)
{
    Append(text, lengthOf(text));
    return *this;
}

int CString::Insert(int index, wchar_t unit)
{
    // A negative index inserts at the front, and one past the end appends.
    splice(std::clamp(index, 0, GetLength()), 0, &unit, 1);
    return GetLength();
}

int CString::Insert(int index, LPCWSTR text)
{
    splice(std::clamp(index, 0, GetLength()), 0, text, lengthOf(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    index = std::clamp(index, 0, GetLength());
    // Excess is cut off: Delete(3, 100) on "abcdef" removes three units and leaves "abc". Truncate
    // relies on this when it passes the whole length as the count.
    splice(index, std::clamp(count, 0, GetLength() - index), nullptr, 0);
    return GetLength();
}

void CString::Truncate(int length)
{
    Delete(length, GetLength());
}

int CString::Replace(wchar_t from, wchar_t to)
{
    // Counting first means that a string without a match keeps its shared block.
    const auto count = std::ranges::count(viewOf(*this), from);
    if (count == 0 || from == to)
        return 0;

    LPWSTR buffer = GetBuffer();
    std::replace(buffer, buffer + GetLength(), from, to);
    return static_cast<int>(count);
}

int CString::Replace(LPCWSTR from, LPCWSTR to)
{
    const int fromLength = lengthOf(from);
    const int toLength = lengthOf(to);
    if (fromLength == 0)
        return 0;

    const std::wstring_view text = viewOf(*this);
    // The result is built apart from this string, so both arguments may point into it.
    CString result;
    int count = 0;
    int copied = 0;
    // The search resumes behind each match in the old text, so inserted text is not searched
    // again: replacing "a" by "aa" in "aba" gives "aabaa" and a count of 2.
    for (int match; (match = toIndex(text.find(from, copied, fromLength))) >= 0; ++count) {
        result.Append(m_text + copied, match - copied);
        result.Append(to, toLength);
        copied = match + fromLength;
    }
    if (count > 0) {
        result.Append(m_text + copied, GetLength() - copied);
        *this = std::move(result);
    }
    return count;
}

int CString::Remove(wchar_t unit)
{
    if (Find(unit) < 0)
        return 0;

    const int oldLength = GetLength();
    LPWSTR buffer = GetBuffer();
    // std::remove closes the gaps and returns the new end: "a-b-c" without '-' goes from 5 units
    // to 3, and 2 is returned.
    setLength(static_cast<int>(std::remove(buffer, buffer + oldLength, unit) - buffer));
    return oldLength - GetLength();
}

CString& CString::MakeUpper()
{
    if (!IsEmpty())
        CharUpperBuffW(GetBuffer(), GetLength());
    return *this;
}

CString& CString::TrimLeft()
{
    int count = 0;
    // The terminator is not a space, so it ends the loop without a length test.
    while (std::iswspace(m_text[count]))
        ++count;
    Delete(0, count);
    return *this;
}

CString& CString::TrimRight()
{
    int length = GetLength();
    while (length > 0 && std::iswspace(m_text[length - 1]))
        --length;
    Truncate(length);
    return *this;
}

CString& CString::TrimLeft(LPCWSTR units)
{
    if (units)
        Delete(0, static_cast<int>(std::wcsspn(m_text, units)));
    return *this;
}

CString& CString::TrimRight(LPCWSTR units)
{
    // If only listed units are found, the index is -1 and the new length 0. For "ab--" and "-" the
    // last other unit is at 1, so 2 units stay.
    if (units)
        Truncate(toIndex(viewOf(*this).find_last_not_of(units)) + 1);
    return *this;
}

CString CString::Mid(int first, int count) const
{
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    // Asking for the whole text returns a copy of this object instead of building a new string
    // from its units.
    return count == GetLength() ? *this : CString(m_text + first, count);
}

CString CString::Right(int count) const
{
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

int CString::Find(wchar_t unit, int start) const noexcept
{
    return start < 0 ? -1 : toIndex(viewOf(*this).find(unit, start));
}

int CString::Find(LPCWSTR text, int start) const noexcept
{
    // The start is checked because the pointer below must not pass the terminator; starting
    // exactly there is allowed.
    if (!text || start < 0 || start > GetLength())
        return -1;
    const wchar_t* match = std::wcsstr(m_text + start, text);
    return match ? static_cast<int>(match - m_text) : -1;
}

int CString::FindOneOf(LPCWSTR units) const noexcept
{
    const wchar_t* match = units ? std::wcspbrk(m_text, units) : nullptr;
    return match ? static_cast<int>(match - m_text) : -1;
}

int CString::ReverseFind(wchar_t unit) const noexcept
{
    return toIndex(viewOf(*this).rfind(unit));
}

int CString::CompareNoCase(LPCWSTR text) const noexcept
{
    // The system answers 1, 2 or 3 for less, equal or greater; subtracting CSTR_EQUAL, which is 2,
    // gives -1, 0 or 1.
    return CompareStringOrdinal(m_text, -1, text ? text : L"", -1, TRUE) - CSTR_EQUAL;
}

void CString::formatPlain(LPCWSTR format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CString::FormatV(LPCWSTR format, va_list arguments)
{
    if (!format)
        AfxThrowInvalidArgException();

    // Only the underscored functions of the C run-time read %s as wide text.
    va_list measured;
    // Measuring uses up an argument list, so it works on a copy and the original stays fresh for
    // the formatting.
    va_copy(measured, arguments);
    const int length = _vscwprintf(format, measured);
    va_end(measured);

    // Formatting into a separate string lets the arguments refer to this string's own text. If the
    // measuring fails, its negative length makes GetBufferSetLength throw.
    CString result;
    _vsnwprintf(result.GetBufferSetLength(length), length, format, arguments);
    *this = std::move(result);
}

BOOL CString::LoadString(UINT id)
{
    const HINSTANCE module = AfxFindStringResourceHandle(id);
    return module && LoadString(module, id);
}

BOOL CString::LoadString(HINSTANCE module, UINT id)
{
    // With a size of 0 the system hands out the resource itself, which has no terminator.
    LPCWSTR resource = nullptr;
    const int length = ::LoadStringW(module, id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0)
        return FALSE;

    SetString(resource, length);
    return TRUE;
}

BSTR CString::AllocSysString() const
{
    // Copies by length, so embedded null units survive. The caller owns the result and frees it
    // with SysFreeString.
    BSTR copy = SysAllocStringLen(m_text, GetLength());
    if (!copy)
        AfxThrowMemoryException();
    return copy;
}
