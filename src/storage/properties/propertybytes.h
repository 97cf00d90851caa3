// Property sets are small and full of offsets, so they are built and parsed in memory and cross
// the stream in one piece.
#pragma once

#include <ztlib/ztresult.h>

#include <objidl.h>

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZtLib300 {

class PropertyWriter {
public:
    size_t position() const { return m_bytes.size(); }
    std::string& bytes() { return m_bytes; }

    void putBytes(std::span<const BYTE> bytes)
    {
        m_bytes.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    void putZeros(size_t count) { m_bytes.append(count, '\0'); }

    template <class Value>
    void put(const Value& value)
    {
        putBytes({reinterpret_cast<const BYTE*>(&value), sizeof value});
    }

    /// A 32-bit count of units, then the text with a terminator, which is counted.
    template <class Char>
    void putCountedText(std::basic_string_view<Char> text)
    {
        put(static_cast<DWORD>(text.size() + 1));
        putBytes({reinterpret_cast<const BYTE*>(text.data()), text.size() * sizeof(Char)});
        put(Char{});
    }

    /// Fills in a field that was left open.
    template <class Value>
    void putAt(size_t position, const Value& value)
    {
        std::memcpy(&m_bytes[position], &value, sizeof value);
    }

    bool writeTo(IStream* stream) const;

private:
    std::string m_bytes;
};

/// Every read is checked against the end. No more bytes are handed out in all than there are, so
/// forged offsets cannot have one value copied over and over.
class PropertyReader {
public:
    explicit PropertyReader(std::span<const BYTE> bytes) : m_bytes(bytes), m_budget(bytes.size()) {}

    size_t position() const { return m_position; }
    /// The end of the farthest read.
    size_t extent() const { return m_extent; }
    void seek(size_t position) { m_position = position; }

    [[nodiscard]] bool getBytes(size_t count, std::span<const BYTE>& bytes);

    template <class Value>
    [[nodiscard]] bool get(Value& value)
    {
        std::span<const BYTE> bytes;
        if (!getBytes(sizeof value, bytes))
            return false;
        std::memcpy(&value, bytes.data(), sizeof value);
        return true;
    }

private:
    std::span<const BYTE> m_bytes;
    size_t m_budget;
    size_t m_position = 0;
    size_t m_extent = 0;
};

bool readToEnd(IStream* stream, std::vector<BYTE>& bytes);

/// Both stop at the first NUL, and need none.
std::string toAnsi(std::wstring_view text);
std::wstring fromAnsi(std::span<const BYTE> text, UINT codePage = CP_ACP);

/// Writes to `stream` what `build` gives to a writer, unless it answers false or memory runs out.
template <class Build>
bool writeProperties(IStream* stream, Build build)
{
    PropertyWriter writer;
    bool built = false;
    return stream && succeeds([&] { built = build(writer); }) && built && writer.writeTo(stream);
}

/// Has `parse` read from the position of `stream`, which is left behind what was read.
template <class Parse>
bool readProperties(IStream* stream, Parse parse)
{
    bool parsed = false;
    succeeds([&] {
        std::vector<BYTE> bytes;
        if (!stream || !readToEnd(stream, bytes))
            return;
        PropertyReader reader(bytes);
        parsed = parse(reader);
        const LARGE_INTEGER unread{.QuadPart =
                                       -static_cast<LONGLONG>(bytes.size() - reader.extent())};
        stream->Seek(unread, STREAM_SEEK_CUR, nullptr);
    });
    return parsed;
}

} // namespace ZtLib300
