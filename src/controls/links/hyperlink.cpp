#include <ztlib/zthyperlink.h>

#include "controls/childwindows.h"
#include "controls/resources.h"

#include <ztlib/ztresult.h>
#include <ztlib/ztshellexecute.h>
#include <ztres/dialogs.h>

namespace ZtLib300 {

namespace {

constexpr UINT_PTR LinkToolId = 4360;

HCURSOR loadHandCursor()
{
    const HCURSOR hand = ::LoadCursor(nullptr, IDC_HAND);
    return hand ? hand : loadCursor(IDCUR_LINK_HAND);
}

} // namespace

BEGIN_MESSAGE_MAP(ZtHyperLink, CStatic)
    ON_CONTROL_REFLECT(STN_CLICKED, &ZtHyperLink::OnClickHyperlink)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

ZtHyperLink::ZtHyperLink()
    : m_hoverColour(::GetSysColor(COLOR_HIGHLIGHT)), m_cursor(loadHandCursor())
{
}

ZtHyperLink::~ZtHyperLink() = default;

void ZtHyperLink::PreSubclassWindow()
{
    ModifyStyle(0, SS_NOTIFY);
    if (m_link.IsEmpty())
        GetWindowText(m_link);
    else if (GetWindowTextLength() == 0)
        SetWindowText(m_link);
    ZT_ASSERT(!m_link.IsEmpty());
    makeLinkFont();

    // The tooltip of an earlier window may still be there.
    m_toolTip.DestroyWindow();
    const CRect area = clientRectOf(m_hWnd);
    if (m_toolTip.Create(this))
        m_toolTip.AddTool(this, m_link, &area, LinkToolId);
    CStatic::PreSubclassWindow();
}

BOOL ZtHyperLink::PreTranslateMessage(MSG* message)
{
    if (m_toolTip.m_hWnd)
        m_toolTip.RelayEvent(message);
    return CStatic::PreTranslateMessage(message);
}

void ZtHyperLink::makeLinkFont()
{
    const HGDIOBJ present = GetFont()->GetSafeHandle();
    LOGFONT description{};
    ::GetObject(present ? present : ::GetStockObject(SYSTEM_FONT), sizeof description,
                &description);
    description.lfUnderline = LOBYTE(m_underline);

    const win::UniqueGdi<HGDIOBJ> previous(m_linkFont.Detach());
    m_linkFont.CreateFontIndirect(&description);
    SetFont(&m_linkFont);
}

void ZtHyperLink::repaint()
{
    // The control has no background of its own, so only its parent can erase the old text.
    if (m_hWnd) {
        const CRect area = rectInParent(m_hWnd);
        ::RedrawWindow(::GetParent(m_hWnd), &area, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void ZtHyperLink::setURL(ZtString link)
{
    m_link = std::move(link);
    if (m_hWnd && m_toolTip.m_hWnd)
        m_toolTip.UpdateTipText(m_link, this, LinkToolId);
}

void ZtHyperLink::setColours(COLORREF link, COLORREF visited, COLORREF hover)
{
    m_linkColour = link;
    m_visitedColour = visited;
    m_hoverColour = hover == SystemHighlight ? ::GetSysColor(COLOR_HIGHLIGHT) : hover;
    repaint();
}

void ZtHyperLink::setVisited(Int16s visited)
{
    m_visited = visited;
    repaint();
}

void ZtHyperLink::setUnderline(BOOL underline)
{
    m_underline = underline;
    if (m_hWnd)
        makeLinkFont();
    repaint();
}

void ZtHyperLink::setLinkCursor(HICON cursor)
{
    if (cursor && cursor != m_cursor) {
        m_cursor = cursor;
        m_hostCursor.reset(cursor);
    }
}

void ZtHyperLink::setTTSNoPrefix(BOOL noPrefix)
{
    if (m_toolTip.m_hWnd)
        m_toolTip.ModifyStyle(TTS_NOPREFIX, noPrefix ? TTS_NOPREFIX : 0);
}

void ZtHyperLink::setHovering(bool hovering)
{
    // The capture is what tells the control that the mouse has left it.
    const bool hasCapture = ::GetCapture() == m_hWnd;
    if (hovering && !hasCapture)
        SetCapture();
    else if (!hovering && hasCapture)
        ::ReleaseCapture();
    if (std::exchange(m_hovering, hovering) != hovering)
        repaint();
}

void ZtHyperLink::OnMouseMove(UINT flags, CPoint point)
{
    CStatic::OnMouseMove(flags, point);
    setHovering(clientRectOf(m_hWnd).PtInRect(point));
}

void ZtHyperLink::OnClickHyperlink()
{
    setHovering(false);
    Int16s approved = FALSE;
    if (ZtShellExecute(m_link).execute(approved, nullptr, SW_SHOW) == ZtRNoError)
        setVisited(TRUE);
}

HBRUSH ZtHyperLink::CtlColor(CDC* dc, UINT kind)
{
    ZT_ASSERT(kind == CTLCOLOR_STATIC);
    const COLORREF restingColour = m_visited ? m_visitedColour : m_linkColour;
    dc->SetTextColor(m_hovering ? m_hoverColour : restingColour);
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

BOOL ZtHyperLink::OnSetCursor(CWnd*, UINT, UINT)
{
    if (m_cursor)
        ::SetCursor(m_cursor);
    return m_cursor != nullptr;
}

} // namespace ZtLib300
