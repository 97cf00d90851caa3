// Dialogs, property sheets and links.
#pragma once

// The host supplies this one.
#define IDI_HOST_APPLICATION 2

// Never shown: it is measured to learn how much the substitute font enlarges a dialog.
#define IDD_FONT_REFERENCE 4104

#define IDS_BUTTON_HELP 4390
#define IDS_BUTTON_FINISH 4413
#define IDS_BUTTON_NEXT 4414
#define IDS_BUTTON_BACK 4415
#define IDS_BUTTON_CANCEL 4444
#define IDS_BUTTON_OK 4460

// For a system that has no hand cursor of its own.
#define IDCUR_LINK_HAND 4360

#define IDD_LINK_APPROVAL 10704
#define IDC_YES_TO_ALL 3
#define IDC_LINK_APPROVAL_TEXT 1028
#define IDC_LINK_APPROVAL_ICON 1033
#define IDS_LINK_APPROVAL 12290
