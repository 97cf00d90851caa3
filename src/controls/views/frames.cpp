/*
 * Implements the thin MFC window classes that the library's views live in. An MDI child tells its
 * active view about each size change and composes its own caption from the document's title and
 * the window number. The other two classes add nothing to their MFC bases here but runtime class
 * information and empty message maps.
 */
#include <ztlib/ztframe.h>

#include <ztlib/ztwindowmessages.h>

namespace ZtLib300 {

namespace {

constexpr int maxCaptionLength = 255;

} // namespace

IMPLEMENT_DYNAMIC(ZtMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(ZtMDIChildWnd, CMDIChildWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

ZtMDIChildWnd::ZtMDIChildWnd() = default;

short ZtMDIChildWnd::canClose()
{
    return TRUE;
}

void ZtMDIChildWnd::OnSize(UINT type, int cx, int cy)
{
    CMDIChildWnd::OnSize(type, cx, cy);
    if (CView* view = GetActiveView())
        view->SendMessage(ZTM_SIZE_FRAME, 0, type);
}

void ZtMDIChildWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->OnUpdateFrameTitle(addToTitle);
    if (!addToTitle || !(GetStyle() & FWS_ADDTOTITLE))
        return;

    // With the document title Plan and window number 2 the caption is Plan:2; a number of zero or
    // less adds nothing.
    CString number;
    if (m_nWindow > 0)
        number.Format(L":%d", m_nWindow);
    const CDocument* document = GetActiveDocument();
    const CString caption = (document ? document->GetTitle() : m_strTitle) + number;
    AfxSetWindowText(m_hWnd, caption.Left(maxCaptionLength));
}

IMPLEMENT_DYNCREATE(ZtFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(ZtFrameWnd, CFrameWnd)
END_MESSAGE_MAP()

ZtFrameWnd::ZtFrameWnd() = default;

void ZtFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible)
{
    CFrameWnd::InitialUpdateFrame(document, makeVisible);
}

IMPLEMENT_DYNAMIC(ZtWnd, CWnd)

BEGIN_MESSAGE_MAP(ZtWnd, CWnd)
END_MESSAGE_MAP()

ZtWnd::ZtWnd() = default;

} // namespace ZtLib300
