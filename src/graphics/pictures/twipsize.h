#pragma once

#include "graphics/drawing/metafiles.h"

#include <ztlib/twips.h>

#include <algorithm>
#include <cstdint>

namespace ZtLib300 {

/// The nearest value that has 32 bits.
inline long saturated(int64_t value)
{
    return static_cast<long>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

/// `dpi` must be positive on both axes.
inline TwipSize twipsOfPixels(SIZE pixels, SIZE dpi)
{
    return {saturated(int64_t{pixels.cx} * TwipsPerInch / dpi.cx),
            saturated(int64_t{pixels.cy} * TwipsPerInch / dpi.cy)};
}

/// From hundredths of a millimetre.
inline TwipSize twipsOfHiMetric(SIZE extent)
{
    return {::MulDiv(extent.cx, TwipsPerCentimetre, hiMetricPerCentimetre),
            ::MulDiv(extent.cy, TwipsPerCentimetre, hiMetricPerCentimetre)};
}

} // namespace ZtLib300
