// A document and its file: naming, loading, saving and what the user is told about them.

#include <afxwin.h>

#include <win/guards.h>

namespace {

CString fileNameOf(const CString& path)
{
    // Without a backslash ReverseFind gives -1, so the whole string is returned.
    return path.Mid(path.ReverseFind(L'\\') + 1);
}

void serializeThrough(CDocument& document, CFile& file, CArchive::Mode mode)
{
    // With bNoFlushOnDelete, an archive abandoned by an exception does not write its buffer while
    // being destroyed. The explicit Close below is therefore what flushes it.
    CArchive archive(&file, mode | CArchive::bNoFlushOnDelete);
    archive.m_pDocument = &document;
    archive.m_bForceFlat = FALSE;
    document.Serialize(archive);
    archive.Close();
}

bool exists(LPCTSTR path)
{
    return ::GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES;
}

/// Writes beside `path` first, so that a failure leaves a file of that name as it was.
void saveSafely(CDocument& document, const CString& path)
{
    // The draft goes into the target's own folder, and so onto the same volume, where it can take
    // the target's place without being copied.
    const CString folder = path.Left(path.ReverseFind(L'\\') + 1);
    TCHAR draft[MAX_PATH];
    if (!::GetTempFileName(folder, L"doc", 0, draft))
        CFileException::ThrowOsError(::GetLastError(), path);
    // Declared before the file, so that on an exception the file is closed before its draft is
    // deleted.
    win::ScopeExit discardDraft([&] { ::DeleteFile(draft); });

    CFile file(draft, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive);
    serializeThrough(document, file, CArchive::store);
    // Closed explicitly so that a late error still counts as a failed save, and because the
    // exclusive handle would block the replacement.
    file.Close();

    if (exists(path) && !::ReplaceFile(path, draft, nullptr, 0, nullptr, nullptr)) {
        // Kept at once, since the check that follows may change the last error.
        const DWORD error = ::GetLastError();
        if (exists(path))
            CFileException::ThrowOsError(error, path);
        // The replacement failed half-way, and the draft is the only copy left.
        discardDraft.dismiss();
    }
    // Reached with no target in two cases: the file is new, or the replacement lost the old one.
    // In the second the draft is no longer discarded, so even a failing move leaves the data on
    // disk.
    if (!exists(path) && !::MoveFile(draft, path))
        CFileException::ThrowOsError(::GetLastError(), path);
    discardDraft.dismiss();
}

/// The message for a failure, or 0 when its cause has none.
UINT promptFor(const CException* exception, bool saving)
{
    if (dynamic_cast<const CArchiveException*>(exception))
        return saving ? 0 : AFX_IDP_FAILED_INVALID_FORMAT;

    const auto* failure = dynamic_cast<const CFileException*>(exception);
    // Exceptions that are not file exceptions count as `none` and so end at 0, which makes the
    // caller use its default message.
    switch (failure ? failure->m_cause : CFileException::none) {
    case CFileException::fileNotFound:
    case CFileException::badPath:
        return AFX_IDP_FAILED_INVALID_PATH;
    case CFileException::diskFull:
        return AFX_IDP_FAILED_DISK_FULL;
    case CFileException::accessDenied:
    case CFileException::sharingViolation:
    case CFileException::lockViolation:
        return saving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
    case CFileException::hardIO:
    case CFileException::badSeek:
        return saving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
    default:
        return 0;
    }
}

/// A title as a file name: without what file names cannot hold, and with the template's extension.
CString proposeFileName(CString title, const CDocTemplate* docTemplate)
{
    // Cuts at the first bad character instead of removing it: "Plan: draft" becomes "Plan" and,
    // with the extension ".txt", "Plan.txt".
    if (const int bad = title.FindOneOf(LR"(*?"<>|:/\)"); bad >= 0)
        title.Truncate(bad);
    CString extension;
    if (docTemplate && docTemplate->GetDocString(extension, CDocTemplate::filterExt) &&
        title.Right(extension.GetLength()).CompareNoCase(extension) != 0)
        title += extension;
    return title;
}

CString fullPathOf(LPCTSTR path)
{
    TCHAR full[MAX_PATH];
    if (!AfxFullPath(full, path))
        AfxThrowFileException(CFileException::badPath, -1, path);
    return full;
}

} // namespace

BOOL AfxFullPath(LPTSTR fullPath, LPCTSTR path)
{
    const DWORD length = path && *path ? ::GetFullPathName(path, MAX_PATH, fullPath, nullptr) : 0;
    // The buffer must hold MAX_PATH characters. If the path does not fit, the call returns the
    // size it needs, which is at least MAX_PATH, so a smaller nonzero result means success.
    return length != 0 && length < MAX_PATH;
}

BOOL AfxComparePath(LPCTSTR first, LPCTSTR second)
{
    // File systems ignore case without regard to any language.
    return ::CompareStringOrdinal(first, -1, second, -1, TRUE) == CSTR_EQUAL;
}

void CDocument::SetPathName(LPCTSTR path, BOOL addToMRU)
{
    // Stored as a full path, so it stays valid when the current directory changes and can be
    // compared by MatchDocType.
    m_strPathName = fullPathOf(path);
    m_bEmbedded = FALSE;
    SetTitle(fileNameOf(m_strPathName));
    if (CWinApp* app = AfxGetApp(); app && addToMRU)
        app->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::OnOpenDocument(LPCTSTR path)
{
    bool contentsTouched = false;
    try {
        const CWaitCursor wait;
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
        // Set only after the file has opened, so that a file which cannot be opened leaves the
        // present contents alone.
        contentsTouched = true;
        DeleteContents();
        // An empty file skips Serialize and gives an empty document, where reading would fail at
        // the end of the file.
        if (file.GetLength() != 0)
            serializeThrough(*this, file, CArchive::load);
    } catch (CException* exception) {
        // Runs after the report below, which still needs the exception.
        const win::ScopeExit release([&] { exception->Delete(); });
        if (contentsTouched)
            DeleteContents();
        ReportSaveLoadException(path, exception, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path)
{
    try {
        const CWaitCursor wait;
        // The full path is needed because the draft's folder is everything up to the last
        // backslash, and a bare name has none.
        saveSafely(*this, fullPathOf(path));
    } catch (CException* exception) {
        const win::ScopeExit release([&] { exception->Delete(); });
        ReportSaveLoadException(path, exception, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    // Cleared only after success, so that SaveModified goes on asking after a failed save.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving,
                                        UINT defaultPrompt)
{
    // A CUserException means that the user has already been told or has cancelled, so no second
    // message follows.
    if (dynamic_cast<CUserException*>(e))
        return;
    const UINT specific = promptFor(e, saving);
    const UINT promptId = specific ? specific : defaultPrompt;
    CString prompt;
    AfxFormatString1(prompt, promptId, path);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, promptId);
}

// TRUE means that the caller may go on and drop the contents. Cancelling the question, cancelling
// the file dialog and a failed save all give FALSE.
BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;

    CString name = m_strPathName.IsEmpty() ? m_strTitle : fileNameOf(m_strPathName);
    if (name.IsEmpty())
        name.LoadString(AFX_IDS_UNTITLED);
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
    const int answer = AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE);
    return answer == IDNO || (answer == IDYES && DoFileSave());
}

// An empty or null path asks the user, proposing the present file or else a name made from the
// title. With `replace` off the document keeps its name, as when saving a copy.
BOOL CDocument::DoSave(LPCTSTR path, BOOL replace)
{
    CString target = path;
    if (target.IsEmpty()) {
        target =
            m_strPathName.IsEmpty() ? proposeFileName(m_strTitle, m_pDocTemplate) : m_strPathName;
        CWinApp* app = AfxGetApp();
        if (!app ||
            !app->DoPromptFileName(target, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                                   FALSE, m_pDocTemplate))
            return FALSE;
    }

    if (!OnSaveDocument(target))
        return FALSE;
    if (replace)
        SetPathName(target);
    return TRUE;
}

// Saves straight to the present file if it exists and is not read-only. Otherwise, as for a
// document never saved, the null path makes DoSave ask for a name.
BOOL CDocument::DoFileSave()
{
    const DWORD attributes = ::GetFileAttributes(m_strPathName);
    const bool writable =
        attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_READONLY);
    // A copy, because saving replaces the member that the argument would point into.
    const CString path = m_strPathName;
    return DoSave(writable ? path.GetString() : nullptr);
}
