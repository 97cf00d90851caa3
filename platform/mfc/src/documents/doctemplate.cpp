/*
 * Creates and tracks the documents of one kind, together with their frames and views. CDocTemplate
 * holds the shared logic and walks its documents through GetFirstDocPosition and GetNextDoc, which
 * CMultiDocTemplate answers from m_docList. LoadTemplate has to run before GetDocString can find
 * anything, since it loads the one string that holds all the fields. OpenDocumentFile ties the
 * parts together: document, frame, contents, then the first update of the views. A document stays
 * listed until its destructor calls RemoveDocument.
 */
#include <afxwin.h>

#include <win/guards.h>

#include <algorithm>

BOOL AfxExtractSubString(CString& field, LPCTSTR text, int index, TCHAR separator)
{
    // Fields count from zero. In "a,,c" split at commas, index 1 is empty but present and returns
    // TRUE, while index 3 runs off the end, empties the field and returns FALSE.
    for (; text && index > 0; --index) {
        text = std::wcschr(text, separator);
        if (text)
            ++text;
    }
    const LPCTSTR end = text ? std::wcschr(text, separator) : nullptr;
    field = end ? CString(text, static_cast<int>(end - text)) : CString(text);
    return text != nullptr;
}

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(documentClass), m_pFrameClass(frameClass),
      m_pViewClass(viewClass)
{
}

void CDocTemplate::LoadTemplate()
{
    if (m_strDocStrings.IsEmpty())
        m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    // The enumerator's value is the field's index in the string. A field that is present but empty
    // also gives TRUE, which is why callers test for emptiness as well.
    return AfxExtractSubString(text, m_strDocStrings, index);
}

void CDocTemplate::AddDocument(CDocument* document)
{
    document->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* document)
{
    document->m_pDocTemplate = nullptr;
}

// Gives an open document only together with yesAlreadyOpen. Paths are compared as they stand, so
// the caller should pass a full one.
CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR path, CDocument*& openDocument)
{
    for (POSITION position = GetFirstDocPosition(); position;) {
        openDocument = GetNextDoc(position);
        if (AfxComparePath(openDocument->GetPathName(), path))
            return yesAlreadyOpen;
    }
    // The loop leaves the last document it looked at in here, and CWinApp::OpenDocumentFile would
    // take it for a match.
    openDocument = nullptr;

    CString extension;
    // An empty extension must be ruled out, as it would equal the empty end of every path. With
    // ".txt", a path ending in "Note.TXT" is native.
    const bool native = GetDocString(extension, filterExt) && !extension.IsEmpty() &&
                        CString(path).Right(extension.GetLength()).CompareNoCase(extension) == 0;
    return native ? yesAttemptNative : yesAttemptForeign;
}

// The new document is already registered with the template when it is returned; deleting it
// removes it again through its destructor.
CDocument* CDocTemplate::CreateNewDocument()
{
    auto* document = static_cast<CDocument*>(m_pDocClass ? m_pDocClass->CreateObject() : nullptr);
    if (document)
        AddDocument(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd* other)
{
    // Carries the view class and the document to the frame, which needs them while LoadFrame
    // creates its contents.
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = other;

    auto* frame = static_cast<CFrameWnd*>(m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr);
    if (!frame ||
        !frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible)
{
    frame->InitialUpdateFrame(document, makeVisible);
}

BOOL CDocTemplate::SaveAllModified()
{
    for (POSITION position = GetFirstDocPosition(); position;) {
        if (!GetNextDoc(position)->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Closing one document may close others, so no position survives it.
    std::vector<CDocument*> closed;
    for (POSITION position = GetFirstDocPosition(); position;) {
        CDocument* document = GetNextDoc(position);
        // A document that survived its closing is met again after each restart from the head;
        // skipping it lets the loop end. The list is only compared against, because its pointers
        // may lead to deleted documents.
        if (std::ranges::find(closed, document) != closed.end())
            continue;
        closed.push_back(document);
        document->OnCloseDocument();
        position = GetFirstDocPosition();
    }
}

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass,
                                     CRuntimeClass* frameClass, CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, documentClass, frameClass, viewClass)
{
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    while (!m_docList.IsEmpty())
        CDocTemplate::RemoveDocument(static_cast<CDocument*>(m_docList.RemoveHead()));
    if (m_hMenuShared)
        ::DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    const LPCTSTR name = MAKEINTRESOURCE(m_nIDResource);
    // Tested first so that a second call does not load the menu again and lose the handle that the
    // destructor frees.
    if (!m_hMenuShared)
        m_hMenuShared = ::LoadMenu(AfxFindResourceHandle(name, RT_MENU), name);
    if (!m_hAccelTable)
        m_hAccelTable = ::LoadAccelerators(AfxFindResourceHandle(name, RT_ACCELERATOR), name);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const
{
    return m_docList.GetHeadPosition();
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& position) const
{
    return static_cast<CDocument*>(m_docList.GetNext(position));
}

void CMultiDocTemplate::AddDocument(CDocument* document)
{
    m_docList.AddTail(document);
    CDocTemplate::AddDocument(document);
}

void CMultiDocTemplate::RemoveDocument(CDocument* document)
{
    if (const POSITION position = m_docList.Find(document))
        m_docList.RemoveAt(position);
    CDocTemplate::RemoveDocument(document);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR path, BOOL makeVisible)
{
    // Until a frame exists nobody else would delete the document, so this does.
    std::unique_ptr<CDocument> unframed(CreateNewDocument());
    CFrameWnd* frame = nullptr;
    if (unframed) {
        // A view that comes and goes with a failing frame must not take the document with it.
        const win::ScopedValue keepAlive(unframed->m_bAutoDelete, FALSE);
        frame = CreateNewFrame(unframed.get(), nullptr);
    }
    if (!frame) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }

    // From here on the document lives as long as its views do.
    CDocument* document = unframed.release();
    // Destroying the frame takes its views along, and losing the last view makes the document
    // close and delete itself. Hence the early returns below need no delete.
    win::ScopeExit discard([&] { frame->DestroyWindow(); });
    if (path) {
        if (!document->OnOpenDocument(path))
            return nullptr;
        document->SetPathName(path);
    } else {
        SetDefaultTitle(document);
        if (!document->OnNewDocument())
            return nullptr;
        // Counted only after success, so a failed attempt does not use up a number.
        ++m_nUntitledCount;
    }
    discard.dismiss();

    // Comes after loading, so that the views first update with the contents in place.
    InitialUpdateFrame(frame, document, makeVisible);
    return document;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* document)
{
    CString name;
    CString title;
    if (GetDocString(name, docName) && !name.IsEmpty())
        title.Format(L"%s%u", name, m_nUntitledCount + 1);
    else
        title.LoadString(AFX_IDS_UNTITLED);
    document->SetTitle(title);
}
