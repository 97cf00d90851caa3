// Positions and sizes.

#include <afxwin.h>

#include <algorithm>

namespace {

void mapRect(HWND from, HWND to, LPRECT rect)
{
    ::MapWindowPoints(from, to, reinterpret_cast<LPPOINT>(rect), 2);
}

CRect workAreaAround(HWND window)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    ::GetMonitorInfo(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

/// Where a span of `length` starts when centred on `middle` and kept between `low` and `high`.
int centredStart(int middle, int length, int low, int high)
{
    return std::max(low, std::min(middle - length / 2, high - length));
}

} // namespace

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags)
{
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, width, height,
                          flags);
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    mapRect(m_hWnd, HWND_DESKTOP, rect);
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    mapRect(HWND_DESKTOP, m_hWnd, rect);
}

void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const
{
    ::MapWindowPoints(m_hWnd, to->GetSafeHwnd(), points, count);
}

void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const
{
    mapRect(m_hWnd, to->GetSafeHwnd(), rect);
}

void CWnd::CenterWindow(CWnd* over)
{
    const bool isChild = GetStyle() & WS_CHILD;
    const HWND parent = isChild ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    const HWND reference = over ? over->m_hWnd : parent;

    CRect area;
    CRect target;
    if (isChild) {
        ::GetClientRect(parent, &area);
        ::GetClientRect(reference, &target);
        mapRect(reference, parent, &target);
    } else {
        area = workAreaAround(reference ? reference : m_hWnd);
        target = area;
        if (::IsWindowVisible(reference) && !::IsIconic(reference))
            ::GetWindowRect(reference, &target);
    }

    CRect own;
    GetWindowRect(&own);
    const CPoint middle = target.CenterPoint();
    SetWindowPos(nullptr, centredStart(middle.x, own.Width(), area.left, area.right),
                 centredStart(middle.y, own.Height(), area.top, area.bottom), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::CalcWindowRect(LPRECT clientRect, UINT adjustType)
{
    const DWORD exStyle =
        adjustType == adjustBorder ? GetExStyle() & ~WS_EX_CLIENTEDGE : GetExStyle();
    ::AdjustWindowRectEx(clientRect, GetStyle(), FALSE, exStyle);
}

void CWnd::RepositionBars(UINT firstId, UINT lastId, UINT leftOverId, UINT flags, LPRECT rectParam,
                          LPCRECT client, BOOL stretch)
{
    const UINT mode = flags & ~reposNoPosLeftOver;
    AFX_SIZEPARENTPARAMS layout{.hDWP = mode == reposQuery ? nullptr : ::BeginDeferWindowPos(4),
                                .bStretch = stretch};
    if (client)
        layout.rect = *client;
    else
        GetClientRect(&layout.rect);

    CWnd* leftOver = nullptr;
    for (CWnd* child = GetTopWindow(); child; child = child->GetNextWindow()) {
        const UINT id = child->GetDlgCtrlID();
        if (id == leftOverId)
            leftOver = child;
        else if (id >= firstId && id <= lastId && FromHandlePermanent(child->m_hWnd))
            child->SendMessage(WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }

    if (mode == reposQuery) {
        *rectParam = stretch ? layout.rect : RECT{0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy};
        return;
    }
    if (leftOver && leftOverId != 0 && !(flags & reposNoPosLeftOver)) {
        RECT rest = layout.rect;
        if (mode == reposExtra) {
            rest = {rest.left + rectParam->left, rest.top + rectParam->top,
                    rest.right - rectParam->right, rest.bottom - rectParam->bottom};
        }
        leftOver->CalcWindowRect(&rest);
        AfxRepositionWindow(&layout, leftOver->m_hWnd, &rest);
    }
    if (layout.hDWP)
        ::EndDeferWindowPos(layout.hDWP);
}

void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* layout, HWND window, LPCRECT rect)
{
    CRect current;
    ::GetWindowRect(window, &current);
    mapRect(HWND_DESKTOP, ::GetParent(window), &current);
    if (::EqualRect(&current, rect))
        return;

    constexpr UINT Flags = SWP_NOACTIVATE | SWP_NOZORDER;
    const CRect place(*rect);
    if (!layout)
        ::SetWindowPos(window, nullptr, place.left, place.top, place.Width(), place.Height(),
                       Flags);
    else if (layout->hDWP)
        layout->hDWP = ::DeferWindowPos(layout->hDWP, window, nullptr, place.left, place.top,
                                        place.Width(), place.Height(), Flags);
}
