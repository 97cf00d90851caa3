// ZtImageButton: its drawing and its hover feedback.
#include <ztlib/ztimagebutton.h>

#include "controls/buttons/buttonsupport.h"
#include "controls/childwindows.h"

#include <ztlib/ztresult.h>
#include <ztlib/zttheme.h>

#include <vssym32.h>

namespace ZtLib300 {

namespace {

// The strip around the image that is spared along with it when the background is repainted.
constexpr int sparedImageMargin = 2;
/// At least as far as a soft frame reaches beyond its rectangle.
constexpr int softFrameReach = 4;

CRect within(const DRAWITEMSTRUCT& item, CRect rect)
{
    // The layout counts from the button's corner, while the item may lie elsewhere on the device
    // context.
    rect.OffsetRect(item.rcItem.left, item.rcItem.top);
    return rect;
}

void drawHoverFrame(CDC& dc, const CRect& rect)
{
    const std::unique_ptr<ZtThemeSelect> painter(
        ZtThemeFactory::Instance()->createSelect(&dc, CLR_INVALID, CLR_INVALID));
    painter->drawSoftFrame(rect);
}

void drawCaption(CDC& dc, const CString& caption, const CRect& rect, bool disabled)
{
    // The device context belongs to the caller, so the changed background mode must not outlast
    // this call.
    const win::SavedDC saved(dc);
    dc.SetBkMode(TRANSPARENT);
    ::DrawState(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(caption.GetString()),
                caption.GetLength(), rect.left, rect.top, rect.Width(), rect.Height(),
                DST_PREFIXTEXT | (disabled ? DSS_DISABLED : DSS_NORMAL));
}

UINT edgeOf(UINT style, bool pushed)
{
    if ((style & CIB_LookMask) == CIB_LookBump)
        return pushed ? EDGE_ETCHED : EDGE_BUMP;
    return pushed ? EDGE_SUNKEN : EDGE_RAISED;
}

} // namespace

// Built anew for each use, so changed colours or tiling count from the next drawing on.
// LoadBitmaps passes null because it only measures.
CDC16 ZtImageButton::painterFor(CDC* dc) const
{
    CDC16 painter(dc, m_colours.data());
    painter.SetTiling(m_tiling.state, m_tiling.cellWidth, m_tiling.cellHeight, m_tiling.indexOrRow,
                      m_tiling.column);
    return painter;
}

bool ZtImageButton::looksPushed(const DRAWITEMSTRUCT& item) const
{
    // In radio mode the button stays down without the highlight; a stateless one never looks
    // pushed.
    return !hasStyle(CIB_StyleStateless) &&
           ((item.itemState & ODS_SELECTED) || (m_radioMode && m_radioPushed));
}

bool ZtImageButton::looksDisabled(const DRAWITEMSTRUCT& item) const
{
    return !hasStyle(CIB_StyleStateless) && (item.itemState & ODS_DISABLED);
}

UINT ZtImageButton::imageFlags(const DRAWITEMSTRUCT& item) const
{
    // CDC16 embosses transparent images only; an opaque one would vanish.
    if (looksDisabled(item))
        return CDC16::imageIcon | CDC16::imageEmbossed;
    return m_iconStyle ? CDC16::imageIcon : CDC16::imageBitmap;
}

// The order of the tests is the precedence: pressed hides disabled, and hovering hides the focus.
int ZtImageButton::themeStateOf(const DRAWITEMSTRUCT& item) const
{
    if (looksPushed(item))
        return PBS_PRESSED;
    if (looksDisabled(item))
        return PBS_DISABLED;
    // Only a stateless button gets here while selected, since looksPushed has caught the others.
    // It shows the press as the defaulted look.
    if (item.itemState & ODS_SELECTED)
        return PBS_DEFAULTED;
    if (m_hover)
        return PBS_HOT;
    return item.itemState & ODS_FOCUS ? PBS_DEFAULTED : PBS_NORMAL;
}

void ZtImageButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    // The mouse and space key handlers test the style before the mode, so radio mode without the
    // style would have no effect there.
    ZT_ASSERT(!m_radioMode || hasStyle(CIB_StyleRadioButton));
    if (!m_image)
        return;

