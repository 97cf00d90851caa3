#pragma once

#include <imagekit/decoder.h>

namespace ZtLib300 {

/// Whether a JPEG picture is turned by its EXIF orientation.
enum class Rotation { never, always, bySetting };

/// Turns the `bitmap` that `decoder` has just made. Throws imagekit::Error.
void turnUpright(const imagekit::Decoder& decoder, imagekit::Bitmap& bitmap, Rotation rotation);

} // namespace ZtLib300
