// Saving a document tree to a file, or into a storage of the host's.
#include <ztlib/ztdoc.h>

#include "storage/document/filereplacement.h"
#include "storage/document/savescope.h"
#include "storage/document/storagemodes.h"

#include <ztlib/ztalert.h>
#include <ztlib/ztpath.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsumminfo.h>
#include <ztres/documents.h>

#include <afxpriv.h>

namespace ZtLib300 {
namespace {

/// Runs `save`. A failure is shown to the user and returned as a code.
template <class Save>
ZtReturn reportFailure(ZtDoc& document, const CString& path, Save save)
{
    return catchAsReturn([&] {
        try {
            save();
        } catch (CException* exception) {
            document.ReportSaveLoadException(path, exception, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
            throw;
        }
    });
}

win::ComPtr<IStorage> createCompoundFile(const wchar_t* path, DWORD mode)
{
    win::ComPtr<IStorage> storage;
    throwIfFailed(::StgCreateDocfile(path, mode | STGM_CREATE, 0, &storage));
    return storage;
}

/// Work on an embedded document must not leave the application under the user's control.
auto keepUserControl()
{
    return win::ScopeExit([before = AfxOleGetUserCtrl()] { AfxOleSetUserCtrl(before); });
}

} // namespace

BOOL ZtDoc::OnSaveDocument(LPCTSTR path)
{
    return onSaveDocument(path, 0, 0);
}

Int16s ZtDoc::onSaveDocument(const wchar_t* path, DWORD saveOption, Int16s flag)
{
    if (m_summInfo)
        m_summInfo->OnSaveDocument();
    if (path && EquivalentFilePaths(m_strPathName, path))
        return doFullSave(saveOption);

    const ZtReturn code = saveHelper(path, saveOption, flag);
    if (code != ZtRNoError)
        recordError(code);
    return code == ZtRNoError;
}

ZtReturn ZtDoc::saveHelper(const wchar_t* path, DWORD saveOption, Int16s flag)
{
    if (!m_bCompoundFile && !m_lpRootStg)
        return CDocument::OnSaveDocument(path) ? ZtRNoError : ZT_ERROR(ZtRMemoryFull);

    finishReopening();
    const bool adoptsFile = path && m_bRemember;
    if (path) {
        ZT_RETURN_IF_ERROR(reportFailure(*this, path, [&] { saveToFile(path, saveOption, flag); }));
    } else {
        SaveScope scope(*this);
        saveToStorage(saveOption, flag);
        scope.finish();
    }
    if (adoptsFile) {
        m_accessMode = ZtAccessReadWrite;
        removeInterimFiles();
    }
    return ZtRNoError;
}

void ZtDoc::saveToFile(const wchar_t* path, DWORD saveOption, Int16s flag)
{
    // Declared first, because the scope has to close an unfinished file before this can undo it.
    std::optional<OverwriteGuard> overwrite;
    SaveScope scope(*this);

    m_bSameAsLoad = AfxComparePath(m_strPathName, path);
    if (!m_bSameAsLoad) {
        overwrite.emplace(path);
        replaceStorage(createCompoundFile(path, DocumentFileMode).Get());
        overwrite->fileCreated();
    }
    saveToStorage(saveOption, flag);
    scope.finishAndSettle();
    if (overwrite)
        overwrite->keepNewFile();
}

Int16s ZtDoc::doFullSave(DWORD saveOption)
{
    finishReopening();
    bool replaced = false;
    reportFailure(*this, CString(m_strPathName), [&] {
        const ZtString tempName = saveToTempFile(saveOption);
        replaced = moveToSavedFile(tempName);
    });
    return replaced;
}

ZtString ZtDoc::saveToTempFile(DWORD saveOption)
{
    ZtString name;
    // Declared first, because the scope has to close an unfinished file before it can be deleted.
    win::ScopeExit discard([&] { ::DeleteFileW(name); });
    SaveScope scope(*this);
    if (isReadOnly())
        AfxThrowOleException(STG_E_LOCKVIOLATION);

    ZT_ASSERT(m_bRemember);
    m_bRemember = TRUE;
    m_bSameAsLoad = FALSE;
    name = createTempFile();
    replaceStorage(createCompoundFile(name, ExclusiveReadWrite).Get());
    saveToStorage(saveOption, 0);
    scope.finishAndSettle();
    discard.dismiss();
    return name;
}

/// False when the document has had to take the temporary file as its own.
bool ZtDoc::moveToSavedFile(const ZtString& tempName)
{
    // Until the new file is in its place and open, the user's work does not count as saved.
    win::ScopeExit recover([&] {
        SetModifiedFlag(TRUE, TRUE, FALSE);
        m_awaitsReopening = true;
        finishReopening();
    });
    m_interimFiles.push_back(tempName);
    handsOffStorage();

    const ZtString oldName = m_strPathName;
    const bool replaced = replaceFile(tempName, oldName);
    m_interimFiles.pop_back();
    if (!replaced) {
        // SetPathName hides its failure, and the old file must not be taken for the saved one.
        m_strPathName = tempName;
        SetPathName(tempName, TRUE);
    }
    handsOnStorage();
    recover.dismiss();
    removeInterimFiles();

    // The box dispatches messages, so it comes only now that the views have a storage to draw from.
    if (!replaced) {
        ZtAlert(IDS_SAVED_ELSEWHERE_CAPTION, IDS_SAVED_ELSEWHERE, MB_ICONEXCLAMATION,
                oldName.getNativeString(), tempName.getNativeString());
    }
    return replaced;
}

/// Another program can seize a new file before the document does. The data of the OLE items and
/// the host's streams is in that file, so every later save first tries to open it again.
void ZtDoc::finishReopening()
{
    if (m_awaitsReopening)
        m_awaitsReopening = !succeeds([&] { handsOnStorage(); });
}

/// One that somebody still holds open stays on the list.
void ZtDoc::removeInterimFiles()
{
    std::erase_if(m_interimFiles, [](const ZtString& name) { return ::DeleteFileW(name); });
}

ZtReturn ZtDoc::saveInSubstorage(IStorage* parentStorage, Int16s sameAsLoad, Int16s remember,
                                 DWORD saveOption, Int16s flag)
{
    ZT_ASSERT(parentStorage);
    return catchAsReturn([&] {
        SaveScope scope(*this);
        m_bSameAsLoad = sameAsLoad;
        m_bRemember = remember;
        if (!sameAsLoad) {
            replaceStorage(nullptr);
            ZT_RETURN_IF_ERROR(createStorage(parentStorage));
        }
        saveToStorage(saveOption, flag);
        scope.finishAndSettle();
        return ZtRNoError;
    });
}

ZtReturn ZtDoc::createEmpty(IStorage* storage)
{
    ZT_ASSERT(storage);
    const ZtReturn code = catchAsReturn([&] {
        const auto userControl = keepUserControl();
        DeleteContents();
        replaceStorage(storage);
        m_strPathName.Empty();
        m_bEmbedded = TRUE;
        if (!OnNewDocument())
            AfxThrowMemoryException();
    });
    SetModifiedFlag(TRUE, FALSE, TRUE);
    SendInitialUpdate();
    return code;
}

ZtReturn ZtDoc::save(IStorage* storage, BOOL sameAsLoad)
{
    ZT_ASSERT(storage);
    const auto userControl = keepUserControl();
    SaveScope scope(*this);
    m_bRemember = FALSE;
    m_bSameAsLoad = sameAsLoad;
    if (!sameAsLoad)
        replaceStorage(storage);
    SaveToStorage(nullptr);
    scope.finishAndSettle();
    if (sameAsLoad)
        SetModifiedFlag(FALSE, FALSE, TRUE);
    return ZtRNoError;
}

ZtReturn ZtDoc::saveAs(IStorage* storage)
{
    ZT_ASSERT(m_bRemember);
    const auto userControl = keepUserControl();
    SaveScope scope(*this);
    m_bRemember = TRUE;
    m_bSameAsLoad = FALSE;
    replaceStorage(storage);
    SaveToStorage(nullptr);
    scope.finishAndSettle();
    return ZtRNoError;
}

void ZtDoc::saveCompleted(IStorage* storage)
{
    CommitItems(storage != nullptr);
    if (!storage)
        return;

    // The storage of a child or an item is of no use once the one that it lies in has gone.
    if (storage != m_lpRootStg) {
        for (ZtDoc* child : children()) {
            if (child->m_lpRootStg)
                child->handsOffStorage();
        }
        handsOffItems();
    }
    replaceStorage(storage);
    m_strPathName.Empty();
    m_bEmbedded = TRUE;
    SetModifiedFlag(FALSE, FALSE, TRUE);
    handsOnStorage();
}

} // namespace ZtLib300
