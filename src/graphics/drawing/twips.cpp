/*
 * Converts between twips and display pixels by letting GDI do the arithmetic on a short-lived
 * information context whose logical unit is one twip.
 */
#include <ztlib/twips.h>

#include "graphics/drawing/devices.h"

#include <win/guards.h>

#include <algorithm>
#include <array>

namespace ZtLib300 {

namespace {

long measureYPixels(WORD pixels)
{
    return std::max(PixelsToTwips(1, static_cast<short>(pixels)).y, 1L);
}

} // namespace

// The mapping mode has to be set first, because GDI ignores extents in its fixed modes.
void setTwipMapping(HDC dc)
{
    ::SetMapMode(dc, MM_ANISOTROPIC);
    ::SetWindowExtEx(dc, TwipsPerInch, TwipsPerInch, nullptr);
    ::SetViewportExtEx(dc, ::GetDeviceCaps(dc, LOGPIXELSX), ::GetDeviceCaps(dc, LOGPIXELSY),
                       nullptr);
}

// The caller owns the context and must delete it; it can be null.
HDC CreateDisplayIC()
{
    const HDC dc = ::CreateICW(displayDriver, nullptr, nullptr, nullptr);
    if (dc)
        setTwipMapping(dc);
    return dc;
}

POINT TwipsToPixels(long x, long y)
{
    POINT point{x, y};
    if (const win::UniqueDC display{CreateDisplayIC()})
        ::LPtoDP(display.get(), &point, 1);
    return point;
}

TwipPoint PixelsToTwips(short x, short y)
{
    const win::UniqueDC display(CreateDisplayIC());
    if (!display)
        return {x, y};

    POINT point{x, y};
    ::DPtoLP(display.get(), &point, 1);
    // Negative results become 0.
    return {std::max(point.x, 0L), std::max(point.y, 0L)};
}

long TwipsPerYPixel(WORD pixels)
{
    // Line widths and hit tolerances ask for the first few all the time.
    static const std::array thin = {0L,
                                    measureYPixels(1),
                                    measureYPixels(2),
                                    measureYPixels(3),
                                    measureYPixels(4),
                                    measureYPixels(5)};
    // The index is the pixel count itself, so 0 gives 0. The table is measured once, on the first
    // call; from 6 pixels on, every call opens a context.
    return pixels < thin.size() ? thin[pixels] : measureYPixels(pixels);
}

} // namespace ZtLib300
