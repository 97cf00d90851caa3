// A frame's life, its views, its layout and the routing of its commands.

#include <afxext.h>

#include <win/guards.h>

#include <dde.h>

namespace {

LPCTSTR registerFrameClass(HICON icon)
{
    // A system colour passed as a class brush must be raised by one, so that colour 0 differs from
    // a null brush.
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                               reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), icon);
}

} // namespace

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_DROPFILES()
    ON_WM_QUERYENDSESSION()
    ON_WM_ENDSESSION()
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_COMMANDHELP, &CFrameWnd::OnCommandHelp)
    ON_MESSAGE(WM_DDE_INITIATE, &CFrameWnd::OnDDEInitiate)
    ON_MESSAGE(WM_DDE_EXECUTE, &CFrameWnd::OnDDEExecute)
    ON_MESSAGE(WM_DDE_TERMINATE, &CFrameWnd::OnDDETerminate)
    ON_COMMAND_EX_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR,
                               &CFrameWnd::OnUpdateControlBarMenu)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CFrameWnd::OnToolTipText)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::IsFrameWnd() const
{
    return TRUE;
}

// False when there is no application object, so callers may use AfxGetApp() without a check once
// this returns true.
bool CFrameWnd::isMainWindow() const
{
    return AfxGetApp() && AfxGetApp()->m_pMainWnd == this;
}

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                       CWnd* parent, LPCTSTR menuName, DWORD exStyle, CCreateContext* context)
{
    win::UniqueMenu menu;
    if (menuName) {
        menu.reset(::LoadMenu(AfxFindResourceHandle(menuName, RT_MENU), menuName));
        if (!menu) {
            // PostNcDestroy deletes the frame, so after this failure neither this method nor the
            // caller may touch the object.
            PostNcDestroy();
            return FALSE;
        }
    }
    // Set before the window is created, because createAt takes the caption from m_strTitle.
    m_strTitle = windowName;
    m_hMenuDefault = menu.get();
    if (!createAt(rect, exStyle, className, style, parent->GetSafeHwnd(), menu.get(), context))
        return FALSE;
    // From here the window owns the menu and destroys it with itself; until then the guard frees
    // it on failure.
    menu.release();
    return TRUE;
}

BOOL CFrameWnd::createAt(const CRect& rect, DWORD exStyle, LPCTSTR className, DWORD style,
                         HWND parent, HMENU menu, CCreateContext* context)
{
    // The corners of rectDefault are CW_USEDEFAULT and 0, whose difference is no usable width, so
    // the default is passed on for the size as well.
    const CSize size = rect == rectDefault ? CSize(CW_USEDEFAULT, CW_USEDEFAULT) : rect.Size();
    return CreateEx(exStyle, className, CString(m_strTitle), style, rect.left, rect.top, size.cx,
                    size.cy, parent, menu, context);
}

// One resource id names the accelerators, the string, the menu and the icon. The string,
// accelerators and icon may be missing: the title then stays as m_strTitle had it, and a null
// class name lets PreCreateWindow choose a default.
BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    const LPCTSTR name = MAKEINTRESOURCE(resourceId);
    m_nIDHelp = resourceId;
    LoadAccelTable(name);
    CString strings;
    CString title = m_strTitle;
    if (strings.LoadString(resourceId))
        AfxExtractSubString(title, strings, CDocTemplate::windowTitle);

    // Create fails for a menu name that it cannot load, so the name is passed only if the resource
    // exists.
    const bool hasMenu = ::FindResource(AfxFindResourceHandle(name, RT_MENU), name, RT_MENU);
    return Create(GetIconWndClass(style, resourceId), title, style, rectDefault, parent,
                  hasMenu ? name : nullptr, 0, context);
}

BOOL CFrameWnd::LoadAccelTable(LPCTSTR resourceName)
{
    m_hAccelTable =
        ::LoadAccelerators(AfxFindResourceHandle(resourceName, RT_ACCELERATOR), resourceName);
    return m_hAccelTable != nullptr;
}

LPCTSTR CFrameWnd::GetIconWndClass(DWORD, UINT resourceId)
{
    const LPCTSTR name = MAKEINTRESOURCE(resourceId);
    const HICON icon = ::LoadIcon(AfxFindResourceHandle(name, RT_GROUP_ICON), name);
    return icon ? registerFrameClass(icon) : nullptr;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = registerFrameClass(::LoadIcon(nullptr, IDI_APPLICATION));
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs)
{
    return OnCreateHelper(cs, static_cast<CCreateContext*>(cs->lpCreateParams));
}

