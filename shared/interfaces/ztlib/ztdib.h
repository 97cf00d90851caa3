#pragma once

#include <ztlib/twips.h>
#include <ztlib/ztstring.h>

#include <afx.h>
#include <atltypes.h>
#include <win/guards.h>

class CBitmap;
class CDC;

namespace ZtLib300 {

/// A result code.
using DIBError = ZtReturn;

/// Owns one packed device-independent bitmap (header, colour table, pixels) in a global memory
/// block. Used by one thread at a time.
///
/// Only a BITMAPINFOHEADER is understood. With a BITMAPCOREHEADER, as without a block, the queries
/// give zero, and nothing is drawn, compressed or saved.
class ZTLIB_API ZtDIB : public CObject {
public:
    /// Whether the block has a valid header, and room for the colours and pixels that it announces.
    static Int16s IsDIB(HGLOBAL block);
    /// Whether `header` is a valid BITMAPINFOHEADER or BITMAPCOREHEADER. What follows it is not
    /// looked at.
    static Int16s IsDIBData(const void* header);

    /// Takes over `block` and gives it the screen's resolution where its own is below 72 dpi.
    /// When `IsDIB` refuses it, it stays the caller's and nothing changes.
    Int16s Attach(HGLOBAL block);
    /// The caller owns the results of these two, which may be null.
    HGLOBAL Detach();
    HGLOBAL clone() const;

    /// Positive for a top-down bitmap too.
    CSize getPelSize() const;
    /// In dots per inch; the screen's where the bitmap has less than 72, or there is none.
    CSize getResolution() const;
    TwipSize getSize() const;
    WORD getBitsPerPixel() const;
    /// The entries between header and pixels. Colour masks count as three.
    DWORD getColorsUsed() const;
    /// The bytes of the pixels. A header that lacks the value is given it.
    DWORD getImageSize() const;
    /// Copies the `bytes` that follow the header, or as many as the block has.
    void fillColorTable(BYTE* dest, DWORD bytes) const;

    /// Stretches the bitmap over `rect`, with halftoning for a `depth` above 8 bits. An empty
    /// rectangle is no failure.
    Int16s drawDIB(CDC* dc, const CRect& rect, WORD depth) const;

    /// Compresses to RLE8, unless that would save nothing. Anything but an uncompressed, bottom-up
    /// bitmap of 8 bits is refused as a bad bitmap. Throws when memory runs out.
    DIBError rleCompress();
    /// Copies a DIB section, which must not be selected into a device context. On failure this
    /// object is unchanged.
    ZtReturn createFromDIBSection(CBitmap& bitmap);
    /// Decodes a BMP, JPEG, PNG or TIFF file. On failure this object is unchanged.
    DIBError loadImageFromFile(const ZtString& path);
    /// Writes a BMP file. Failures are not reported.
    void saveToFile(const wchar_t* path) const;

private:
    win::UniqueGlobal m_hDIB;
};

} // namespace ZtLib300
