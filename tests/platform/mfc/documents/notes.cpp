/*
 * Implements the notes application and the fixture that runs it. The fixture registers one
 * document template, loads the main frame and makes it active; File New then creates a document
 * with its child frame and view. The relay command is offered to the view, document, child frame,
 * main frame and application in turn, and each adds its name to a shared list and declines. The
 * destructor closes what is left and checks that no document survives.
 */
#include "notes.h"

#include "support/input.h"

std::vector<std::string> relayed;

namespace {

// FALSE from an ON_COMMAND_EX handler means not handled, so MFC goes on to the next target.
BOOL decline(const char* who)
{
    relayed.push_back(who);
    return FALSE;
}

class NoteFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(NoteFrame)

    BOOL OnRelay(UINT) { return decline("child frame"); }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(NoteFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(NoteFrame, CMDIChildWnd)
    ON_COMMAND_EX(ID_RELAY, &NoteFrame::OnRelay)
END_MESSAGE_MAP()

} // namespace

IMPLEMENT_DYNCREATE(NoteDocument, CDocument)

BEGIN_MESSAGE_MAP(NoteDocument, CDocument)
    ON_COMMAND_EX(ID_RELAY, &NoteDocument::OnRelay)
    ON_COMMAND(ID_SWITCHED, &NoteDocument::OnSwitched)
    ON_UPDATE_COMMAND_UI(ID_SWITCHED, &NoteDocument::OnUpdateSwitched)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR, &NoteDocument::OnUpdateIndicator)
END_MESSAGE_MAP()

void NoteDocument::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        ar >> text;
        return;
    }
    ar << text;
    // Flushing pushes the text out of the archive's buffer before the possible exception, so a
    // failing save has really written something.
    ar.Flush();
    if (failsWhileStoring)
        AfxThrowFileException(CFileException::diskFull);
}

BOOL NoteDocument::OnRelay(UINT)
{
    // MFC sets the routing view only while a view hands a command to its document, so the name
    // tells how the command came here.
    return decline(GetRoutingView() ? "document" : "document, without its view");
}

IMPLEMENT_DYNCREATE(NoteView, CScrollView)

BEGIN_MESSAGE_MAP(NoteView, CScrollView)
    ON_COMMAND_EX(ID_RELAY, &NoteView::OnRelay)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &NoteView::OnFilePrint)
END_MESSAGE_MAP()

BOOL NoteView::OnRelay(UINT)
{
    return decline("view");
}

BOOL NoteView::OnPreparePrinting(CPrintInfo* info)
{
    // The page count is set before the print job is prepared, so the printing loop ends after page
    // 2.
    info->SetMaxPage(2);
    return DoPreparePrinting(info);
}

void NoteView::OnPrint(CDC* dc, CPrintInfo* info)
{
    EXPECT_TRUE(dc->IsPrinting());
    printedPages.push_back(info->m_nCurPage);
    // The base class calls OnDraw, so both pages carry the same text.
    CScrollView::OnPrint(dc, info);
}

BEGIN_MESSAGE_MAP(MainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND_EX(ID_RELAY, &MainFrame::OnRelay)
END_MESSAGE_MAP()

int MainFrame::OnCreate(LPCREATESTRUCT cs)
{
    // The separator becomes pane 0, which shows prompts, and the indicator becomes pane 1.
    const UINT panes[] = {ID_SEPARATOR, ID_INDICATOR};
    const bool created = CMDIFrameWnd::OnCreate(cs) != -1 && statusBar.Create(this) &&
                         statusBar.SetIndicators(panes, std::size(panes));
    // Returning -1 makes the creation of the window fail, and LoadFrame with it.
    return created ? 0 : -1;
}

BOOL MainFrame::OnRelay(UINT)
{
    return decline("main frame");
}

BEGIN_MESSAGE_MAP(NotesApp, CWinApp)
    ON_COMMAND_EX(ID_RELAY, &NotesApp::OnRelay)
    ON_COMMAND(ID_FILE_NEW, &NotesApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &NotesApp::OnFileOpen)
END_MESSAGE_MAP()

BOOL NotesApp::OnRelay(UINT)
{
    return decline("application");
}

Notes::Notes()
{
    // The application takes ownership of the template and deletes it.
    app.AddDocTemplate(new CMultiDocTemplate(IDR_NOTES, RUNTIME_CLASS(NoteDocument),
                                             RUNTIME_CLASS(NoteFrame), RUNTIME_CLASS(NoteView)));
    if (!frame->LoadFrame(IDR_MAINFRAME))
        throw std::runtime_error("The main frame could not be created");
    app.m_pMainWnd = frame;
    frame->MoveWindow(0, 0, 640, 480);
    zttest::activate(*frame);
}

Notes::~Notes()
{
    // This closes modified documents without asking to save them, so no message box can block the
    // teardown.
    app.CloseAllDocuments(FALSE);
    // MFC clears m_pMainWnd when the main window is destroyed. A test that has closed the
    // application has thus already lost the frame, and it must not be destroyed twice.
    if (app.m_pMainWnd)
        frame->DestroyWindow();
    EXPECT_EQ(NoteDocument::alive, 0);
}

NoteDocument& Notes::newNote()
{
    command(ID_FILE_NEW);
    return dynamic_cast<NoteDocument&>(*activeView().GetDocument());
}

// Needs an open note. Without a child, GetActiveFrame returns the main frame, which has no view to
// dereference.
NoteView& Notes::activeView() const
{
    return dynamic_cast<NoteView&>(*frame->GetActiveFrame()->GetActiveView());
}
