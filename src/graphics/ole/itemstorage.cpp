// ZtOleItem: the item's sub-storage, and saving.
#include <ztlib/ztoleitem.h>

#include "graphics/ole/olestatus.h"
#include "storage/document/storagemodes.h"

#include <ztlib/ztdoc.h>
#include <ztlib/ztrecordarchive.h>

#include <win/com.h>

namespace ZtLib300 {
namespace {

// Throws if the object cannot be stored, so callers need no null check.
win::ComPtr<IPersistStorage> persistenceOf(IOleObject* object)
{
    auto persistent = win::query<IPersistStorage>(object);
    if (!persistent)
        AfxThrowOleException(E_NOINTERFACE);
    return persistent;
}

} // namespace

// Null if the item belongs to no document or to one that is not a ZtDoc; callers must check.
ZtDoc* ZtOleItem::owner() const
{
    auto* const document = DYNAMIC_DOWNCAST(ZtDoc, m_pDocument);
    ZT_ASSERT(document);
    return document;
}

IStorage* ZtOleItem::documentStorage() const
{
    const ZtDoc* const document = owner();
    IStorage* const storage = document ? document->getIStorage() : nullptr;
    ZT_ASSERT(storage);
    return storage;
}

CString ZtOleItem::storageName() const
{
    wchar_t name[OLE_MAXITEMNAME];
    GetItemName(name, OLE_MAXITEMNAME);
    return name;
}

// Opens the item's existing sub-storage in the document. On failure m_lpStorage is left unchanged.
HRESULT ZtOleItem::openItemStorage()
{
    ZT_ASSERT(!m_lpStorage && !m_lpLockBytes);
    IStorage* const root = documentStorage();
    if (!root)
        return E_UNEXPECTED;

    win::ComPtr<IStorage> storage;
    const HRESULT status = openWritableIfAllowed(*root, storageName(), storage);
    // Detach passes the reference to the member, which from then on has to be released by the
    // item.
    if (SUCCEEDED(status))
        win::adopt(std::exchange(m_lpStorage, storage.Detach()));
    return status;
}

// Works on a copy: the given storage is only read and remains the caller's. The item must belong
// to a document and have no object yet.
BOOL ZtOleItem::createFromIStorage(IStorage* storage)
{
    ZT_ASSERT(!m_lpObject && m_pDocument);
    if (m_lpObject || !m_pDocument || !storage) {
        m_scLast = E_INVALIDARG;
        return FALSE;
    }
    if (!succeeds([&] {
            // The number comes first, as the new sub-storage is named after it.
            m_dwItemNumber = GetNewItemNumber();
            GetItemStorage();
        }))
        return FALSE;

    HRESULT status = storage->CopyTo(0, nullptr, nullptr, m_lpStorage);
    if (SUCCEEDED(status)) {
        status = ::OleLoad(m_lpStorage, IID_IOleObject, GetClientSite(),
                           reinterpret_cast<void**>(&m_lpObject));
    }
    // Also called with a failed status, so that it can undo the half-made item and return FALSE.
    if (FinishCreate(status))
        return TRUE;
    // Without this, the partly filled copy would stay in the document under the number of an item
    // that does not exist.
    if (IStorage* const root = m_pDocument->m_lpRootStg)
        root->DestroyElement(storageName());
    return FALSE;
}

// The object lets go first, and only then does the item release its own pointers. If the object
// refuses, the exception leaves them all in place. handsOnStorage is the way back.
void ZtOleItem::handsOffStorage()
{
    throwIfFailed(persistenceOf(m_lpObject)->HandsOffStorage());
    win::releaseAndClear(m_lpNewStorage);
    win::releaseAndClear(m_lpStorage);
    win::releaseAndClear(m_lpLockBytes);
}

void ZtOleItem::handsOnStorage()
{
    // Fetched before the storage is opened, so an object without this interface throws while
    // nothing is held.
    const auto object = persistenceOf(m_lpObject);
    throwIfFailed(openItemStorage());

    // Holding a storage is what tells the document that the object has it too.
    win::ScopeExit stayOff([&] { win::releaseAndClear(m_lpStorage); });
    // Gives the object its reopened storage and ends the state in which it may not touch one.
    throwIfFailed(object->SaveCompleted(m_lpStorage));
    stayOff.dismiss();
}

// Writes the record that load reads. The native mark is always FALSE, so no string follows it.
ZtReturn ZtOleItem::store(ZtRecordArchive& archive)
{
    ZT_ASSERT(m_pDocument && m_lpObject);
    const Int16u isNative = FALSE;
    ZT_RETURN_IF_ERROR(archive.store(Int32u{m_dwItemNumber}));
    ZT_RETURN_IF_ERROR(archive.store(Int16u{m_bMoniker != FALSE}));
    ZT_RETURN_IF_ERROR(archive.store(Int32u{m_nDrawAspect}));
    ZT_RETURN_IF_ERROR(archive.store(isNative));
    return storeOleObject();
}

ZtReturn ZtOleItem::storeOleObject()
{
    ZT_ASSERT(!m_lpNewStorage);
    const auto object = win::query<IPersistStorage>(m_lpObject);
    if (!object || !m_lpStorage || !documentStorage())
        return ZT_ERROR(ZtRProgrammingError);

    return catchAsReturn([&] {
        // A save that nobody ended would keep the object, and its new storage, busy.
        CommitItem(FALSE);
        // A full save writes each object to a fresh storage; otherwise the object goes back into
        // the one it was loaded from.
        return ZT_ERROR_FROM_STATUS(owner()->doingFullSave() ? saveToNewStorage(*object.Get())
                                                             : saveInPlace(*object.Get()));
    });
}

HRESULT ZtOleItem::saveToNewStorage(IPersistStorage& object)
{
    HRESULT status = documentStorage()->CreateStorage(storageName(), SubStorageMode | STGM_CREATE,
                                                      0, 0, &m_lpNewStorage);
    if (FAILED(status))
        return status;
    // Set as soon as the new storage exists, so that CommitItem ends this save even if a later
    // step fails.
    m_bNeedCommit = TRUE;

    if (!succeeds([&] { PrepareSaveTo(m_lpNewStorage); }))
        return m_scLast;
    // FALSE tells the object that this is not the storage it was loaded from, so it has to write
    // everything. saveInPlace passes TRUE.
    status = ::OleSave(&object, m_lpNewStorage, FALSE);
    return FAILED(status) ? status : m_lpNewStorage->Commit(STGC_ONLYIFCURRENT);
}

HRESULT ZtOleItem::saveInPlace(IPersistStorage& object)
{
    // Set first: an object may not write again until it hears that the save, even a failed one, is
    // over.
    m_bNeedCommit = TRUE;
    // Only a plain S_FALSE means unchanged. An error from IsDirty leads to a save, so a doubtful
    // object is written rather than skipped.
    const HRESULT status =
        object.IsDirty() == S_FALSE ? S_OK : ::OleSave(&object, m_lpStorage, TRUE);
    // Commits even if the object was clean. ONLYIFCURRENT makes the commit fail instead of
    // overwriting changes made through another opening of the storage.
    return FAILED(status) ? status : m_lpStorage->Commit(STGC_ONLYIFCURRENT);
}

} // namespace ZtLib300
