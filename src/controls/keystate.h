#pragma once

#include <windows.h>

namespace ZtLib300 {

/// Whether a key was held when the message being handled was queued.
inline bool isKeyDown(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

} // namespace ZtLib300
