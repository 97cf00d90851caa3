#include <ztlib/ztcombobox.h>

#include "controls/lists/listtext.h"

#include <algorithm>

namespace ZtLib300 {

namespace {

/// The list is tall enough when it shows this many items, or all that it has.
constexpr int itemsWorthShowing = 4;

} // namespace

BEGIN_MESSAGE_MAP(ZtCustomWidthComboBox, ZtComboBox)
    ON_WM_CTLCOLOR()
    ON_MESSAGE(CB_ADDSTRING, &ZtCustomWidthComboBox::OnAddString)
    ON_MESSAGE(CB_INSERTSTRING, &ZtCustomWidthComboBox::OnAddString)
    ON_MESSAGE(CB_DELETESTRING, &ZtCustomWidthComboBox::OnDeleteString)
    ON_MESSAGE(CB_RESETCONTENT, &ZtCustomWidthComboBox::OnResetContent)
    ON_CONTROL_REFLECT(CBN_CLOSEUP, &ZtCustomWidthComboBox::OnCloseUp)
END_MESSAGE_MAP()

long ZtCustomWidthComboBox::calcStringExtent(const ZtString& text)
{
    return TextRuler(m_hWnd).scrollExtentOf(text);
}

long ZtCustomWidthComboBox::calcItemStringExtent(long index)
{
    ZtString text;
    if (comboHoldsStrings(GetStyle()))
        GetLBText(index, text);
    return calcStringExtent(text);
}

void ZtCustomWidthComboBox::updateStringExtent(long extent)
{
    m_widest = std::max(m_widest, extent);
}

void ZtCustomWidthComboBox::updateAllStringExtent()
{
    m_widest = 0;
    for (int index = 0, count = GetCount(); index < count; ++index)
        updateStringExtent(calcItemStringExtent(index));
    SetHorizontalExtent(m_widest);
}

LRESULT ZtCustomWidthComboBox::OnAddString(WPARAM, LPARAM text)
{
    if (!m_measureOnDropDown && comboHoldsStrings(GetStyle()))
        updateStringExtent(calcStringExtent(reinterpret_cast<const NCHAR*>(text)));
    return Default();
}

LRESULT ZtCustomWidthComboBox::OnDeleteString(WPARAM index, LPARAM)
{
    const bool wasWidest = calcItemStringExtent(static_cast<long>(index)) == m_widest;
    const LRESULT remaining = Default();
    if (wasWidest)
        updateAllStringExtent();
    return remaining;
}

LRESULT ZtCustomWidthComboBox::OnResetContent(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    m_widest = 0;
    SetHorizontalExtent(0);
    return result;
}

// The list asking for its colours is the only sign that it is about to be drawn.
HBRUSH ZtCustomWidthComboBox::OnCtlColor(CDC* dc, CWnd* control, UINT type)
{
    if (type == CTLCOLOR_LISTBOX && m_horizontalScrolling && !m_resizing) {
        const win::ScopedValue resizing(m_resizing, true);
        if (m_measureOnDropDown)
            updateAllStringExtent();
        SetHorizontalExtent(m_widest);
        makeRoomForScrollBar(*control);
    }
    return ZtComboBox::OnCtlColor(dc, control, type);
}

void ZtCustomWidthComboBox::makeRoomForScrollBar(CWnd& list)
{
    CRect client;
    list.GetClientRect(&client);
    const int count = GetCount();
    if (count <= 0 || (list.GetStyle() & LBS_NOINTEGRALHEIGHT) || m_widest <= client.Width())
        return;

    const int item = GetItemHeight(0);
    const int bar = GetSystemMetrics(SM_CYHSCROLL);
    const bool itemsFit = std::min(count, itemsWorthShowing) * item <= client.Height();
    const bool barFits = bar < client.Height();

    CRect rect;
    list.GetWindowRect(&rect);
    if (itemsFit && barFits) {
        // Any move makes the list lay out its scroll bar.
        if (std::exchange(m_nudged, true))
            return;
        rect.OffsetRect(1, 0);
    } else {
        rect.bottom += (barFits ? 0 : bar) + (itemsFit ? 0 : item);
    }
    ::MapWindowPoints(nullptr, GetAncestor(list, GA_PARENT), reinterpret_cast<POINT*>(&rect), 2);
    list.MoveWindow(&rect, TRUE);
}

void ZtCustomWidthComboBox::OnCloseUp()
{
    m_nudged = false;
    ZtComboBox::OnCloseUp();
}

} // namespace ZtLib300
