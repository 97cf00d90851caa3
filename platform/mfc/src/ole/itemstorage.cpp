// COleClientItem: the item's storage, saving, loading and conversion.

#include <mfc/oleclientitem.h>

#include "com/status.h"
#include "ole/storages.h"

#include <afx.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace afx::detail;

namespace {

constexpr UINT readStep = 64 * 1024;

CString nameOfNumber(DWORD number)
{
    CString name;
    name.Format(L"Embedding %lu", number);
    return name;
}

std::set<std::wstring> elementNames(IStorage* storage)
{
    std::set<std::wstring> names;
    if (!storage)
        return names;

    win::ComPtr<IEnumSTATSTG> elements;
    throwIfFailed(storage->EnumElements(0, nullptr, 0, elements.GetAddressOf()));
    STATSTG element{};
    while (elements->Next(1, &element, nullptr) == S_OK) {
        const win::UniqueCoTaskMem<wchar_t> name(element.pwcsName);
        names.emplace(name.get());
    }
    return names;
}

bool staysFlat(const CArchive& ar, const COleDocument* document)
{
    return ar.m_bForceFlat || !document || !document->m_bCompoundFile || !document->m_lpRootStg;
}

/// What a storage says about the object in it.
struct StoredClass {
    explicit StoredClass(IStorage* storage)
    {
        throwIfFailed(::ReadClassStg(storage, &id));
        ::ReadFmtUserTypeStg(storage, &format, userType.put());
    }

    HRESULT writeTo(IStorage* storage, BOOL needsConversion) const
    {
        HRESULT status = ::WriteClassStg(storage, id);
        if (SUCCEEDED(status) && userType)
            status = ::WriteFmtUserTypeStg(storage, format, userType.get());
        return FAILED(status) ? status : ::SetConvertStg(storage, needsConversion);
    }

    CLSID id{};
    CLIPFORMAT format = 0;
    win::UniqueCoTaskMem<wchar_t> userType;
};

} // namespace

CString COleClientItem::itemName() const
{
    return nameOfNumber(m_dwItemNumber);
}

void COleClientItem::GetItemName(LPTSTR lpszItemName, UINT cchItemName) const
{
    ::lstrcpynW(lpszItemName, itemName(), static_cast<int>(cchItemName));
}

DWORD COleClientItem::GetNewItemNumber()
{
    // While a document is loading, its counter has not yet passed the items that are still to come.
    std::set<std::wstring> taken = elementNames(m_pDocument->m_lpRootStg);
    POSITION position = m_pDocument->GetStartPosition();
    while (const COleClientItem* other = m_pDocument->GetNextClientItem(position)) {
        if (other != this)
            taken.emplace(other->itemName());
    }

    DWORD& next = m_pDocument->m_dwNextItemNumber;
    while (next == 0 || taken.contains(nameOfNumber(next).GetString()))
        ++next;
    return next++;
}

void COleClientItem::GetItemStorage()
{
    releaseAndClear(m_lpStorage);
    releaseAndClear(m_lpLockBytes);
    if (!m_pDocument->m_bCompoundFile) {
        m_lpLockBytes = createMemoryBytes().Detach();
        m_lpStorage = createStorageOn(*m_lpLockBytes).Detach();
        return;
    }

    IStorage*& root = m_pDocument->m_lpRootStg;
    if (!root)
        root = createTemporaryStorage().Detach();
    CheckGeneral(
        root->CreateStorage(itemName(), transactedAccess | STGM_CREATE, 0, 0, &m_lpStorage));
}

void COleClientItem::discardStorage()
{
    if (m_pDocument && m_pDocument->m_lpRootStg)
        m_pDocument->m_lpRootStg->DestroyElement(itemName());
}

