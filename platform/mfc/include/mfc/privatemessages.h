#pragma once

#include <mfc/base.h>

// Messages that the layer's windows send to one another.
#define WM_SIZEPARENT 0x0361       // lParam: AFX_SIZEPARENTPARAMS*
#define WM_SETMESSAGESTRING 0x0362 // wParam: string id, or lParam: text
#define WM_IDLEUPDATECMDUI 0x0363  // wParam: disable the commands that have no handler
#define WM_INITIALUPDATE 0x0364
#define WM_COMMANDHELP 0x0365 // lParam: help context, or 0; answered TRUE when help was shown
#define WM_KICKIDLE 0x036A    // lParam: idle count; answered TRUE for more idle time

/// A message to a parent comes back to the control that caused it with this added.
#define WM_REFLECT_BASE 0xBC00

/// Stands for all of WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC in a message map.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

// Help contexts are ids with these added.
#define HID_BASE_COMMAND 0x00010000UL
#define HID_BASE_RESOURCE 0x00020000UL
#define HID_BASE_PROMPT 0x00030000UL

// Flags of CWnd::OnToolHitTest, to be cleared before a tool reaches a tooltip control.
#define TTF_NOTBUTTON 0x80000000UL
#define TTF_ALWAYSTIP 0x40000000UL

/// The layout that CWnd::RepositionBars passes from bar to bar.
struct AFX_SIZEPARENTPARAMS {
    HDWP hDWP;      ///< Null when the layout is only being measured.
    RECT rect;      ///< What is left of the client area; each bar takes its share away.
    SIZE sizeTotal; ///< What the bars have taken so far.
    BOOL bStretch;  ///< Whether bars fill the length of their side.
};

/// Moves a child window as part of `layout`, or at once when that is null.
AFX_API void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* layout, HWND window, LPCRECT rect);
