// Record archives over memory, with simple strings and the version that this subsystem writes.
#pragma once

#include "support/files.h"

#include <ztlib/ztfile.h>
#include <ztlib/ztrecordarchive.h>

#include <gtest/gtest.h>

namespace zttest {

class MemoryRecords : public ZtLib300::ZtRecordArchive {
public:
    /// Empty for writing, or holding `bytes` for reading.
    explicit MemoryRecords(std::span<const BYTE> bytes = {}) : MemoryRecords(holding(bytes)) {}

    Bytes written()
    {
        EXPECT_EQ(flushBuffer(), 0u);
        Bytes bytes(m_memory.GetLength());
        m_memory.SeekToBegin();
        m_memory.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        return bytes;
    }

private:
    explicit MemoryRecords(ZtLib300::ZtMemFile* file)
        : ZtRecordArchive(file, 0x0700, 0), m_memory(*file->getCFilePtr())
    {
    }

    static ZtLib300::ZtMemFile* holding(std::span<const BYTE> bytes)
    {
        auto* const file = new ZtLib300::ZtMemFile;
        file->getCFilePtr()->Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file->seekToBegin();
        return file;
    }

    CFile& m_memory;
};

/// The hexadecimal digits of ASCII text, for fromHex; `wide` makes it UTF-16.
inline std::string hexOf(std::string_view text, bool wide = false)
{
    std::string digits;
    for (const char c : text) {
        constexpr std::string_view hex = "0123456789ABCDEF";
        digits += {hex[c / 16], hex[c % 16]};
        digits += wide ? "00" : "";
    }
    return digits;
}

/// What an archive holds before the first object of a class with schema 0.
inline std::string classTag(std::string_view name)
{
    return "FFFF 0000" + hexOf(std::string(1, static_cast<char>(name.size())), true) + hexOf(name);
}

/// A short string in an archive.
inline std::string archiveString(std::string_view text)
{
    return "FF FEFF" + hexOf(std::string(1, static_cast<char>(text.size()))) + hexOf(text, true);
}

} // namespace zttest
