// ZtFlatButton: its frame and its messages.
#include <ztlib/ztflatbutton.h>

#include "controls/buttons/buttonsupport.h"
#include "controls/childwindows.h"

#include <vssym32.h>

namespace ZtLib300 {

BEGIN_MESSAGE_MAP(ZtFlatButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_MOUSELEAVE()
    ON_WM_THEMECHANGED()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

ZtFlatButton::ZtFlatButton()
    : m_shadowColour(::GetSysColor(COLOR_BTNSHADOW)), m_faceColour(::GetSysColor(COLOR_BTNFACE)),
      m_highlightColour(::GetSysColor(COLOR_BTNHIGHLIGHT)), m_theme(std::make_unique<ButtonTheme>())
{
}

ZtFlatButton::~ZtFlatButton() = default;

void ZtFlatButton::setButtonFaceColor(COLORREF colour)
{
    m_faceColour = colour;
    m_customFaceColour = true;
}

void ZtFlatButton::setTransparent(BOOL transparent)
{
    m_transparent = transparent;
    ModifyStyleEx(WS_EX_TRANSPARENT, transparent ? WS_EX_TRANSPARENT : 0);
}

void ZtFlatButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    const bool disabled = item->itemState & ODS_DISABLED;
    if (disabled)
        m_hover = false;

    CDC& dc = *CDC::FromHandle(item->hDC);
    const win::SavedDC saved(dc);
    drawFrame(dc, item->rcItem, item->itemState);
    if (m_image.m_hObject)
        drawImage(dc, imageTarget(item->rcItem, item->itemState), disabled);
}

int ZtFlatButton::themeStateOf(UINT itemState) const
{
    if (itemState & ODS_SELECTED)
        return PBS_PRESSED;
    if (itemState & ODS_DISABLED)
        return PBS_DISABLED;
    return m_hover && !m_flat ? PBS_HOT : PBS_NORMAL;
}

void ZtFlatButton::fillFace(CDC& dc, const CRect& rect) const
{
    if (!m_transparent)
        dc.FillSolidRect(rect, m_faceColour);
}

void ZtFlatButton::drawFrame(CDC& dc, CRect rect, UINT itemState)
{
    constexpr int themedFocusInset = 3;
    const bool themed = ButtonTheme::IsActive();
    const bool selected = itemState & ODS_SELECTED;
    const bool edgeless = m_flat && !m_hover;

    if (edgeless) {
        fillFace(dc, rect);
    } else if (themed) {
        m_theme->drawBackground(m_hWnd, dc, themeStateOf(itemState), rect, rect);
    } else {
        dc.Draw3dRect(rect, selected ? m_shadowColour : m_highlightColour,
                      selected ? m_highlightColour : m_shadowColour);
        rect.DeflateRect(1, 1);
        fillFace(dc, rect);
    }

    if (m_drawFocusRect && ((itemState & ODS_FOCUS) || (selected && !edgeless)))
        dc.DrawFocusRect(grownBy(rect, themed ? -themedFocusInset : -1));
}

void ZtFlatButton::OnMouseMove(UINT flags, CPoint point)
{
    if (!std::exchange(m_hover, true)) {
        trackMouseLeave(m_hWnd);
        Invalidate();
    }
    CButton::OnMouseMove(flags, point);
}

void ZtFlatButton::OnMouseLeave()
{
    m_hover = false;
    Invalidate();
}

BOOL ZtFlatButton::OnEraseBkgnd(CDC* dc)
{
    const HWND parent = ::GetParent(m_hWnd);
    if (!m_transparent || !parent || !dc)
        return CButton::OnEraseBkgnd(dc);

    const win::SavedDC saved(*dc);
    dc->IntersectClipRect(clientRectOf(m_hWnd));
    ::SendMessage(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc->m_hDC), 0);
    return TRUE;
}

void ZtFlatButton::OnSysColorChange()
{
    if (m_customFaceColour)
        return;
    m_shadowColour = ::GetSysColor(COLOR_3DDKSHADOW);
    m_faceColour = ::GetSysColor(COLOR_BTNFACE);
    m_highlightColour = ::GetSysColor(COLOR_BTNHIGHLIGHT);
}

LRESULT ZtFlatButton::OnThemeChanged()
{
    closeTheme();
    return 0;
}

void ZtFlatButton::closeTheme()
{
    m_theme->close();
}

} // namespace ZtLib300
