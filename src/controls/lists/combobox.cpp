#include <ztlib/ztcombobox.h>

#include "controls/lists/listtext.h"

namespace ZtLib300 {

namespace {

Int16s fillWithStrings(const CWnd& combo, UINT firstStringId, WORD count)
{
    combo.SendMessage(CB_RESETCONTENT);
    for (UINT id = firstStringId; id < firstStringId + count; ++id) {
        ZtString text;
        if (!text.loadString(id) ||
            combo.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.getNativeString())) <
                0)
            return FALSE;
    }
    return TRUE;
}

} // namespace

BEGIN_MESSAGE_MAP(ZtComboBox, CComboBox)
    ON_WM_CTLCOLOR()
    ON_CONTROL_REFLECT(CBN_CLOSEUP, &ZtComboBox::OnCloseUp)
END_MESSAGE_MAP()

ZtComboBox::ZtComboBox() = default;

// Left to the members, the list window would be destroyed from under the combo box.
ZtComboBox::~ZtComboBox()
{
    DestroyWindow();
}

Int16s ZtComboBox::InitStrings(CWnd* parent, int comboId, UINT firstStringId, WORD count)
{
    const CWnd* combo = parent ? parent->GetDlgItem(comboId) : nullptr;
    return combo && fillWithStrings(*combo, firstStringId, count);
}

Int16s ZtComboBox::initStrings(UINT firstStringId, WORD count)
{
    return fillWithStrings(*this, firstStringId, count);
}

HBRUSH ZtComboBox::OnCtlColor(CDC* dc, CWnd* control, UINT type)
{
    if (type == CTLCOLOR_LISTBOX && !m_list.m_hWnd && !(GetStyle() & ownerDrawnCombo) &&
        control->m_hWnd != m_hWnd)
        m_list.SubclassWindow(control->m_hWnd);
    return CComboBox::OnCtlColor(dc, control, type);
}

void ZtComboBox::OnCloseUp()
{
    if (CToolTipCtrl* toolTip = m_list.getToolTips(); m_list.m_hWnd && toolTip->m_hWnd)
        toolTip->Activate(FALSE);
}

} // namespace ZtLib300
