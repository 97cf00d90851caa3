// Byte streams and test data for everything that stores itself.
#pragma once

#include "support/fakestream.h"

#include <ztlib/ztcodes.h>
#include <ztlib/ztfile.h>

#include <gtest/gtest.h>

#include <random>

#define EXPECT_OK(result) EXPECT_EQ(result, ::ZtLib300::ZtRNoError)
#define ASSERT_OK(result) ASSERT_EQ(result, ::ZtLib300::ZtRNoError)

namespace zttest {

/// A library stream over a FakeStream, through which a test sets faults and inspects the bytes.
struct FakeFile : ZtLib300::ZtOleStreamFile {
    explicit FakeFile(Bytes content = {}) : FakeFile(win::makeCom<FakeStream>(std::move(content)))
    {
    }
    explicit FakeFile(win::ComPtr<FakeStream> fake) : ZtOleStreamFile(fake.Get()), stream(fake) {}

    win::ComPtr<FakeStream> stream;
};

/// A new compound file that is open for reading and writing.
inline win::ComPtr<IStorage> createStorage(const std::filesystem::path& path)
{
    win::ComPtr<IStorage> storage;
    EXPECT_HRESULT_SUCCEEDED(::StgCreateDocfile(path.c_str(),
                                                STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                                0, storage.GetAddressOf()));
    return storage;
}

/// The same bytes on every run, each below `alphabet`: a small alphabet compresses well.
inline Bytes randomBytes(size_t count, unsigned alphabet = 256)
{
    std::minstd_rand random(static_cast<unsigned>(count));
    Bytes bytes(count);
    for (BYTE& byte : bytes)
        byte = static_cast<BYTE>(random() % alphabet);
    return bytes;
}

/// What one read of `count` bytes delivers. The read must succeed.
inline Bytes readBytes(ZtLib300::ZtFileBase& file, ZtLib300::Int32u count)
{
    Bytes bytes(count);
    ZtLib300::Int32u bytesRead = 0;
    EXPECT_OK(file.read(bytes.data(), count, bytesRead));
    bytes.resize(bytesRead);
    return bytes;
}

inline ZtLib300::ZtReturn writeBytes(ZtLib300::ZtFileBase& file, std::span<const BYTE> bytes)
{
    return file.write(bytes.data(), static_cast<ZtLib300::Int32u>(bytes.size()));
}

/// Up to `count` bytes from `start` on.
inline Bytes slice(const Bytes& bytes, size_t start, size_t count = SIZE_MAX)
{
    start = std::min(start, bytes.size());
    return {bytes.begin() + start, bytes.begin() + start + std::min(count, bytes.size() - start)};
}

} // namespace zttest
