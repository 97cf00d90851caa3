// Reading and copying bytes, which may be neither complete nor aligned.
#pragma once

#include <win/guards.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

namespace ZtLib300 {

using ByteSpan = std::span<const BYTE>;

inline ByteSpan bytesOf(const win::LockedGlobal<>& block)
{
    return {block.get(), block.size()};
}

/// Nothing when the value does not lie wholly within `bytes`.
template <class T>
std::optional<T> valueAt(ByteSpan bytes, size_t offset = 0)
{
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
        return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

/// A movable block with a copy of `bytes`; empty when there are none, or there is no memory.
inline win::UniqueGlobal globalCopy(ByteSpan bytes)
{
    win::UniqueGlobal copy(::GlobalAlloc(GHND | GMEM_DDESHARE, bytes.size()));
    const win::LockedGlobal<> target(copy.get());
    if (!target)
        return {};
    std::ranges::copy(bytes, target.get());
    return copy;
}

} // namespace ZtLib300
