/*
 * Gives a bar along a side of a frame its place, its painted edges and its message routing. When
 * the frame lays itself out, OnSizeParent asks CalcDynamicLayout for a size, cuts that share off
 * the rectangle it was handed and leaves the rest for the next window, so the order of the bars
 * decides who gets the corners. m_dwStyle is the state they share: it picks the side, the edges
 * and the gripper, and CalcInsideRect has to reserve the same pixels that the drawing methods
 * paint. A change of style requests a new layout, which the frame runs later.
 */
#include <afxext.h>

#include <algorithm>

namespace {

constexpr int edgeWidth = 2;
constexpr int gripperWidth = 3;
constexpr int gripperMargin = 2;
// 3 pixels of gripper and a margin of 2 on both sides make 7, kept free at the leading end for
// DrawGripper.
constexpr int gripperRoom = gripperWidth + 2 * gripperMargin;

void takeEdges(CRect& rect, DWORD style)
{
    const auto width = [style](DWORD edge) { return style & edge ? edgeWidth : 0; };
    rect.DeflateRect(width(CBRS_BORDER_LEFT), width(CBRS_BORDER_TOP), width(CBRS_BORDER_RIGHT),
                     width(CBRS_BORDER_BOTTOM));
}

/// Cuts the bar's share off the side of `free` that it is aligned with.
CRect takeSide(RECT& free, DWORD style, CSize size)
{
    // With a free area ending at 300, a bottom bar 20 high moves that end to 280 and gets 280 to
    // 300. A style without the top, bottom or left bit is treated as right-aligned.
    CRect share(CPoint(free.left, free.top), size);
    if (style & CBRS_ALIGN_TOP) {
        free.top += size.cy;
    } else if (style & CBRS_ALIGN_BOTTOM) {
        free.bottom -= size.cy;
        share.MoveToY(free.bottom);
    } else if (style & CBRS_ALIGN_LEFT) {
        free.left += size.cx;
    } else {
        free.right -= size.cx;
        share.MoveToX(free.right);
    }
    return share;
}

bool goesToOwner(UINT message)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
        return true;
    default:
        return false;
    }
}

} // namespace

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SIZEPARENT, &CControlBar::OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() = default;

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

void CControlBar::OnDestroy()
{
    if (CFrameWnd* frame = GetParentFrame())
        frame->DelayRecalcLayout();
    CWnd::OnDestroy();
}

void CControlBar::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

void CControlBar::SetBarStyle(DWORD style)
{
    // The new style is stored before the call, so an override of OnBarStyleChange already sees it
    // in m_dwStyle; setting the same style again does nothing.
    if (const DWORD old = std::exchange(m_dwStyle, style); old != style)
        OnBarStyleChange(old, style);
}

void CControlBar::OnBarStyleChange(DWORD, DWORD)
{
    if (!m_hWnd)
        return;
    // Nothing moves here; SWP_FRAMECHANGED makes the system recompute the non-client area, whose
    // edges and gripper depend on the style.
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CFrameWnd* frame = GetParentFrame())
        frame->DelayRecalcLayout();
}

CRect CControlBar::GetBorders() const
{
    return {m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder};
}

void CControlBar::SetBorders(LPCRECT borders)
{
    SetBorders(borders->left, borders->top, borders->right, borders->bottom);
}

void CControlBar::SetBorders(int left, int top, int right, int bottom)
{
    m_cxLeftBorder = left;
    m_cyTopBorder = top;
    m_cxRightBorder = right;
    m_cyBottomBorder = bottom;
}

BOOL CControlBar::IsVisible() const
{
    // Tests the bar's own style bit, not whether it can be seen, so a bar gets its place in the
    // layout even while its frame is still hidden.
    return (GetStyle() & WS_VISIBLE) != 0;
}

CSize CControlBar::CalcFixedLayout(BOOL stretch, BOOL horizontal)
{
    // The base bar has no thickness, so a derived class must supply one to take up room. The
    // unlimited length is cut to the space at hand in OnSizeParent.
    const int length = stretch ? unlimitedLength : 0;
    return horizontal ? CSize(length, 0) : CSize(0, length);
}