    CDC& dc = *CDC::FromHandle(item->hDC);
    CDC16 painter = painterFor(&dc);
    const bool themed = ButtonTheme::IsActive();
    CRect text = within(*item, m_textRect);
    if (themed)
        drawThemed(painter, *item);
    else if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))
        text.OffsetRect(drawClassic(painter, *item));

    if (text.Width() > 0)
        drawCaption(dc, m_caption, text, looksDisabled(*item));
    // A momentary press hides the focus rectangle, but in radio mode the pushed look can last, so
    // the focus must remain visible there.
    if ((item->itemState & ODS_FOCUS) && !hasStyle(CIB_StyleNoFocusRect | CIB_StyleStateless) &&
        (m_radioMode || !looksPushed(*item)))
        dc.DrawFocusRect(within(*item, m_focusRect));
    // The button has just been painted over the frame that OnMouseMove drew, so it is drawn again.
    if (!themed && m_hover)
        drawHoverFrame(dc, item->rcItem);
}

void ZtImageButton::drawThemed(CDC16& painter, const DRAWITEMSTRUCT& item)
{
    const int state = themeStateOf(item);
    // The exchange stands first so that the new state is recorded even when the whole button has
    // to be drawn. The background is kept under the image only if the state is unchanged and no
    // full drawing is asked for.
    const bool backgroundStands =
        std::exchange(m_lastThemeState, state) == state && !(item.itemAction & ODA_DRAWENTIRE);
    const CRect content = within(item, m_contentRect);
    CRect image = within(item, m_imageRect);
    {
        // Painting over the image only to draw it again would flicker.
        const win::SavedDC saved(item.hDC);
        if (backgroundStands)
            painter.m_hDC->ExcludeClipRect(grownBy(image, sparedImageMargin));
        m_theme->drawBackground(m_hWnd, item.hDC, state, content, grownBy(content, -1));
    }
    // Drawn after the scope has restored the clipping, which would otherwise cut the image away.
    // It is always drawn as an icon here, whatever m_iconStyle says.
    painter.DrawImage(&image, m_image.get(),
                      CDC16::imageIcon | (looksDisabled(item) ? CDC16::imageEmbossed : 0));
}

/// Returns how far the content is shifted.
CSize ZtImageButton::drawClassic(CDC16& painter, const DRAWITEMSTRUCT& item) const
{
    const bool pushed = looksPushed(item);
    // The fill comes before the image, which it would cover, and the edge comes last, on top of
    // both.
    if (!hasStyle(CIB_StyleNoFill)) {
        CRect frame = within(item, m_frameRect);
        painter.DrawEdge(&frame, 0, pushed ? CDC16::edgeFillPressed : CDC16::edgeFillFace);
    }

    // One pixel or none. It follows the highlight alone, so a radio button that is merely held
    // down by m_radioPushed is not shifted.
    const int shift =
        (item.itemState & ODS_SELECTED) && !hasStyle(CIB_StyleNoShift | CIB_StyleStateless);
    CRect image = within(item, m_imageRect);
    image.OffsetRect(shift, shift);
    painter.DrawImage(&image, m_image.get(), imageFlags(item));

    if (!hasStyle(CIB_StyleNoEdge)) {
        CRect content = within(item, m_contentRect);
        painter.DrawEdge(&content, edgeOf(m_style, pushed),
                         BF_RECT | (hasStyle(CIB_StyleNoCorners) ? CDC16::edgeNoCorners : 0) |
                             (hasStyle(CIB_StyleFlatFrame) ? CDC16::edgeFrame : 0));
    }
    return {shift, shift};
}

void ZtImageButton::OnMouseMove(UINT flags, CPoint point)
{
    // Only the first move after entering acts; OnMouseLeave clears the flag for the next entry.
    // The themed look changes with hovering and needs a repaint, while the classic frame can be
    // drawn directly.
    if (!std::exchange(m_hover, true)) {
        trackMouseLeave(m_hWnd);
        if (ButtonTheme::IsActive()) {
            Invalidate(FALSE);
        } else {
            CClientDC dc(this);
            drawHoverFrame(dc, clientRectOf(m_hWnd));
        }
    }
    CButton::OnMouseMove(flags, point);
}

void ZtImageButton::OnMouseLeave()
{
    // Cleared before the repaint, which would otherwise show the hover look again.
    m_hover = false;
    Invalidate(FALSE);

    // A button draws on its parent's surface, and the soft frame lies outside the button.
    if (!ButtonTheme::IsActive() && ZtThemeFactory::GetCurrentTheme() == ZtThemeFactory::pastel)
        ::RedrawWindow(::GetParent(m_hWnd), grownBy(rectInParent(m_hWnd), softFrameReach), nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT ZtImageButton::OnThemeChanged()
{
    // Theme data opened before the change belongs to the old theme and must not be used any
    // longer.
    m_theme->close();
    return 0;
}

} // namespace ZtLib300