// Runs while CreateEx is still in progress; returning -1 makes the creation of the window fail.
// The layout comes after OnCreateClient, so that a view made there is given its place.
int CFrameWnd::OnCreateHelper(LPCREATESTRUCT cs, CCreateContext* context)
{
    if (CWnd::OnCreate(cs) == -1 || !OnCreateClient(cs, context))
        return -1;
    // Posted, because a derived frame has yet to create its message bar.
    if (!(cs->style & WS_CHILD))
        PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    // A frame without a context or view class is valid and simply stays empty; only a view that
    // was asked for and could not be made counts as failure.
    return !context || !context->m_pNewViewClass || CreateView(context);
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    auto* view = static_cast<CWnd*>(context->m_pNewViewClass->CreateObject());
    if (!view || !view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(), this, id, context))
        return nullptr;
    return view;
}

// Works in a fixed order: choose an active view silently, let the views load their contents, show
// the frame, then tell the view that it is active. Thus no view is activated or shown by this
// method before its WM_INITIALUPDATE.
void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible)
{
    if (!m_pViewActive)
        SetActiveView(dynamic_cast<CView*>(GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE)), FALSE);

    if (makeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        // The show command given to the application applies to a main window not yet visible; -1
        // leaves the choice to ActivateFrame.
        ActivateFrame(isMainWindow() && !IsWindowVisible() ? AfxGetApp()->m_nCmdShow : -1);
        if (m_pViewActive)
            m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
    }
    // Frame counts are updated before the caption, because numberedTitle appends m_nWindow to it.
    if (document)
        document->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int showCommand)
{
    if (showCommand == -1)
        showCommand = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(showCommand);
    // A popup such as a dialog owned by the frame is raised in its place, so that it does not end
    // up behind it.
    if (showCommand != SW_HIDE && !IsIconic())
        ::BringWindowToTop(::GetLastActivePopup(m_hWnd));
}

// GetNextView also advances the position, which ends the loop when it becomes null. A document
// with no views gives true.
bool CFrameWnd::holdsAllViewsOf(const CDocument& document) const
{
    for (POSITION position = document.GetFirstViewPosition(); position;) {
        if (document.GetNextView(position)->GetParentFrame() != this)
            return false;
    }
    return true;
}

// The main window asks about all documents and closes them before it goes; another frame asks its
// own document alone. If CanCloseFrame or SaveAllModified refuses, the method returns with the
// window intact.
void CFrameWnd::OnClose()
{
    CDocument* document = GetActiveDocument();
    if (isMainWindow()) {
        CWinApp& app = *AfxGetApp();
        if (!app.SaveAllModified())
            return;
        // A document from no template is not among those that the application asks.
        if (document && !document->GetDocTemplate() && !document->CanCloseFrame(this))
            return;
        app.HideApplication();
        // This frame goes with a document that has a view in it.
        const HWND handle = m_hWnd;
        app.CloseAllDocuments(FALSE);
        // The frame object may already be deleted here, so the test uses the saved handle and no
        // member.
        if (!::IsWindow(handle))
            return;
    } else if (document) {
        if (!document->CanCloseFrame(this))
            return;
        if (document->m_bAutoDelete && holdsAllViewsOf(*document)) {
            // The last frame of a self-deleting document leaves the closing to the document, and
            // returns at once because neither can be relied on to exist afterwards.
            document->OnCloseDocument();
            return;
        }
        document->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // The system destroys the menu that is in place, which must not be one that others share.
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault)
        ::SetMenu(m_hWnd, m_hMenuDefault);
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    // Frames must therefore be allocated with new, and a pointer to one is dead once its window is
    // gone.
    delete this;
}

BOOL CFrameWnd::OnQueryEndSession()
{
    return !isMainWindow() || AfxGetApp()->SaveAllModified();
}

void CFrameWnd::OnEndSession(BOOL ending)
{
    // A FALSE flag means that the session goes on after all, so nothing may be closed.
    if (!ending || !isMainWindow())
        return;
    // The process is ended as soon as this returns.
    CWinApp& app = *AfxGetApp();
    app.CloseAllDocuments(TRUE);
    app.ExitInstance();
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* previous = m_pViewActive;
    if (view == previous)
        return;

    // Cleared before the old view is told, so that a choice made by its handler can be recognised.
    // If A is active, B is requested and A's handler selects C, then C stays and B is never
    // activated.
    m_pViewActive = nullptr;
    if (previous)
        previous->OnActivateView(FALSE, view, previous);
    // The view that was deactivated may have chosen another.
    if (m_pViewActive)
        return;
    m_pViewActive = view;
    if (view && notify)
        view->OnActivateView(TRUE, view, previous);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

void CFrameWnd::OnSetFocus(CWnd* previous)
{
    CWnd::OnSetFocus(previous);
    if (m_pViewActive && !IsIconic())
        m_pViewActive->SetFocus();
}

void CFrameWnd::OnActivate(UINT state, CWnd* other, BOOL minimized)
{
    CWnd::OnActivate(state, other, minimized);
    // A frame with no view of its own falls back on that of its active frame; the base
    // GetActiveFrame returns this frame, which then leaves nothing to notify.
    CView* view = m_pViewActive ? m_pViewActive : GetActiveFrame()->GetActiveView();
    if (!view)
        return;
    if (state != WA_INACTIVE && !minimized)
        view->OnActivateView(TRUE, view, view);
    view->OnActivateFrame(state, this);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* message)
{
    return CWnd::PreTranslateMessage(message) || translateAccelerator(m_hWnd, *message);
}

bool CFrameWnd::translateAccelerator(HWND receiver, MSG& message) const
{
    // The receiver gets the resulting WM_COMMAND and need not be this frame, whose table is used.
    return m_hAccelTable && message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST &&
           ::TranslateAccelerator(receiver, m_hAccelTable, &message);
}

// A command is offered to the active view, then the frame, then the application, and stops at the
// first that handles it. The part before the application is separate, so that it can be routed
// alone.
BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    return routeWithinFrame(id, code, extra, handlerInfo) ||
           (AfxGetApp() && AfxGetApp()->OnCmdMsg(id, code, extra, handlerInfo));
}

