// The help button in the caption of dialogs and sheets.
#pragma once

#include <afxwin.h>

#include <span>

namespace ZtLib300 {

/// Answers the caption's help button with WM_COMMANDHELP. False for any other system command.
bool handleCaptionHelp(CWnd& dialog, UINT systemCommand);

/// Hides the button `helpId` and puts one into the caption. False when there is no such button.
bool moveHelpToCaption(CWnd& dialog, int helpId);

/// Shifts a group of buttons to the right until it ends where the button `helpId` does.
void closeUpToHelp(CWnd& dialog, int helpId, std::span<const int> buttonIds);

} // namespace ZtLib300
