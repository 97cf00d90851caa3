/*
 * Keeps a document, its views and their frames in step, and decides when the document ends. The
 * view list drives this: AddView and RemoveView both report to OnChangedViewList, which either
 * refreshes the frame titles or, once the last view is gone, closes the document. OnCloseDocument
 * destroys the remaining views and then deletes the object if m_bAutoDelete is set. After a call
 * that can lead there, the caller must not touch the document again.
 */
#include <afxwin.h>

#include <win/guards.h>

#include <algorithm>
#include <vector>

namespace {

/// The visible frames of the document's views, each once.
std::vector<CFrameWnd*> visibleFrames(const CDocument& document)
{
    std::vector<CFrameWnd*> frames;
    for (POSITION position = document.GetFirstViewPosition(); position;) {
        CFrameWnd* frame = document.GetNextView(position)->GetParentFrame();
        if (frame && (frame->GetStyle() & WS_VISIBLE) &&
            std::ranges::find(frames, frame) == frames.end())
            frames.push_back(frame);
    }
    return frames;
}

} // namespace

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Clears the views directly instead of through RemoveView, which would report the change and
    // could start closing a document already being destroyed.
    while (!m_viewList.IsEmpty())
        static_cast<CView*>(m_viewList.RemoveHead())->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title;
    UpdateFrameCounts();
}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL modified)
{
    m_bModified = modified;
}

void CDocument::AddView(CView* view)
{
    m_viewList.AddTail(view);
    view->m_pDocument = this;
    OnChangedViewList();
}

// Accepts a view that is not listed. Removing the last view may delete this document before the
// call returns.
void CDocument::RemoveView(CView* view)
{
    if (const POSITION position = m_viewList.Find(view))
        m_viewList.RemoveAt(position);
    view->m_pDocument = nullptr;
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.GetHeadPosition();
}

CView* CDocument::GetNextView(POSITION& position) const
{
    return position ? static_cast<CView*>(m_viewList.GetNext(position)) : nullptr;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    // The position has moved on before OnUpdate runs, so a view may drop out during its own
    // update. A null sender means that no view is left out.
    for (POSITION position = GetFirstViewPosition(); position;) {
        if (CView* view = GetNextView(position); view != sender)
            view->OnUpdate(sender, hint, hintObject);
    }
}

void CDocument::SendInitialUpdate()
{
    for (POSITION position = GetFirstViewPosition(); position;)
        GetNextView(position)->OnInitialUpdate();
}

void CDocument::OnChangedViewList()
{
    // With m_bAutoDelete off, an empty document stays; OnCloseDocument and the template's
    // OpenDocumentFile rely on that.
    if (m_viewList.IsEmpty() && m_bAutoDelete)
        OnCloseDocument();
    else
        UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    const std::vector<CFrameWnd*> frames = visibleFrames(*this);
    int number = 0;
    for (CFrameWnd* frame : frames) {
        // Three visible frames are numbered 1 to 3; a single one gets 0.
        frame->m_nWindow = frames.size() > 1 ? ++number : 0;
        frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    // Last, so that an override of DeleteContents which marks the document as changed does not
    // leave the new one modified.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    {
        // Losing the last view must not close the document a second time.
        const win::ScopedValue keepAlive(m_bAutoDelete, FALSE);
        // Starts from the head each time, because destroying one frame can take several views with
        // it.
        while (!m_viewList.IsEmpty()) {
            auto* view = static_cast<CView*>(m_viewList.GetHead());
            if (CFrameWnd* frame = view->GetParentFrame()) {
                PreCloseFrame(frame);
                frame->DestroyWindow();
            } else {
                view->DestroyWindow();
            }
            // A view that does not delete itself is still listed.
            if (m_viewList.Find(view))
                RemoveView(view);
        }
    }
    DeleteContents();
    // Read outside the block above, where the flag has its former value again.
    if (m_bAutoDelete)
        delete this;
}

// While another visible frame shows the document, closing this one loses nothing, so the user is
// asked only for the last.
BOOL CDocument::CanCloseFrame(CFrameWnd* frame)
{
    const auto isOther = [frame](const CFrameWnd* candidate) { return candidate != frame; };
    return std::ranges::any_of(visibleFrames(*this), isOther) || SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

BOOL CDocument::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    return CCmdTarget::OnCmdMsg(id, code, extra, handlerInfo) ||
           (m_pDocTemplate && m_pDocTemplate->OnCmdMsg(id, code, extra, handlerInfo));
}

void CDocument::OnFileClose()
{
    if (SaveModified())
        OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    // The null path makes DoSave ask for a name.
    DoSave(nullptr);
}
