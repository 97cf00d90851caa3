// A document's storage and the numbered streams in it.
#include <ztlib/ztdoc.h>

#include "storage/document/storagemodes.h"

#include <ztlib/ztfile.h>
#include <ztlib/ztresult.h>

#include <win/com.h>

namespace ZtLib300 {
namespace {

constexpr DWORD StreamIDLimit = 100'000;

/// Empty when the name would be too long.
CString streamName(const wchar_t* prefix, DWORD id)
{
    // The "l" comes out as a letter, and stored files have it in their names.
    CString name;
    // With a null prefix and the ID 7 this gives "Binary Data 7l".
    name.Format(L"%s %ul", prefix ? prefix : L"Binary Data", id);
    ZT_ASSERT(name.GetLength() <= MaxStreamNameLength);
    return name.GetLength() <= MaxStreamNameLength ? name : CString();
}

} // namespace

// Takes a reference of its own, so the caller keeps and releases its own one. The new storage is
// referenced before the old one is released; otherwise, passing the current storage again could
// destroy it.
void ZtDoc::replaceStorage(IStorage* storage)
{
    if (storage)
        storage->AddRef();
    if (IStorage* const previous = std::exchange(m_lpRootStg, storage))
        previous->Release();
}

ZtReturn ZtDoc::queryStorage(IStorage** storage) const
{
    if (!storage)
        return ZT_ERROR(ZtRProgrammingError);
    *storage = win::ComPtr<IStorage>(m_lpRootStg).Detach();
    return ZtRNoError;
}

HRESULT ZtDoc::stgCreateDocFile(const wchar_t* path, DWORD mode)
{
    ZT_ASSERT(!m_lpRootStg);
    win::ComPtr<IStorage> storage;
    const HRESULT status = ::StgCreateDocfile(path, mode, 0, &storage);
    if (SUCCEEDED(status))
        replaceStorage(storage.Get());
    return status;
}

ZtString ZtDoc::getStorageName() const
{
    ZtString name;
    // The parent stores only the ID, so this name is the one way back to a child's storage. For
    // the ID 7 it is "Subdocument 7".
    name.Format(L"Subdocument %u", m_id);
    return name;
}

ZtReturn ZtDoc::createStorage(IStorage* parentStorage)
{
    ZT_ASSERT(!m_lpRootStg);
    if (!parentStorage)
        return ZT_ERROR(ZtRProgrammingError);
    return catchAsReturn([&] {
        win::ComPtr<IStorage> storage;
        // STGM_CREATE replaces an element of the same name, so what an earlier save left there is
        // lost.
        throwIfFailed(parentStorage->CreateStorage(getStorageName(), SubStorageMode | STGM_CREATE,
                                                   0, 0, &storage));
        replaceStorage(storage.Get());
    });
}

void ZtDoc::openSubStorage(IStorage* parentStorage)
{
    if (!parentStorage)
        AfxThrowOleException(E_POINTER);
    win::ComPtr<IStorage> storage;
    throwIfFailed(openWritableIfAllowed(*parentStorage, getStorageName(), storage));
    replaceStorage(storage.Get());
}

// Works from the inside out: the storages of the children and the items lie in this one, so they
// are let go before it is.
void ZtDoc::handsOffStorage()
{
    ZT_ASSERT(m_lpRootStg);
    for (ZtDoc* child : children())
        child->handsOffStorage();
    handsOffItems();
    replaceStorage(nullptr);
}

// Works from the outside in, since a child can open its storage only in that of its parent. A
// storage that is still open is kept, so the call can be repeated after it has failed half-way.
void ZtDoc::handsOnStorage()
{
    if (!m_lpRootStg && m_parent)
        openSubStorage(m_parent->m_lpRootStg);
    else if (!m_lpRootStg)
        throwIfFailed(
            ZtStgOpenStorage(m_strPathName, nullptr, DocumentFileMode, nullptr, 0, &m_lpRootStg));

    for (ZtDoc* child : children())
        child->handsOnStorage();
    handsOnItems();
}

void ZtDoc::fixupNextItemNumber(DWORD number)
{
    // The counter never goes back: at 5, the number 9 moves it to 10 and the number 3 leaves it at
    // 5.
    m_dwNextItemNumber = std::max(m_dwNextItemNumber, number + 1);
}

DWORD ZtDoc::assignStreamID()
{
    checkNextStreamID();
    return m_nextStreamID++;
}

void ZtDoc::checkNextStreamID()
{
    // 99,999 is the last ID given out before the count starts again at 1. The flag records that
    // IDs from then on may meet ones already in use.
    if (m_nextStreamID >= StreamIDLimit) {
        m_nextStreamID = 1;
        m_streamIDWrapped = TRUE;
    }
}

ZtOleStreamFile* ZtDoc::openStream(DWORD id, UINT openFlags, const wchar_t* prefix,
                                   IStorage* storage)
{
    // Keeps new IDs above those seen in the storage. Once the count has started again this must
    // stop, or opening stream 99,999 would push the counter straight back to the limit.
    if (!m_streamIDWrapped)
        m_nextStreamID = std::max(m_nextStreamID, id + 1);

    const CString name = streamName(prefix, id);
    if (!storage)
        storage = m_lpRootStg;
    ZT_ASSERT(storage);
    if (name.IsEmpty() || !storage)
        return nullptr;

    auto stream = std::make_unique<ZtOleStreamFile>();
    const bool opened = openFlags & CFile::modeCreate
                            ? stream->createStream(storage, name, openFlags)
                            : stream->openStream(storage, name, openFlags);
    // The caller owns the stream and must delete it. Null stands for every failure, and the stream
    // object is then destroyed here.
    return opened ? stream.release() : nullptr;
}

// Looks only in the document's own storage, unlike openStream, which can be given another. A
// stream that is not there gives false.
Int16s ZtDoc::removeStream(DWORD id, const wchar_t* prefix)
{
    const CString name = streamName(prefix, id);
    return !name.IsEmpty() && m_lpRootStg && m_lpRootStg->DestroyElement(name) == S_OK;
}

Int16s ZtDoc::isValidSlipStreamID(WORD id)
{
    return id == ObjectNamesSlipStreamID;
}

} // namespace ZtLib300