CSize CControlBar::CalcDynamicLayout(int, DWORD mode)
{
    return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

void CControlBar::CalcInsideRect(CRect& rect, BOOL horizontal) const
{
    takeEdges(rect, m_dwStyle);
    const int lead = m_cxLeftBorder + (m_dwStyle & CBRS_GRIPPER ? gripperRoom : 0);
    // The borders are named for a horizontal bar, and turn with it.
    if (horizontal)
        rect.DeflateRect(lead, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
    else
        rect.DeflateRect(m_cyTopBorder, lead, m_cyBottomBorder, m_cxRightBorder);
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    if (!IsVisible() || !(m_dwStyle & CBRS_ALIGN_ANY))
        return 0;

    auto& layout = *reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    const bool horizontal = m_dwStyle & CBRS_ORIENT_HORZ;
    const DWORD mode =
        (layout.bStretch ? LM_STRETCH : 0) | (horizontal ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK);
    // Without hDWP the parent is only measuring: rect and sizeTotal are updated as usual, but
    // LM_COMMIT is left out and no window moves.
    CSize size = CalcDynamicLayout(-1, mode | (layout.hDWP ? LM_COMMIT : 0));
    // The free room is the value clamped and the wanted size its upper limit. In an area 400 by
    // 300, a bar that wants unlimitedLength by 28 gets 400 by 28, and an area already used up
    // gives 0 rather than a negative size.
    size.cx = std::clamp(layout.rect.right - layout.rect.left, 0L, size.cx);
    size.cy = std::clamp(layout.rect.bottom - layout.rect.top, 0L, size.cy);

    SIZE& total = layout.sizeTotal;
    total = horizontal ? SIZE{std::max(total.cx, size.cx), total.cy + size.cy}
                       : SIZE{total.cx + size.cx, std::max(total.cy, size.cy)};
    const CRect share = takeSide(layout.rect, m_dwStyle, size);
    if (layout.hDWP)
        AfxRepositionWindow(&layout, m_hWnd, share);
    return 0;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM)
{
    auto* target = dynamic_cast<CFrameWnd*>(GetOwner());
    if (!target)
        target = GetParentFrame();
    if (target && IsVisible())
        OnUpdateCmdUI(target, disableIfNoHandler != 0);
    return 0;
}

BOOL CControlBar::SetStatusText(INT_PTR commandId)
{
    CWnd* owner = GetOwner();
    if (owner)
        owner->SendMessage(WM_SETMESSAGESTRING, commandId == -1 ? AFX_IDS_IDLEMESSAGE : commandId);
    return owner != nullptr;
}

BOOL CControlBar::PreTranslateMessage(MSG* message)
{
    // The owner's accelerators come before the dialog keys of the controls on the bar.
    for (CWnd* frame = GetParentFrame(); frame; frame = frame->GetParentFrame()) {
        if (frame->PreTranslateMessage(message))
            return TRUE;
    }
    // Dialog keys are meant for the controls on the bar, so a message addressed to the bar itself
    // is left to normal dispatch.
    return message->hwnd != m_hWnd && PreTranslateInput(message);
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!goesToOwner(message))
        return CWnd::WindowProc(message, wParam, lParam);

    // Read before the dispatch, so that forwarding an unhandled message needs nothing from the bar
    // after its handlers have run.
    const HWND owner = GetOwner()->GetSafeHwnd();
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result))
        return result;
    return ::SendMessage(owner, message, wParam, lParam);
}

void CControlBar::EraseNonClient()
{
    CRect window;
    CRect client;
    GetWindowRect(window);
    GetClientRect(client);
    ClientToScreen(client);
    // A window DC has its origin at the window's corner, so both rectangles are shifted from
    // screen coordinates to that origin.
    client -= window.TopLeft();
    window.MoveToXY(0, 0);

    CWindowDC dc(this);
    dc.ExcludeClipRect(client);
    // DrawBorders also shrinks the rectangle by the edges it drew; the fill would otherwise paint
    // over them. The gripper comes last, on top of the fill.
    DrawBorders(&dc, window);
    dc.FillSolidRect(window, ::GetSysColor(COLOR_BTNFACE));
    DrawGripper(&dc, window);
}

void CControlBar::DrawBorders(CDC* dc, CRect& rect)
{
    const auto flag = [this](DWORD edge, UINT side) { return m_dwStyle & edge ? side : 0; };
    dc->DrawEdge(rect, EDGE_ETCHED,
                 flag(CBRS_BORDER_LEFT, BF_LEFT) | flag(CBRS_BORDER_TOP, BF_TOP) |
                     flag(CBRS_BORDER_RIGHT, BF_RIGHT) | flag(CBRS_BORDER_BOTTOM, BF_BOTTOM));
    takeEdges(rect, m_dwStyle);
}

void CControlBar::DrawGripper(CDC* dc, const CRect& rect)
{
    if (!(m_dwStyle & CBRS_GRIPPER))
        return;
    CRect gripper = rect;
    gripper.DeflateRect(gripperMargin, gripperMargin);
    if (m_dwStyle & CBRS_ORIENT_HORZ)
        gripper.right = gripper.left + gripperWidth;
    else
        gripper.bottom = gripper.top + gripperWidth;
    dc->Draw3dRect(gripper, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}
