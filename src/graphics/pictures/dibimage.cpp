/*
 * Makes drawable images from packed DIBs and from BMP files. Both ways end in ZtDIBImage::over,
 * which validates a private copy of the data and wraps it in a ZtDIB, so the source may go away
 * afterwards. For a BMP file the file header is dropped and any gap between colours and pixels is
 * closed first, since a packed DIB has its pixels right behind the colours.
 */
#include "graphics/pictures/diblayout.h"
#include "graphics/pictures/kinds.h"

#include <ztlib/ztdib.h>
#include <ztlib/ztport.h>

namespace ZtLib300 {

namespace {

class ZtDIBImage : public ZtImage {
public:
    /// Null unless `block` holds a packed DIB.
    static std::unique_ptr<ZtImage> over(win::UniqueGlobal block)
    {
        auto image = std::make_unique<ZtDIBImage>();
        if (!image->m_dib.Attach(block.get()))
            return nullptr;
        // The ZtDIB owns the block now; without this release it would be freed twice.
        block.release();
        return image;
    }

    Int16s getSize(TwipSize& size) override
    {
        size = m_dib.getSize();
        return TRUE;
    }

    Int16s draw(ZtPort& port, TwipRect rect) override { return port.drawDIB(&m_dib, rect); }
    // The caller receives a copy of its own, never the image's block.
    HGLOBAL getDIB() override { return m_dib.clone(); }
    Int16s canRenderMetafile() override { return FALSE; }

private:
    ZtDIB m_dib;
};

/// The pixels of a BMP file: where its header says, unless that cannot be; else behind the colours.
ByteSpan pixelsOfFile(ByteSpan file, const BITMAPINFOHEADER& header)
{
    // Reading the file header cannot fail here, because a valid DIB header was found behind it.
    const uint64_t stated = valueAt<BITMAPFILEHEADER>(file)->bfOffBits;
    const uint64_t earliest = sizeof(BITMAPFILEHEADER) + pixelOffset(header);
    // With 24 bits the earliest offset is 54. A stated 0 is raised to that; a stated 5000 in a
    // file of 3000 bytes fails, and 54 is tried next.
    for (const uint64_t offset : {std::max(stated, earliest), earliest}) {
        if (const auto size = fittingImageSize(header, offset, file.size()))
            return file.subspan(offset, *size);
    }
    return {};
}

} // namespace

std::unique_ptr<ZtImage> makeDibImage(ByteSpan packedDib)
{
    return ZtDIBImage::over(globalCopy(packedDib));
}

std::unique_ptr<ZtImage> makeBmpFileImage(ByteSpan file)
{
    const ByteSpan dib = file.subspan(std::min(file.size(), sizeof(BITMAPFILEHEADER)));
    const auto header = readDibHeader(dib);
    const ByteSpan pixels = header ? pixelsOfFile(file, *header) : ByteSpan();
    if (pixels.empty())
        return nullptr;

    // The file's size suffices, as header, colours and pixels are separate stretches of it.
    win::UniqueGlobal block(::GlobalAlloc(GHND | GMEM_DDESHARE, file.size()));
    if (const win::LockedGlobal<> target(block.get()); target)
        std::ranges::copy(pixels, std::copy_n(dib.data(), pixelOffset(*header), target.get()));
    return ZtDIBImage::over(std::move(block));
}

} // namespace ZtLib300
