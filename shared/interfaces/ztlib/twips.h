#pragma once

#include <ztlib/ztbase.h>

// Pages are laid out in twips, 1,440 to the inch. A coordinate of MaxInt32s means "unbounded".

struct TwipPoint {
    long x = 0;
    long y = 0;

    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

struct TwipSize {
    long cx = 0;
    long cy = 0;

    friend bool operator==(const TwipSize&, const TwipSize&) = default;
};

struct TwipRect {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;

    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

namespace ZtLib300 {

inline constexpr int TwipsPerInch = 1440;
inline constexpr int TwipsPerPoint = 20;
/// Rounded from 566.93; stored documents depend on this value.
inline constexpr int TwipsPerCentimetre = 567;

/// An information context on the display whose logical unit is the twip, or null. The caller
/// deletes it with DeleteDC.
ZTLIB_API HDC CreateDisplayIC();

/// A point in screen pixels; unchanged when the display cannot be queried.
ZTLIB_API POINT TwipsToPixels(long x, long y);

/// A point in twips, with no coordinate below 0; unchanged when the display cannot be queried.
ZTLIB_API TwipPoint PixelsToTwips(short x, short y);

/// The height of that many screen pixels in twips: at least 1, except for 0 pixels.
ZTLIB_API long TwipsPerYPixel(WORD pixels);

} // namespace ZtLib300
