#pragma once

#include "controls/keystate.h"

#include <afxwin.h>

namespace ZtLib300 {

/// Answers an arrow key by opening the list. False, leaving the key its usual meaning, when the
/// list is open already or Alt or Ctrl is held.
inline bool dropDownOnArrowKey(CComboBox& combo)
{
    if (isKeyDown(VK_MENU) || isKeyDown(VK_CONTROL) || combo.GetDroppedState())
        return false;
    combo.ShowDropDown(TRUE);
    return true;
}

} // namespace ZtLib300
