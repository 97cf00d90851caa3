// Dialogs, property sheets and links.
#pragma once

// The host supplies this one.
#define IDI_HOST_APPLICATION 2

// Never shown: it is measured to learn how much the substitute font enlarges a dialog.
#define IDD_FONT_REFERENCE 4104

#define IDD_LINK_APPROVAL 10704
#define IDC_YES_TO_ALL 3
#define IDC_LINK_APPROVAL_TEXT 1028
#define IDC_LINK_APPROVAL_ICON 1033
#define IDS_LINK_APPROVAL 12290
