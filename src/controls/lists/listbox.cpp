#include <ztlib/ztlistbox.h>

#include "controls/lists/listtext.h"

#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr int textMargins = 4;
/// Lays the tip's text over the item's, allowing for the tip's border.
constexpr SIZE tipOffset{-1, -2};

void keepOnScreen(CRect& rect)
{
    CPoint cursor;
    GetCursorPos(&cursor);
    MONITORINFO monitor{sizeof monitor};
    if (!GetMonitorInfo(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &monitor))
        monitor.rcWork = {0, 0, GetSystemMetrics(SM_CXSCREEN), 0};

    rect.OffsetRect(std::min(0L, monitor.rcWork.right - rect.right), 0);
    rect.OffsetRect(std::max(0L, monitor.rcWork.left - rect.left), 0);
}

int scrolledDistance(const CListBox& list)
{
    int minimum = 0;
    int maximum = 0;
    list.GetScrollRange(SB_HORZ, &minimum, &maximum);
    if (maximum <= minimum)
        return 0;
    const long long position = std::max(list.GetScrollPos(SB_HORZ), minimum) - minimum;
    return static_cast<int>(list.GetHorizontalExtent() * position / (maximum - minimum));
}

} // namespace

void ZtListBox::ItemTip::moveTo(CPoint place)
{
    m_place = place;
    SetWindowPos(&wndTopMost, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT ZtListBox::ItemTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGING) {
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        position->x = m_place.x;
        position->y = m_place.y;
    }
    return ZtToolTipCtrl::WindowProc(message, wParam, lParam);
}

BEGIN_MESSAGE_MAP(ZtListBox, CListBox)
    ON_WM_SHOWWINDOW()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, MaxInt16u, &ZtListBox::OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, MaxInt16u, &ZtListBox::OnToolTipText)
END_MESSAGE_MAP()

BOOL ZtListBox::PreTranslateMessage(MSG* message)
{
    if (!m_toolTip.m_hWnd) {
        const BOOL created = m_toolTip.Create(this);
        ZT_ASSERT(created);
        m_toolTip.SetFont(GetFont(), TRUE);
    }
    m_toolTip.FilterToolTipMessage(this, message);
    return CListBox::PreTranslateMessage(message);
}

// A drop-down list holds the mouse, so its tip is a tracking one, which never goes by itself.
void ZtListBox::OnShowWindow(BOOL show, UINT reason)
{
    if (!show && m_toolTip.m_hWnd) {
        TOOLINFO anyTool{TTTOOLINFOW_V2_SIZE};
        m_toolTip.SendMessage(TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&anyTool));
    }
    CListBox::OnShowWindow(show, reason);
}

INT_PTR ZtListBox::OnToolHitTest(CPoint point, TOOLINFO* tool) const
{
    const long index = getItemHit(point);
    CRect rect;
    if (!adjustFullItemRect(index, rect))
        return -1;

    if (tool) {
        ScreenToClient(&rect);
        tool->rect = rect;
        tool->uFlags = TTF_TRANSPARENT | TTF_ALWAYSTIP;
        tool->hwnd = m_hWnd;
        tool->uId = index;
        tool->lpszText = LPSTR_TEXTCALLBACK;
    }
    return index;
}

long ZtListBox::getItemHit(CPoint point) const
{
    CRect rect;
    GetClientRect(&rect);
    if (!rect.PtInRect(point))
        return -1;

    for (int index = GetTopIndex(), count = GetCount(); index < count; ++index) {
        if (GetItemRect(index, &rect) != LB_ERR && rect.PtInRect(point))
            return index;
    }
    return -1;
}

void ZtListBox::getFullItemRect(long index, CRect& rect) const
{
    ZT_ASSERT(index >= 0);
    if (GetItemRect(index, &rect) == LB_ERR || (GetStyle() & ownerDrawnList))
        return;

    CString text;
    GetText(index, text);
    if (!text.IsEmpty())
        rect.right =
            std::max(rect.right, rect.left + TextRuler(m_hWnd).widthOf(text) + textMargins);
}

Int16s ZtListBox::adjustFullItemRect(long index, CRect& rect) const
{
    if (index == -1)
        return FALSE;

    CRect item(0, 0, 0, 0);
    GetItemRect(index, &item);
    rect = item;
    getFullItemRect(index, rect);
    if (rect == item)
        return FALSE;

    rect.OffsetRect(-scrolledDistance(*this), 0);
    ClientToScreen(&rect);
    keepOnScreen(rect);
    return TRUE;
}

BOOL ZtListBox::OnToolTipText(UINT, NMHDR* header, LRESULT*)
{
    ZT_ASSERT(::IsWindow(header->hwndFrom));
    const auto index = static_cast<long>(header->idFrom);
    CRect rect;
    const bool clipped = adjustFullItemRect(index, rect);
    ZT_ASSERT(clipped);
    if (clipped)
        m_toolTip.moveTo(rect.TopLeft() + tipOffset);

    // The tooltip turns its ANSI requests into Unicode ones.
    GetText(index, m_tipText);
    reinterpret_cast<NMTTDISPINFOW*>(header)->lpszText = const_cast<NCHAR*>(m_tipText.GetString());
    return TRUE;
}

} // namespace ZtLib300
