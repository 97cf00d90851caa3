// ZtTreeCtrl: colours, underlines and weights of single nodes.
#include <ztlib/zttreectrl.h>

#include "controls/trees/treewalk.h"

#include <win/guards.h>

namespace ZtLib300 {

namespace {

constexpr int textIndent = 2;
constexpr int textTop = 1;
constexpr int dottedLineRise = 3;

COLORREF backgroundOf(const CTreeCtrl& tree)
{
    const COLORREF colour = tree.GetBkColor();
    return colour == CLR_NONE ? GetSysColor(COLOR_WINDOW) : colour;
}

win::UniqueGdi<HFONT> makeItemFont(const CWnd& tree, bool bold, bool underline)
{
    CFont* treeFont = tree.GetFont();
    LOGFONT font{};
    GetObject(treeFont ? treeFont->m_hObject : GetStockObject(DEFAULT_GUI_FONT), sizeof font,
              &font);
    if (bold)
        font.lfWeight = FW_BOLD;
    if (underline)
        font.lfUnderline = TRUE;
    return win::UniqueGdi<HFONT>(CreateFontIndirect(&font));
}

void drawDottedUnderline(CDC& dc, const CRect& text)
{
    const win::UniqueGdi<HPEN> pen(CreatePen(PS_DOT, 1, GetSysColor(COLOR_WINDOWTEXT)));
    const win::SelectedObject selectedPen(dc, pen.get());
    dc.MoveTo(text.left + textIndent, text.bottom - dottedLineRise);
    dc.LineTo(text.right, text.bottom - dottedLineRise);
}

} // namespace

ZtTreeCtrl::CTreeColorFont ZtTreeCtrl::appearanceOf(HTREEITEM node) const
{
    CTreeColorFont appearance;
    m_appearances.Lookup(node, appearance);
    return appearance;
}

void ZtTreeCtrl::setAppearance(HTREEITEM node, const CTreeColorFont& appearance)
{
    m_appearances.SetAt(node, appearance);
    if (CRect row; GetItemRect(node, &row, FALSE))
        InvalidateRect(&row, FALSE);
}

void ZtTreeCtrl::setItemColor(HTREEITEM node, COLORREF colour)
{
    CTreeColorFont appearance = appearanceOf(node);
    appearance.colour = colour;
    setAppearance(node, appearance);
}

void ZtTreeCtrl::setItemUnderline(HTREEITEM node, Int16s underline)
{
    setAppearance(node, {.colour = appearanceOf(node).colour, .underline = underline != FALSE});
}

void ZtTreeCtrl::setItemDottedUnderline(HTREEITEM node, Int16s underline)
{
    setAppearance(node,
                  {.colour = appearanceOf(node).colour, .dottedUnderline = underline != FALSE});
}

void ZtTreeCtrl::setItemBold(HTREEITEM node, Int16s bold)
{
    SetItemState(node, bold ? TVIS_BOLD : 0, TVIS_BOLD);
}

Int16s ZtTreeCtrl::getItemBold(HTREEITEM node) const
{
    return GetItemState(node, TVIS_BOLD) != 0;
}

BOOL ZtTreeCtrl::DeleteAllItems()
{
    m_appearances.RemoveAll();
    return CTreeCtrlEx::DeleteAllItems();
}

// The tree view reuses handles, so a record left behind would colour some later node.
BOOL ZtTreeCtrl::DeleteItem(HTREEITEM node)
{
    if (!node || node == TVI_ROOT)
        m_appearances.RemoveAll();
    for (HTREEITEM item = node; item && !m_appearances.IsEmpty();
         item = nextInPreorder(*this, item, node))
        m_appearances.RemoveKey(item);
    return CTreeCtrlEx::DeleteItem(node);
}

void ZtTreeCtrl::OnPaint()
{
    if (m_appearances.IsEmpty()) {
        Default();
        return;
    }

    CPaintDC window(this);
    CRect client;
    GetClientRect(&client);
    CRect clip;
    window.GetClipBox(&clip);

    CBitmap bitmap;
    CDC buffer;
    if (!buffer.CreateCompatibleDC(&window) ||
        !bitmap.CreateCompatibleBitmap(&window, client.Width(), client.Height()))
        return;
    const win::SelectedObject selectedBitmap(buffer, bitmap.m_hObject);
    buffer.IntersectClipRect(&clip);

    buffer.FillSolidRect(&clip, backgroundOf(*this));
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(buffer.m_hDC), 0);
    paintItems(&buffer);
    window.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &buffer, clip.left, clip.top,
                  SRCCOPY);
}

void ZtTreeCtrl::paintItems(CDC* dc)
{
    // The visible count leaves out a last row that shows only in part.
    UINT rows = GetVisibleCount() + 1;
    for (HTREEITEM node = GetFirstVisibleItem(); node && rows > 0;
         node = GetNextVisibleItem(node), --rows) {
        if (CTreeColorFont appearance; m_appearances.Lookup(node, appearance))
            paintItem(*dc, node, appearance);
    }
}

void ZtTreeCtrl::paintItem(CDC& dc, HTREEITEM node, const CTreeColorFont& appearance)
{
    CRect rect;
    if (!GetItemRect(node, &rect, TRUE))
        return;

    const bool highlighted = GetItemState(node, TVIS_SELECTED | TVIS_DROPHILITED) != 0;
    const bool focused = ::GetFocus() == m_hWnd;
    const bool enabled = IsWindowEnabled();
    const auto font = makeItemFont(*this, getItemBold(node), appearance.underline);
    const win::SavedDC saved(dc);
    ::SelectObject(dc, font.get());

    dc.SetBkMode(TRANSPARENT);
    dc.SetBkColor(highlighted ? GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_INACTIVEBORDER)
                              : backgroundOf(*this));
    if (highlighted && focused)
        dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    else
        dc.SetTextColor(appearance.colour == CLR_NONE ? GetSysColor(COLOR_WINDOWTEXT)
                                                      : appearance.colour);

    // Covers the tree view's own text but spares its focus rectangle.
    CRect inside = rect;
    inside.DeflateRect(1, 1);
    const CString label = GetItemText(node);
    dc.ExtTextOut(rect.left + textIndent, rect.top + textTop, enabled ? ETO_OPAQUE : 0, &inside,
                  label, label.GetLength(), nullptr);
    if (appearance.dottedUnderline)
        drawDottedUnderline(dc, rect);
}

} // namespace ZtLib300
