/*
 * Implements the document window of an MDI application, a frame that lives inside the main frame's
 * client window. Create hangs the window under that client, and GetMDIFrame later finds the main
 * frame by climbing back up from the handle. Activation, resizing and destruction end by asking
 * the main frame to refresh its menu or title, because both depend on which child is active and
 * whether it is maximised. Menu and accelerators come from the document template in LoadFrame and
 * are read by the main frame.
 */
#include <afxwin.h>

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() = default;

BOOL CMDIChildWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                          CMDIFrameWnd* parent, CCreateContext* context)
{
    if (!parent && AfxGetThread())
        parent = dynamic_cast<CMDIFrameWnd*>(AfxGetThread()->m_pMainWnd);
    // No window will exist to send the final message that normally ends in PostNcDestroy, so it is
    // called here by hand. A frame object deletes itself there, so the caller must not touch it
    // after FALSE.
    if (!parent) {
        PostNcDestroy();
        return FALSE;
    }
    m_strTitle = windowName;
    return createAt(rect, WS_EX_MDICHILD, className, style | WS_CHILD | WS_CLIPSIBLINGS,
                    parent->m_hWndMDIClient, nullptr, context);
}

BOOL CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    m_nIDHelp = resourceId;
    CString title;
    // Without a multi-document template in the context the title stays empty and no menu or
    // accelerators are taken over.
    if (const auto* docTemplate =
            dynamic_cast<CMultiDocTemplate*>(context ? context->m_pNewDocTemplate : nullptr)) {
        m_hMenuShared = docTemplate->m_hMenuShared;
        m_hAccelTable = docTemplate->m_hAccelTable;
        docTemplate->GetDocString(title, CDocTemplate::windowTitle);
    }
    return Create(GetIconWndClass(style, resourceId), title, style, rectDefault,
                  dynamic_cast<CMDIFrameWnd*>(parent), context);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT cs)
{
    // For an MDI child the create parameter is the client's MDICREATESTRUCT, and the creation
    // context travels one level deeper, in its lParam.
    const auto* request = static_cast<MDICREATESTRUCT*>(cs->lpCreateParams);
    return OnCreateHelper(cs, reinterpret_cast<CCreateContext*>(request->lParam));
}

BOOL CMDIChildWnd::DestroyWindow()
{
    // Fetched first, because the handle and this object are gone once the client has handled
    // WM_MDIDESTROY. After that message the code may use the local frame but no member.
    CMDIFrameWnd* frame = GetMDIFrame();
    if (!frame)
        return CFrameWnd::DestroyWindow();

    // The client has to pass the activation on and mend its window list. It deletes this object.
    ::SendMessage(frame->m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
    frame->OnUpdateFrameMenu(nullptr);
    frame->OnUpdateFrameTitle(TRUE);
    return TRUE;
}

// Unhandled messages must reach the MDI version of the default procedure, which does the child's
// share of activation, maximising and menu keys.
LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}

// The direct parent is the MDI client and the grandparent is the main frame. The result is null
// when the grandparent has no permanent wrapper of that class.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame()
{
    return dynamic_cast<CMDIFrameWnd*>(FromHandlePermanent(::GetParent(::GetParent(m_hWnd))));
}

void CMDIChildWnd::MDIActivate()
{
    GetMDIFrame()->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize()
{
    GetParent()->SendMessage(WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd));
}

void CMDIChildWnd::ActivateFrame(int showCommand)
{
    // The maximised state is read before this window is shown. With the default command of -1, a
    // child opened beside a maximised one is maximised too.
    CMDIFrameWnd& frame = *GetMDIFrame();
    BOOL maximized = FALSE;
    frame.MDIGetActive(&maximized);
    CFrameWnd::ActivateFrame(showCommand == -1 && maximized ? SW_SHOWMAXIMIZED : showCommand);
    // Hiding the active child hands activation to the next one. The client is asked directly,
    // since MDIGetActive reports a hidden child as null and would miss this one.
    if (showCommand != SW_HIDE)
        MDIActivate();
    else if (::SendMessage(frame.m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0) ==
             reinterpret_cast<LRESULT>(m_hWnd))
        frame.MDINext();

    frame.OnUpdateFrameMenu(nullptr);
    frame.OnUpdateFrameTitle(TRUE);
    ::SendMessage(frame.m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}

void CMDIChildWnd::OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated)
{
    CFrameWnd::OnMDIActivate(activate, activated, deactivated);
    if (CView* view = m_pViewActive) {
        view->OnActivateView(activate, view, view);
        view->OnActivateFrame(activate ? WA_ACTIVE : WA_INACTIVE, this);
    }
    // On deactivation nothing is refreshed here, because the child that gains activation does it
    // from its own message.
    if (CMDIFrameWnd* frame = GetMDIFrame(); frame && activate) {
        frame->OnUpdateFrameMenu(nullptr);
        frame->OnUpdateFrameTitle(TRUE);
    }
}

void CMDIChildWnd::OnSize(UINT type, int cx, int cy)
{
    CFrameWnd::OnSize(type, cx, cy);
    // Maximising or restoring decides whether the main frame's title names the document, so a
    // change of size has to refresh it.
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->OnUpdateFrameTitle(TRUE);
}

CWnd* CMDIChildWnd::GetMessageBar()
{
    CMDIFrameWnd* frame = GetMDIFrame();
    return frame ? frame->GetMessageBar() : nullptr;
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    // The main frame is told even when this window's own style keeps its caption fixed.
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->OnUpdateFrameTitle(addToTitle);
    if (!addToTitle || !(GetStyle() & FWS_ADDTOTITLE))
        return;
    const CDocument* document = GetActiveDocument();
    AfxSetWindowText(m_hWnd, numberedTitle(document ? document->GetTitle() : m_strTitle));
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* message)
{
    // The main frame translates this frame's accelerators, so that its menu governs them.
    return CWnd::PreTranslateMessage(message);
}

// CMDIFrameWnd::OnCmdMsg calls this first and goes on to its own handlers when it returns FALSE.
BOOL CMDIChildWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    return routeWithinFrame(id, code, extra, handlerInfo);
}
