#include <ztlib/ztlistbox.h>

#include "controls/lists/listtext.h"

#include <algorithm>
#include <utility>

namespace ZtLib300 {

BEGIN_MESSAGE_MAP(ZtHSLBox, ZtListBox)
    ON_MESSAGE(LB_ADDSTRING, &ZtHSLBox::OnAddString)
    ON_MESSAGE(LB_INSERTSTRING, &ZtHSLBox::OnAddString)
    ON_MESSAGE(LB_DELETESTRING, &ZtHSLBox::OnDeleteString)
    ON_MESSAGE(LB_RESETCONTENT, &ZtHSLBox::OnResetContent)
    ON_MESSAGE(LB_GETHORIZONTALEXTENT, &ZtHSLBox::OnGetHorizontalExtent)
    ON_MESSAGE(WM_SETREDRAW, &ZtHSLBox::OnSetRedraw)
    ON_MESSAGE(WM_SETFONT, &ZtHSLBox::OnSetFont)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

ZtHSLBox::ZtHSLBox() = default;

ZtHSLBox::~ZtHSLBox() = default;

DWORD ZtHSLBox::calcStringExtent(const NCHAR* text)
{
    if (!m_ruler)
        m_ruler = std::make_unique<TextRuler>(m_hWnd);
    return m_ruler->scrollExtentOf(text);
}

DWORD ZtHSLBox::calcStringExtent(DWORD index)
{
    CString text;
    GetText(static_cast<int>(index), text);
    return calcStringExtent(text);
}

// A new extent repaints the scroll bar even while redrawing is off, so then it is held back.
void ZtHSLBox::setWidest(DWORD extent)
{
    m_widest = extent;
    m_extentPending = true;
    if (m_redraw)
        applyPendingExtent();
}

void ZtHSLBox::applyPendingExtent()
{
    if (std::exchange(m_extentPending, false))
        SetHorizontalExtent(static_cast<int>(m_widest));
}

LRESULT ZtHSLBox::OnSetRedraw(WPARAM redraw, LPARAM)
{
    m_redraw = redraw != FALSE;
    if (m_redraw)
        applyPendingExtent();
    return Default();
}

LRESULT ZtHSLBox::OnGetHorizontalExtent(WPARAM, LPARAM)
{
    applyPendingExtent();
    return Default();
}

LRESULT ZtHSLBox::OnAddString(WPARAM, LPARAM text)
{
    if (listHoldsStrings(GetStyle())) {
        const DWORD extent = calcStringExtent(reinterpret_cast<const NCHAR*>(text));
        if (extent > m_widest)
            setWidest(extent);
    }
    return Default();
}

LRESULT ZtHSLBox::OnDeleteString(WPARAM index, LPARAM)
{
    const bool wasWidest = m_widest > 0 && calcStringExtent(static_cast<DWORD>(index)) >= m_widest;
    const LRESULT remaining = Default();
    if (!wasWidest || remaining == LB_ERR)
        return remaining;

    // Nothing can be wider than the string that went, so one as wide ends the search.
    DWORD widest = 0;
    for (DWORD item = 0; item < remaining && widest < m_widest; ++item)
        widest = std::max(widest, calcStringExtent(item));
    setWidest(widest);
    return remaining;
}

LRESULT ZtHSLBox::OnResetContent(WPARAM, LPARAM)
{
    setWidest(0);
    return Default();
}

LRESULT ZtHSLBox::OnSetFont(WPARAM, LPARAM)
{
    m_ruler.reset();
    return Default();
}

void ZtHSLBox::OnDestroy()
{
    m_ruler.reset();
    m_widest = 0;
    m_redraw = true;
    m_extentPending = false;
    ZtListBox::OnDestroy();
}

} // namespace ZtLib300
