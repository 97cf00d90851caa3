/*
 * Owns a packed DIB in a global memory block and answers questions about its size, resolution and
 * colours. A block enters through Attach, which validates it and fills in missing resolutions;
 * after that each method locks the block briefly through LockedDib and reads the header afresh. An
 * object without a block gives zeros or the screen's resolution instead of failing. Several const
 * methods still write to the block, because asking for the pixels or the image size settles
 * biSizeImage.
 */
#include <ztlib/ztdib.h>

#include "graphics/pictures/diblayout.h"
#include "graphics/pictures/stretchmode.h"
#include "graphics/pictures/twipsize.h"

#include <afxwin.h>

#include <cmath>

namespace ZtLib300 {

namespace {

/// Not quite an inch, but the sizes of stored pictures depend on this value.
constexpr double metresPerInch = 0.025403;
/// Anything less stands for a resolution that was never set.
constexpr LONG lowestDpi = 72;

// Measured once and kept for the life of the process; without a screen DC it falls back to the
// default of 96.
CSize screenDpi()
{
    static const CSize dpi = [] {
        const win::WindowDC screen;
        if (!screen)
            return CSize(USER_DEFAULT_SCREEN_DPI, USER_DEFAULT_SCREEN_DPI);
        return CSize(::GetDeviceCaps(screen.get(), LOGPIXELSX),
                     ::GetDeviceCaps(screen.get(), LOGPIXELSY));
    }();
    return dpi;
}

// 3780 pixels per metre give 96.02, so 96 dpi; 2835 give 72.02, so 72, which just passes as a real
// resolution.
LONG toDpi(LONG pixelsPerMetre)
{
    return std::lround(pixelsPerMetre * metresPerInch);
}

// An unset 0 yields the fallback, and so does 2800, which rounds to 71 dpi.
LONG dpiOr(LONG pixelsPerMetre, LONG fallback)
{
    const LONG dpi = toDpi(pixelsPerMetre);
    return dpi < lowestDpi ? fallback : dpi;
}

// Works in the other direction: 96 dpi are stored as 3779 pixels per metre, which toDpi reads back
// as 96. A resolution that is already usable keeps its exact value.
void supplyResolution(LONG& pixelsPerMetre, LONG dpi)
{
    if (toDpi(pixelsPerMetre) < lowestDpi)
        pixelsPerMetre = std::lround(dpi / metresPerInch);
}

int stretch(const LockedDib& dib, HDC dc, const CRect& rect, WORD depth, bool fallback)
{
    const ZtStretchModeGuard mode(dc, rect.TopLeft(), depth, fallback);
    // The source height is given as a positive number, while the header keeps its sign and so
    // tells GDI whether the rows run top-down.
    return ::StretchDIBits(dc, rect.left, rect.top, rect.Width(), rect.Height(), 0, 0,
                           dib.header().biWidth, std::abs(dib.header().biHeight),
                           dib.pixels().data(), dib.info(), DIB_RGB_COLORS, SRCCOPY);
}

} // namespace

// Checks more than the header: the colours and pixels must also fit in the block, so a truncated
// DIB is refused.
Int16s ZtDIB::IsDIB(HGLOBAL block)
{
    const win::LockedGlobal<> locked(block);
    const auto header = readDibHeader(bytesOf(locked));
    return header && fittingImageSize(*header, pixelOffset(*header), locked.size());
}

// Sees only a pointer, so it cannot check pixels. The caller must guarantee four readable bytes,
// and the whole header once those hold one of the two known sizes.
Int16s ZtDIB::IsDIBData(const void* header)
{
    if (!header)
        return FALSE;
    DWORD size = 0;
    std::memcpy(&size, header, sizeof size);
    return (size == sizeof(BITMAPINFOHEADER) || size == sizeof(BITMAPCOREHEADER)) &&
           readDibHeader({static_cast<const BYTE*>(header), size});
}

// Takes ownership only when it returns TRUE; otherwise the caller keeps the block and this object
// its former one.
Int16s ZtDIB::Attach(HGLOBAL block)
{
    if (!IsDIB(block))
        return FALSE;
    // Attaching the block already held must not reset the handle that owns it.
    if (block != m_hDIB.get())
        m_hDIB.reset(block);

    // A block with a BITMAPCOREHEADER is attached too, but its short header has no such fields, so
    // LockedDib is empty and this is skipped.
    if (const LockedDib dib(block); dib) {
        supplyResolution(dib.header().biXPelsPerMeter, screenDpi().cx);
        supplyResolution(dib.header().biYPelsPerMeter, screenDpi().cy);
        // Whoever is given the block later must not meet a size that reaches beyond it.
        if (dib.header().biSizeImage != 0)
            dib.settleImageSize();
    }
    return TRUE;
}

// Hands ownership to the caller and leaves this object without a block.
HGLOBAL ZtDIB::Detach()
{
    return m_hDIB.release();
}

HGLOBAL ZtDIB::clone() const
{
    const win::LockedGlobal<> locked(m_hDIB.get());
    return globalCopy(bytesOf(locked)).release();
}

CSize ZtDIB::getPelSize() const
{
    const LockedDib dib(m_hDIB.get());
    return dib ? CSize(dib.header().biWidth, std::abs(dib.header().biHeight)) : CSize(0, 0);
}

CSize ZtDIB::getResolution() const
{
    const LockedDib dib(m_hDIB.get());
    if (!dib)
        return screenDpi();
    return {dpiOr(dib.header().biXPelsPerMeter, screenDpi().cx),
            dpiOr(dib.header().biYPelsPerMeter, screenDpi().cy)};
}

TwipSize ZtDIB::getSize() const
{
    return twipsOfPixels(getPelSize(), getResolution());
}

WORD ZtDIB::getBitsPerPixel() const
{
    const LockedDib dib(m_hDIB.get());
    return dib ? dib.header().biBitCount : 0;
}

// With BI_BITFIELDS the three colour masks are counted as well.
DWORD ZtDIB::getColorsUsed() const
{
    const LockedDib dib(m_hDIB.get());
    return dib ? static_cast<DWORD>(colorCount(dib.header())) : 0;
}

DWORD ZtDIB::getImageSize() const
{
    const LockedDib dib(m_hDIB.get());
    return dib ? dib.settleImageSize() : 0;
}

// Copies whatever follows the header, which goes on into the pixels if `bytes` exceeds the colour
// table. Only the end of the block limits it, and then the rest of `dest` stays untouched.
void ZtDIB::fillColorTable(BYTE* dest, DWORD bytes) const
{
    if (const LockedDib dib(m_hDIB.get()); dib) {
        const ByteSpan rest = dib.bytes().subspan(sizeof(BITMAPINFOHEADER));
        std::copy_n(rest.begin(), std::min<size_t>(bytes, rest.size()), dest);
    }
}

Int16s ZtDIB::drawDIB(CDC* dc, const CRect& rect, WORD depth) const
{
    const LockedDib dib(m_hDIB.get());
    if (!dib || !dc)
        return FALSE;
    if (rect.IsRectEmpty())
        return TRUE;

    // Some drivers cannot halftone, and get a second chance without.
    if (IsWindowsNT() && stretch(dib, dc->GetSafeHdc(), rect, depth, false) > 0)
        return TRUE;
    return stretch(dib, dc->GetSafeHdc(), rect, depth, true) != static_cast<int>(GDI_ERROR);
}

} // namespace ZtLib300
