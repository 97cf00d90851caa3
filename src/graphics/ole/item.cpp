// ZtOleItem: static pictures from handles, and drawing.
#include <ztlib/ztoleitem.h>

#include "graphics/pictures/stretchmode.h"

#include <ztlib/ztdoc.h>
#include <ztlib/ztresult.h>

#include <win/guards.h>

namespace ZtLib300 {
namespace {

// Records the old metafile into a new enhanced one in memory. The source stays with the caller.
win::UniqueEnhMetaFile toEnhanced(HMETAFILE metafile)
{
    const HDC recorder = ::CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    if (!recorder)
        return {};
    const bool played = ::PlayMetaFile(recorder, metafile);
    // The recorder has to be closed even if playing failed, as only closing frees it; the
    // incomplete result is then deleted.
    win::UniqueEnhMetaFile recording(::CloseEnhMetaFile(recorder));
    if (!played)
        recording.reset();
    return recording;
}

} // namespace

IMPLEMENT_DYNAMIC(ZtOleItem, COleClientItem)

ZtOleItem::ZtOleItem(ZtDoc* document) : COleClientItem(document) {}

// Takes over the medium: the data source owns it once cached, and if caching throws it is released
// here.
BOOL ZtOleItem::createFromMedium(CLIPFORMAT format, STGMEDIUM medium)
{
    COleDataSource source;
    if (!succeeds([&] { source.CacheData(format, &medium); })) {
        ::ReleaseStgMedium(&medium);
        return FALSE;
    }
    COleDataObject data;
    // Attached without automatic release, since the data object belongs to the local source.
    data.Attach(static_cast<IDataObject*>(source.GetInterface(&IID_IDataObject)), FALSE);
    return CreateStaticFromData(&data, OLERENDER_DRAW);
}

BOOL ZtOleItem::createFromDIB(HGLOBAL packedDib)
{
    return packedDib && createFromMedium(CF_DIB, {.tymed = TYMED_HGLOBAL, .hGlobal = packedDib});
}

BOOL ZtOleItem::createFromEMF(HENHMETAFILE metafile)
{
    return metafile &&
           createFromMedium(CF_ENHMETAFILE, {.tymed = TYMED_ENHMF, .hEnhMetaFile = metafile});
}

BOOL ZtOleItem::createFromWMF(HMETAFILE metafile)
{
    // The old metafile is deleted on every path, because the item is made from the enhanced copy.
    const win::UniqueMetaFile consumed(metafile);
    return consumed && createFromEMF(toEnhanced(metafile).release());
}

BOOL ZtOleItem::draw(CDC* dc, const RECT* bounds, int aspect)
{
    // A nested call while the item is drawing does nothing and reports success, which ends the
    // recursion.
    if (m_isDrawing)
        return TRUE;
    const win::ScopedValue drawing(m_isDrawing, TRUE);
    const ZtStretchModeGuard halftone(dc->m_hDC, {bounds->left, bounds->top});

    BOOL drawn = FALSE;
    // An exception leaves the result FALSE.
    succeeds([&] { drawn = Draw(dc, bounds, aspect); });
    return drawn;
}

void ZtOleItem::fixAfterConvert()
{
    // A static picture has no server to send notifications, so its connection number is set to 0,
    // meaning none.
    if (GetType() == OT_STATIC)
        m_dwConnection = 0;
}

} // namespace ZtLib300
