// The library's resources are searched first, so these ids lie in a range that it leaves free.
#pragma once

#define IDR_MAINFRAME 30000
#define IDR_REPORT 30001
#define IDR_FORMAT_BAR 30002
#define IDR_CHART 30003

#define IDC_ZOOM 30010

#define IDS_MOVE 30020
#define IDS_CHANGE_FONT 30021

#define ID_FILE_PROPERTIES 33000
#define ID_FORMAT_BOLD 33001
#define ID_FORMAT_ITALIC 33002
