#pragma once

#include <atltypes.h>
#include <win/guards.h>

#include <span>

namespace ZtLib300 {

/// Draws the thumbnail of a summary information on white, as large as fits into `bounds` without
/// distortion. Empty unless `block`, which may come from any file, holds a whole metafile picture.
win::UniqueGdi<HBITMAP> renderThumbnail(std::span<const BYTE> block, CSize bounds);

} // namespace ZtLib300
