/*
 * Replaces a dialog's help button by the one in the caption, whose clicks become WM_COMMANDHELP.
 */
#include "controls/dialogs/helpbutton.h"

#include "controls/childwindows.h"

#include <afxpriv.h>

#include <algorithm>
#include <climits>

namespace ZtLib300 {

bool handleCaptionHelp(CWnd& dialog, UINT systemCommand)
{
    // The system uses the lowest four bits for itself.
    constexpr UINT CommandMask = 0xFFF0;
    if ((systemCommand & CommandMask) != SC_CONTEXTHELP)
        return false;
    dialog.SendMessage(WM_COMMANDHELP);
    return true;
}

bool moveHelpToCaption(CWnd& dialog, int helpId)
{
    CWnd* help = dialog.GetDlgItem(helpId);
    if (!help)
        return false;
    dialog.ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    help->ShowWindow(SW_HIDE);
    return true;
}

void closeUpToHelp(CWnd& dialog, int helpId, std::span<const int> buttonIds)
{
    // A hidden button still has its rectangle, so this works after moveHelpToCaption.
    const LONG helpEdge = rectInParent(::GetDlgItem(dialog.m_hWnd, helpId)).right;
    LONG gap = LONG_MAX;
    for (const int id : buttonIds) {
        // The smallest gap keeps the buttons' spacing: with help ending at 300 and buttons at 140
        // and 220, both move by 80.
        if (const HWND button = ::GetDlgItem(dialog.m_hWnd, id))
            gap = std::min(gap, helpEdge - rectInParent(button).right);
    }
    if (gap <= 0)
        return;
    for (const int id : buttonIds)
        shiftChild(::GetDlgItem(dialog.m_hWnd, id), gap);
}

} // namespace ZtLib300
