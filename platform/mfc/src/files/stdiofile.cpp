/*
 * Writes text to a file in one of two forms chosen at Open: with typeBinary the UTF-16 units go
 * out unchanged, otherwise WriteString passes them through toAnsiLines, which expands line ends
 * and converts to the ANSI code page.
 */
#include <mfc/file.h>

#include <string>
#include <string_view>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {

std::string toAnsiLines(std::wstring_view text)
{
    std::wstring lines;
    lines.reserve(text.size() + 1);
    for (const wchar_t unit : text) {
        // "a\nb" becomes "a\r\nb"; a carriage return already in the text is kept, so "\r\n" comes
        // out as "\r\r\n".
        if (unit == L'\n')
            lines += L'\r';
        lines += unit;
    }

    const auto convert = [&](char* target, int room) {
        return ::WideCharToMultiByte(CP_ACP, 0, lines.data(), static_cast<int>(lines.size()),
                                     target, room, nullptr, nullptr);
    };
    // The call without a buffer returns the byte count that sizes the string for the second.
    std::string ansi(convert(nullptr, 0), '\0');
    convert(ansi.data(), static_cast<int>(ansi.size()));
    return ansi;
}

} // namespace

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    if (!CFile::Open(fileName, openFlags, error))
        return FALSE;
    m_binary = (openFlags & typeBinary) != 0;
    return TRUE;
}

void CStdioFile::WriteString(LPCTSTR text)
{
    const std::wstring_view units = text ? text : L"";
    if (m_binary) {
        Write(units.data(), static_cast<UINT>(units.size() * sizeof(wchar_t)));
    } else {
        const std::string ansi = toAnsiLines(units);
        Write(ansi.data(), static_cast<UINT>(ansi.size()));
    }
}