BOOL COleClientItem::loadObject()
{
    m_scLast = ::OleLoad(m_lpStorage, IID_IOleObject, GetClientSite(),
                         reinterpret_cast<void**>(&m_lpObject));
    if (SUCCEEDED(m_scLast))
        m_scLast = connect();
    if (FAILED(m_scLast))
        disconnect(OLECLOSE_NOSAVE);
    return SUCCEEDED(m_scLast);
}

HRESULT COleClientItem::saveObject()
{
    const auto persistent = query<IPersistStorage>(m_lpObject);
    if (!persistent || !m_lpStorage)
        return E_UNEXPECTED;

    if (persistent->IsDirty() != S_FALSE) {
        const HRESULT status = ::OleSave(persistent.Get(), m_lpStorage, TRUE);
        persistent->SaveCompleted(nullptr);
        if (FAILED(status))
            return status;
    }
    return m_lpStorage->Commit(STGC_DEFAULT);
}

void COleClientItem::Serialize(CArchive& ar)
{
    CDocItem::Serialize(ar);
    if (ar.IsStoring()) {
        if (!m_lpObject)
            CheckGeneral(OLE_E_BLANK);
        const bool flat = staysFlat(ar, m_pDocument);
        ar << m_dwItemNumber << static_cast<DWORD>(m_nDrawAspect) << static_cast<WORD>(m_bMoniker)
           << static_cast<WORD>(flat);
        flat ? storeInArchive(ar) : storeInSubStorage();
        return;
    }

    DWORD aspect = 0;
    WORD hasMoniker = 0;
    WORD flat = 0;
    Release();
    ar >> m_dwItemNumber >> aspect >> hasMoniker >> flat;
    if (!m_pDocument || aspect > DVASPECT_DOCPRINT)
        AfxThrowArchiveException(CArchiveException::badIndex);
    m_nDrawAspect = static_cast<DVASPECT>(aspect);
    m_bMoniker = hasMoniker != 0;

    flat ? openArchivedStorage(ar) : openSubStorage();
    m_pDocument->m_dwNextItemNumber = std::max(m_pDocument->m_dwNextItemNumber, m_dwItemNumber + 1);
    loadObject();
    if (!FinishCreate(m_scLast))
        CheckGeneral(m_scLast);
}

void COleClientItem::storeInSubStorage()
{
    // An object that has had to let go of its storage would be saved without its data.
    if (!m_lpStorage)
        CheckGeneral(E_UNEXPECTED);
    if (m_pDocument->m_bSameAsLoad && !m_lpLockBytes) {
        CheckGeneral(saveObject());
        return;
    }

    const auto persistent = query<IPersistStorage>(m_lpObject);
    releaseAndClear(m_lpNewStorage);
    CheckGeneral(persistent ? m_pDocument->m_lpRootStg->CreateStorage(
                                  itemName(), transactedAccess | STGM_CREATE, 0, 0, &m_lpNewStorage)
                            : E_NOINTERFACE);
    m_bNeedCommit = TRUE;
    PrepareSaveTo(m_lpNewStorage);
    CheckGeneral(::OleSave(persistent.Get(), m_lpNewStorage, FALSE));
    CheckGeneral(m_lpNewStorage->Commit(STGC_DEFAULT));
}

void COleClientItem::PrepareSaveTo(IStorage* target)
{
    if (!m_lpViewObject || !m_lpStorage)
        return;

    // Asking for a picture's size makes the cache read it.
    SIZEL size{};
    for (const DWORD aspect : {DVASPECT_CONTENT, DVASPECT_ICON})
        m_lpViewObject->GetExtent(aspect, -1, nullptr, &size);
    if (GetType() != OT_STATIC && !IsRunning())
        CheckGeneral(m_lpStorage->CopyTo(0, nullptr, nullptr, target));
}

