/*
 * Fetches a picture from a data object and repackages it as a data object of its own, and handles
 * the memory of metafile pictures. pictureOf asks the source for one format after another and
 * passes the first medium it gets to offer, which puts it into a new COleDataSource. Ownership of
 * the medium moves along with it, and guards free it if a step throws.
 */
#include "ole/transfer.h"

#include "com/status.h"

#include <mfc/oledata.h>

#include <vector>

namespace afx::detail {
namespace {

struct PictureFormat {
    CLIPFORMAT format;
    DWORD medium;
};

// The order is the order of preference when the caller accepts any format.
constexpr PictureFormat pictureFormats[] = {{CF_METAFILEPICT, TYMED_MFPICT},
                                            {CF_ENHMETAFILE, TYMED_ENHMF},
                                            {CF_DIB, TYMED_HGLOBAL},
                                            {CF_BITMAP, TYMED_GDI}};

/// The conversion keeps the enhanced records as comments, so Windows loses nothing by it.
HGLOBAL toMetafilePicture(HENHMETAFILE enhanced)
{
    const win::WindowDC screen;
    // The first call, without a buffer, only returns the size. The second fills the buffer.
    std::vector<BYTE> bits(
        ::GetWinMetaFileBits(enhanced, 0, nullptr, MM_ANISOTROPIC, screen.get()));
    const auto size = static_cast<UINT>(bits.size());
    ENHMETAHEADER header{};
    if (size == 0 || !::GetEnhMetaFileHeader(enhanced, sizeof header, &header) ||
        !::GetWinMetaFileBits(enhanced, size, bits.data(), MM_ANISOTROPIC, screen.get()))
        AfxThrowOleException(DV_E_STGMEDIUM);

    const RECTL& frame = header.rclFrame;
    const HGLOBAL picture =
        makeMetafilePicture({MM_ANISOTROPIC, frame.right - frame.left, frame.bottom - frame.top,
                             ::SetMetaFileBitsEx(size, bits.data())});
    if (!picture)
        AfxThrowMemoryException();
    return picture;
}

win::ComPtr<IDataObject> offer(STGMEDIUM& medium, FORMATETC& form)
{
    // The medium belongs to this function until CacheData has taken it over. Only then is the
    // guard dismissed.
    win::ScopeExit releaseMedium([&] { ::ReleaseStgMedium(&medium); });

    // Wine's static objects accept an enhanced metafile but cannot draw it.
    if (form.cfFormat == CF_ENHMETAFILE) {
        const HGLOBAL picture = toMetafilePicture(medium.hEnhMetaFile);
        ::ReleaseStgMedium(&medium);
        // The medium is replaced right after its release, so the guard now covers the new picture
        // and not the freed metafile.
        medium = {.tymed = TYMED_MFPICT, .hMetaFilePict = picture};
        form = formatOrDefault(nullptr, CF_METAFILEPICT, TYMED_MFPICT);
    }

    auto* source = new COleDataSource;
    // The source's initial reference passes to this pointer without an AddRef, so the source goes
    // when the last user lets go.
    win::ComPtr<IDataObject> object;
    *object.GetAddressOf() = &source->m_xDataObject;
    source->CacheData(form.cfFormat, &medium, &form);
    releaseMedium.dismiss();
    return object;
}

} // namespace

FORMATETC formatOrDefault(const FORMATETC* given, CLIPFORMAT format, DWORD media)
{
    // The media are used only if no form is given. A nonzero format replaces the one in the given
    // form.
    FORMATETC result = given ? *given : FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, media};
    if (format != 0)
        result.cfFormat = format;
    return result;
}

win::ComPtr<IDataObject> pictureOf(IDataObject& source, CLIPFORMAT wanted, FORMATETC& form)
{
    for (const PictureFormat& candidate : pictureFormats) {
        if (wanted != 0 && wanted != candidate.format)
            continue;
        form = formatOrDefault(nullptr, candidate.format, candidate.medium);
        STGMEDIUM medium{};
        // On success, form describes what is returned, which for an enhanced metafile is the
        // converted picture.
        if (SUCCEEDED(source.GetData(&form, &medium)))
            return offer(medium, form);
    }
    AfxThrowOleException(DV_E_FORMATETC);
}

HGLOBAL makeMetafilePicture(const METAFILEPICT& picture)
{
    // The metafile is owned from here on, so it is deleted on failure too. On success the block
    // takes it over.
    win::UniqueMetaFile metafile(picture.hMF);
    win::UniqueGlobal block(::GlobalAlloc(GMEM_MOVEABLE, sizeof picture));
    const win::LockedGlobal<METAFILEPICT> contents(block.get());
    if (!metafile || !contents)
        return nullptr;
    *contents.get() = picture;
    metafile.release();
    return block.release();
}

void freeMetafilePicture(HGLOBAL picture)
{
    STGMEDIUM medium{.tymed = TYMED_MFPICT, .hMetaFilePict = picture};
    // Releasing the medium frees both the metafile and the block around it. Freeing the block
    // alone would leak the metafile.
    if (picture)
        ::ReleaseStgMedium(&medium);
}

} // namespace afx::detail
