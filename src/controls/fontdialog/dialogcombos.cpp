// The format bar's face and size boxes, as a dialog needs them.
#include <ztlib/ztfontdialog.h>

#include <ztlib/twips.h>
#include <ztlib/zttext.h>

#include <algorithm>

namespace ZtLib300 {

void ZtFaceNameCombo::PreSubclassWindow()
{
    if ((GetStyle() & CBS_DROPDOWNLIST) == CBS_SIMPLE)
        enableFontPreview(FALSE);
    ZtFaceNameToolbarCombo::PreSubclassWindow();
}

BOOL ZtFaceNameCombo::PreTranslateMessage(MSG* message)
{
    return CComboBox::PreTranslateMessage(message);
}

BOOL ZtFaceNameCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return CComboBox::OnChildNotify(message, wParam, lParam, result);
}

BEGIN_MESSAGE_MAP(ZtFontSizeCombo, ZtToolbarCombo)
    ON_CONTROL_REFLECT(CBN_EDITCHANGE, &ZtFontSizeCombo::OnEditChange)
    ON_CONTROL_REFLECT(CBN_SELCHANGE, &ZtFontSizeCombo::OnSelChange)
END_MESSAGE_MAP()

BOOL ZtFontSizeCombo::PreTranslateMessage(MSG* message)
{
    return CComboBox::PreTranslateMessage(message);
}

BOOL ZtFontSizeCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return CComboBox::OnChildNotify(message, wParam, lParam, result);
}

void ZtFontSizeCombo::OnEditChange()
{
    ZtString text;
    GetWindowText(text);
    notifyFontSizeChange(text);
}

void ZtFontSizeCombo::OnSelChange()
{
    if (const int selected = GetCurSel(); selected != CB_ERR) {
        ZtString text;
        GetLBText(selected, text);
        notifyFontSizeChange(text);
    }
}

void ZtFontSizeCombo::notifyFontSizeChange(ZtString text)
{
    const HWND owner = GetOwner()->GetSafeHwnd();

    text.trim();
    if (text.IsEmpty()) {
        ::SendMessage(owner, ZTM_FONT_SIZE_CHANGED, static_cast<UINT>(emptySize), 0);
        return;
    }

    Int16s isNumber = FALSE;
    const double points = StrToFloatLocalised(text, &isNumber, FALSE, 0);
    if (isNumber && points > 0) {
        const double twips = std::min<double>(points * TwipsPerPoint + 0.5, MaxInt32s);
        ::SendMessage(owner, ZTM_FONT_SIZE_CHANGED, static_cast<WPARAM>(twips), 0);
    }
}

} // namespace ZtLib300
