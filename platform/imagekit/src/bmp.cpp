/*
 * Decodes a BMP file from front to back. `take` cuts each piece off the remaining bytes and throws
 * when they run out, so the readers need no bounds checks of their own on the input. decodeBmp
 * reads the headers, checks them, creates the bitmap and fills its palette, then passes the rest
 * to RunReader for run-length codes or to readRows for plain rows. Pixels with colour masks come
 * out with 32 bits, others keep their depth.
 */
#include "formats.h"

namespace imagekit {

namespace {

/// Runs reach 255 pixels in two bytes; the rest allows for pixels that are skipped.
constexpr uint64_t mostRunPixelsPerByte = 2048;
// The meaning of the byte after a zero count. Values from 3 up are the length of a literal run
// instead.
enum RunEscape : BYTE { endOfLine, endOfBitmap, delta };

/// Takes `count` bytes off the front of `rest`.
Bytes take(Bytes& rest, uint64_t count)
{
    if (count > rest.size())
        throw Error(ErrorCode::Damaged, "The file ends early.");
    return std::exchange(rest, rest.subspan(count)).first(count);
}

template <class T>
T take(Bytes& rest)
{
    // Copied rather than cast, because a value may lie at any address in the file.
    T value;
    std::memcpy(&value, take(rest, sizeof value).data(), sizeof value);
    return value;
}

/// Reads a header of any version, with the masks that follow the shortest ones.
BITMAPV4HEADER takeHeader(Bytes& rest)
{
    // The size is read from a copy, so that `rest` still starts at the header when the whole of it
    // is taken.
    Bytes ahead = rest;
    const auto size = take<DWORD>(ahead);
    // This header has no compression, resolution or masks; those fields become BI_RGB and 0.
    if (size == sizeof(BITMAPCOREHEADER)) {
        const auto core = take<BITMAPCOREHEADER>(rest);
        return {size, core.bcWidth, core.bcHeight, core.bcPlanes, core.bcBitCount, BI_RGB};
    }
    if (size < sizeof(BITMAPINFOHEADER))
        throw Error(ErrorCode::Unsupported, "The bitmap header is of an unknown kind.");

    BITMAPV4HEADER header{};
    // All `size` bytes are consumed, but what exceeds a V4 header is dropped. Fields that a
    // shorter header lacks stay 0, and a zero alpha mask later means opaque.
    std::memcpy(&header, take(rest, size).data(), std::min<size_t>(size, sizeof header));
    if (size == sizeof(BITMAPINFOHEADER) && header.bV4V4Compression == BI_BITFIELDS) {
        for (DWORD* mask : {&header.bV4RedMask, &header.bV4GreenMask, &header.bV4BlueMask})
            *mask = take<DWORD>(rest);
    }
    return header;
}

// Run-length codes need a positive height, since RunReader works from the bottom row upwards.
bool isSupported(const BITMAPV4HEADER& header)
{
    const WORD bits = header.bV4BitCount;
    switch (header.bV4V4Compression) {
    case BI_RGB:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case BI_RLE8:
        return bits == 8 && header.bV4Height > 0;
    case BI_RLE4:
        return bits == 4 && header.bV4Height > 0;
    case BI_BITFIELDS:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

/// A file may have fewer entries than it says, so the table ends where the pixels begin.
void readPalette(const BITMAPV4HEADER& header, Bytes table, std::span<RGBQUAD> palette)
{
    const size_t entrySize =
        header.bV4Size == sizeof(BITMAPCOREHEADER) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    // A table of 30 bytes with 4-byte entries fills 7 colours; the remaining ones stay black.
    // Above 8 bits the palette is empty and nothing is read.
    for (RGBQUAD& colour : palette.first(std::min(palette.size(), table.size() / entrySize))) {
        const Bytes entry = take(table, entrySize);
        colour = {entry[0], entry[1], entry[2]};
    }
}

BYTE maskedLevel(DWORD pixel, DWORD mask, BYTE absent = 0)
{
    // Pixel and mask share the same shift, so it cancels out. With mask 0x7C00 the pixel 0x4000 is
    // level 16 of 31 and gives 131. The product needs 64 bits for high masks.
    return mask ? static_cast<BYTE>(uint64_t{pixel & mask} * MAXBYTE / mask) : absent;
}

void expandMaskedRow(const BITMAPV4HEADER& header, Bytes stored, BYTE* row)
{
    for (RGBQUAD& out : std::span(reinterpret_cast<RGBQUAD*>(row), header.bV4Width)) {
        const DWORD pixel = header.bV4BitCount == 16 ? take<WORD>(stored) : take<DWORD>(stored);
        out = {maskedLevel(pixel, header.bV4BlueMask), maskedLevel(pixel, header.bV4GreenMask),
               maskedLevel(pixel, header.bV4RedMask),
               maskedLevel(pixel, header.bV4AlphaMask, MAXBYTE)};
    }
}

void readRows(const BITMAPV4HEADER& header, Bytes pixels, Bitmap& bitmap)
{
    for (int index = 0; index < bitmap.height(); ++index) {
        // The stride follows the file's depth, not the bitmap's: 3 masked pixels of 16 bits are
        // stored in 8 bytes but expand to 12.
        const Bytes stored = take(pixels, rowStride(bitmap.width(), header.bV4BitCount));
        // A negative height means that the top row is stored first.
        BYTE* const row = bitmap.row(header.bV4Height < 0 ? index : bitmap.height() - 1 - index);
        if (header.bV4V4Compression == BI_BITFIELDS)
            expandMaskedRow(header, stored, row);
        else
            std::ranges::copy(stored, row);
    }
}

/// Decodes RLE4 and RLE8. Pixels beyond the right edge are dropped; some writers encode padding.
class RunReader {
public:
    explicit RunReader(Bitmap& bitmap) : m_bitmap(bitmap), m_y(bitmap.height() - 1) {}

    void read(Bytes codes)
    {
        // Ends above the top row or at endOfBitmap. Codes that stop before either make `take`
        // throw.
        while (m_y >= 0) {
            const auto count = take<BYTE>(codes);
            const auto value = take<BYTE>(codes);
            if (count > 0) {
                for (int index = 0; index < count; ++index)
                    put(value, index);
            } else if (value == endOfLine) {
                m_x = 0;
                --m_y;
            } else if (value == endOfBitmap) {
                return;
            } else if (value == delta) {
                // Moves right and up, and the pixels passed over stay 0. The loop condition checks
                // the new row before anything is written to it.
                m_x += take<BYTE>(codes);
                m_y -= take<BYTE>(codes);
            } else {
                readLiteral(codes, value);
            }
        }
    }

private:
    int pixelsPerByte() const { return CHAR_BIT / m_bitmap.bitCount(); }

    void readLiteral(Bytes& codes, int count)
    {
        const int pixelsPerWord = 2 * pixelsPerByte();
        // Literals are padded to 16 bits: 5 pixels of 4 bits take (5 + 3) / 4 * 2 = 4 bytes.
        const Bytes literal = take(codes, (count + pixelsPerWord - 1) / pixelsPerWord * 2);
        for (int index = 0; index < count; ++index)
            put(literal[index / pixelsPerByte()], index);
    }

    /// `packed` holds the pixel that has `index` within its run.
    void put(BYTE packed, int index)
    {
        if (m_x >= m_bitmap.width())
            return;
        BYTE& target = m_bitmap.row(m_y)[m_x / pixelsPerByte()];
        if (pixelsPerByte() == 1) {
            target = packed;
        } else {
            // The place in the run picks the source nibble, the column picks the target nibble.
            // Count 5 with value 0x12 gives 1, 2, 1, 2, 1 from any column. OR is enough because
            // the position never moves back, so a pixel is written at most once.
            const int nibble = index % 2 ? packed & 0x0F : packed >> 4;
            target |= m_x % 2 ? nibble : nibble << 4;
        }
        ++m_x;
    }

    Bitmap& m_bitmap;
    // Wide enough that a long series of deltas cannot overflow it.
    int64_t m_x = 0;
    int m_y;
};

} // namespace

Bitmap decodeBmp(Bytes file)
{
    Bytes rest = file;
    const DWORD pixelOffset = take<BITMAPFILEHEADER>(rest).bfOffBits;
    const BITMAPV4HEADER header = takeHeader(rest);
    if (!isSupported(header))
        throw Error(ErrorCode::Unsupported, "The bitmap's depth or compression is not supported.");
    // The bytes consumed so far. A smaller pixelOffset must be refused, or the subtraction below
    // would wrap around.
    const size_t tableOffset = file.size() - rest.size();
    if (header.bV4Width < 0 || pixelOffset < tableOffset)
        throw Error(ErrorCode::Damaged, "The bitmap header is damaged.");
    const Bytes table = take(rest, pixelOffset - tableOffset);

    const bool runs = header.bV4V4Compression == BI_RLE8 || header.bV4V4Compression == BI_RLE4;
    // The height is widened before std::abs, as the lowest LONG has no positive counterpart. For
    // plain rows the pixel limit follows from the stored depth: 1000 bytes at 24 bits allow 333
    // pixels.
    Bitmap bitmap = announcedBitmap(
        header.bV4Width, static_cast<uint32_t>(std::abs(int64_t{header.bV4Height})),
        header.bV4V4Compression == BI_BITFIELDS ? 32 : header.bV4BitCount,
        runs ? rest.size() * mostRunPixelsPerByte : rest.size() * CHAR_BIT / header.bV4BitCount);
    bitmap.setResolution(header.bV4XPelsPerMeter, header.bV4YPelsPerMeter);
    readPalette(header, table, bitmap.palette());
    if (runs)
        RunReader(bitmap).read(rest);
    else
        readRows(header, rest, bitmap);
    return bitmap;
}

} // namespace imagekit
