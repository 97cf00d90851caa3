// Panning a scroll view with the middle mouse button.

#include "controls/views/panning.h"
#include "controls/resources.h"

#include <ztlib/ztport.h>
#include <ztlib/ztwindowmessages.h>

#include <win/guards.h>
#include <ztres/views.h>

#include <algorithm>
#include <cmath>

namespace ZtLib300 {

namespace {

constexpr int markerRadius = 14;
// Offsets from -4 to 4 count as rest, and 5 is the first that scrolls.
constexpr int deadZone = 5;
constexpr UINT_PTR panningTimer = 0xE003;
constexpr UINT tickMs = 30;
constexpr COLORREF markerKeyColor = RGB(255, 0, 0);
// Fills the byte of the axis that is to stay still in a code for OnScroll. Zero would not do,
// since it is SB_LINEUP.
constexpr BYTE noScrollCode = 0xFF;

/// The time for one pixel is this at the origin, and shrinks by a factor of e each time the pointer
/// moves on by `speedUpDistance` of the client extent.
constexpr double slowestPixelMs = 90;
constexpr double speedUpDistance = 0.04;

/// A memory context with a bitmap selected, as a source or target for copying.
class BitmapDC : win::Pinned {
public:
    BitmapDC(HDC compatible, HBITMAP bitmap)
        : m_dc(::CreateCompatibleDC(compatible)), m_selection(m_dc.get(), bitmap)
    {
    }

