#pragma once

#include <win/guards.h>

#include <cstdint>
#include <span>

namespace imagekit {

/// The bytes of a DIB row, which is padded to 32 bits.
constexpr uint64_t rowStride(uint64_t width, unsigned bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

/// A bitmap of up to this many bytes is believed whatever the size of the data that announces it.
inline constexpr uint64_t modestBitmapBytes = 16 << 20;

/// An uncompressed, bottom-up packed DIB of 1, 4, 8, 16, 24 or 32 bits, with a full colour table
/// up to 8 bits. The fourth byte of a 32-bit pixel is its alpha, not premultiplied.
class Bitmap {
public:
    /// The most that the pixels of one bitmap may take.
    static constexpr uint64_t maxBytes = 1 << 30;

    /// Empty. Only `info` and `packed` may be called on an empty bitmap.
    Bitmap() = default;
    /// All zero. Throws Error when there is no pixel, or there are too many for the memory.
    Bitmap(uint32_t width, uint32_t height, WORD bitCount);

    /// Null when empty.
    const BITMAPINFOHEADER* info() const { return m_dib.get(); }
    /// Header, colour table and rows.
    std::span<const BYTE> packed() const;

    int width() const { return m_dib->biWidth; }
    int height() const { return m_dib->biHeight; }
    WORD bitCount() const { return m_dib->biBitCount; }
    size_t stride() const { return rowStride(width(), bitCount()); }

    std::span<RGBQUAD> palette();
    /// Fills the first `count` entries of the palette, from black up to white.
    void setGreyPalette(unsigned count);

    /// Row 0 is the top one. Each further row lies `stride` bytes in front of the one before.
    const BYTE* row(int y) const;
    BYTE* row(int y) { return const_cast<BYTE*>(std::as_const(*this).row(y)); }

    /// In pixels per metre; 0 stands for unknown.
    void setResolution(LONG x, LONG y);

    /// Stretches the bitmap over `target` in the stretch mode of `dc`.
    void stretchDraw(HDC dc, const RECT& target, DWORD rasterOperation) const;

private:
    win::UniqueMalloc<BITMAPINFOHEADER> m_dib;
};

} // namespace imagekit
