/*
 * Implements the main frame of an MDI application and its dealings with the system's MDICLIENT
 * window, which holds the document windows. OnCreateClient makes that window, and window commands
 * such as tiling or cascading are messages sent to it. Much of the rest hinges on MDIGetActive:
 * menu, title, accelerators, command routing and help each ask for the active child first and fall
 * back on the frame itself. The client also has to be told of menu changes, because it lists its
 * children in the Window menu and puts a maximised child's buttons in the menu bar.
 */
#include <afxwin.h>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_COMMANDHELP, &CMDIFrameWnd::OnCommandHelp)
    ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew)
    ON_COMMAND_EX_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_NEW, ID_WINDOW_TILE_VERT,
                               &CMDIFrameWnd::OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT cs, CCreateContext*)
{
    // The client appends the list of open children to this popup and numbers their items upwards
    // from AFX_IDM_FIRST_MDICHILD.
    CLIENTCREATESTRUCT client{GetWindowMenuPopup(cs->hMenu), AFX_IDM_FIRST_MDICHILD};
    // It starts with no size, as RecalcLayout places it among the control bars.
    m_hWndMDIClient = ::CreateWindowEx(
        WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES, 0, 0, 0, 0,
        m_hWnd, reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST), AfxGetInstanceHandle(), &client);
    return m_hWndMDIClient != nullptr;
}

// DefFrameProc needs the client's handle to pass on what concerns the children, such as focus and
// the choice of a child from the Window menu.
LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::OnDestroy()
{
    // A maximised child keeps its buttons in the menu bar, so the client has to make the change.
    OnUpdateFrameMenu(m_hMenuDefault);
    CFrameWnd::OnDestroy();
}

void CMDIFrameWnd::OnSize(UINT type, int, int)
{
    // The default procedure would stretch the MDI client over the control bars.
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const
{
    const auto active =
        m_hWndMDIClient
            ? reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0))
            : nullptr;
    // A child whose handle has no permanent wrapper counts as no active child.
    auto* child = dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(active));
    // A hidden child, such as one still being set up, is reported as none, so menus and commands
    // do not follow a window the user cannot see.
    if (child && !(child->GetStyle() & WS_VISIBLE))
        child = nullptr;
    // Written on every call, so it is FALSE when there is no active child.
    if (maximized)
        *maximized = child && child->IsZoomed();
    return child;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CFrameWnd* child = MDIGetActive();
    return child ? child : this;
}

void CMDIFrameWnd::MDIActivate(CWnd* child)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
}

void CMDIFrameWnd::MDINext()
{
    ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0);
}

void CMDIFrameWnd::MDICascade()
{
    ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0);
}

void CMDIFrameWnd::MDITile(int type)
{
    ::SendMessage(m_hWndMDIClient, WM_MDITILE, type, 0);
}

void CMDIFrameWnd::MDIIconArrange()
{
    ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
}

// Recognises the Window menu by its commands, not by its caption or place, and searches from the
// right, where it usually stands. An entry without a submenu gives a null popup, whose item count
// of -1 skips the inner loop. An item that opens a submenu has the ID -1, which falls outside the
// range.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU menuBar)
{
    for (int index = ::GetMenuItemCount(menuBar) - 1; index >= 0; --index) {
        const HMENU popup = ::GetSubMenu(menuBar, index);
        for (int item = ::GetMenuItemCount(popup) - 1; item >= 0; --item) {
            const UINT id = ::GetMenuItemID(popup, item);
            if (id >= ID_WINDOW_NEW && id <= ID_WINDOW_TILE_VERT)
                return popup;
        }
    }
    return nullptr;
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU menu)
{
    // A null argument means "choose": the active child's shared menu if it has one, otherwise the
    // frame's default. OnDestroy passes the default outright, so the active child has no say then.
    if (!menu) {
        const CMDIChildWnd* child = MDIGetActive();
        menu = child && child->m_hMenuShared ? child->m_hMenuShared : m_hMenuDefault;
    }
    // Setting the same menu again would only cause flicker, so activation between children that
    // share a menu stops here.
    if (!menu || menu == ::GetMenu(m_hWnd))
        return;
    ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                  reinterpret_cast<LPARAM>(GetWindowMenuPopup(menu)));
    // WM_MDISETMENU replaces the menu without repainting the bar.
    DrawMenuBar();
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    // The system itself adds the caption of a maximised child.
    BOOL maximized = FALSE;
    // With addToTitle FALSE no child is looked up, and the title is built from an empty document
    // name.
    CMDIChildWnd* child = addToTitle ? MDIGetActive(&maximized) : nullptr;
    const CDocument* document = child && !maximized ? child->GetActiveDocument() : nullptr;
    UpdateFrameTitleForDocument(document ? document->GetTitle() : CString());
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* message)
{
    // The active child's accelerators hold wherever in the frame the focus is.
    if (message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST) {
        // Keys are offered in order to the active child's accelerators, to the base class, and
        // last to the MDI system keys such as Ctrl+F4. A child can therefore redefine a key that
        // the frame also uses.
        if (const CFrameWnd* child = MDIGetActive();
            child && child->translateAccelerator(m_hWnd, *message))
            return TRUE;
    }
    return CFrameWnd::PreTranslateMessage(message) ||
           ((message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN) &&
            ::TranslateMDISysAccel(m_hWndMDIClient, message));
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The active child gets each command before the frame does, so a view or document handler wins
    // over one in the frame. The frame's turn comes when the child returns FALSE.
    CMDIChildWnd* child = MDIGetActive();
    return (child && child->OnCmdMsg(id, code, extra, handlerInfo)) ||
           CFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

LRESULT CMDIFrameWnd::OnCommandHelp(WPARAM wParam, LPARAM context)
{
    // Help goes to the active child only when there is neither a context nor a tracked command.
    // Otherwise, or when the child answers zero, the frame handles it.
    CMDIChildWnd* child = context || m_trackedCommand ? nullptr : MDIGetActive();
    return (child && child->SendMessage(WM_COMMANDHELP)) ||
           CFrameWnd::OnCommandHelp(wParam, context);
}

void CMDIFrameWnd::OnWindowNew()
{
    // Opens a second window on the active child's document. If the child, document, template or
    // new frame is missing, the chain ends in null and the user sees the failure message.
    CMDIChildWnd* child = MDIGetActive();
    CDocument* document = child ? child->GetActiveDocument() : nullptr;
    CDocTemplate* docTemplate = document ? document->GetDocTemplate() : nullptr;
    if (CFrameWnd* frame = docTemplate ? docTemplate->CreateNewFrame(document, child) : nullptr)
        docTemplate->InitialUpdateFrame(frame, document);
    else
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT id)
{
    // The message map sends the IDs from ID_WINDOW_ARRANGE to ID_WINDOW_TILE_VERT here, so the
    // last branch is left with the two tile commands.
    if (id == ID_WINDOW_ARRANGE)
        MDIIconArrange();
    else if (id == ID_WINDOW_CASCADE)
        MDICascade();
    else
        MDITile(id == ID_WINDOW_TILE_HORZ ? MDITILE_HORIZONTAL : MDITILE_VERTICAL);
    return TRUE;
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* ui)
{
    // Covers ID_WINDOW_NEW as well, which needs an active child to copy.
    ui->Enable(MDIGetActive() != nullptr);
}
