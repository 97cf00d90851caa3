#include <ztlib/ztcombobox.h>

#include "controls/lists/combokeys.h"

namespace ZtLib300 {

BEGIN_MESSAGE_MAP(ZtAutoCompleteCombo, ZtCustomWidthComboBox)
    ON_CONTROL_REFLECT(CBN_EDITUPDATE, &ZtAutoCompleteCombo::OnEditUpdate)
END_MESSAGE_MAP()

void ZtAutoCompleteCombo::OnEditUpdate()
{
    if (!m_complete)
        return;

    CString typed;
    GetWindowText(typed);
    if (SelectString(-1, typed) == CB_ERR)
        SetWindowText(typed);
    SetEditSel(typed.GetLength(), -1);
}

BOOL ZtAutoCompleteCombo::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN) {
        const WPARAM key = message->wParam;
        m_complete = key != VK_BACK && key != VK_DELETE;
        if (key == VK_RETURN) {
            reportEnter();
            return TRUE;
        }
        if (key == VK_DOWN && dropDownOnArrowKey(*this))
            return TRUE;
    }
    return ZtCustomWidthComboBox::PreTranslateMessage(message);
}

void ZtAutoCompleteCombo::reportEnter()
{
    const int id = GetDlgCtrlID();
    // Handles rather than objects, because a receiver may destroy itself.
    for (HWND window = GetOwner()->GetSafeHwnd(); window;) {
        const HWND next = FromHandle(window)->GetOwner()->GetSafeHwnd();
        if (::SendMessage(window, ZTM_COMBO_ENTER, id, 0))
            return;
        window = next;
    }
}

} // namespace ZtLib300
