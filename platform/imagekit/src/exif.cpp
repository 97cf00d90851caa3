/*
 * Finds the orientation in an EXIF segment by walking the first directory of the TIFF structure
 * inside it. Reads beyond the end yield 0, which matches no orientation entry, so a damaged offset
 * leads to an empty result and not to an exception.
 */
#include "formats.h"

#include <bit>

namespace imagekit {

namespace {

using namespace std::string_view_literals;

constexpr auto exifSignature = "Exif\0\0"sv;
constexpr size_t directoryPointerOffset = 4;
constexpr size_t entrySize = 12;
constexpr size_t entryValueOffset = 8;
constexpr WORD orientationId = 0x0112;
constexpr WORD shortType = 3;

/// A number in the byte order of the TIFF structure `tiff`; 0 beyond its end.
template <class Number>
Number numberAt(Bytes tiff, size_t offset)
{
    if (offset + sizeof(Number) > tiff.size())
        return 0;
    BYTE bytes[sizeof(Number)];
    std::ranges::copy(tiff.subspan(offset, sizeof(Number)), bytes);
    // "MM" marks big-endian numbers: the bytes 00 06 are reversed to give 6.
    if (startsWith(tiff, "MM"))
        std::ranges::reverse(bytes);
    return std::bit_cast<Number>(bytes);
}

} // namespace

std::optional<WORD> exifOrientation(Bytes segment)
{
    if (!startsWith(segment, exifSignature))
        return std::nullopt;
    // Offsets in the structure count from here, not from the start of the segment.
    const Bytes tiff = segment.subspan(exifSignature.size());
    if (detectFileType(tiff) != FileType::Tiff)
        return std::nullopt;

    const size_t directory = numberAt<DWORD>(tiff, directoryPointerOffset);
    const WORD entryCount = numberAt<WORD>(tiff, directory);
    for (size_t index = 0; index < entryCount; ++index) {
        // With the directory at 8, entry 1 starts at 8 + 2 + 12 = 22.
        const size_t entry = directory + sizeof entryCount + index * entrySize;
        if (numberAt<WORD>(tiff, entry) == orientationId &&
            numberAt<WORD>(tiff, entry + sizeof orientationId) == shortType)
            return numberAt<WORD>(tiff, entry + entryValueOffset);
    }
    return std::nullopt;
}

} // namespace imagekit
