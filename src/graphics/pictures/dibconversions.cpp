/*
 * Moves DIBs between ZtDIB and the outside: from a GDI section, from a picture file, and to a BMP
 * file. Both ways in build a complete packed DIB in a new global block and pass it to attachOwned,
 * the one place where ZtDIB takes it over. Until then the object keeps its former picture, so a
 * failed load changes nothing. Saving writes a file header followed by the packed block as it lies
 * in memory.
 */
#include <ztlib/ztdib.h>

#include "graphics/pictures/autorotate.h"
#include "graphics/pictures/diblayout.h"

#include <afxwin.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

/// A BITMAPINFO with room for whatever GDI writes behind the header.
struct FullInfo {
    // The colours must directly follow the header, since the struct is passed to GDI as a
    // BITMAPINFO. A block with 16 colours has no room for the 256 entries GDI may write, hence
    // this detour.
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

// The smart handle lets go only after Attach has accepted the block; released earlier, a refused
// block would leak.
ZtReturn attachOwned(ZtDIB& dib, win::UniqueGlobal block)
{
    if (!block)
        return ZT_ERROR(ZtRMemoryFull);
    if (!dib.Attach(block.get()))
        return ZT_ERROR(ZtRBadBitmap);
    block.release();
    return ZtRNoError;
}

/// Fills in the colours and pixels of `dib`, which has the header of `section`.
bool readSection(HBITMAP section, const LockedDib& dib)
{
    // GDI does not tell whether a section is top-down, so it has to put the rows in order itself.
    const win::UniqueDC dc(::CreateCompatibleDC(nullptr));
    // The height in this header is positive, which makes GDI deliver the rows bottom-up.
    FullInfo info{dib.header()};
    if (!dc || !::GetDIBits(dc.get(), section, 0, info.header.biHeight, dib.pixels().data(),
                            reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS))
        return false;

    const auto count = static_cast<UINT>(colorCount(dib.header()));
    // The section's own colour table replaces what GetDIBits supplied. Selecting the section has
    // to wait until here, as GetDIBits requires a bitmap that is not selected into a DC.
    if (dib.header().biBitCount <= 8) {
        const win::SelectedObject selected(dc.get(), section);
        if (!selected || count > std::size(info.colors) ||
            ::GetDIBColorTable(dc.get(), 0, count, info.colors) != count)
            return false;
    }
    // Up to 8 bits these are the palette, with BI_BITFIELDS the three masks that GetDIBits left in
    // info; for 24 bits the count is 0.
    std::copy_n(info.colors, count, reinterpret_cast<RGBQUAD*>(&dib.header() + 1));
    return true;
}

ZtReturn codeOf(const imagekit::Error& error)
{
    switch (error.code()) {
    case imagekit::ErrorCode::PathNotFound:
        return FEBadPath;
    case imagekit::ErrorCode::FileNotFound:
    case imagekit::ErrorCode::AccessDenied:
        return FEFileNotFound;
    case imagekit::ErrorCode::TooLarge:
        return ZtRMemoryFull;
    default:
        return ZtRBadBitmap;
    }
}

// A write that stops short counts as a failure.
bool writeAll(HANDLE file, const void* bytes, size_t count)
{
    DWORD written = 0;
    return ::WriteFile(file, bytes, static_cast<DWORD>(count), &written, nullptr) &&
           written == count;
}

} // namespace

ZtReturn ZtDIB::createFromDIBSection(CBitmap& bitmap)
{
    const auto handle = static_cast<HBITMAP>(bitmap.GetSafeHandle());
    DIBSECTION section{};
    // Only a DIB section fills the whole structure; for other bitmaps GetObject returns a smaller
    // size.
    if (::GetObjectW(handle, sizeof section, &section) != sizeof section || !section.dsBm.bmBits)
        return ZT_ERROR(ZtRProgrammingError);

    BITMAPINFOHEADER header = section.dsBmih;
    header.biSize = sizeof header;
    header.biHeight = std::abs(header.biHeight);
    // Beyond 8 bits a palette is merely a hint, and dropping it leaves room for masks alone.
    if (header.biBitCount > 8)
        header.biClrUsed = 0;
    // The same limit as in fittingImageSize, which would otherwise refuse the block after all the
    // work.
    if (rowsSize(header) > MAXLONG)
        return ZT_ERROR(ZtRMemoryFull);

    win::UniqueGlobal block(::GlobalAlloc(GHND, pixelOffset(header) + rowsSize(header)));
    if (const win::LockedGlobal<BITMAPINFOHEADER> target(block.get()); target)
        *target.get() = header;
    else
        return ZT_ERROR(ZtRMemoryFull);
    // The temporary LockedDib unlocks the block at the end of this condition, before ownership
    // moves on.
    if (!readSection(handle, LockedDib(block.get())))
        return ZT_ERROR(ZtRProgrammingError);
    return attachOwned(*this, std::move(block));
}

DIBError ZtDIB::loadImageFromFile(const ZtString& path)
{
    try {
        return catchAsReturn([&] {
            imagekit::Decoder decoder;
            imagekit::Bitmap bitmap = decoder.decodeFile(path.GetString());
            // Has to come before packing, because turning may swap width and height and replaces
            // the bitmap.
            turnUpright(decoder, bitmap, Rotation::bySetting);
            return attachOwned(*this, globalCopy(bitmap.packed()));
        });
    } catch (const imagekit::Error& error) {
        return ZT_ERROR_ARG(codeOf(error), path.GetString());
    }
}

void ZtDIB::saveToFile(const wchar_t* path) const
{
    const LockedDib dib(m_hDIB.get());
    if (!path || !dib)
        return;
    const win::UniqueFile file(::CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return;

    const uint64_t offset = pixelOffset(dib.header());
    // Only header, colours and settled pixels are written; spare bytes at the end of the block
    // stay out of the file.
    const uint64_t size = offset + dib.settleImageSize();
    // For 8 bits with a full palette bfOffBits is 14 + 40 + 256 * 4 = 1078, for plain 24 bits 54.
    const BITMAPFILEHEADER header{.bfType = bmpFileSignature,
                                  .bfSize = static_cast<DWORD>(sizeof header + size),
                                  .bfOffBits = static_cast<DWORD>(sizeof header + offset)};
    if (writeAll(file.get(), &header, sizeof header))
        writeAll(file.get(), dib.info(), size);
}

} // namespace ZtLib300
