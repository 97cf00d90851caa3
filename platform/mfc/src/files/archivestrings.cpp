#include <mfc/archive.h>

#include <algorithm>
#include <climits>
#include <string>

namespace {

// A length that does not fit a field fills it with ones and goes on in one twice as wide. The
// 16-bit field has a second escape, which says that UTF-16 units follow instead of ANSI bytes.
constexpr BYTE widerThanByte = 0xFF;
constexpr WORD unicodeMarker = 0xFFFE;
constexpr WORD widerThanWord = 0xFFFF;
constexpr DWORD widerThanDword = 0xFFFFFFFF;

struct StringHeader {
    ULONGLONG length = 0;
    bool unicode = false;
};

template <typename T>
T take(CArchive& archive)
{
    T value;
    archive >> value;
    return value;
}

StringHeader readHeader(CArchive& archive, bool unicode = false)
{
    if (const auto length = take<BYTE>(archive); length != widerThanByte)
        return {length, unicode};

    const auto word = take<WORD>(archive);
    if (word == unicodeMarker && !unicode)
        return readHeader(archive, true);
    if (word != widerThanWord)
        return {word, unicode};

    if (const auto length = take<DWORD>(archive); length != widerThanDword)
        return {length, unicode};
    return {take<ULONGLONG>(archive), unicode};
}

/// The length comes from the file, so memory is taken only as fast as the characters arrive.
template <typename Char>
std::basic_string<Char> readCharacters(CArchive& archive, size_t length)
{
    constexpr size_t step = 32 * 1024;
    constexpr size_t growthFactor = 8;
    std::basic_string<Char> text;
    while (text.size() < length) {
        const size_t done = text.size();
        const size_t part = std::min(length - done, step);
        if (done + part > text.capacity())
            text.reserve(std::min(length, done * growthFactor));
        text.resize(done + part);
        archive.EnsureRead(text.data() + done, static_cast<UINT>(part * sizeof(Char)));
    }
    return text;
}

std::wstring widen(const std::string& ansi)
{
    std::wstring text(ansi.size(), L'\0');
    const auto length = static_cast<int>(ansi.size());
    text.resize(::MultiByteToWideChar(CP_THREAD_ACP, 0, ansi.data(), length, text.data(), length));
    return text;
}

} // namespace

CArchive& CArchive::operator<<(const CString& text)
{
    const auto length = static_cast<DWORD>(text.GetLength());
    *this << widerThanByte << unicodeMarker;
    if (length < widerThanByte)
        *this << static_cast<BYTE>(length);
    else if (length < unicodeMarker)
        *this << widerThanByte << static_cast<WORD>(length);
    else
        *this << widerThanByte << widerThanWord << length;
    Write(text.GetString(), length * sizeof(wchar_t));
    return *this;
}

CArchive& CArchive::operator>>(CString& text)
{
    const StringHeader header = readHeader(*this);
    if (header.length > INT_MAX)
        fail(CArchiveException::endOfFile);

    const std::wstring units = header.unicode ? readCharacters<wchar_t>(*this, header.length)
                                              : widen(readCharacters<char>(*this, header.length));
    text = CString(units.data(), static_cast<int>(units.size()));
    return *this;
}
