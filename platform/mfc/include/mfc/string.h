#pragma once

#include <mfc/base.h>

#include <wtypes.h>

#include <atomic>
#include <compare>
#include <concepts>
#include <cstdarg>
#include <cwchar>
#include <type_traits>
#include <utility>

namespace afx::detail {

/// Precedes the units of a string. The unit at `capacity` is always a terminator.
struct StringHeader {
    std::atomic<int> references;
    int length;
    int capacity; ///< 0 only for the shared empty string, which is neither counted nor written.
};

struct EmptyString {
    StringHeader header;
    wchar_t terminator;
};

AFX_API extern EmptyString emptyString;

} // namespace afx::detail

/// UTF-16 text in a reference-counted, copy-on-write buffer; the object is one pointer.
///
/// The stored length may cover embedded NULs, but comparisons and searches for text end at the
/// first NUL. Copies may be used on different threads; one object is not thread-safe. A failed
/// allocation throws CMemoryException* and leaves the string as it was. Text passed in may point
/// into the string itself.
class AFX_API CString {
public:
    CString() noexcept : m_text(&afx::detail::emptyString.terminator) {}
    CString(const CString& other) noexcept : m_text(other.m_text)
    {
        if (header().capacity != 0)
            header().references.fetch_add(1, std::memory_order_relaxed);
    }
    CString(CString&& other) noexcept : CString() { std::swap(m_text, other.m_text); }
    /// Null gives the empty string.
    CString(LPCWSTR text);
    CString(LPCWSTR text, int length);
    explicit CString(wchar_t unit, int repeat = 1);
    /// Converts with the ANSI code page of the calling thread's locale.
    explicit CString(LPCSTR text);
    CString(LPCSTR text, int length);
    ~CString()
    {
        if (header().capacity != 0)
            release();
    }

    CString& operator=(const CString& other) noexcept { return *this = CString(other); }
    CString& operator=(CString&& other) noexcept
    {
        CString taken(std::move(other));
        std::swap(m_text, taken.m_text);
        return *this;
    }
    CString& operator=(LPCWSTR text);
    CString& operator=(LPCSTR text) { return *this = CString(text); }
    CString& operator=(wchar_t unit) { return *this = CString(unit); }
    void SetString(LPCWSTR text, int length);
    void Empty() noexcept { *this = CString(); }

    int GetLength() const noexcept { return header().length; }
    bool IsEmpty() const noexcept { return header().length == 0; }
    LPCWSTR GetString() const noexcept { return m_text; }
    operator LPCWSTR() const noexcept { return m_text; }

    /// `index` may equal the length; any other outside the text throws CInvalidArgException*.
    wchar_t GetAt(int index) const;
    wchar_t operator[](std::integral auto index) const { return GetAt(static_cast<int>(index)); }
    void SetAt(int index, wchar_t unit);

    /// An unshared, writable buffer that holds the text and has room for `minLength` units and a
    /// terminator. Call ReleaseBuffer before any other member.
    LPWSTR GetBuffer(int minLength = 0);
    LPWSTR GetBufferSetLength(int length);
    /// Sets the length; -1 means up to the first NUL.
    void ReleaseBuffer(int length = -1);

    void Append(LPCWSTR text, int length);
    void AppendChar(wchar_t unit)
    {
        auto& own = header();
        if (own.length < own.capacity && !isShared()) {
            m_text[own.length] = unit;
            m_text[++own.length] = L'\0';
        } else {
            Append(&unit, 1);
        }
    }
    CString& operator+=(const CString& text);
    CString& operator+=(LPCWSTR text);
    CString& operator+=(wchar_t unit)
    {
        AppendChar(unit);
        return *this;
    }

    /// These clamp their indexes and counts to the text and return the new length.
    int Insert(int index, wchar_t unit);
    int Insert(int index, LPCWSTR text);
    int Delete(int index, int count = 1);
    void Truncate(int length);

    /// These return the number of occurrences changed.
    int Replace(wchar_t from, wchar_t to);
    int Replace(LPCWSTR from, LPCWSTR to);
    int Remove(wchar_t unit);

    CString& MakeUpper();

    /// Without an argument these remove white space, line breaks included.
    CString& Trim() { return TrimRight().TrimLeft(); }
    CString& TrimLeft();
    CString& TrimRight();
    CString& TrimLeft(LPCWSTR units);
    CString& TrimRight(LPCWSTR units);

    /// These clamp their indexes and counts to the text.
    CString Mid(int first) const { return Mid(first, GetLength()); }
    CString Mid(int first, int count) const;
    CString Left(int count) const { return Mid(0, count); }
    CString Right(int count) const;

    /// These return -1 when nothing is found.
    int Find(wchar_t unit, int start = 0) const noexcept;
    int Find(LPCWSTR text, int start = 0) const noexcept;
    int FindOneOf(LPCWSTR units) const noexcept;
    int ReverseFind(wchar_t unit) const noexcept;

    /// Order by code unit; null counts as empty.
    int Compare(LPCWSTR text) const noexcept { return std::wcscmp(m_text, text ? text : L""); }
    int CompareNoCase(LPCWSTR text) const noexcept;
    /// Order in the C run-time's locale.
    int CollateNoCase(LPCWSTR text) const noexcept { return _wcsicoll(m_text, text ? text : L""); }

    /// As printf, but %s and %c are wide. String objects may be passed for %s.
    template <class... Arguments>
    void Format(LPCWSTR format, const Arguments&... arguments)
    {
        formatPlain(format, plain(arguments)...);
    }
    void FormatV(LPCWSTR format, va_list arguments);

    /// Loads a string through the resource search; on FALSE the string is unchanged.
    BOOL LoadString(UINT id);
    BOOL LoadString(HINSTANCE module, UINT id);

    /// A copy that the caller frees with SysFreeString.
    BSTR AllocSysString() const;

    friend bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
    friend bool operator==(const CString& a, LPCWSTR b) { return a.Compare(b) == 0; }
    friend auto operator<=>(const CString& a, const CString& b) { return a.Compare(b) <=> 0; }
    friend auto operator<=>(const CString& a, LPCWSTR b) { return a.Compare(b) <=> 0; }

    friend CString operator+(CString a, const CString& b) { return std::move(a += b); }
    friend CString operator+(CString a, LPCWSTR b) { return std::move(a += b); }
    friend CString operator+(CString a, wchar_t b) { return std::move(a += b); }
    friend CString operator+(LPCWSTR a, const CString& b) { return CString(a) + b; }
    friend CString operator+(wchar_t a, const CString& b) { return CString(a) + b; }

private:
    afx::detail::StringHeader& header() const noexcept
    {
        return reinterpret_cast<afx::detail::StringHeader*>(m_text)[-1];
    }
    bool isShared() const noexcept
    {
        return header().references.load(std::memory_order_acquire) != 1;
    }
    static CString withCapacity(int capacity);
    void release() noexcept;
    void setLength(int length) noexcept;
    void splice(int first, int removed, LPCWSTR text, int inserted);
    void formatPlain(LPCWSTR format, ...);

    template <class T>
    static auto plain(const T& argument)
    {
        if constexpr (std::is_base_of_v<CString, T>)
            return argument.GetString();
        else
            return argument;
    }

    wchar_t* m_text;
};