BOOL CFrameWnd::routeWithinFrame(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    return (m_pViewActive && m_pViewActive->OnCmdMsg(id, code, extra, handlerInfo)) ||
           CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* dc)
{
    // Returning TRUE without painting avoids flicker, since the view draws over the area itself.
    return m_pViewActive || CWnd::OnEraseBkgnd(dc);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Moving the children can lead back here through OnSize; the nested call is dropped, and the
    // scoped value resets the flag on leaving.
    if (m_layingOut)
        return;
    const win::ScopedValue layingOut(m_layingOut, true);
    // Cleared before the bars move, so that a delayed request made during this layout survives
    // until the next idle update.
    m_layoutPending = false;
    // Each child is offered the remaining rectangle through WM_SIZEPARENT, where bars cut off
    // their share; the pane with AFX_IDW_PANE_FIRST gets what is left, less m_borderSpace.
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, m_borderSpace);
}

void CFrameWnd::DelayRecalcLayout(BOOL)
{
    // Several requests before the next idle time collapse into one layout, run by
    // OnIdleUpdateCmdUI.
    m_layoutPending = true;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (m_layoutPending)
        RecalcLayout();
    return 0;
}

// borderGet fills in the room left by the bars without moving them. borderSet stores the space,
// with null meaning none, and returns whether it changed; the caller has to start the new layout.
BOOL CFrameWnd::NegotiateBorderSpace(UINT command, LPRECT border)
{
    if (command == borderGet)
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, border);
    if (command != borderSet)
        return TRUE;
    const CRect wanted = border ? CRect(border) : CRect();
    return std::exchange(m_borderSpace, wanted) != wanted;
}

CControlBar* CFrameWnd::GetControlBar(UINT id)
{
    return dynamic_cast<CControlBar*>(FromHandlePermanent(::GetDlgItem(m_hWnd, id)));
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay)
{
    // Visibility must change before the layout, since OnSizeParent gives hidden bars no room.
    // SW_SHOWNA shows the bar without activating it.
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    if (delay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT id)
{
    CControlBar* bar = GetControlBar(id);
    if (bar)
        ShowControlBar(bar, !bar->IsVisible(), FALSE);
    // The command id doubles as the bar's child id. FALSE for a missing bar lets the command
    // travel on to other handlers.
    return bar != nullptr;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* ui)
{
    if (const CControlBar* bar = GetControlBar(ui->m_nID))
        ui->SetCheck(bar->IsVisible());
    else
        ui->ContinueRouting();
}

void CFrameWnd::BeginModalState()
{
    // Calls nest: with two begins, the first disables the windows and the second only raises the
    // count to 2, so it takes two ends to enable them again.
    if (m_modalDepth++ != 0)
        return;
    const auto disableIfOurs = [](HWND window, LPARAM self) -> BOOL {
        auto& frame = *reinterpret_cast<CFrameWnd*>(self);
        const HWND top = frame.GetTopLevelParent()->GetSafeHwnd();
        // The walk starts at the window itself, so the top-level frame matches as well as what it
        // owns directly or through other windows. Unrelated windows of the thread end at null and
        // are left alone.
        HWND owner = window;
        while (owner && owner != top)
            owner = ::GetWindow(owner, GW_OWNER);
        // Windows that were already disabled are not recorded, so EndModalState will not enable
        // them by mistake.
        if (owner && ::IsWindowEnabled(window)) {
            frame.m_disabledWindows.push_back(window);
            ::EnableWindow(window, FALSE);
        }
        return TRUE;
    };
    ::EnumThreadWindows(::GetCurrentThreadId(), disableIfOurs, reinterpret_cast<LPARAM>(this));
}

void CFrameWnd::EndModalState()
{
    // An end without a begin is ignored, which keeps the count from dropping below zero.
    if (m_modalDepth == 0 || --m_modalDepth != 0)
        return;
    // The list is emptied before the first window is enabled, because EnableWindow sends messages
    // whose handlers may begin a new modal state.
    for (const HWND window : std::exchange(m_disabledWindows, {}))
        ::EnableWindow(window, TRUE);
}
