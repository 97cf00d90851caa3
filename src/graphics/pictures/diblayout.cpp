/*
 * Works out from a DIB header where colours and pixels lie and how many bytes they take, without
 * touching the pixels. readDibHeader comes first: it rejects malformed headers and brings both
 * header kinds into one form, on which the other functions rely. Sums are done in 64 bits, so
 * large header values can be compared with the real block size before anything is narrowed.
 */
#include "graphics/pictures/diblayout.h"

#include <imagekit/bitmap.h>

namespace ZtLib300 {

namespace {

/// GDI expands compressed pixels to draw them, so a few bytes must not stand for very many.
constexpr uint64_t greatestRunExpansion = 2048;

bool isCore(const BITMAPINFOHEADER& header)
{
    return header.biSize == sizeof(BITMAPCOREHEADER);
}

bool hasValidFormat(const BITMAPINFOHEADER& header)
{
    const WORD bits = header.biBitCount;
    const bool maskable = bits == 16 || bits == 32;
    switch (header.biCompression) {
    case BI_RGB:
        return bits == 1 || bits == 4 || bits == 8 || bits == 24 || (maskable && !isCore(header));
    case BI_RLE8:
        return bits == 8;
    case BI_RLE4:
        return bits == 4;
    case BI_BITFIELDS:
        return maskable;
    default:
        return false;
    }
}

// The first field tells the kinds apart, 12 or 40 bytes; longer headers are refused. Fields that a
// core header lacks become 0.
std::optional<BITMAPINFOHEADER> readEitherHeader(ByteSpan bytes)
{
    const auto core = valueAt<BITMAPCOREHEADER>(bytes);
    if (core && core->bcSize == sizeof *core) {
        return BITMAPINFOHEADER{core->bcSize,   core->bcWidth,    core->bcHeight,
                                core->bcPlanes, core->bcBitCount, BI_RGB};
    }
    const auto info = valueAt<BITMAPINFOHEADER>(bytes);
    return info && info->biSize == sizeof *info ? info : std::nullopt;
}

} // namespace

std::optional<BITMAPINFOHEADER> readDibHeader(ByteSpan bytes)
{
    const auto header = readEitherHeader(bytes);
    const bool valid = header && header->biWidth > 0 && header->biHeight != 0 &&
                       header->biPlanes == 1 && hasValidFormat(*header);
    return valid ? header : std::nullopt;
}

uint64_t colorCount(const BITMAPINFOHEADER& header)
{
    // Masks come in front of any palette: 3 masks and biClrUsed 10 make 13 entries.
    if (header.biCompression == BI_BITFIELDS)
        return uint64_t{colorMaskCount} + header.biClrUsed;
    if (header.biClrUsed == 0 && header.biBitCount <= 8)
        return 1u << header.biBitCount;
    return header.biClrUsed;
}

// 16 colours end at 12 + 16 * 3 = 60 behind a core header, at 40 + 16 * 4 = 104 behind the longer
// one.
uint64_t pixelOffset(const BITMAPINFOHEADER& header)
{
    return header.biSize +
           colorCount(header) * (isCore(header) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD));
}

uint64_t rowsSize(const BITMAPINFOHEADER& header)
{
    // Widened before std::abs, since the lowest LONG has no positive counterpart.
    return imagekit::rowStride(header.biWidth, header.biBitCount) *
           static_cast<uint64_t>(std::abs(int64_t{header.biHeight}));
}

std::optional<DWORD> fittingImageSize(const BITMAPINFOHEADER& header, uint64_t offset,
                                      size_t blockSize)
{
    const uint64_t rows = rowsSize(header);
    // Keeps the subtraction below from wrapping, and the row size within a DWORD.
    if (offset > blockSize || rows > MAXLONG)
        return std::nullopt;
    const uint64_t room = blockSize - offset;
    const DWORD stated = header.biSizeImage;

    // Compressed data cannot be measured by its rows, so the stated size counts. 1000 bytes may
    // stand for up to 2,048,000 bytes of rows, or for modestBitmapBytes if that is more.
    if (stated != 0 && (header.biCompression == BI_RLE8 || header.biCompression == BI_RLE4)) {
        const bool credible =
            rows <= std::max(imagekit::modestBitmapBytes, stated * greatestRunExpansion);
        return credible && stated <= room ? std::optional(stated) : std::nullopt;
    }
    if (rows > room)
        return std::nullopt;
    // With 1000 bytes of rows and room for 1200, a stated 1100 is kept, while 900 or 1300 gives
    // way to 1000.
    return stated >= rows && stated <= room ? stated : static_cast<DWORD>(rows);
}

} // namespace ZtLib300
