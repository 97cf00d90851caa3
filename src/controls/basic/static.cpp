#include <ztlib/ztstatic.h>

#include <ztlib/twips.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtStatic, CStatic)

BEGIN_MESSAGE_MAP(ZtStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

ZtStatic::ZtStatic()
{
    SetBkColor(::GetSysColor(COLOR_BTNFACE));
}

HBRUSH ZtStatic::CtlColor(CDC* dc, UINT)
{
    if (m_font.m_hObject)
        dc->SelectObject(&m_font);
    dc->SetBkColor(m_backgroundColour);
    dc->SetTextColor(m_textColour);
    return m_backgroundBrush;
}

void ZtStatic::SetTextFont(const LOGFONTW* font, Int16s heightInTwips)
{
    LOGFONTW copy = *font;
    if (heightInTwips)
        copy.lfHeight = -TwipsToPixels(0, copy.lfHeight).y;
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&copy);
    repaint();
}

void ZtStatic::SetBkColor(COLORREF colour)
{
    m_backgroundColour = colour;
    m_backgroundBrush.DeleteObject();
    m_backgroundBrush.CreateSolidBrush(colour);
    repaint();
}

void ZtStatic::SetTextColor(COLORREF colour)
{
    m_textColour = colour;
    repaint();
}

void ZtStatic::repaint()
{
    // A null window would stand for the desktop.
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

} // namespace ZtLib300