void COleClientItem::storeInArchive(CArchive& ar)
{
    CheckGeneral(saveObject());
    const auto memory = createMemoryBytes();
    CheckGeneral(m_lpStorage->CopyTo(0, nullptr, nullptr, createStorageOn(*memory.Get()).Get()));

    STATSTG description{};
    HGLOBAL block = nullptr;
    CheckGeneral(memory->Stat(&description, STATFLAG_NONAME));
    CheckGeneral(::GetHGlobalFromILockBytes(memory.Get(), &block));
    const win::LockedGlobal bytes(block);
    ar << description.cbSize.LowPart;
    ar.Write(bytes.get(), description.cbSize.LowPart);
}

void COleClientItem::openSubStorage()
{
    IStorage* root = m_pDocument->m_lpRootStg;
    const auto open = [&](DWORD mode) {
        return root ? root->OpenStorage(itemName(), nullptr, mode, nullptr, 0, &m_lpStorage)
                    : STG_E_FILENOTFOUND;
    };
    if (FAILED(open(transactedAccess)))
        CheckGeneral(open(STGM_READ | STGM_SHARE_EXCLUSIVE));
}

void COleClientItem::openArchivedStorage(CArchive& ar)
{
    DWORD size = 0;
    ar >> size;

    // The size comes from the file, so the buffer grows only as data really arrives.
    std::vector<BYTE> bytes;
    while (bytes.size() < size) {
        const auto step = static_cast<UINT>(std::min<size_t>(readStep, size - bytes.size()));
        bytes.resize(bytes.size() + step);
        ar.EnsureRead(bytes.data() + bytes.size() - step, step);
    }
    const auto memory = createMemoryBytes(bytes);
    const auto archived = openStorageOn(*memory.Get());

    // The archive may come from another document, whose numbers mean nothing in this one.
    m_dwItemNumber = GetNewItemNumber();
    GetItemStorage();
    CheckGeneral(archived->CopyTo(0, nullptr, nullptr, m_lpStorage));
}

void COleClientItem::CommitItem(BOOL bSuccess)
{
    if (!std::exchange(m_bNeedCommit, FALSE))
        return;

    if (const auto persistent = query<IPersistStorage>(m_lpObject))
        persistent->SaveCompleted(bSuccess ? m_lpNewStorage : nullptr);
    if (bSuccess && m_lpNewStorage) {
        std::swap(m_lpStorage, m_lpNewStorage);
        releaseAndClear(m_lpLockBytes);
    }
    releaseAndClear(m_lpNewStorage);
}

BOOL COleClientItem::Reload()
{
    m_scLast = saveObject();
    if (FAILED(m_scLast))
        return FALSE;
    disconnect(OLECLOSE_NOSAVE);
    return loadObject();
}

BOOL COleClientItem::ConvertTo(REFCLSID clsidNew)
{
    m_scLast = saveObject();
    if (FAILED(m_scLast))
        return FALSE;

    const StoredClass previous(m_lpStorage);
    StoredClass wanted(m_lpStorage);
    wanted.id = clsidNew;
    ::OleRegGetUserType(clsidNew, USERCLASSTYPE_FULL, wanted.userType.put());

    disconnect(OLECLOSE_NOSAVE);
    m_scLast = wanted.writeTo(m_lpStorage, TRUE);
    // Loading succeeds even without a server, but only a running one converts the data.
    if (SUCCEEDED(m_scLast) && loadObject() && GetType() == OT_EMBEDDED)
        m_scLast = ::OleRun(m_lpObject);
    if (SUCCEEDED(m_scLast)) {
        if (m_pDocument)
            m_pDocument->SetModifiedFlag();
        return TRUE;
    }

    const HRESULT failure = m_scLast;
    disconnect(OLECLOSE_NOSAVE);
    previous.writeTo(m_lpStorage, FALSE);
    loadObject();
    m_scLast = failure;
    return FALSE;
}

BOOL COleClientItem::ActivateAs(LPCTSTR, REFCLSID clsidOld, REFCLSID clsidNew)
{
    m_scLast = ::CoTreatAsClass(clsidOld, clsidNew);
    return SUCCEEDED(m_scLast) && Reload();
}
