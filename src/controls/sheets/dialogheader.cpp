#include <ztlib/ztpropertysheetex.h>

#include "controls/childwindows.h"

#include <ztlib/zttext.h>

#include <win/guards.h>

using namespace ZtLib300;

namespace {

constexpr int Margin = 5;
constexpr int Indent = 10;
constexpr UINT TextFormat = DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS;

void createFont(CFont& font, LOGFONT description, int height, int weight)
{
    description.lfHeight = height;
    description.lfWeight = weight;
    font.DeleteObject();
    font.CreateFontIndirect(&description);
}

} // namespace

BEGIN_MESSAGE_MAP(CDialogHeader, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CDialogHeader::CDialogHeader()
    : m_edge(::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE)),
      m_background(::GetSysColor(COLOR_WINDOW))
{
}

CDialogHeader::~CDialogHeader() = default;

void CDialogHeader::setHeaderHeight(int height)
{
    m_headerHeight = height;
    if (m_hWnd)
        Invalidate();
}

void CDialogHeader::setHeaderFont(ZtString face, int titleHeight, int subtitleHeight)
{
    m_face = face;
    m_titleHeight = titleHeight;
    m_subtitleHeight = subtitleHeight;
}

void CDialogHeader::setHeaderContent(ZtString title, ZtString subtitle)
{
    m_title = title;
    m_subtitle = subtitle;
    if (m_hWnd)
        Invalidate();
}

void CDialogHeader::createHeaderWindow(CWnd* sheet)
{
    if (!sheet->GetSafeHwnd())
        return;
    const CRect place(0, 0, windowRectOf(sheet->m_hWnd).Width(), m_headerHeight);
    Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, place, sheet, 0);

    LOGFONT description{};
    if (CFont* sheetFont = sheet->GetFont(); sheetFont && sheetFont->GetLogFont(&description)) {
        LStrCpy(description.lfFaceName, LF_FACESIZE, m_face);
        createFont(m_subtitleFont, description, m_subtitleHeight, FW_NORMAL);
        createFont(m_titleFont, description, m_titleHeight, FW_BOLD);
    }
}

BOOL CDialogHeader::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CDialogHeader::OnPaint()
{
    CPaintDC dc(this);
    const win::SavedDC saved(dc.m_hDC);
    const CRect client = clientRectOf(m_hWnd);
    dc.FillSolidRect(0, 0, client.Width(), client.Height() - m_edge.cx, m_background);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));

    dc.SelectObject(&m_titleFont);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    CRect title(Indent, Margin, client.right - Margin - m_edge.cy,
                Margin + metrics.tmHeight + metrics.tmExternalLeading);
    dc.DrawText(m_title, &title, TextFormat);

    dc.SelectObject(&m_subtitleFont);
    CRect subtitle(title.left + Indent, title.bottom, title.right, client.bottom);
    dc.DrawText(m_subtitle, &subtitle, TextFormat);
}
