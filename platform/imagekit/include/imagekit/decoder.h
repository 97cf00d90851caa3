#pragma once

#include <imagekit/bitmap.h>
#include <imagekit/error.h>

#include <optional>
#include <string>
#include <string_view>

namespace imagekit {

enum class FileType { Unknown, Bmp, Jpeg, Png, Tiff };

/// Goes by the signature alone.
FileType detectFileType(std::span<const BYTE> file);

/// The EXIF tag that tells how the stored pixels are turned, as a decimal number from 1 to 8.
inline constexpr std::string_view orientationTag = "main.ori";

/// Decodes files of any known type, and remembers what the last one said about itself. A file may
/// be hostile. Failures throw Error. Each thread needs a decoder of its own.
///
/// A bitmap keeps the depth of its file where a DIB has that depth. Otherwise, and for TIFF layouts
/// other than plain strips, it has a greater one; samples of 16 bits are reduced to 8.
class Decoder {
public:
    Bitmap decode(std::span<const BYTE> file);
    Bitmap decodeFile(const wchar_t* path);

    FileType fileType() const { return m_fileType; }
    /// Only `orientationTag` is known, and only in JPEG files.
    std::optional<std::string> exifTag(std::string_view name) const;

private:
    FileType m_fileType = FileType::Unknown;
    std::optional<WORD> m_orientation;
};

} // namespace imagekit
