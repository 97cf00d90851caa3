#include "storage/properties/propertybytes.h"

#include "core/text/codepage.h"

#include <algorithm>

namespace ZtLib300 {

bool PropertyWriter::writeTo(IStream* stream) const
{
    ULONG written = 0;
    return SUCCEEDED(stream->Write(m_bytes.data(), static_cast<ULONG>(m_bytes.size()), &written)) &&
           written == m_bytes.size();
}

bool PropertyReader::getBytes(size_t count, std::span<const BYTE>& bytes)
{
    if (m_position > m_bytes.size() || count > m_bytes.size() - m_position || count > m_budget)
        return false;
    bytes = m_bytes.subspan(m_position, count);
    m_position += count;
    m_budget -= count;
    m_extent = std::max(m_extent, m_position);
    return true;
}

bool readToEnd(IStream* stream, std::vector<BYTE>& bytes)
{
    // The size that a stream reports comes from the file, so the buffer grows with what arrives.
    constexpr size_t firstStep = 1024;
    constexpr size_t largestStep = 1 << 20;
    for (;;) {
        const size_t filled = bytes.size();
        const auto wanted = static_cast<ULONG>(std::clamp(filled, firstStep, largestStep));
        bytes.resize(filled + wanted);
        ULONG count = 0;
        if (FAILED(stream->Read(&bytes[filled], wanted, &count)))
            return false;
        bytes.resize(filled + count);
        if (count < wanted)
            return true;
    }
}

std::string toAnsi(std::wstring_view text)
{
    return toCodePage(text.substr(0, text.find(L'\0')), CP_ACP);
}

std::wstring fromAnsi(std::span<const BYTE> text, UINT codePage)
{
    const auto length = static_cast<int>(std::ranges::find(text, 0) - text.begin());
    std::wstring result(length, L'\0');
    result.resize(::MultiByteToWideChar(codePage, 0, reinterpret_cast<const char*>(text.data()),
                                        length, result.data(), length));
    return result;
}

} // namespace ZtLib300
