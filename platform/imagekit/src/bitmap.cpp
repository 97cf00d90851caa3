/*
 * Builds and addresses packed DIBs, each in one zeroed block of header, colour table and rows.
 * pixelBytes checks the size before memory is asked for, and announcedBitmap also weighs a size
 * that comes from a file against the data at hand. Rows are found from the end of the block, since
 * the lowest one is stored first.
 */
#include "formats.h"

#include <cmath>

namespace imagekit {

namespace {

size_t paletteSize(WORD bitCount)
{
    return bitCount <= 8 ? size_t{1} << bitCount : 0;
}

size_t pixelOffset(WORD bitCount)
{
    return sizeof(BITMAPINFOHEADER) + paletteSize(bitCount) * sizeof(RGBQUAD);
}

DWORD pixelBytes(uint32_t width, uint32_t height, WORD bitCount)
{
    if (width == 0 || height == 0)
        throw Error(ErrorCode::Damaged, "The picture has no pixels.");
    const uint64_t stride = rowStride(width, bitCount);
    // Dividing the limit avoids a product that could overflow. A stride is at least 4 bytes, so a
    // height that passes also fits a LONG.
    if (width > MAXLONG || stride > Bitmap::maxBytes / height)
        throw Error(ErrorCode::TooLarge, "The picture is too large.");
    return static_cast<DWORD>(stride * height);
}

} // namespace

Bitmap::Bitmap(uint32_t width, uint32_t height, WORD bitCount)
{
    const DWORD imageSize = pixelBytes(width, height, bitCount);
    // The zeros matter: RunReader sets nibbles with OR, and skipped pixels and missing colours
    // stay 0.
    m_dib.reset(static_cast<BITMAPINFOHEADER*>(std::calloc(pixelOffset(bitCount) + imageSize, 1)));
    if (!m_dib)
        throw Error(ErrorCode::TooLarge, "There is not enough memory for the picture.");
    *m_dib.get() = {.biSize = sizeof(BITMAPINFOHEADER),
                    .biWidth = static_cast<LONG>(width),
                    .biHeight = static_cast<LONG>(height),
                    .biPlanes = 1,
                    .biBitCount = bitCount,
                    .biCompression = BI_RGB,
                    .biSizeImage = imageSize};
}

std::span<const BYTE> Bitmap::packed() const
{
    if (!m_dib)
        return {};
    return {reinterpret_cast<const BYTE*>(info()), pixelOffset(bitCount()) + m_dib->biSizeImage};
}

std::span<RGBQUAD> Bitmap::palette()
{
    return {reinterpret_cast<RGBQUAD*>(m_dib.get() + 1), paletteSize(bitCount())};
}

void Bitmap::setGreyPalette(unsigned count)
{
    // `count` must lie between 2 and the palette's size. For 4 the levels are 0, 85, 170 and 255.
    for (unsigned index = 0; index < count; ++index) {
        const auto level = static_cast<BYTE>(index * MAXBYTE / (count - 1));
        palette()[index] = {level, level, level};
    }
}

const BYTE* Bitmap::row(int y) const
{
    // Row 0 is the last stride of the block, and row height - 1 starts right after the colour
    // table.
    return packed().last((y + 1) * stride()).data();
}

void Bitmap::setResolution(LONG x, LONG y)
{
    m_dib->biXPelsPerMeter = std::max(x, 0L);
    m_dib->biYPelsPerMeter = std::max(y, 0L);
}

void Bitmap::stretchDraw(HDC dc, const RECT& target, DWORD rasterOperation) const
{
    ::StretchDIBits(dc, target.left, target.top, target.right - target.left,
                    target.bottom - target.top, 0, 0, width(), height(), row(height() - 1),
                    reinterpret_cast<const BITMAPINFO*>(info()), DIB_RGB_COLORS, rasterOperation);
}

Bitmap announcedBitmap(uint32_t width, uint32_t height, WORD bitCount, uint64_t mostPixels)
{
    // Both limits must be exceeded. 10000 by 10000 pixels at 24 bits take 300 MB, so there the
    // data must allow for 100 million pixels.
    if (pixelBytes(width, height, bitCount) > modestBitmapBytes &&
        uint64_t{width} * height > mostPixels)
        throw Error(ErrorCode::Damaged, "The file is too short for the picture's size.");
    return {width, height, bitCount};
}

LONG pixelsPerMetre(double dots, ResolutionUnit unit)
{
    // Rounded up, so that dividing by 39.37 and truncating gives whole dots per inch back.
    constexpr double inchesPer100Metres = 3937;
    // 72 dots per inch make 2834.64, stored as 2835. Dividing gives 72.01, while 2834 would give
    // 71.98 and truncate to 71.
    const double perMetre =
        std::ceil(unit == ResolutionUnit::Inch ? dots * inchesPer100Metres / 100 : dots * 100);
    return perMetre > 0 && perMetre <= MAXLONG ? static_cast<LONG>(perMetre) : 0;
}

} // namespace imagekit
