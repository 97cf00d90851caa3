// The decoders of the single formats, and what they share.
//
// The error hooks of libjpeg and libpng must not return, so they throw. On 64-bit Windows every
// function has unwind data, which makes that as safe as longjmp, and it runs our destructors.
#pragma once

#include <imagekit/decoder.h>

#include <algorithm>
#include <cstring>

namespace imagekit {

using Bytes = std::span<const BYTE>;

Bitmap decodeBmp(Bytes file);
Bitmap decodeJpeg(Bytes file, std::optional<WORD>& orientation);
Bitmap decodePng(Bytes file);
Bitmap decodeTiff(Bytes file);

/// The orientation in the content of a JPEG file's APP1 segment, if that is EXIF data and has one.
std::optional<WORD> exifOrientation(Bytes segment);

/// A bitmap of the size that a file announces. `mostPixels` is how many the file could hold at its
/// format's best compression, so that a few forged bytes cannot claim much memory.
Bitmap announcedBitmap(uint32_t width, uint32_t height, WORD bitCount, uint64_t mostPixels);

enum class ResolutionUnit { Inch, Centimetre };

/// 0 for a resolution that makes no sense.
LONG pixelsPerMetre(double dots, ResolutionUnit unit);

inline bool startsWith(Bytes bytes, std::string_view signature)
{
    return bytes.size() >= signature.size() &&
           std::memcmp(bytes.data(), signature.data(), signature.size()) == 0;
}

} // namespace imagekit
