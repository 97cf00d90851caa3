/*
 * Implements a status bar on top of the system's status control. The panes in m_panes are the
 * master copy of IDs, styles, widths and texts, and layOutPanes and showPane push them to the
 * control. SetIndicators fills the list, and the setters change one pane and send what changed.
 * During idle updates PaneUI stands in for each pane, so ordinary command handlers can enable,
 * check or rename it. Text set on the window itself is diverted to the first separator pane.
 */
#include <afxext.h>

#include <win/guards.h>

#include <algorithm>

namespace {

/// Room on both sides of a pane's text together, and above and below it together.
constexpr int paneMarginX = 10;
constexpr int paneMarginY = 7;
// These pane style bits go to the control unchanged, together with the pane's index in SB_SETTEXT.
// The others, such as SBPS_STRETCH and SBPS_DISABLED, are acted on here.
constexpr UINT controlStyles = SBPS_NOBORDERS | SBPS_POPOUT;

// Selects the bar's own font first, as a fresh device context would measure in the system font.
CSize measure(CStatusBar& bar, const CString& text)
{
    CClientDC dc(&bar);
    const win::SelectedObject font(dc, bar.GetFont()->GetSafeHandle());
    return dc.GetTextExtent(text);
}

/// A pane as update handlers see it: disabled it is blank, and checked it stands out.
class PaneUI : public CCmdUI {
public:
    explicit PaneUI(CStatusBar& bar) : m_bar(bar)
    {
        m_pOther = &bar;
        m_nIndexMax = bar.GetCount();
    }

    void Enable(BOOL enable) override
    {
        // Tells the update machinery that a handler has decided the enabled state.
        m_bEnableChanged = TRUE;
        setStyle(SBPS_DISABLED, !enable);
    }
    void SetCheck(int check) override { setStyle(SBPS_POPOUT, check != 0); }
    void SetText(LPCTSTR text) override { m_bar.SetPaneText(m_nIndex, text); }

private:
    void setStyle(UINT bit, bool on)
    {
        // Replaces one bit and keeps the rest. SetPaneStyle ignores an unchanged style, so
        // repeated idle updates cause no redrawing.
        m_bar.SetPaneStyle(m_nIndex, (m_bar.GetPaneStyle(m_nIndex) & ~bit) | (on ? bit : 0));
    }

    CStatusBar& m_bar;
};

} // namespace

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

CStatusBar::CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);

    m_dwStyle = style & CBRS_ALL;
    // The control's own placement is switched off, because the frame's layout positions the bar.
    style = (style & ~CBRS_ALL) | WS_CLIPCHILDREN | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NORESIZE;
    if (parent->GetStyle() & WS_THICKFRAME)
        style |= SBARS_SIZEGRIP;
    return CWnd::Create(STATUSCLASSNAME, nullptr, style, CRect(), parent, id);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    // Built aside and moved in at the end, so a string that fails to load leaves the old panes as
    // they were.
    std::vector<Pane> panes(count);
    for (int index = 0; index < count; ++index) {
        Pane& pane = panes[index];
        pane.id = ids ? ids[index] : ID_SEPARATOR;
        // A separator in first place becomes the stretching message area. Separators have no text,
        // so their measured width is 0.
        if (pane.id == ID_SEPARATOR && index == 0)
            pane.style = SBPS_STRETCH | SBPS_NOBORDERS;
        else if (pane.id != ID_SEPARATOR && !pane.text.LoadString(pane.id))
            return FALSE;
        pane.width = measure(*this, pane.text).cx;
    }

    m_panes = std::move(panes);
    m_nCount = count;
    layOutPanes();
    for (int index = 0; index < count; ++index)
        showPane(index);
    return TRUE;
}

// Returns the first match, so with several separators ID_SEPARATOR finds the leftmost, and -1 when
// the ID is absent.
int CStatusBar::CommandToIndex(UINT id) const
{
    const auto pane = std::ranges::find(m_panes, id, &Pane::id);
    return pane == m_panes.end() ? -1 : static_cast<int>(pane - m_panes.begin());
}

