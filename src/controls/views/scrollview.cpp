// The scroll view's life, magnification and scrolling.

#include "controls/views/panning.h"

#include <ztlib/ztport.h>
#include <ztlib/ztsystem.h>
#include <ztlib/ztwindowmessages.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr WORD fullSize = 100;
constexpr int minWheelPercent = 25;
constexpr int maxWheelPercent = 400;

// The percentage at which `total` fits into `client`, held between 1 and 100: a client of 500 and
// a total of 2000 give 25, while a client of 3000 would give 150 and is cut to 100. `total` must
// not be zero.
WORD fittingPercent(long client, long total)
{
    return static_cast<WORD>(
        std::clamp<LONGLONG>(LONGLONG{client} * fullSize / total, 1, fullSize));
}

bool isThumbCode(BYTE code)
{
    return code == SB_THUMBPOSITION || code == SB_THUMBTRACK;
}

} // namespace

CSize stepInPixels(ZtPort& port, TwipSize step)
{
    return step.cx != 0 && step.cy != 0 ? port.docSizeToViewSize(step) : CSize();
}

IMPLEMENT_DYNAMIC(ZtScrollView, CScrollView)

BEGIN_MESSAGE_MAP(ZtScrollView, CScrollView)
    ON_WM_SETFOCUS()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_COMMAND(ID_CANCEL_EDIT_CNTR, &ZtScrollView::OnCancelEditCntr)
    ON_MESSAGE(WM_MOUSEWHEEL, &ZtScrollView::OnMouseWheel)
    ON_MESSAGE(ZTM_DESTROY_OWNED_WINDOW, &ZtScrollView::OnDestroyOwnedWindow)
    ON_MESSAGE(ZTM_HIDE_ALL_OWNED_WINDOWS, &ZtScrollView::OnHideAllOwnedWindows)
    ON_MESSAGE(ZTM_SIZE_FRAME, &ZtScrollView::OnSizeFrame)
    ON_MESSAGE(ZTM_STOP_PANNING, &ZtScrollView::OnStopPanning)
END_MESSAGE_MAP()

ZtScrollView::ZtScrollView()
{
    // CScrollView starts with no mapping mode and expects one before it paints, while a host may
    // have no sizes to give.
    m_nMapMode = MM_TEXT;
}

ZtScrollView::~ZtScrollView() = default;

void ZtScrollView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    updateScrollSizes();
}

void ZtScrollView::OnSize(UINT type, int cx, int cy)
{
    // Fit and fill depend on the client size, so the ratio is worked out before the base class
    // brings the scroll bars up to date.
    updateScrollSizes();
    CScrollView::OnSize(type, cx, cy);
    updateInPlaceActiveItem();
}

short ZtScrollView::closeView()
{
    return static_cast<short>(DestroyWindow());
}

void ZtScrollView::disconnectDocument()
{
    // Closing the item may save it, so it comes before the view lets go of its document.
    OnCancelEditCntr();
    m_pDocument = nullptr;
}

short ZtScrollView::canZoom()
{
    return FALSE;
}

void ZtScrollView::setMagnification(MagnificationStyle style)
{
    if (std::exchange(m_magnificationStyle, style) != style)
        updateScrollSizes();
}

void ZtScrollView::setMagnification(WORD numerator, WORD denominator)
{
    if (m_magnificationStyle == magnifyByRatio && m_numerator == numerator &&
        m_denominator == denominator)
        return;
    m_magnificationStyle = magnifyByRatio;
    m_numerator = numerator;
    m_denominator = denominator;
    updateScrollSizes();
}

void ZtScrollView::getMagnification(WORD& numerator, WORD& denominator) const
{
    numerator = m_numerator;
    denominator = m_denominator;
}

void ZtScrollView::setZoomFactor(WORD factor)
{
    // The two styles share the parameter with the percentages; any other number is a percentage,
    // such as 150 for 150/100.
    if (factor == magnifyToFill || factor == magnifyToFit)
        setMagnification(static_cast<MagnificationStyle>(factor));
    else
        setMagnification(factor, fullSize);
    OnUpdate(this, magnificationChanged, nullptr);
}

void ZtScrollView::updateScrollSizes()
{
    takeHostScrollSizes();
}

bool ZtScrollView::takeHostScrollSizes()
{
    TwipSize total, page, line;
    if (!getScrollSizes(total, page, line))
        return false;
    // The ratio comes first because setScrollSizes converts with it.
    calcMagnification(total);
    setScrollSizes(total, page, line);
    return true;
}

void ZtScrollView::calcMagnification(TwipSize total)
{
    const bool fill = m_magnificationStyle == magnifyToFill;
    if ((!fill && m_magnificationStyle != magnifyToFit) || total.cx <= 0 || total.cy <= 0)
        return;

    CSize client, bars;
    GetTrueClientSize(client, bars);
    if (client.cx == 0 || client.cy == 0)
        return;
    // Filling lets one direction overflow, so the scroll bars take their room; fitting needs none.
    if (fill)
        client -= bars;

    CClientDC dc(this);
    const TwipSize room = ZtPort(dc).viewSizeToDocSize(client);
    const WORD across = fittingPercent(room.cx, total.cx);
    const WORD down = fittingPercent(room.cy, total.cy);
    // If the width fits at 50 and the height at 25, filling takes 50 and fitting 25, which shows
    // everything.
    const WORD percent = fill ? std::max(across, down) : std::min(across, down);

    // Cross products compare the ratios exactly: 1/2 and 50/100 are equal, as both products are
    // 100. The members are set before OnUpdate, so an update that comes back here finds no change
    // and stops.
    const bool changed = m_numerator * fullSize != percent * m_denominator;
    m_numerator = percent;
    m_denominator = fullSize;
    if (changed)
        OnUpdate(this, magnificationChanged, nullptr);
}

