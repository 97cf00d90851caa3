// COleDocument: loading and saving.

#include <mfc/oledoc.h>

#include "com/status.h"
#include "ole/storages.h"

#include <afxwin.h>
#include <mfc/olestreamfile.h>

#include <vector>

using namespace afx::detail;

namespace {

// SaveToStorage and LoadFromStorage must agree on this name. Changing it makes existing files
// unreadable.
constexpr wchar_t contentsName[] = L"Contents";

win::ComPtr<IStorage> openCompoundFile(LPCTSTR path)
{
    win::ComPtr<IStorage> storage;
    const auto open = [&](DWORD access) {
        return ::StgOpenStorage(path, nullptr, access | STGM_TRANSACTED | STGM_SHARE_DENY_WRITE,
                                nullptr, 0, storage.GetAddressOf());
    };
    // A file that cannot be opened for writing, such as a read-only one, is tried again for
    // reading. Only the second failure is thrown. In transacted mode nothing reaches the file
    // before a Commit.
    if (FAILED(open(STGM_READWRITE)))
        throwIfFailed(open(STGM_READ));
    return storage;
}

void serializeContents(COleDocument& document, CObject& object, COleStreamFile& stream,
                       CArchive::Mode mode)
{
    // If Serialize throws, the archive's destructor must not flush half-written data. On the
    // normal path the explicit Close does the flushing, and it has to come before the stream is
    // closed.
    CArchive archive(&stream, mode | CArchive::bNoFlushOnDelete);
    archive.m_pDocument = &document;
    archive.m_bForceFlat = FALSE;
    object.Serialize(archive);
    archive.Close();
    stream.Close();
}

} // namespace

BOOL COleDocument::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    // Flat files and embedded documents need no temporary storage, so their root storage is left
    // untouched.
    if (!m_bCompoundFile || m_bEmbedded)
        return TRUE;

    releaseAndClear(m_lpRootStg);
    // createTemporaryStorage reports failure by throwing. asStatus turns that into a status, and
    // this function into FALSE.
    return SUCCEEDED(asStatus([&] { m_lpRootStg = createTemporaryStorage().Detach(); }));
}

BOOL COleDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    if (lpszPathName && !m_bCompoundFile)
        return CDocument::OnOpenDocument(lpszPathName);

    DeleteContents();
    try {
        // Without a path, the document is loaded from the storage that m_lpRootStg already holds.
        // LoadFromStorage throws if there is none.
        if (lpszPathName) {
            releaseAndClear(m_lpRootStg);
            m_lpRootStg = openCompoundFile(lpszPathName).Detach();
        }
        LoadFromStorage();
    } catch (CException* exception) {
        const win::ScopeExit deleteException([&] { exception->Delete(); });
        // Items that were read before the failure are dropped, so a failed load leaves an empty
        // document with no storage.
        DeleteContents();
        releaseAndClear(m_lpRootStg);
        ReportSaveLoadException(lpszPathName ? lpszPathName : L"", exception, FALSE,
                                AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL COleDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    if (lpszPathName && !m_bCompoundFile)
        return CDocument::OnSaveDocument(lpszPathName);

    // Both flags apply to one save only and return to TRUE on every way out, failures included. A
    // caller that wants a copy has to clear m_bRemember before each call.
    const win::ScopeExit endSave([&] { m_bSameAsLoad = m_bRemember = TRUE; });
    // Saving to the current path while the root storage is open writes in place. Any other path
    // goes to a new file.
    m_bSameAsLoad = !lpszPathName || (m_lpRootStg && AfxComparePath(m_strPathName, lpszPathName));
    try {
        if (m_bSameAsLoad)
            SaveToStorage();
        else
            saveToNewFile(lpszPathName);
    } catch (CException* exception) {
        const win::ScopeExit deleteException([&] { exception->Delete(); });
        CommitItems(FALSE);
        ReportSaveLoadException(lpszPathName ? lpszPathName : L"", exception, TRUE,
                                AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    CommitItems(FALSE);
    // After saving a mere copy, the document's own file still lacks the changes, so the modified
    // flag stays.
    if (m_bRemember)
        SetModifiedFlag(FALSE);
    return TRUE;
}

void COleDocument::saveToNewFile(LPCTSTR path)
{
    // Whichever storage ends up in `other` is released on the way out.
    IStorage* other = nullptr;
    throwIfFailed(::StgCreateDocfile(
        path, STGM_READWRITE | STGM_TRANSACTED | STGM_SHARE_DENY_WRITE | STGM_CREATE, 0, &other));
    const win::ScopeExit releaseOther([&] { releaseAndClear(other); });

    std::swap(m_lpRootStg, other);
    // After the first swap the new file is the root and the old one is in other. A remembered save
    // dismisses this guard, and the old storage is released. A copy or an exception swaps back,
    // and the new one is released. This guard must be declared after releaseOther so that it runs
    // before it.
    win::ScopeExit returnToOld([&] { std::swap(m_lpRootStg, other); });
    SaveToStorage();
    CommitItems(m_bRemember);
    if (m_bRemember)
        returnToOld.dismiss();
}

void COleDocument::LoadFromStorage()
{
    if (!m_lpRootStg)
        AfxThrowOleException(STG_E_INVALIDPOINTER);

    COleStreamFile stream;
    CFileException error;
    if (!stream.OpenStream(m_lpRootStg, contentsName, CFile::modeRead | CFile::shareExclusive,
                           &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError);
    // An empty stream is an empty document. Reading the item count from it would fail at the end
    // of the file.
    if (stream.GetLength() != 0)
        serializeContents(*this, *this, stream, CArchive::load);
}

void COleDocument::SaveToStorage(CObject* pObject)
{
    if (!m_lpRootStg)
        AfxThrowOleException(STG_E_INVALIDPOINTER);

    COleStreamFile stream;
    CFileException error;
    if (!stream.CreateStream(m_lpRootStg, contentsName, exclusiveAccess | STGM_CREATE, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError);
    serializeContents(*this, pObject ? *pObject : *this, stream, CArchive::store);
    // Without this Commit, the changes to a transacted storage are lost when it is released. The
    // flag makes the call fail, and so throw, if someone else has committed to the storage since
    // it was opened.
    throwIfFailed(m_lpRootStg->Commit(STGC_ONLYIFCURRENT));
}

void COleDocument::Serialize(CArchive& ar)
{
    const win::ScopedValue<CDocument*> itemsBelongHere(ar.m_pDocument, this);
    if (ar.IsLoading()) {
        DWORD count = 0;
        ar >> count;
        while (count-- > 0) {
            auto* item = static_cast<CDocItem*>(ar.ReadObject(RUNTIME_CLASS(CDocItem)));
            if (!item)
                AfxThrowArchiveException(CArchiveException::badIndex);
            // An item whose Serialize reaches CDocItem::Serialize has already joined the document.
            // This catches those that did not.
            if (!item->GetDocument())
                AddItem(item);
        }
        return;
    }

    // The count has to precede the items, so the blank ones are sorted out first. Of three items
    // with one blank, a 2 and two objects are written, which is just what loading reads back.
    std::vector<const CDocItem*> stored;
    POSITION position = GetStartPosition();
    while (const CDocItem* item = GetNextItem(position)) {
        if (!item->IsBlank())
            stored.push_back(item);
    }
    ar << static_cast<DWORD>(stored.size());
    for (const CDocItem* item : stored)
        ar.WriteObject(item);
}