void CStatusBar::GetItemRect(int index, LPRECT rect) const
{
    if (!hasPane(index) || !SendMessage(SB_GETRECT, index, reinterpret_cast<LPARAM>(rect)))
        ::SetRectEmpty(rect);
}

CString CStatusBar::GetPaneText(int index) const
{
    return hasPane(index) ? m_panes[index].text : CString();
}

BOOL CStatusBar::SetPaneText(int index, LPCTSTR text, BOOL)
{
    if (!hasPane(index))
        return FALSE;
    // Update handlers set texts again and again, and skipping equal ones avoids flicker.
    if (m_panes[index].text != text) {
        m_panes[index].text = text;
        showPane(index);
    }
    return TRUE;
}

UINT CStatusBar::GetPaneStyle(int index) const
{
    return hasPane(index) ? m_panes[index].style : SBPS_NORMAL;
}

void CStatusBar::SetPaneStyle(int index, UINT style)
{
    if (hasPane(index) && m_panes[index].style != style)
        SetPaneInfo(index, m_panes[index].id, style, m_panes[index].width);
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (!hasPane(index))
        return;
    m_panes[index] = {id, style, width, m_panes[index].text};
    // Style and width can both move the edges, and the border bits reach the control only with the
    // text, so layout and text are both sent again.
    layOutPanes();
    showPane(index);
}

void CStatusBar::layOutPanes()
{
    if (m_panes.empty())
        return;
    CRect client;
    GetClientRect(client);
    // A size grip takes a square at the right end, as wide as the bar is high. In a bar 600 by 20
    // with a grip and pane widths 0, 60 and 40, the spare width is 580 - 10 - 70 - 50 = 450.
    int spare = client.Width() - (GetStyle() & SBARS_SIZEGRIP ? client.Height() : 0);
    for (const Pane& pane : m_panes)
        spare -= pane.width + paneMarginX;

    std::vector<int> rightEdges;
    int right = 0;
    for (const Pane& pane : m_panes) {
        right += pane.width + paneMarginX;
        // The first stretching pane takes all the spare width and leaves 0 for later ones. In the
        // example above the right edges become 460, 530 and 580. When spare is negative nothing
        // stretches and the last panes run past the end.
        if ((pane.style & SBPS_STRETCH) && spare > 0)
            right += std::exchange(spare, 0);
        rightEdges.push_back(right);
    }
    SendMessage(SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));
}

void CStatusBar::showPane(int index)
{
    const Pane& pane = m_panes[index];
    // The stored text survives while the pane is disabled, so enabling it brings the text back.
    const LPCTSTR text = pane.style & SBPS_DISABLED ? L"" : pane.text.GetString();
    SendMessage(SB_SETTEXT, index | (pane.style & controlStyles), reinterpret_cast<LPARAM>(text));
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL)
{
    return CSize(unlimitedLength, measure(*this, L" ").cy + paneMarginY);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    PaneUI pane(*this);
    for (pane.m_nIndex = 0; pane.m_nIndex < m_panes.size(); ++pane.m_nIndex) {
        pane.m_nID = m_panes[pane.m_nIndex].id;
        // FALSE leaves a pane without a handler as it is, where TRUE would disable and so blank
        // it.
        if (pane.m_nID != ID_SEPARATOR)
            pane.DoUpdate(target, FALSE);
    }
    UpdateDialogControls(target, disableIfNoHandler);
}

LRESULT CStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Before any panes exist the text goes to the control itself.
    if (message == WM_SETTEXT && !m_panes.empty())
        return SetPaneText(CommandToIndex(ID_SEPARATOR), reinterpret_cast<LPCTSTR>(lParam));

    const LRESULT result = CControlBar::WindowProc(message, wParam, lParam);
    // Done after the control has taken its new size, since the spare width is computed from the
    // client area.
    if (message == WM_SIZE)
        layOutPanes();
    return result;
}
