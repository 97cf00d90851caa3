// Archives over memory, for tests of what objects store in them.
#pragma once

#include "support/files.h"

#include <ztlib/ztarchive.h>
#include <ztlib/ztfile.h>

#include <gtest/gtest.h>

namespace zttest {

/// The bytes that `write` stores in the archive it is given. It must return success.
template <class Write>
Bytes archivedBy(Write&& write)
{
    ZtLib300::ZtMemFile file;
    ZtLib300::ZtArchive archive(&file, CArchive::store);
    EXPECT_EQ(write(archive), 0u);
    archive.Close();

    CFile& memory = *file.getCFilePtr();
    Bytes bytes(memory.GetLength());
    memory.SeekToBegin();
    memory.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

/// What `read` returns when it is given an archive that holds `bytes`.
template <class Read>
auto unarchive(std::span<const BYTE> bytes, Read&& read)
{
    ZtLib300::ZtMemFile file;
    file.getCFilePtr()->Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.getCFilePtr()->SeekToBegin();
    ZtLib300::ZtArchive archive(&file, CArchive::load);
    return read(archive);
}

} // namespace zttest