void ZtScrollView::setScrollSizes(TwipSize total, TwipSize page, TwipSize line)
{
    CClientDC dc(this);
    ZtPort port(dc, m_numerator, m_denominator);
    CSize pixels = port.docSizeToViewSize(total);
    if (IsWindows95())
        pixels.SetSize(std::min<LONG>(pixels.cx, MaxInt16s), std::min<LONG>(pixels.cy, MaxInt16s));

    // Not through SetScrollSizes, which would put steps of its own in place of zero ones.
    const bool remapped = std::exchange(m_nMapMode, MM_TEXT) != MM_TEXT;
    m_totalLog = m_totalDev = pixels;
    m_pageDev = stepInPixels(port, page);
    m_lineDev = stepInPixels(port, line);
    if (!m_hWnd)
        return;
    UpdateBars();
    if (remapped)
        Invalidate();
}

BOOL ZtScrollView::OnScroll(UINT scrollCode, UINT position, BOOL doScroll)
{
    // A scroll message has only 16 bits for the thumb's position.
    const bool horizontal = isThumbCode(LOBYTE(scrollCode));
    // The low byte is the horizontal code and the high byte the vertical one; nTrackPos gives the
    // full 32 bits.
    if (horizontal || isThumbCode(HIBYTE(scrollCode))) {
        SCROLLINFO info{};
        if (!GetScrollInfo(horizontal ? SB_HORZ : SB_VERT, &info, SIF_TRACKPOS))
            return FALSE;
        position = info.nTrackPos;
    }
    return CScrollView::OnScroll(scrollCode, position, doScroll);
}

BOOL ZtScrollView::OnScrollBy(CSize distance, BOOL doScroll)
{
    const BOOL scrolled = CScrollView::OnScrollBy(distance, doScroll);
    // With `doScroll` false the call only asks whether scrolling is possible, so the item has not
    // moved.
    if (scrolled && doScroll)
        updateInPlaceActiveItem();
    return scrolled;
}

short ZtScrollView::canActivateIntelliMouse()
{
    return FALSE;
}

DWORD ZtScrollView::doDataZooming(CPoint)
{
    return 0;
}

BOOL ZtScrollView::PreTranslateMessage(MSG* message)
{
    // The press, key or wheel turn that ends panning is swallowed, so it does nothing else in the
    // view.
    if (m_panning && (isButtonPress(message->message) || isKeyOrWheel(message->message))) {
        stopPanning();
        return TRUE;
    }
    if (wheelRollMessage == 0 || message->message != wheelRollMessage)
        return CScrollView::PreTranslateMessage(message);

    HWND object = nullptr;
    if (isOleObjectActive(object) && object)
        ::PostMessage(object, message->message, message->wParam, message->lParam);
    else
        OnMouseWheel(message->wParam, message->lParam);
    return TRUE;
}

LRESULT ZtScrollView::OnMouseWheel(WPARAM wParam, LPARAM lParam)
{
    if (m_panning || !canActivateIntelliMouse()) {
        // Does nothing when no panning is on; dropping the partial turn below keeps it from
        // counting towards a later notch.
        stopPanning();
        m_wheelDelta = 0;
        return 0;
    }

    // Fine wheels send parts of a notch: three turns of 40 add up to 120 and make one step. A
    // single turn of 240 makes one step too, as the sum goes back to 0.
    m_wheelDelta += GET_WHEEL_DELTA_WPARAM(wParam);
    if (std::abs(m_wheelDelta) < WHEEL_DELTA)
        return 0;
    const bool forward = std::exchange(m_wheelDelta, 0) > 0;

    const WORD keys = GET_KEYSTATE_WPARAM(wParam);
    if (keys == MK_SHIFT) {
        CPoint point(lParam);
        ScreenToClient(&point);
        doDataZooming(point);
    }
    // Only Control alone zooms; with Shift the view scrolls as well as telling the host.
    if (keys == MK_CONTROL)
        zoomByWheel(forward);
    else
        SendMessage(WM_VSCROLL, forward ? SB_LINEUP : SB_LINEDOWN);
    return 0;
}

void ZtScrollView::zoomByWheel(bool in)
{
    const int percent = static_cast<WORD>(::MulDiv(m_numerator, fullSize, m_denominator));
    // At or past a limit nothing changes. Without this a zoom of 500, set elsewhere, would drop to
    // 400 on zooming in.
    if (in ? percent >= maxWheelPercent : percent <= minWheelPercent)
        return;
    // 3/4 is 75 percent with a step of 7, so zooming in gives 82 and out 68; from 390 the step of
    // 39 stops at 400.
    const int step = percent / 10;
    m_numerator = static_cast<WORD>(in ? std::min(percent + step, maxWheelPercent)
                                       : std::max(percent - step, minWheelPercent));
    m_denominator = fullSize;
    updateScrollSizes();
    OnUpdate(this, magnificationChanged, nullptr);
}

} // namespace ZtLib300
