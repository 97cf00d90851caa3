#include <ztlib/ztdib.h>

#include "graphics/pictures/diblayout.h"

#include <imagekit/bitmap.h>
#include <ztlib/ztresult.h>

#include <vector>

namespace ZtLib300 {

namespace {

constexpr BYTE escape = 0;
constexpr BYTE endOfLine = 0;
constexpr BYTE endOfBitmap = 1;
constexpr size_t longestRun = 255;
constexpr size_t longestLiteral = 254;

/// The pixel at `x`; beyond the end of the row, a value that no pixel has.
int pixelAt(ByteSpan row, size_t x)
{
    return x < row.size() ? row[x] : MAXBYTE + 1;
}

size_t putRun(ByteSpan row, std::vector<BYTE>& out)
{
    size_t length = 1;
    while (length < longestRun && pixelAt(row, length) == row[0])
        ++length;
    out.push_back(static_cast<BYTE>(length));
    out.push_back(row[0]);
    return length;
}

/// Takes pixels in pairs, up to a pair of equal ones.
size_t putLiteral(ByteSpan row, std::vector<BYTE>& out)
{
    size_t length = 4;
    while (length < longestLiteral && pixelAt(row, length) != pixelAt(row, length + 1))
        length += 2;
    length = std::min(length, row.size());

    out.insert(out.end(), {escape, static_cast<BYTE>(length)});
    out.insert(out.end(), row.begin(), row.begin() + length);
    if (length % 2 != 0)
        out.push_back(0);
    return length;
}

void putRow(ByteSpan row, std::vector<BYTE>& out)
{
    while (!row.empty()) {
        // A literal has at least three pixels, so those in front of a nearer run are runs of one.
        const auto repeats = [&](size_t x) { return pixelAt(row, x) == pixelAt(row, x + 1); };
        const bool runIsNear = repeats(0) || repeats(1) || repeats(2);
        row = row.subspan(runIsNear ? putRun(row, out) : putLiteral(row, out));
    }
    out.insert(out.end(), {escape, endOfLine});
}

} // namespace

DIBError ZtDIB::rleCompress()
{
    if (!win::LockedGlobal<>(m_hDIB.get()))
        return ZT_ERROR(FEInvalidFile);
    const LockedDib dib(m_hDIB.get());
    if (!dib || dib.header().biBitCount != 8 || dib.header().biCompression != BI_RGB ||
        dib.header().biHeight < 0)
        return ZT_ERROR(ZtRBadBitmap);

    BITMAPINFOHEADER& header = dib.header();
    const std::span<BYTE> pixels = dib.pixels();
    const size_t width = header.biWidth;
    const size_t stride = imagekit::rowStride(width, header.biBitCount);

    // A row takes at most two bytes a pixel, and the last one may begin just short of the limit.
    std::vector<BYTE> out;
    out.reserve(pixels.size() + 2 * width + 4);
    for (LONG y = 0; y < header.biHeight && out.size() < pixels.size(); ++y)
        putRow(pixels.subspan(y * stride, width), out);
    out.insert(out.end(), {escape, endOfBitmap});

    if (out.size() < pixels.size()) {
        std::ranges::copy(out, pixels.begin());
        header.biCompression = BI_RLE8;
        header.biSizeImage = static_cast<DWORD>(out.size());
    }
    return ZtRNoError;
}

} // namespace ZtLib300