    HDC get() const { return m_dc.get(); }

private:
    // Declared first because the selection is made in it, and so it also outlives the selection.
    win::UniqueDC m_dc;
    win::SelectedObject m_selection;
};

} // namespace

HCURSOR ZtScrollView::twoDPan, ZtScrollView::pan, ZtScrollView::scroll;
HCURSOR ZtScrollView::north, ZtScrollView::south, ZtScrollView::east, ZtScrollView::west;
HCURSOR ZtScrollView::ne, ZtScrollView::nw, ZtScrollView::se, ZtScrollView::sw;
CBitmap ZtScrollView::twoDPanBmp, ZtScrollView::panBmp, ZtScrollView::scrollBmp;
CBitmap ZtScrollView::inv2DPanBmp, ZtScrollView::invPanBmp, ZtScrollView::invScrollBmp;
short ZtScrollView::isIntelliMouseResourceLoaded = FALSE;

bool isButtonPress(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

bool isKeyOrWheel(UINT message)
{
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_MOUSEWHEEL ||
           (wheelRollMessage != 0 && message == wheelRollMessage);
}

BOOL ZtPanningBmpWnd::PreTranslateMessage(MSG* message)
{
    if (!isKeyOrWheel(message->message))
        return CWnd::PreTranslateMessage(message);
    // The owner answers by deleting this object.
    ::SendMessage(GetOwner()->GetSafeHwnd(), ZTM_STOP_PANNING, 0, 0);
    return TRUE;
}

int ZtScrollView::Panning::Axis::direction(int offset) const
{
    if (!scrolls || std::abs(offset) < deadZone)
        return 0;
    return offset < 0 ? -1 : 1;
}

// Turns the pointer's distance into whole pixels for one timer tick. While a pixel takes more than
// a tick, `delay` counts down and the result is 0; when it takes less, several pixels go at once.
// With a client extent of 1000, an offset of 40 gives 90 / e / 30, about 1.1 ticks, so one pixel
// moves every second tick. An offset of 120 gives about 0.15 ticks, so each tick moves 1 / 0.15,
// cut to 6 pixels.
int ZtScrollView::Panning::Axis::tick(int offset, int clientExtent, int totalExtent)
{
    const int sign = direction(offset);
    double step = 1;
    if (sign == 0) {
        // Coming back to rest drops the wait, so the next move starts afresh.
        delay = 0;
    } else if (delay > 1) {
        delay -= 1;
    } else {
        const double speedUp = std::exp(std::abs(offset) / (clientExtent * speedUpDistance));
        delay = slowestPixelMs / speedUp / tickMs;
        // Far outside the window the step outgrows any integer.
        if (delay < 1)
            step = std::min<double>(1 / delay, std::max(totalExtent, 1));
    }
    if (delay > 1)
        return 0;
    delay = 0;
    return sign * static_cast<int>(step);
}

void ZtScrollView::loadPanningResources()
{
    if (std::exchange(isIntelliMouseResourceLoaded, TRUE))
        return;
    twoDPan = loadCursor(L"2DPAN");
    pan = loadCursor(L"PAN");
    scroll = loadCursor(L"SCROLL");
    north = loadCursor(L"NORTH");
    south = loadCursor(L"SOUTH");
    east = loadCursor(L"EAST");
    west = loadCursor(L"WEST");
    ne = loadCursor(L"NE");
    nw = loadCursor(L"NW");
    se = loadCursor(L"SE");
    sw = loadCursor(L"SW");
    twoDPanBmp.LoadBitmap(IDB_TWODPAN);
    scrollBmp.LoadBitmap(IDB_SCROLL);
    panBmp.LoadBitmap(IDB_PAN);
    inv2DPanBmp.LoadBitmap(IDB_INV_TWODPAN);
    invScrollBmp.LoadBitmap(IDB_INV_SCROLL);
    invPanBmp.LoadBitmap(IDB_INV_PAN);
}

short ZtScrollView::getPageBitmap(CBitmap&)
{
    return FALSE;
}

void ZtScrollView::startPanning(CPoint point)
{
    CRect client;
    GetClientRect(client);
    auto panning = std::make_unique<Panning>();
    panning->horizontal.scrolls = client.Width() < m_totalDev.cx;
    panning->vertical.scrolls = client.Height() < m_totalDev.cy;
    if (m_panning || (!panning->horizontal.scrolls && !panning->vertical.scrolls))
        return;

    panning->origin = point;
    panning->marker = CRect(point, point);
    panning->marker.InflateRect(markerRadius, markerRadius);
    // The marker's window is a popup that the view does not clip, so it covers just the part
    // inside the client area.
    panning->visibleMarker = panning->marker & client;
    const bool inWindow = getPageBitmap(panning->pageBitmap);
    loadPanningResources();

    panning->total = m_totalDev;
    // The view's steps are kept because each panning step overwrites them through SetScrollSizes.
    panning->page = panning->pageBefore = m_pageDev;
    panning->lineBefore = m_lineDev;
    if (TwipSize total, page, line; getScrollSizes(total, page, line)) {
        CClientDC dc(this);
        ZtPort port(dc, m_numerator, m_denominator);
        panning->total = port.docSizeToViewSize(total);
        panning->page = stepInPixels(port, page);
    }

    if (!SetTimer(panningTimer, tickMs, nullptr))
        return;
    // Both ways of making the marker read m_panning, so it is set first and taken back with the
    // timer if they fail.
    m_panning = std::move(panning);
    if (!(inWindow ? createMarkerWindow() : invertMarker())) {
        KillTimer(panningTimer);
        m_panning.reset();
        return;
    }
    // With the capture, mouse moves and the button's release reach the view even when the pointer
    // is far outside it.
    SetCapture();
    ::SetCursor(panningCursor(point));
}

bool ZtScrollView::createMarkerWindow()
{
    CRect place = m_panning->visibleMarker;
    ClientToScreen(place);
    auto window = std::make_unique<ZtPanningBmpWnd>();
    if (!window->CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE, place, this,
                          0))
        return false;
    // ZtPanningBmpWnd sends its stop message to its owner, so that must be this view.
    window->SetOwner(this);
    m_panning->window = std::move(window);
    drawTransparentBitmap();
    return true;
}

// The marker is drawn with XOR: one call shows it and the next, over the same pixels, takes it
// away. panningView therefore calls this once before a scroll and once after.
bool ZtScrollView::invertMarker()
{
    // A repaint between two inversions would leave part of the marker behind.
    UpdateWindow();
    const win::WindowDC view(m_hWnd);
    const BitmapDC source(view.get(), m_panning->choose(inv2DPanBmp, invScrollBmp, invPanBmp));
    if (!view || !source.get())
        return false;
    const CRect& at = m_panning->marker;
    ::BitBlt(view.get(), at.left, at.top, at.Width(), at.Height(), source.get(), 0, 0, SRCINVERT);
    return true;
}

void ZtScrollView::drawTransparentBitmap()
{
    if (!m_panning || !m_panning->window)
        return;
    const CRect& visible = m_panning->visibleMarker;
    const auto [width, height] = static_cast<SIZE>(visible.Size());
    // Where the visible part starts within the whole marker. For a click at x = 4 the marker
    // starts at -10 and its visible part at 0, which gives 10.
    const CSize inMarker = visible.TopLeft() - m_panning->marker.TopLeft();
    const CPoint scrolled = GetScrollPosition();
    // The page bitmap is addressed from the start of the page, so the scroll position is added,
    // with a negative one taken as 0.
    const CPoint inPage =
        visible.TopLeft() + CSize(std::max(scrolled.x, 0L), std::max(scrolled.y, 0L));

    const win::WindowDC target(m_panning->window->m_hWnd);
    const win::UniqueGdi<HBITMAP> canvas(::CreateCompatibleBitmap(target.get(), width, height));
    const BitmapDC composed(target.get(), canvas.get());
    const BitmapDC page(target.get(), m_panning->pageBitmap);
    const BitmapDC marker(target.get(), m_panning->choose(twoDPanBmp, scrollBmp, panBmp));
    ::BitBlt(composed.get(), 0, 0, width, height, page.get(), inPage.x, inPage.y, SRCCOPY);
    ::GdiTransparentBlt(composed.get(), 0, 0, width, height, marker.get(), inMarker.cx, inMarker.cy,
                        width, height, markerKeyColor);
    ::BitBlt(target.get(), 0, 0, width, height, composed.get(), 0, 0, SRCCOPY);
}

HCURSOR ZtScrollView::panningCursor(CPoint point) const
{
    const CSize offset = point - m_panning->origin;
    const HCURSOR resting = m_panning->choose(twoDPan, scroll, pan);
    // Rows go by vertical and columns by horizontal direction, -1 to 1 shifted to 0 to 2. An axis
    // that cannot scroll stays at 1, so its arrows do not appear.
    const HCURSOR compass[3][3] = {{nw, north, ne}, {west, resting, east}, {sw, south, se}};
    return compass[1 + m_panning->vertical.direction(offset.cy)]
                  [1 + m_panning->horizontal.direction(offset.cx)];
}

void ZtScrollView::panningView()
{
    if (!m_panning)
        return;
    Panning& panning = *m_panning;
    // The pointer's place at the time of the timer message, in signed screen coordinates, so
    // monitors left of or above the main one work too.
    CPoint cursor(static_cast<LPARAM>(::GetMessagePos()));
    ScreenToClient(&cursor);
    const CSize offset = cursor - panning.origin;
    CRect client;
    GetClientRect(client);

    if (panning.horizontal.direction(offset.cx) || panning.vertical.direction(offset.cy))
        panning.moved = true;
    const int dx = panning.horizontal.tick(offset.cx, client.Width(), panning.total.cx);
    const int dy = panning.vertical.tick(offset.cy, client.Height(), panning.total.cy);
    if (dx == 0 && dy == 0)
        return;

    // The inverted marker must go before the pixels under it are moved, or the scroll would carry
    // it along.
    if (!panning.window && !invertMarker()) {
        stopPanning();
        return;
    }
    // The line step is set to this tick's distance, so one line command scrolls just that far. A
    // zero step would be replaced by MFC's own, hence the minimum of 1.
    SetScrollSizes(MM_TEXT, panning.total, panning.page,
                   CSize(std::max(std::abs(dx), 1), std::max(std::abs(dy), 1)));
    if (dy != 0)
        OnScroll(MAKEWORD(noScrollCode, dy > 0 ? SB_LINEDOWN : SB_LINEUP), 0);
    if (dx != 0)
        OnScroll(MAKEWORD(dx > 0 ? SB_LINERIGHT : SB_LINELEFT, noScrollCode), 0);

    // The host's scrolling may have ended the panning.
    if (m_panning && m_panning->window)
        drawTransparentBitmap();
    else if (m_panning)
        invertMarker();
}

void ZtScrollView::stopPanning()
{
    // Emptying m_panning first makes a nested call, or a timer message still queued, do nothing;
    // the old state lives on until the end of this method.
    const std::unique_ptr<Panning> ended = std::move(m_panning);
    if (!ended)
        return;
    KillTimer(panningTimer);
    // Before the sizes change, since that may scroll an inverted marker out of this square.
    if (!ended->window)
        InvalidateRect(ended->marker);
    // The host's sizes replace those that panning set; a host without any gets the saved steps
    // back.
    if (!takeHostScrollSizes()) {
        m_pageDev = ended->pageBefore;
        m_lineDev = ended->lineBefore;
    }
    ::ReleaseCapture();
    if (ended->window)
        ended->window->DestroyWindow();
    UpdateWindow();
}

void ZtScrollView::OnMButtonDown(UINT flags, CPoint point)
{
    if (!canActivateIntelliMouse())
        return;
    if (m_panning)
        stopPanning();
    else
        startPanning(point);
    CScrollView::OnMButtonDown(flags, point);
}

void ZtScrollView::OnMButtonUp(UINT flags, CPoint point)
{
    // Only panningView sets `moved`, so a press and release near the origin leaves panning on.
    if (m_panning && m_panning->moved)
        stopPanning();
    CScrollView::OnMButtonUp(flags, point);
}

void ZtScrollView::OnMouseMove(UINT, CPoint point)
{
    if (m_panning)
        ::SetCursor(panningCursor(point));
}

void ZtScrollView::OnTimer(UINT_PTR id)
{
    if (id == panningTimer)
        panningView();
    CScrollView::OnTimer(id);
}

LRESULT ZtScrollView::OnStopPanning(WPARAM, LPARAM)
{
    stopPanning();
    return 0;
}

} // namespace ZtLib300
