// What the two families of property sheets have in common.
#pragma once

#include <afxdlgs.h>

namespace ZtLib300 {

// The system's ids for the lines of a wizard.
inline constexpr int BottomDividerId = 0x3026;
inline constexpr int TopDividerId = 0x3027;

/// Makes `font` the sheet's own font in another face and size; empty when the sheet has none.
void createSheetFont(CFont& font, const CWnd& sheet, const wchar_t* face, WORD points);

/// Whether the system keeps the top of a wizard free for the header of `page`.
bool hasHeader(const CPropertySheet& sheet, const CPropertyPage* page);

/// Where `page` belongs, in client coordinates. `rect` is unchanged when the controls
/// that mark the place are missing.
void findPageRect(const CPropertySheet& sheet, const CPropertyPage* page, CRect& rect);

/// Nothing happens when the button or the string is missing.
void setButtonText(CWnd& sheet, int buttonId, UINT stringId);

/// Moves Help into the caption. True when that has left a gap in the row of buttons.
bool vacateHelpButton(CWnd& sheet);

/// Shifts the buttons of a tabbed sheet into that gap.
void closeUpTabbedButtons(CWnd& sheet);

void requestPageHelp(const CPropertySheet& sheet);

} // namespace ZtLib300
