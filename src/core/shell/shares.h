// The folders that this computer shares. Each family of Windows lists them in its own way, and the
// two system headers exclude each other.
#pragma once

#include <ztlib/ztstring.h>

#include <vector>

namespace ZtLib300 {

struct Share {
    ZtString name;
    ZtString folder;
};

inline constexpr WORD shareBufferSize = 16'384;

/// In the system's order. Empty when they cannot be listed or do not all fit the buffer.
std::vector<Share> sharesOnWindowsNT();
std::vector<Share> sharesOnWindows95();

} // namespace ZtLib300
