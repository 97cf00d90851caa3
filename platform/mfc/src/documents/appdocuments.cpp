// The application's document templates and its File commands.

#include <afxdlgs.h>

#include <shlobj.h>

#include <algorithm>

namespace {

// Adds one name and pattern pair, each closed by a null character, as the file dialog expects. The
// string's own terminator then supplies the second null that ends the list.
void appendFilter(CString& filters, const CString& name, const CString& pattern)
{
    for (const CString& text : {name, pattern}) {
        filters += text;
        filters.AppendChar(L'\0');
    }
}

// Activates the frame of the first view only. A document without views, or a view without a frame,
// is left alone.
void bringToFront(const CDocument& document)
{
    POSITION position = document.GetFirstViewPosition();
    CView* view = document.GetNextView(position);
    if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr)
        frame->ActivateFrame();
}

} // namespace

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    // The application owns the template from here on, so it must come from new and must not be
    // deleted by the caller.
    m_docTemplates.push_back(std::unique_ptr<CDocTemplate>(docTemplate));
    docTemplate->LoadTemplate();
}

// A position is the template's index plus one.

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    // Counting starts at one because a null position means that there is none.
    return m_docTemplates.empty() ? nullptr : reinterpret_cast<POSITION>(size_t{1});
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& position) const
{
    // The position must not be null. With two templates, 1 returns the first and becomes 2; 2
    // returns the second and becomes null.
    const auto number = reinterpret_cast<size_t>(position);
    position = number < m_docTemplates.size() ? reinterpret_cast<POSITION>(number + 1) : nullptr;
    return m_docTemplates[number - 1].get();
}

// Asks each template in turn. One that already has the file open ends the search, and that
// document is brought forward instead of being loaded again. Otherwise the best match opens it.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR path)
{
    CDocTemplate* best = nullptr;
    TCHAR fullPath[MAX_PATH];
    if (AfxFullPath(fullPath, path)) {
        auto bestMatch = CDocTemplate::noAttempt;
        for (const auto& candidate : m_docTemplates) {
            CDocument* open = nullptr;
            const auto match = candidate->MatchDocType(fullPath, open);
            if (open) {
                bringToFront(*open);
                return open;
            }
            // Strictly greater, so among equal matches the template added first wins.
            if (match > bestMatch) {
                bestMatch = match;
                best = candidate.get();
            }
        }
    }
    // A template can be chosen only after AfxFullPath succeeded, so fullPath is filled here.
    if (best)
        return best->OpenDocumentFile(fullPath);

    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_FAILED_TO_OPEN_DOC, path);
    AfxMessageBox(prompt, MB_OK, AFX_IDP_FAILED_TO_OPEN_DOC);
    return nullptr;
}

void CWinApp::AddToRecentFileList(LPCTSTR path)
{
    if (m_atomApp)
        ::SHAddToRecentDocs(SHARD_PATHW, path);
}

BOOL CWinApp::SaveAllModified()
{
    // Stops at the first template that refuses, so the user is not asked about the documents of
    // later ones after cancelling.
    return std::ranges::all_of(m_docTemplates, &CDocTemplate::SaveAllModified);
}

void CWinApp::CloseAllDocuments(BOOL endSession)
{
    for (const auto& docTemplate : m_docTemplates)
        docTemplate->CloseAllDocuments(endSession);
}

// The owned popups are hidden separately, because hiding a window does not hide the windows it
// owns.
void CWinApp::HideApplication()
{
    if (!m_pMainWnd)
        return;
    ::ShowOwnedPopups(*m_pMainWnd, FALSE);
    m_pMainWnd->ShowWindow(SW_HIDE);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL open,
                               CDocTemplate* docTemplate)
{
    CString filters;
    CString defaultExtension;
    // Skips templates without a filter name or extension. An extension of ".txt" gives the pattern
    // "*.txt" and, without its dot, the default extension "txt"; the first template offered
    // decides the default.
    const auto offer = [&](const CDocTemplate& source) {
        CString name;
        CString extension;
        if (!source.GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
            !source.GetDocString(extension, CDocTemplate::filterExt) || extension.IsEmpty())
            return;
        appendFilter(filters, name, L'*' + extension);
        if (defaultExtension.IsEmpty())
            defaultExtension = extension.Mid(1);
    };
    if (docTemplate) {
        offer(*docTemplate);
    } else {
        for (const auto& each : m_docTemplates)
            offer(*each);
    }
    CString allFiles;
    allFiles.LoadString(AFX_IDS_ALLFILTER);
    appendFilter(filters, allFiles, L"*.*");

    CString title;
    title.LoadString(titleId);

    CFileDialog dialog(open, defaultExtension.IsEmpty() ? nullptr : defaultExtension.GetString(),
                       fileName, flags | OFN_ENABLESIZING | (open ? 0 : OFN_OVERWRITEPROMPT));
    // The dialog receives bare pointers into these strings, so filters, title and defaultExtension
    // must stay unchanged until DoModal returns.
    dialog.m_ofn.lpstrFilter = filters;
    dialog.m_ofn.lpstrTitle = title.IsEmpty() ? nullptr : title.GetString();
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // Written only after OK, so a cancelled dialog leaves the caller's name as it was.
    fileName = dialog.GetPathName();
    return TRUE;
}

void CWinApp::OnFileNew()
{
    if (m_docTemplates.empty()) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return;
    }
    // Takes the first template that has a name for new files, or simply the first template if none
    // has. The null path asks for a new document.
    const auto named = std::ranges::find_if(m_docTemplates, [](const auto& candidate) {
        CString name;
        return candidate->GetDocString(name, CDocTemplate::fileNewName) && !name.IsEmpty();
    });
    (named != m_docTemplates.end() ? *named : m_docTemplates.front())->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString path;
    if (DoPromptFileName(path, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE,
                         nullptr))
        OpenDocumentFile(path);
}
