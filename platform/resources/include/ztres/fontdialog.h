// The font dialog. Its face and size boxes have the ids of those on the format bar.
#pragma once

#include <ztres/toolbars.h>

#define IDD_FONT 4103

#define IDC_FONT_STYLE 4131
#define IDC_FONT_STRIKEOUT 4132
#define IDC_FONT_UNDERLINE 4133
#define IDC_FONT_TYPE_PROMPT 4134
#define IDC_FONT_SAMPLE 4135

#define IDS_FONT_SIZE_NOT_A_NUMBER 4364
#define IDS_FONT_SIZE_OUT_OF_RANGE 4365
#define IDS_FONT_REGULAR 4432
#define IDS_FONT_BOLD 4433
#define IDS_FONT_ITALIC 4434
#define IDS_FONT_BOLD_ITALIC 4435
#define IDS_FONT_TRUETYPE_PROMPT 4436
#define IDS_FONT_DEVICE_PROMPT 4437
#define IDS_FONT_OTHER_PROMPT 4438
