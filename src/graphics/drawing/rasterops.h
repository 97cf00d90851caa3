// Raster operations for which Windows has no name.
#pragma once

#include <windows.h>

namespace ZtLib300 {

/// Paints the brush through the dark pixels of the source.
inline constexpr DWORD brushThroughDark = 0x00B8074A;

/// Keeps the target under the dark pixels of the source, and blackens it under the light ones.
inline constexpr DWORD keepUnderDark = 0x00220326;

} // namespace ZtLib300
