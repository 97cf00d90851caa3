/*
 * Gives combo boxes on toolbars the stock control font and one way to read and set their text,
 * whether it is a list item or typed.
 */
#include <ztlib/zttoolbar.h>

#include <ztlib/ztstock.h>

namespace ZtLib300 {

BEGIN_MESSAGE_MAP(ZtToolbarCombo, ZtComboBox)
    ON_WM_CREATE()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

void ZtToolbarCombo::GetTheText(CString& text)
{
    // The selected item goes first, because the edit field still holds the old text while a
    // selection change is being reported.
    if (const int selected = GetCurSel(); selected != CB_ERR)
        GetLBText(selected, text);
    else
        GetWindowText(text);
}

void ZtToolbarCombo::SetTheText(const NCHAR* text, BOOL exact)
{
    const int found = exact ? FindStringExact(-1, text) : FindString(-1, text);
    // Selecting -1 empties the edit field, so the new text has to be set after it.
    SetCurSel(found);
    if (found == CB_ERR)
        SetWindowText(text);
}

BOOL ZtToolbarCombo::LimitText(int limit)
{
    const BOOL accepted = ZtComboBox::LimitText(limit);
    if (accepted)
        m_textLimit = limit;
    return accepted;
}

BOOL ZtToolbarCombo::HasFocus()
{
    const HWND focus = ::GetFocus();
    // In a drop-down box the inner edit control has the focus, not the box.
    return focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
}

int ZtToolbarCombo::OnCreate(LPCREATESTRUCT creation)
{
    if (ZtComboBox::OnCreate(creation) == -1)
        return -1;
    SetFont(ZtStock::GetControlFont(), FALSE);
    return 0;
}

void ZtToolbarCombo::OnEnable(BOOL enable)
{
    if (!enable)
        SetCurSel(-1);
    ZtComboBox::OnEnable(enable);
}

} // namespace ZtLib300
