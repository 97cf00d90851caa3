#pragma once

#include "support/files.h"

#include <ztlib/ztpropertyset.h>

#include <win/com.h>

#include <shlwapi.h>

/// Empty when the write fails.
inline zttest::Bytes bytesOf(ZtLib300::ZtPropertySet& set)
{
    win::ComPtr<IStream> stream;
    stream.Attach(SHCreateMemStream(nullptr, 0));
    ULARGE_INTEGER size{};
    if (set.WriteToStream(stream.Get()))
        IStream_Size(stream.Get(), &size);
    zttest::Bytes bytes(size.LowPart);
    IStream_Reset(stream.Get());
    IStream_Read(stream.Get(), bytes.data(), size.LowPart);
    return bytes;
}

inline bool readInto(ZtLib300::ZtPropertySet& set, const zttest::Bytes& bytes)
{
    win::ComPtr<IStream> stream;
    stream.Attach(SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size())));
    return set.ReadFromStream(stream.Get());
}
