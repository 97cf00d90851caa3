/*
 * Works out the size at which a picture is shown from its natural size, its crop margins and its
 * scales, and stores and loads those values. Margins are in twips of the unscaled picture, so they
 * are taken off before scaling, and calcScaling goes the same way to find the scales for a wanted
 * size. Both loading paths read into a temporary object, so a failed read leaves the format as it
 * was.
 */
#include <ztlib/ztpictureformat.h>

#include "graphics/pictures/twipsize.h"
#include "graphics/storedforms.h"

namespace ZtLib300 {

namespace {

constexpr int64_t naturalScale = ZtPictureFormat::naturalScale;
constexpr long leastVisibleTwips = 180;

// Adding half of naturalScale rounds positive results to the nearest twip. The product is formed
// in 64 bits because two longs can overflow 32. With a scale of twice naturalScale, 300 becomes
// 600.
long scaled(long length, long scale)
{
    return saturated((int64_t{scale} * length + naturalScale / 2) / naturalScale);
}

void correctMargins(long& first, long& second, long total)
{
    // Keeps at least 180 twips visible, and the first margin takes precedence. With a total of
    // 1000, 820 are available, so margins of 500 and 500 become 500 and 320. Negative margins pass
    // unchanged, but a negative first margin does not let the second grow beyond 820.
    const long available = std::max(total, leastVisibleTwips) - leastVisibleTwips;
    first = std::min(first, available);
    second = std::min(second, available - std::max(first, 0L));
}

void fitScale(long& scale, long cropped, long formatted)
{
    ZT_ASSERT(cropped > 0 && formatted > 0);
    // The inverse of scaled: 1500 twips to be shown as 3000 give twice naturalScale. Without a
    // positive length to divide by, the scale keeps its value.
    if (cropped > 0)
        scale = saturated((formatted * naturalScale + cropped / 2) / cropped);
}

} // namespace

void ZtPictureFormat::applyCropping(TwipSize& size) const
{
    size = {saturated(int64_t{size.cx} - crop.left - crop.right),
            saturated(int64_t{size.cy} - crop.top - crop.bottom)};
}

void ZtPictureFormat::applyScaling(TwipSize& size) const
{
    size = {scaled(size.cx, xScale), scaled(size.cy, yScale)};
}

void ZtPictureFormat::apply(TwipSize& size) const
{
    applyCropping(size);
    applyScaling(size);
}

void ZtPictureFormat::correctCropping(TwipSize naturalSize)
{
    correctMargins(crop.left, crop.right, naturalSize.cx);
    correctMargins(crop.top, crop.bottom, naturalSize.cy);
}

void ZtPictureFormat::calcScaling(TwipSize originalSize, TwipSize formattedSize)
{
    // A direction without an original size borrows the formatted one, which gives naturalScale
    // there if nothing is cropped.
    TwipSize size{originalSize.cx != 0 ? originalSize.cx : formattedSize.cx,
                  originalSize.cy != 0 ? originalSize.cy : formattedSize.cy};
    ZT_ASSERT(size.cx > 0 && size.cy > 0);
    applyCropping(size);
    fitScale(xScale, size.cx, formattedSize.cx);
    fitScale(yScale, size.cy, formattedSize.cy);
}

ZtReturn ZtPictureFormat::serialize(ZtArchive& archive)
{
    ZT_RETURN_IF_ERROR(stored::serializeVersion(archive));
    if (archive.IsStoring())
        return stored::storeAll(archive, crop, xScale, yScale);

    ZtPictureFormat loaded;
    ZT_RETURN_IF_ERROR(stored::loadAll(archive, loaded.crop, loaded.xScale, loaded.yScale));
    *this = loaded;
    return ZtRNoError;
}

ZtReturn ZtPictureFormat::store(ZtRecordArchive& archive) const
{
    constexpr Int16u lengthBytes = 1;
    ZT_RETURN_IF_ERROR(
        archive.startRecord(stored::pictureFormatRecord, stored::recordVersion, lengthBytes));
    // The archive's rectangle, which is all that early readers know, loses negative margins.
    ZT_RETURN_IF_ERROR(stored::storeAll(archive, crop, xScale, yScale, crop.left, crop.top,
                                        crop.right, crop.bottom));
    return archive.endRecord();
}

ZtReturn ZtPictureFormat::load(ZtRecordArchive& archive)
{
    ZT_RETURN_IF_ERROR(stored::openRecord(archive, stored::pictureFormatRecord));
    ZtPictureFormat loaded;
    TwipRect& margins = loaded.crop;
    ZT_RETURN_IF_ERROR(stored::loadAll(archive, margins, loaded.xScale, loaded.yScale));
    // Anything left after the scales is the four margins again as plain numbers. They replace
    // those from the rectangle, which cannot hold negative ones; a record that ends here keeps the
    // rectangle's.
    if (const Int32u left = archive.getNBytesLeftInRecord(); left > 0) {
        // The archive would take a read past the end for an overflowed length, and go on.
        if (left < sizeof margins)
            return ZT_ERROR(FEEndOfRecord);
        ZT_RETURN_IF_ERROR(
            stored::loadAll(archive, margins.left, margins.top, margins.right, margins.bottom));
    }
    // Skipping what remains lets a longer record be read and leaves the archive at its end.
    ZT_RETURN_IF_ERROR(archive.skipRestOfRecord());
    *this = loaded;
    return ZtRNoError;
}

} // namespace ZtLib300
