/*
 * Keeps the font bar in step with the text selected in the active view, and sets up the main
 * window and its child windows. Command updates bring the selection's font into the two combos;
 * when a combo loses the focus, its value goes the other way, through ReportView::changeFont. The
 * bar stores no view but looks up the active one when needed, so it follows the user from window
 * to window.
 */
#include "mainframe.h"

#include "reportview.h"
#include "resource.h"

using namespace ZtLib300;

ReportView* FontBar::activeView() const
{
    // The result is null when no report is open or the view is of another class, so callers have
    // to test it.
    return dynamic_cast<ReportView*>(GetParentFrame()->GetActiveFrame()->GetActiveView());
}

CWnd* FontBar::getFocusWindow()
{
    return activeView();
}

CDC* FontBar::getFontEnumDC()
{
    const ReportView* const view = activeView();
    return view ? view->report().printerPort().getDC() : nullptr;
}

void FontBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    // Updates keep coming while the user types, and showFont would overwrite a half-finished
    // entry.
    if (!m_faceCombo.HasFocus() && !m_sizeCombo.HasFocus())
        showFont();
    ZtFormatBar::OnUpdateCmdUI(target, disableIfNoHandler);
}

void FontBar::showFont()
{
    const ReportView* const view = activeView();
    const LogicalFont* const font = view ? view->selectedFont() : nullptr;
    m_faceCombo.EnableWindow(font != nullptr);
    m_sizeCombo.EnableWindow(font != nullptr);
    if (!font)
        return;

    if (m_faceCombo.GetCount() == 0)
        OnPrinterChanged();
    CString face;
    m_faceCombo.GetTheText(face);
    // The combos are set only when they differ, so repeated updates leave them alone.
    if (face != font->getFaceName())
        m_faceCombo.MatchFont(font->getFaceName());
    if (m_sizeCombo.GetTwipSize() != font->getSize())
        m_sizeCombo.SetTwipSize(font->getSize());
}

void FontBar::onFaceNameComboKillFocus()
{
    ZtFontDesc change;
    // The mask names the one part that is valid, so the text keeps its size and style.
    change.mask = ZtFontDesc::facePart;
    m_faceCombo.GetTheText(change.faceName);
    if (ReportView* const view = activeView(); view && !change.faceName.IsEmpty())
        view->changeFont(change);
}

void FontBar::onFontSizeComboKillFocus()
{
    ZtFontDesc change;
    change.mask = ZtFontDesc::sizePart;
    change.size = m_sizeCombo.GetTwipSize();
    // An entry that yields no positive size changes nothing.
    if (ReportView* const view = activeView(); view && change.size > 0)
        view->changeFont(change);
}

void FontBar::onFontSizeComboDropDown()
{
    CString face;
    m_faceCombo.GetTheText(face);
    // The sizes depend on the face, so they are listed anew at each opening; showFont then
    // restores the selected size if that altered it.
    m_sizeCombo.EnumFontSizes(getFontEnumDC(), face);
    showFont();
}

void FontBar::onComboCloseUp()
{
    // Giving the view the focus takes it from the combo, and the handlers for that loss apply the
    // choice.
    if (ReportView* const view = activeView())
        view->SetFocus();
}

BOOL MainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.cx = std::min(1000, GetSystemMetrics(SM_CXMAXIMIZED));
    cs.cy = std::min(860, GetSystemMetrics(SM_CYMAXIMIZED));
    return ZtMDIFrameWnd::PreCreateWindow(cs);
}

short MainFrame::createControlBars()
{
    // The chain stops at the first failure. Each bar is loaded before its combos are made, as the
    // zoom combo goes to the index of the last button.
    return m_mainBar.Create(this, AFX_IDW_TOOLBAR) && m_mainBar.LoadToolBar(IDR_MAINFRAME) &&
           m_mainBar.createZoomCombo(m_mainBar.GetCount() - 1, IDC_ZOOM) &&
           m_fontBar.Create(this, AFX_IDW_CONTROLBAR_LAST) &&
           m_fontBar.LoadToolBar(IDR_FORMAT_BAR) && m_fontBar.CreateCombo() &&
           m_statusBar.Create(this) && m_statusBar.SetIndicators(nullptr, 1);
}

IMPLEMENT_DYNCREATE(ReportFrame, ZtMDIChildWnd)

void ReportFrame::ActivateFrame(int showCommand)
{
    // A lone window that is already visible keeps the state it is given, so one that the user has
    // restored is not maximized again.
    const bool isAlone = !GetWindow(GW_HWNDNEXT) && !GetWindow(GW_HWNDPREV);
    ZtMDIChildWnd::ActivateFrame(isAlone && !IsWindowVisible() ? SW_SHOWMAXIMIZED : showCommand);
}
