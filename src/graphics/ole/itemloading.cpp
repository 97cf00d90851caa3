// ZtOleItem: loading from a record.
#include <ztlib/ztoleitem.h>

#include "graphics/ole/olestatus.h"

#include <ztlib/ztdoc.h>
#include <ztlib/ztrecordarchive.h>

#include <win/com.h>

namespace ZtLib300 {
namespace {

// The leading fields of a stored item, in the order in which ZtOleItem::store writes them.
struct ItemRecord {
    Int32u number = 0;
    Int16u hasMoniker = FALSE;
    Int32u aspect = 0;
    Int16u isNative = FALSE;
};

ZtReturn loadNumbers(ZtRecordArchive& archive, ItemRecord& record, DWORD& bytesRead)
{
    ZT_RETURN_IF_ERROR(archive.load(record.number, bytesRead));
    ZT_RETURN_IF_ERROR(archive.load(record.hasMoniker, bytesRead));
    ZT_RETURN_IF_ERROR(archive.load(record.aspect, bytesRead));
    // Checked before the value is cast to DVASPECT: anything above DVASPECT_DOCPRINT, which is 8,
    // fails the load.
    return record.aspect <= DVASPECT_DOCPRINT ? ZtRNoError : ZT_ERROR(ZtRProgrammingError);
}

// A record may end before the mark, which then stays FALSE. A native item has a string after its
// mark; it is read only to get past it.
ZtReturn loadNativeMark(ZtRecordArchive& archive, ItemRecord& record, DWORD& bytesRead)
{
    if (archive.getNBytesLeftInRecord() > 0)
        ZT_RETURN_IF_ERROR(archive.load(record.isNative, bytesRead));
    if (ZtString unused; record.isNative)
        ZT_RETURN_IF_ERROR(archive.load(unused, bytesRead));
    return archive.skipRestOfRecord();
}

} // namespace

// Needs an item without an object, in a ZtDoc. Without allowNativeImage the mark is not read, and
// the item is loaded as an OLE object.
ZtReturn ZtOleItem::load(ZtRecordArchive& archive, DWORD& bytesRead, Int16s allowNativeImage)
{
    ZT_ASSERT(!m_lpObject);
    if (m_lpObject || !owner())
        return ZT_ERROR(ZtRProgrammingError);

    ItemRecord record;
    ZT_RETURN_IF_ERROR(loadNumbers(archive, record, bytesRead));
    if (allowNativeImage)
        ZT_RETURN_IF_ERROR(loadNativeMark(archive, record, bytesRead));
    // Set before the object is loaded, because the name of the item's storage is formed from this
    // number.
    m_dwItemNumber = record.number;
    m_nDrawAspect = static_cast<DVASPECT>(record.aspect);

    ZT_RETURN_IF_ERROR(
        catchAsReturn([&] { return record.isNative ? loadNativeImage() : loadOleObject(); }));
    if (!FinishCreate(S_OK))
        return ZT_ERROR(ZtRProgrammingError);

    // Asking with FORCEASSIGN makes the container assign a moniker if there is none. The returned
    // pointer is not needed and is released at once.
    if (win::ComPtr<IMoniker> moniker; record.hasMoniker)
        GetClientSite()->GetMoniker(OLEGETMONIKER_FORCEASSIGN, OLEWHICHMK_OBJREL, &moniker);
    owner()->fixupNextItemNumber(m_dwItemNumber);
    return ZtRNoError;
}

ZtReturn ZtOleItem::loadOleObject()
{
    ZT_RETURN_IF_ERROR(ZT_ERROR_FROM_STATUS(openItemStorage()));

    win::ComPtr<IUnknown> object;
    // The object is loaded through IUnknown and asked for IOleObject afterwards, so m_lpObject is
    // set only if both steps succeed.
    HRESULT status = ::OleLoad(m_lpStorage, IID_IUnknown, GetClientSite(), &object);
    if (succeeds([&] { CheckGeneral(status); }) && object)
        status = object->QueryInterface(IID_PPV_ARGS(&m_lpObject));

    // Without this, deleting the empty item would destroy the stored object that it could not load.
    if (!m_lpObject)
        win::releaseAndClear(m_lpStorage);
    return ZT_ERROR_FROM_STATUS(status);
}

} // namespace ZtLib300
