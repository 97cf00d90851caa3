#include <afxwin.h>

#include <win/guards.h>

#include <algorithm>
#include <climits>

namespace {

constexpr BYTE noScrollCode = 0xFF;

/// How far an SB_ code asks to move along one axis.
int distanceFor(BYTE code, int current, int thumb, int line, int page)
{
    switch (code) {
    case SB_TOP:
        return -current;
    case SB_BOTTOM:
        return INT_MAX;
    case SB_LINEUP:
        return -line;
    case SB_LINEDOWN:
        return line;
    case SB_PAGEUP:
        return -page;
    case SB_PAGEDOWN:
        return page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return thumb - current;
    default:
        return 0;
    }
}

int withinRange(const CWnd& window, int bar, LONGLONG position)
{
    const bool hasBar = window.GetStyle() & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL);
    const int limit = hasBar ? std::max(window.GetScrollLimit(bar), 0) : 0;
    return static_cast<int>(std::clamp<LONGLONG>(position, 0, limit));
}

/// The system shows the bar exactly when the page is shorter than the range.
void setBar(CWnd& window, int bar, int total, int visible)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    if (total > visible) {
        info.nMax = total - 1;
        info.nPage = std::max(visible, 1);
    }

    // Setting the same values again would repaint the bar, at every tick of a panning view.
    SCROLLINFO present{};
    if (!window.GetScrollInfo(bar, &present, info.fMask) || present.nMax != info.nMax ||
        present.nPage != info.nPage)
        window.SetScrollInfo(bar, &info);
}

CSize orTenthOf(CSize step, CSize whole)
{
    return CSize(step.cx ? step.cx : whole.cx / 10, step.cy ? step.cy : whole.cy / 10);
}

/// The screen in a mapping mode, for conversions that need no window.
class MappedScreen : public CWindowDC {
public:
    explicit MappedScreen(int mapMode) : CWindowDC(nullptr) { SetMapMode(mapMode); }

    CSize toDevice(CSize size) const
    {
        CPoint corner(size);
        LPtoDP(&corner);
        return CSize(std::abs(corner.x), std::abs(corner.y));
    }
};

} // namespace

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CScrollView::CScrollView() = default;

void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line)
{
    const MappedScreen screen(mapMode);
    const bool remapped = std::exchange(m_nMapMode, mapMode) != mapMode;
    m_totalLog = total;
    m_totalDev = screen.toDevice(total);
    m_pageDev = orTenthOf(screen.toDevice(page), m_totalDev);
    m_lineDev = orTenthOf(screen.toDevice(line), m_pageDev);
    if (!m_hWnd)
        return;
    UpdateBars();
    if (remapped)
        Invalidate();
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return {GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)};
}

CPoint CScrollView::GetScrollPosition() const
{
    CPoint position = GetDeviceScrollPosition();
    if (m_nMapMode > MM_TEXT)
        MappedScreen(m_nMapMode).DPtoLP(&position);
    return position;
}

void CScrollView::ScrollToPosition(POINT point)
{
    if (m_nMapMode > MM_TEXT)
        MappedScreen(m_nMapMode).LPtoDP(&point);
    ScrollToDevicePosition(
        {withinRange(*this, SB_HORZ, point.x), withinRange(*this, SB_VERT, point.y)});
}

void CScrollView::ScrollToDevicePosition(POINT point)
{
    const CSize shift = GetDeviceScrollPosition() - point;
    if (shift.cx)
        SetScrollPos(SB_HORZ, point.x);
    if (shift.cy)
        SetScrollPos(SB_VERT, point.y);
    if (shift.cx || shift.cy)
        ScrollWindow(shift.cx, shift.cy);
}

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    if (m_nMapMode)
        dc->SetMapMode(m_nMapMode);
    dc->SetViewportOrg(dc->IsPrinting() ? CPoint() : -GetDeviceScrollPosition());
    CView::OnPrepareDC(dc, info);
}

BOOL CScrollView::GetTrueClientSize(CSize& size, CSize& bars)
{
    CRect client;
    GetClientRect(client);
    size = client.Size();
    bars.SetSize(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
    if (client.IsRectEmpty())
        return FALSE;
    if (GetStyle() & WS_VSCROLL)
        size.cx += bars.cx;
    if (GetStyle() & WS_HSCROLL)
        size.cy += bars.cy;
    return size.cx > bars.cx && size.cy > bars.cy;
}

void CScrollView::UpdateBars()
{
    // A bar that comes or goes resizes the client area, which leads back here.
    CSize visible;
    CSize bars;
    if (m_updatingBars || !GetTrueClientSize(visible, bars))
        return;
    const win::ScopedValue updating(m_updatingBars, true);

    // Either bar takes room that can make the other necessary.
    const bool tooWide = m_totalDev.cx > visible.cx;
    const bool vertical = m_totalDev.cy > visible.cy - (tooWide ? bars.cy : 0);
    if (vertical)
        visible.cx -= bars.cx;
    if (m_totalDev.cx > visible.cx)
        visible.cy -= bars.cy;

    const CPoint position = GetDeviceScrollPosition();
    const CSize range = m_totalDev - visible;
    ScrollToDevicePosition({std::min(position.x, std::max(range.cx, 0L)),
                            std::min(position.y, std::max(range.cy, 0L))});
    setBar(*this, SB_HORZ, m_totalDev.cx, visible.cx);
    setBar(*this, SB_VERT, m_totalDev.cy, visible.cy);
}

void CScrollView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    UpdateBars();
}

void CScrollView::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    if (bar)
        CView::OnHScroll(code, position, bar);
    else
        OnScroll(MAKEWORD(code, noScrollCode), LOWORD(position));
}

void CScrollView::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    if (bar)
        CView::OnVScroll(code, position, bar);
    else
        OnScroll(MAKEWORD(noScrollCode, code), LOWORD(position));
}

BOOL CScrollView::OnScroll(UINT scrollCode, UINT position, BOOL doScroll)
{
    const CPoint current = GetDeviceScrollPosition();
    const CSize distance(
        distanceFor(LOBYTE(scrollCode), current.x, position, m_lineDev.cx, m_pageDev.cx),
        distanceFor(HIBYTE(scrollCode), current.y, position, m_lineDev.cy, m_pageDev.cy));
    const BOOL moved = OnScrollBy(distance, doScroll);
    if (moved && doScroll)
        UpdateWindow();
    return moved;
}

BOOL CScrollView::OnScrollBy(CSize distance, BOOL doScroll)
{
    const CPoint current = GetDeviceScrollPosition();
    const CPoint target(withinRange(*this, SB_HORZ, LONGLONG{current.x} + distance.cx),
                        withinRange(*this, SB_VERT, LONGLONG{current.y} + distance.cy));
    if (target == current)
        return FALSE;
    if (doScroll)
        ScrollToDevicePosition(target);
    return TRUE;
}

BOOL CScrollView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (flags & (MK_SHIFT | MK_CONTROL))
        return CView::OnMouseWheel(flags, delta, point);

    UINT lines = 1;
    ::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int notch = lines == WHEEL_PAGESCROLL ? m_pageDev.cy : m_lineDev.cy * lines;
    return OnScrollBy(CSize(0, ::MulDiv(-delta, notch, WHEEL_DELTA)));
}
