#include <ztlib/ztlistbox.h>

#include "controls/keystate.h"

#include <ztlib/ztresult.h>

#include <algorithm>
#include <cstdlib>

namespace ZtLib300 {

namespace {

constexpr int dragDistance = 4;
constexpr int pageLength = 5;
constexpr int allItems = -1;

/// Where a navigation key leads from item `from`, without leaving the list.
int targetOf(UINT key, int from, int count)
{
    const int last = count - 1;
    switch (key) {
    case VK_PRIOR:
        return std::clamp(from - pageLength, 0, last);
    case VK_NEXT:
        return std::clamp(from + pageLength, 0, last);
    case VK_HOME:
        return 0;
    case VK_END:
        return last;
    case VK_UP:
    case VK_LEFT:
        return std::clamp(from - 1, 0, last);
    default:
        return std::clamp(from + 1, 0, last);
    }
}

} // namespace

BEGIN_MESSAGE_MAP(ZtDDListBox, ZtHSLBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

bool ZtDDListBox::isMultipleSelection() const
{
    return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

void ZtDDListBox::notifySelectionChanged()
{
    ::SendMessage(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_SELCHANGE),
                  reinterpret_cast<LPARAM>(m_hWnd));
}

void ZtDDListBox::moveCaretAndAnchor(int index)
{
    m_anchor = index;
    SetCaretIndex(index);
}

int ZtDDListBox::indexFromPoint(CPoint point) const
{
    ZT_ASSERT(!(GetStyle() & (LBS_MULTICOLUMN | LBS_OWNERDRAWVARIABLE)));
    const int top = GetTopIndex();
    const int height = GetItemHeight(0);
    if (top == LB_ERR || height <= 0)
        return -1;

    const int index = top + point.y / height;
    return index >= 0 && index < GetCount() ? index : -1;
}

void ZtDDListBox::updateSelection(int index, UINT keys, CPoint)
{
    if (!isMultipleSelection()) {
        SetCurSel(index);
    } else {
        if (keys & MK_CONTROL) {
            SetSel(index, GetSel(index) == 0);
        } else {
            if (!(keys & MK_SHIFT))
                m_anchor = index;
            SetSel(allItems, FALSE);
            SelItemRange(TRUE, m_anchor, index);
        }
        SetCaretIndex(index);
    }
    notifySelectionChanged();
}

void ZtDDListBox::OnLButtonDown(UINT keys, CPoint point)
{
    const int index = indexFromPoint(point);
    if (index == -1)
        return;

    SetFocus();
    SetCapture();
    m_tracking = true;
    m_clickPoint = point;
    m_updateOnRelease = GetSel(index) > 0;
    if (!m_updateOnRelease)
        updateSelection(index, keys, point);
}

void ZtDDListBox::OnMouseMove(UINT, CPoint point)
{
    // Whoever took the mouse away, such as a message box, has had the button-up as well.
    if (::GetCapture() != m_hWnd)
        m_tracking = false;

    const CSize moved = point - m_clickPoint;
    if (m_tracking && std::max(std::abs(moved.cx), std::abs(moved.cy)) >= dragDistance) {
        stopTracking();
        beginDrag();
    }
}

void ZtDDListBox::OnLButtonUp(UINT keys, CPoint point)
{
    if (!m_tracking)
        return;
    if (const int index = indexFromPoint(point); m_updateOnRelease && index != -1)
        updateSelection(index, keys, point);
    stopTracking();
}

void ZtDDListBox::stopTracking()
{
    m_updateOnRelease = false;
    m_tracking = false;
    ReleaseCapture();
}

void ZtDDListBox::OnKeyDown(UINT key, UINT, UINT)
{
    const bool extending = isMultipleSelection() && isKeyDown(VK_SHIFT);
    const bool navigates = key >= VK_PRIOR && key <= VK_DOWN;
    const bool sideways = key == VK_LEFT || key == VK_RIGHT;
    if (!navigates || (sideways && !extending) || GetCount() <= 0) {
        Default();
        return;
    }

    if (!isMultipleSelection())
        moveSingleSelection(key);
    else if (!extending)
        moveMultipleSelection(key);
    else if (!extendSelection(key))
        return;
    notifySelectionChanged();
}

void ZtDDListBox::moveSingleSelection(UINT key)
{
    const int count = GetCount();
    const int current = GetCurSel();
    if (key == VK_UP && current <= 0)
        SetCurSel(count - 1);
    else if (key == VK_DOWN && current == count - 1)
        SetCurSel(0);
    else
        SetCurSel(targetOf(key, current, count));
}

void ZtDDListBox::moveMultipleSelection(UINT key)
{
    const bool isArrow = key == VK_UP || key == VK_DOWN;
    const int from = isArrow ? GetCaretIndex() : m_anchor;
    const int target = targetOf(key, from, GetCount());

    SetSel(allItems, FALSE);
    if (isArrow && target == from)
        return;
    SetSel(target, TRUE);
    moveCaretAndAnchor(target);
}

bool ZtDDListBox::extendSelection(UINT key)
{
    const int caret = GetCaretIndex();
    const int target = targetOf(key, caret, GetCount());

    if (key == VK_HOME || key == VK_END) {
        if (target == caret)
            return false;
        SetSel(allItems, FALSE);
        SelItemRange(TRUE, caret, target);
        return true;
    }

    if (key == VK_PRIOR || key == VK_NEXT) {
        SelItemRange(TRUE, caret, target);
    } else {
        const bool caretWasSelected = GetSel(caret) > 0;
        SetSel(caret, TRUE);
        if (target == caret)
            return !caretWasSelected;

        // A step onto a selected item is a step back, so the selection shrinks.
        if (GetSel(target) > 0)
            SetSel(caret, FALSE);
        else
            SetSel(target, TRUE);
    }
    moveCaretAndAnchor(target);
    return true;
}

} // namespace ZtLib300
