#include <ztlib/ztzoomtoolbar.h>

#include "controls/resources.h"
#include "controls/toolbars/barcombos.h"

#include <ztlib/ztscrollview.h>
#include <ztres/toolbars.h>

#include <algorithm>
#include <cwchar>

namespace ZtLib300 {

namespace {

constexpr const NCHAR* presets[] = {_N("400%"), _N("300%"), _N("200%"), _N("150%"),
                                    _N("100%"), _N("75%"),  _N("50%"),  _N("25%")};

constexpr Int16s noFactor = -1;
constexpr Int16s fillFactor = 1;
constexpr Int16s fitFactor = 2;
constexpr long leastPercentage = 25;
constexpr long greatestPercentage = 400;

constexpr int comboWidth = 60;
constexpr int initialListHeight = 150;
/// One more than the list has, so that it needs no scroll bar.
constexpr int listRows = 11;
constexpr int lowestField = 16;
constexpr int listBorders = 2;

/// The size of a text in the system font, which leaves room to spare for the control font.
CSize generousExtent(CWnd& window, const CString& text)
{
    return CWindowDC(&window).GetTextExtent(text);
}

} // namespace

Int16s ZtZoomCombo::getZoomFactor()
{
    CString text;
    GetTheText(text);

    const auto isItem = [&](int index) {
        CString item;
        GetLBText(index, item);
        return !item.IsEmpty() && item == text;
    };
    if (isItem(GetCount() - 2))
        return fillFactor;
    if (isItem(GetCount() - 1))
        return fitFactor;

    const long percentage = std::wcstol(text, nullptr, 10);
    if (percentage == 0) {
        SetTheText(m_savedText, TRUE);
        return noFactor;
    }
    return static_cast<Int16s>(std::clamp(percentage, leastPercentage, greatestPercentage));
}

BOOL ZtZoomCombo::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN) {
        auto* bar = barOf<ZtZoomToolBar>(*this);
        ZtScrollView* view = bar ? bar->getZtScrollView() : nullptr;
        if (!view)
            return FALSE;
        if (handleBarComboKey(*this, message->wParam, view, [bar] { bar->syncToView(); }))
            return TRUE;
    }
    return ZtToolbarCombo::PreTranslateMessage(message);
}

BOOL ZtZoomCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (auto* bar = barOf<ZtZoomToolBar>(*this)) {
        switch (notificationIn(message, wParam)) {
        case CBN_KILLFOCUS:
            bar->onZoomComboKillFocus();
            return TRUE;
        case CBN_CLOSEUP:
            bar->onZoomComboCloseUp();
            return TRUE;
        }
    }
    return ZtToolbarCombo::OnChildNotify(message, wParam, lParam, result);
}

IMPLEMENT_DYNAMIC(ZtZoomToolBar, ZtToolBar)

BOOL ZtZoomToolBar::createZoomCombo(UINT buttonIndex, UINT controlId)
{
    if (!m_zoomCombo.Create(WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN,
                            CRect(0, 0, comboWidth, initialListHeight), this, controlId))
        return FALSE;
    positionZoomCombos(buttonIndex, controlId);

    const long widest = std::max({generousExtent(m_zoomCombo, resourceText(IDS_ZOOM_FIT)).cx,
                                  generousExtent(m_zoomCombo, resourceText(IDS_ZOOM_FILL)).cx,
                                  generousExtent(m_zoomCombo, presets[0]).cx});
    m_zoomCombo.SetDroppedWidth(widest - GetSystemMetrics(SM_CXVSCROLL) + listBorders);
    return TRUE;
}

void ZtZoomToolBar::positionZoomCombos(UINT buttonIndex, UINT controlId)
{
    if (!m_zoomCombo.m_hWnd)
        return;

    const int textHeight = generousExtent(m_zoomCombo, resourceText(IDS_ZOOM_FIT)).cy;
    m_zoomCombo.SetItemHeight(-1, textHeight);
    const int closedHeight = sizeOf(m_zoomCombo).cy;

    const auto index = static_cast<int>(buttonIndex);
    SetButtonInfo(index, controlId, TBBS_SEPARATOR, comboWidth);
    CRect item;
    GetItemRect(index, &item);

    if (m_zoomCombo.GetCount() == 0) {
        for (const NCHAR* preset : presets)
            m_zoomCombo.AddString(preset);
        m_zoomCombo.AddString(resourceText(IDS_ZOOM_FILL));
        m_zoomCombo.AddString(resourceText(IDS_ZOOM_FIT));
    }

    m_zoomCombo.SetWindowPos(nullptr, item.left, item.top + (item.Height() - closedHeight) / 2,
                             comboWidth, listRows * m_zoomCombo.GetItemHeight(0) + textHeight,
                             SWP_NOZORDER | SWP_NOACTIVATE);
}

ZtScrollView* ZtZoomToolBar::getZtScrollView()
{
    auto* frame = dynamic_cast<CFrameWnd*>(GetOwner());
    CFrameWnd* active = frame ? frame->GetActiveFrame() : nullptr;
    return active ? dynamic_cast<ZtScrollView*>(active->GetActiveView()) : nullptr;
}

void ZtZoomToolBar::syncToView()
{
    ZtScrollView* view = getZtScrollView();
    if (!view)
        return;

    WORD numerator = 1;
    WORD denominator = 1;
    view->getMagnification(numerator, denominator);
    ZtString text;
    text.Format(_N("%u%%"), MulDiv(numerator, 100, denominator));

    CString shown;
    m_zoomCombo.GetTheText(shown);
    m_zoomCombo.saveText(text);
    if (shown != text)
        m_zoomCombo.SetTheText(text, TRUE);
}

void ZtZoomToolBar::onZoomComboCloseUp()
{
    if (ZtScrollView* view = getZtScrollView())
        view->SetFocus();
}

void ZtZoomToolBar::onZoomComboKillFocus()
{
    ZtScrollView* view = getZtScrollView();
    if (const Int16s factor = view ? m_zoomCombo.getZoomFactor() : noFactor; factor >= 0)
        view->setZoomFactor(factor);
}

void ZtZoomToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    if (m_zoomCombo.m_hWnd) {
        ZtScrollView* view = getZtScrollView();
        const bool canZoom = view && view->canZoom();
        if (canZoom != (m_zoomCombo.IsWindowEnabled() != FALSE))
            m_zoomCombo.EnableWindow(canZoom);
        if (canZoom && !m_zoomCombo.HasFocus())
            syncToView();
    }
    ZtToolBar::OnUpdateCmdUI(target, disableIfNoHandler);
}

int ZtZoomToolBar::getMinHeight()
{
    m_zoomCombo.SetItemHeight(-1, lowestField);
    return sizeOf(m_zoomCombo).cy;
}

} // namespace ZtLib300
