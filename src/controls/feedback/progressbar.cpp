#include <ztlib/ztprogressbar.h>

#include <afxext.h>
#include <win/guards.h>
#include <ztres/views.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr UINT barControlId = 1;
constexpr int spacesAfterMessage = 4;

/// The room that `message` needs in front of the bar.
int messageWidth(CStatusBar& statusBar, const CString& message)
{
    if (message.IsEmpty())
        return 0;
    CClientDC dc(&statusBar);
    const win::SelectedObject font(dc, statusBar.GetFont()->GetSafeHandle());
    return dc.GetTextExtent(message).cx + spacesAfterMessage * dc.GetTextExtent(L" ", 1).cx;
}

} // namespace

IMPLEMENT_DYNCREATE(ZtProgressBar, CProgressCtrl)

BEGIN_MESSAGE_MAP(ZtProgressBar, CProgressCtrl)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

ZtProgressBar::ZtProgressBar() = default;

ZtProgressBar::ZtProgressBar(int size, int maximum, int smooth, int pane)
{
    Create(size, maximum, smooth, pane);
}

ZtProgressBar::~ZtProgressBar()
{
    Clear();
}

BOOL ZtProgressBar::Create(int size, int maximum, int smooth, int pane)
{
    CStatusBar* statusBar = GetStatusBar();
    if (!statusBar)
        return FALSE;

    // The new window may be erased, and so lay itself out, before its creation returns.
    m_size = size;
    m_pane = pane;
    m_previousText = statusBar->GetPaneText(pane);
    m_message.LoadString(IDS_PROGRESS_TEXT);
    m_format.LoadString(IDS_PROGRESS_FORMAT);

    CRect rect;
    statusBar->GetItemRect(pane, rect);
    const DWORD style = WS_CHILD | WS_VISIBLE | (smooth ? PBS_SMOOTH : 0);
    if (!CProgressCtrl::Create(style, rect, statusBar, barControlId))
        return FALSE;

    SetRange(0, maximum);
    Resize();
    return TRUE;
}

void ZtProgressBar::Clear()
{
    if (!::IsWindow(m_hWnd))
        return;
    ModifyStyle(WS_VISIBLE, 0);

    CStatusBar* statusBar = GetStatusBar();
    if (!statusBar)
        return;
    CString text = m_previousText;
    if (m_pane == 0)
        text.LoadString(AFX_IDS_IDLEMESSAGE);
    statusBar->SetPaneText(m_pane, text);
    statusBar->InvalidateRect(m_lastRect);
    statusBar->UpdateWindow();
}

BOOL ZtProgressBar::SetRange(int lower, int upper, int step)
{
    if (!::IsWindow(m_hWnd))
        return FALSE;
    SendMessage(PBM_SETRANGE32, lower, upper);
    SendMessage(PBM_SETSTEP, step);
    return TRUE;
}

int ZtProgressBar::SetStep(int step)
{
    return showAndSend(PBM_SETSTEP, step);
}

int ZtProgressBar::SetPos(int position)
{
    return showAndSend(PBM_SETPOS, position);
}

int ZtProgressBar::OffsetPos(int offset)
{
    return showAndSend(PBM_DELTAPOS, offset);
}

int ZtProgressBar::StepIt()
{
    return showAndSend(PBM_STEPIT, 0);
}

int ZtProgressBar::showAndSend(UINT message, int value)
{
    if (!::IsWindow(m_hWnd))
        return 0;
    if (ModifyStyle(0, WS_VISIBLE))
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    return static_cast<int>(SendMessage(message, value));
}

BOOL ZtProgressBar::SetText(LPCTSTR message)
{
    m_message = message;
    return Resize();
}

void ZtProgressBar::SetPercentage(int percent)
{
    if (!m_format.IsEmpty())
        m_message.Format(m_format, percent);
    Resize();
}

BOOL ZtProgressBar::SetSize(int size)
{
    m_size = size;
    return Resize();
}

BOOL ZtProgressBar::PeekAndPump()
{
    MSG message;
    while (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return FALSE;
        }
        if (message.message == WM_CHAR && message.wParam == VK_ESCAPE)
            return FALSE;
        ::TranslateMessage(&message);
        ::DispatchMessage(&message);
    }
    return TRUE;
}

CStatusBar* ZtProgressBar::GetStatusBar()
{
    CWnd* mainWindow = AfxGetMainWnd();
    if (!mainWindow)
        return nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(mainWindow);
    return dynamic_cast<CStatusBar*>(frame ? frame->GetMessageBar()
                                           : mainWindow->GetDescendantWindow(AFX_IDW_STATUS_BAR));
}

BOOL ZtProgressBar::Resize()
{
    CStatusBar* statusBar = ::IsWindow(m_hWnd) ? GetStatusBar() : nullptr;
    if (!statusBar)
        return FALSE;

    if (IsWindowVisible()) {
        statusBar->SetPaneText(m_pane, m_message);
        statusBar->UpdateWindow();
    }

    CRect rect;
    statusBar->GetItemRect(m_pane, rect);
    rect.left += messageWidth(*statusBar, m_message);
    rect.right = std::max(rect.left, rect.right - (100 - m_size) * rect.Width() / 100);
    rect.DeflateRect(0, rect.Height() / 10);
    if (rect != m_lastRect) {
        m_lastRect = rect;
        MoveWindow(rect);
    }
    return TRUE;
}

BOOL ZtProgressBar::OnEraseBkgnd(CDC* dc)
{
    Resize();
    return CProgressCtrl::OnEraseBkgnd(dc);
}

} // namespace ZtLib300
