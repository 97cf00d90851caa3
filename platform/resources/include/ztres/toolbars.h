// Format bar, zoom bar and the undo list.
#pragma once

#define IDD_UNDO_REDO 4101

#define IDC_FONT_NAME 4128
#define IDC_FONT_SIZE 4129
#define IDC_UNDO_REDO_LIST 4160

// Two cells of 16 pixels: the marks of device fonts and of TrueType fonts.
#define IDB_FONTTYPE 4353

#define IDS_ZOOM_FILL 4388
#define IDS_ZOOM_FIT 4389
#define IDS_UNDO_ACTIONS 4393
#define IDS_REDO_ACTIONS 4400
#define IDS_UNDO_ONE_ACTION 4401
#define IDS_REDO_ONE_ACTION 4402
