/*
 * Chooses a format by the first bytes of the data and hands the data to that format's decoder.
 * decodeFile loads a file into memory and then takes the same path through decode. The type and
 * orientation are replaced on each call of decode, even one that throws, while a file that cannot
 * be read leaves the earlier values in place.
 */
#include "formats.h"

namespace imagekit {

namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the zero bytes in the TIFF signatures, where a plain C string would end.
constexpr std::pair<std::string_view, FileType> signatures[] = {
    {"BM"sv, FileType::Bmp},
    {"\xFF\xD8\xFF"sv, FileType::Jpeg},
    {"\x89PNG\r\n\x1A\n"sv, FileType::Png},
    {"II*\0"sv, FileType::Tiff},
    {"MM\0*"sv, FileType::Tiff},
};

[[noreturn]] void throwFileError()
{
    // Must run right after the failed call, before another one can change the last error.
    switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
        throw Error(ErrorCode::FileNotFound, "The file was not found.");
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        throw Error(ErrorCode::PathNotFound, "The path was not found.");
    default:
        throw Error(ErrorCode::AccessDenied, "The file cannot be read.");
    }
}

} // namespace

FileType detectFileType(Bytes file)
{
    for (const auto& [signature, type] : signatures) {
        if (startsWith(file, signature))
            return type;
    }
    return FileType::Unknown;
}

Bitmap Decoder::decode(Bytes file)
{
    // Cleared first, so that the orientation of an earlier JPEG is not reported for this file.
    m_orientation.reset();
    m_fileType = detectFileType(file);
    switch (m_fileType) {
    case FileType::Bmp:
        return decodeBmp(file);
    case FileType::Jpeg:
        return decodeJpeg(file, m_orientation);
    case FileType::Png:
        return decodePng(file);
    case FileType::Tiff:
        return decodeTiff(file);
    case FileType::Unknown:
        break;
    }
    throw Error(ErrorCode::UnknownType, "The file is of no known type.");
}

Bitmap Decoder::decodeFile(const wchar_t* path)
{
    const win::UniqueFile file(::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                             OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size;
    if (!file || !::GetFileSizeEx(file.get(), &size))
        throwFileError();

    win::UniqueMalloc<BYTE> content;
    // A size above MAXLONG leaves `content` empty and ends in the same error as a failed
    // allocation. At least 1 byte is requested because malloc(0) may return null, which would make
    // an empty file seem too large.
    if (size.QuadPart <= MAXLONG)
        content.reset(static_cast<BYTE*>(std::malloc(std::max<size_t>(size.LowPart, 1))));
    if (!content)
        throw Error(ErrorCode::TooLarge, "The file is too large.");

    DWORD bytesRead = 0;
    if (!::ReadFile(file.get(), content.get(), size.LowPart, &bytesRead, nullptr))
        throwFileError();
    // Passes on the count actually read, in case it is below the size asked for.
    return decode({content.get(), bytesRead});
}

std::optional<std::string> Decoder::exifTag(std::string_view name) const
{
    if (name != orientationTag || !m_orientation)
        return std::nullopt;
    return std::to_string(*m_orientation);
}

} // namespace imagekit
