// What the combo boxes of the format bar and the zoom bar have in common.
#pragma once

#include "controls/childwindows.h"
#include "controls/lists/combokeys.h"

namespace ZtLib300 {

/// The bar that carries `combo`; null when its parent is something else.
template <class Bar>
Bar* barOf(const CWnd& combo)
{
    return dynamic_cast<Bar*>(CWnd::FromHandlePermanent(::GetParent(combo)));
}

/// The size of a combo box without its list.
inline CSize sizeOf(const CWnd& combo)
{
    return windowRectOf(combo).Size();
}

/// The CBN_ code in a reflected message; 0 when the message is no such notification.
inline UINT notificationIn(UINT message, WPARAM wParam)
{
    return message == WM_COMMAND ? HIWORD(wParam) : 0;
}

/// Handles Tab, Enter, Escape and the arrows; false for a key that it leaves alone. Enter and
/// Escape return the focus to `home`, Escape after calling `restore`.
template <class Restore>
bool handleBarComboKey(CComboBox& combo, WPARAM key, CWnd* home, Restore restore)
{
    switch (key) {
    case VK_TAB:
        SetFocus(GetNextDlgTabItem(GetParent(combo), combo, FALSE));
        return true;
    case VK_ESCAPE:
        restore();
        [[fallthrough]];
    case VK_RETURN:
        if (home)
            home->SetFocus();
        return true;
    case VK_UP:
    case VK_DOWN:
        return dropDownOnArrowKey(combo);
    default:
        return false;
    }
}

} // namespace ZtLib300
