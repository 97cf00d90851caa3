#pragma once

#include <ztlib/twips.h>

namespace ZtLib300 {

class ZtArchive;
class ZtRecordArchive;

/// How a picture is cut and sized in a document. Its stored forms are in docs/formats.md.
struct ZTLIB_API ZtPictureFormat {
    /// The scale of 100 %.
    enum : long { naturalScale = 1000 };

    /// The margins taken off the natural size. A negative one adds room, and is not cropping.
    TwipRect crop;
    /// In thousandths of the cropped size.
    long xScale = naturalScale;
    long yScale = naturalScale;

    Int16s isCropped() const { return isXCropped() || isYCropped(); }
    Int16s isXCropped() const { return crop.left > 0 || crop.right > 0; }
    Int16s isYCropped() const { return crop.top > 0 || crop.bottom > 0; }
    Int16s isScaled() const { return xScale != naturalScale || yScale != naturalScale; }

    /// A result beyond 32 bits becomes the nearest value that fits.
    void applyCropping(TwipSize& size) const;
    void applyScaling(TwipSize& size) const;
    /// Crops, then scales.
    void apply(TwipSize& size) const;

    /// Lessens the margins until 180 twips of the picture remain on each axis.
    void correctCropping(TwipSize naturalSize);
    /// Sets the scales at which the cropped picture shows at `formattedSize`. An axis of which
    /// the margins leave nothing keeps its scale.
    void calcScaling(TwipSize originalSize, TwipSize formattedSize);

    /// A failure to read leaves the format unchanged.
    ZtReturn serialize(ZtArchive& archive);
    ZtReturn store(ZtRecordArchive& archive) const;
    ZtReturn load(ZtRecordArchive& archive);
};

} // namespace ZtLib300
