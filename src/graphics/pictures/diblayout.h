// Where the parts of a packed DIB lie.
#pragma once

#include "graphics/bytes.h"

#include <cstdint>

namespace ZtLib300 {

inline constexpr WORD bmpFileSignature = 0x4D42; // "BM"
inline constexpr DWORD colorMaskCount = 3;

/// The header at the start of `bytes`, if it is complete and valid. A BITMAPCOREHEADER is given in
/// the longer form, but keeps its own `biSize`.
std::optional<BITMAPINFOHEADER> readDibHeader(ByteSpan bytes);

// The following take a header from readDibHeader.

/// The entries between header and pixels, colour masks included.
uint64_t colorCount(const BITMAPINFOHEADER& header);
uint64_t pixelOffset(const BITMAPINFOHEADER& header);
/// The bytes of all rows, uncompressed.
uint64_t rowsSize(const BITMAPINFOHEADER& header);

/// The bytes that the pixels take when they begin at `offset` in a block of `blockSize`, or nothing
/// when they do not fit. Many writers misstate the size of uncompressed pixels, so a stated size
/// that cannot be right gives way to that of the rows.
std::optional<DWORD> fittingImageSize(const BITMAPINFOHEADER& header, uint64_t offset,
                                      size_t blockSize);

/// Keeps the block of a ZtDIB locked. Empty unless it has a BITMAPINFOHEADER.
class LockedDib {
public:
    explicit LockedDib(HGLOBAL block) : m_block(block) {}

    explicit operator bool() const { return m_block && header().biSize == sizeof header(); }
    BITMAPINFOHEADER& header() const { return *reinterpret_cast<BITMAPINFOHEADER*>(m_block.get()); }
    const BITMAPINFO* info() const { return reinterpret_cast<BITMAPINFO*>(m_block.get()); }
    ByteSpan bytes() const { return bytesOf(m_block); }

    /// Supplies or corrects the header's image size.
    DWORD settleImageSize() const
    {
        header().biSizeImage =
            fittingImageSize(header(), pixelOffset(header()), m_block.size()).value_or(0);
        return header().biSizeImage;
    }

    std::span<BYTE> pixels() const
    {
        return {m_block.get() + pixelOffset(header()), settleImageSize()};
    }

private:
    win::LockedGlobal<> m_block;
};

} // namespace ZtLib300
