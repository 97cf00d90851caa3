/*
 * Decodes an image file, turns it upright and keeps the resulting bitmap as a picture. The picture
 * takes its size from the bitmap's pixels and resolution, and draws by stretching the bitmap into
 * the target rectangle.
 */
#include "graphics/pictures/kinds.h"
#include "graphics/pictures/stretchmode.h"
#include "graphics/pictures/twipsize.h"

#include <afxwin.h>
#include <ztlib/ztport.h>

namespace ZtLib300 {

namespace {

/// Unlike a packed DIB, a decoded file is believed however low its resolution is.
LONG dpiOf(LONG pixelsPerMetre)
{
    constexpr int64_t inchesPer100Metres = 3937;
    // Zero means that the file states no resolution, so the screen's default is used.
    if (pixelsPerMetre == 0)
        return USER_DEFAULT_SCREEN_DPI;
    // There are 39.37 inches to a metre, so 3780 pixels per metre give 96 dpi. A value such as 30
    // would come to 0, and the clamp raises it to 1.
    const int64_t dpi = int64_t{pixelsPerMetre} * 100 / inchesPer100Metres;
    return static_cast<LONG>(std::clamp<int64_t>(dpi, 1, MaxInt16s));
}

/// A file that the image kit has decoded.
class ZtPaintlibImage : public ZtImage {
public:
    explicit ZtPaintlibImage(imagekit::Bitmap bitmap) : m_bitmap(std::move(bitmap)) {}

    Int16s getSize(TwipSize& size) override
    {
        const BITMAPINFOHEADER& info = *m_bitmap.info();
        size = twipsOfPixels({info.biWidth, info.biHeight},
                             {dpiOf(info.biXPelsPerMeter), dpiOf(info.biYPelsPerMeter)});
        return TRUE;
    }

    Int16s draw(ZtPort& port, TwipRect rect) override
    {
        const HDC dc = port.getDC()->GetSafeHdc();
        if (!dc)
            return FALSE;
        CRect target;
        port.docRectToViewRect(rect, target);
        // Has to live until the bitmap is drawn, as its destructor puts the old stretch mode back.
        const ZtStretchModeGuard mode(dc, target.TopLeft());
        m_bitmap.stretchDraw(dc, target, SRCCOPY);
        return TRUE;
    }

    // The release hands the copied memory block over to the caller.
    HGLOBAL getDIB() override { return globalCopy(m_bitmap.packed()).release(); }
    Int16s canRenderMetafile() override { return FALSE; }

private:
    imagekit::Bitmap m_bitmap;
};

} // namespace

std::unique_ptr<ZtImage> makeRasterImage(ByteSpan file, Rotation rotation)
{
    imagekit::Decoder decoder;
    imagekit::Bitmap bitmap = decoder.decode(file);
    // Done before the bitmap is moved into the picture, whose size and drawing then follow the
    // upright image.
    turnUpright(decoder, bitmap, rotation);
    return std::make_unique<ZtPaintlibImage>(std::move(bitmap));
}

} // namespace ZtLib300
