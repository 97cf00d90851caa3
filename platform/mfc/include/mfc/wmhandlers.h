#pragma once

#include <mfc/msgmap.h>

// Message-map entries for window messages: the message, its handler's name and type, and how the
// handler's arguments are taken from the message.

// clang-format off
#define AFX_ON_WM(message, name, Result, Parameters, ...) \
    AFX_MAP_ENTRY((message), false, &ThisClass::name, Result, Parameters __VA_OPT__(,) __VA_ARGS__)

#define ON_WM_CREATE() \
    AFX_ON_WM(WM_CREATE, OnCreate, int, (LPCREATESTRUCT), call.lParamAs<LPCREATESTRUCT>())
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, OnDestroy, void, ())
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, OnClose, void, ())
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, OnPaint, void, ())
#define ON_WM_NCPAINT() AFX_ON_WM(WM_NCPAINT, OnNcPaint, void, ())
#define ON_WM_CANCELMODE() AFX_ON_WM(WM_CANCELMODE, OnCancelMode, void, ())
#define ON_WM_MOUSELEAVE() AFX_ON_WM(WM_MOUSELEAVE, OnMouseLeave, void, ())
#define ON_WM_NCDESTROY() AFX_ON_WM(WM_NCDESTROY, OnNcDestroy, void, ())
#define ON_WM_SYSCOLORCHANGE() AFX_ON_WM(WM_SYSCOLORCHANGE, OnSysColorChange, void, ())
#define ON_WM_THEMECHANGED() AFX_ON_WM(WM_THEMECHANGED, OnThemeChanged, LRESULT, ())
#define ON_WM_SETTINGCHANGE() \
    AFX_ON_WM(WM_SETTINGCHANGE, OnSettingChange, void, (UINT, LPCTSTR), call.wParam, \
              call.lParamAs<LPCTSTR>())
#define ON_WM_DEVMODECHANGE() \
    AFX_ON_WM(WM_DEVMODECHANGE, OnDevModeChange, void, (LPTSTR), call.lParamAs<LPTSTR>())
#define ON_WM_QUERYENDSESSION() AFX_ON_WM(WM_QUERYENDSESSION, OnQueryEndSession, BOOL, ())
#define ON_WM_ENDSESSION() AFX_ON_WM(WM_ENDSESSION, OnEndSession, void, (BOOL), call.wParam)
#define ON_WM_ENABLE() AFX_ON_WM(WM_ENABLE, OnEnable, void, (BOOL), call.wParam)
#define ON_WM_SHOWWINDOW() \
    AFX_ON_WM(WM_SHOWWINDOW, OnShowWindow, void, (BOOL, UINT), call.wParam, call.lParam)
#define ON_WM_SIZE() \
    AFX_ON_WM(WM_SIZE, OnSize, void, (UINT, int, int), call.wParam, LOWORD(call.lParam), \
              HIWORD(call.lParam))
#define ON_WM_GETMINMAXINFO() \
    AFX_ON_WM(WM_GETMINMAXINFO, OnGetMinMaxInfo, void, (MINMAXINFO*), \
              call.lParamAs<MINMAXINFO*>())
#define ON_WM_NCCALCSIZE() \
    AFX_ON_WM(WM_NCCALCSIZE, OnNcCalcSize, void, (BOOL, NCCALCSIZE_PARAMS*), call.wParam, \
              call.lParamAs<NCCALCSIZE_PARAMS*>())
#define ON_WM_NCHITTEST() AFX_ON_WM(WM_NCHITTEST, OnNcHitTest, LRESULT, (CPoint), call.point())
#define ON_WM_ACTIVATE() \
    AFX_ON_WM(WM_ACTIVATE, OnActivate, void, (UINT, CWnd*, BOOL), LOWORD(call.wParam), \
              CWnd::FromHandle(call.lParamAs<HWND>()), HIWORD(call.wParam))
#define ON_WM_MDIACTIVATE() \
    AFX_ON_WM(WM_MDIACTIVATE, OnMDIActivate, void, (BOOL, CWnd*, CWnd*), call.lParamAs<HWND>() == \
              static_cast<ThisClass&>(target).m_hWnd, CWnd::FromHandle(call.lParamAs<HWND>()), \
              CWnd::FromHandle(call.wParamAs<HWND>()))
#define ON_WM_MOUSEACTIVATE() \
    AFX_ON_WM(WM_MOUSEACTIVATE, OnMouseActivate, int, (CWnd*, UINT, UINT), \
              CWnd::FromHandle(call.wParamAs<HWND>()), static_cast<short>(LOWORD(call.lParam)), \
              HIWORD(call.lParam))
#define ON_WM_SETFOCUS() \
    AFX_ON_WM(WM_SETFOCUS, OnSetFocus, void, (CWnd*), CWnd::FromHandle(call.wParamAs<HWND>()))
#define ON_WM_KILLFOCUS() \
    AFX_ON_WM(WM_KILLFOCUS, OnKillFocus, void, (CWnd*), CWnd::FromHandle(call.wParamAs<HWND>()))
#define ON_WM_ERASEBKGND() \
    AFX_ON_WM(WM_ERASEBKGND, OnEraseBkgnd, BOOL, (CDC*), CDC::FromHandle(call.wParamAs<HDC>()))
#define ON_WM_CTLCOLOR() \
    AFX_ON_WM(WM_CTLCOLOR, OnCtlColor, HBRUSH, (CDC*, CWnd*, UINT), \
              CDC::FromHandle(call.wParamAs<HDC>()), CWnd::FromHandle(call.lParamAs<HWND>()), \
              call.id)
#define ON_WM_SETCURSOR() \
    AFX_ON_WM(WM_SETCURSOR, OnSetCursor, BOOL, (CWnd*, UINT, UINT), \
              CWnd::FromHandle(call.wParamAs<HWND>()), static_cast<short>(LOWORD(call.lParam)), \
              HIWORD(call.lParam))
#define ON_WM_GETDLGCODE() AFX_ON_WM(WM_GETDLGCODE, OnGetDlgCode, UINT, ())
#define ON_WM_TIMER() AFX_ON_WM(WM_TIMER, OnTimer, void, (UINT_PTR), call.wParam)
#define ON_WM_SYSCOMMAND() \
    AFX_ON_WM(WM_SYSCOMMAND, OnSysCommand, void, (UINT, LPARAM), call.wParam, call.lParam)
#define ON_WM_HELPINFO() \
    AFX_ON_WM(WM_HELP, OnHelpInfo, BOOL, (HELPINFO*), call.lParamAs<HELPINFO*>())
#define ON_WM_DROPFILES() \
    AFX_ON_WM(WM_DROPFILES, OnDropFiles, void, (HDROP), call.wParamAs<HDROP>())
#define ON_WM_CONTEXTMENU() \
    AFX_ON_WM(WM_CONTEXTMENU, OnContextMenu, void, (CWnd*, CPoint), \
              CWnd::FromHandle(call.wParamAs<HWND>()), call.point())
#define ON_WM_INITMENUPOPUP() \
    AFX_ON_WM(WM_INITMENUPOPUP, OnInitMenuPopup, void, (CMenu*, UINT, BOOL), \
              CMenu::FromHandle(call.wParamAs<HMENU>()), LOWORD(call.lParam), HIWORD(call.lParam))
#define ON_WM_MENUSELECT() \
    AFX_ON_WM(WM_MENUSELECT, OnMenuSelect, void, (UINT, UINT, HMENU), LOWORD(call.wParam), \
              HIWORD(call.wParam), call.lParamAs<HMENU>())
#define ON_WM_PARENTNOTIFY() \
    AFX_ON_WM(WM_PARENTNOTIFY, OnParentNotify, void, (UINT, LPARAM), call.wParam, call.lParam)
#define ON_WM_KEYDOWN() \
    AFX_ON_WM(WM_KEYDOWN, OnKeyDown, void, (UINT, UINT, UINT), call.wParam, LOWORD(call.lParam), \
              HIWORD(call.lParam))
#define ON_WM_KEYUP() \
    AFX_ON_WM(WM_KEYUP, OnKeyUp, void, (UINT, UINT, UINT), call.wParam, LOWORD(call.lParam), \
              HIWORD(call.lParam))
#define ON_WM_CHAR() \
    AFX_ON_WM(WM_CHAR, OnChar, void, (UINT, UINT, UINT), call.wParam, LOWORD(call.lParam), \
              HIWORD(call.lParam))
#define ON_WM_MOUSEMOVE() \
    AFX_ON_WM(WM_MOUSEMOVE, OnMouseMove, void, (UINT, CPoint), call.wParam, call.point())
#define ON_WM_LBUTTONDOWN() \
    AFX_ON_WM(WM_LBUTTONDOWN, OnLButtonDown, void, (UINT, CPoint), call.wParam, call.point())
#define ON_WM_LBUTTONUP() \
    AFX_ON_WM(WM_LBUTTONUP, OnLButtonUp, void, (UINT, CPoint), call.wParam, call.point())
#define ON_WM_RBUTTONDOWN() \
    AFX_ON_WM(WM_RBUTTONDOWN, OnRButtonDown, void, (UINT, CPoint), call.wParam, call.point())
#define ON_WM_MBUTTONDOWN() \
    AFX_ON_WM(WM_MBUTTONDOWN, OnMButtonDown, void, (UINT, CPoint), call.wParam, call.point())
#define ON_WM_MBUTTONUP() \
    AFX_ON_WM(WM_MBUTTONUP, OnMButtonUp, void, (UINT, CPoint), call.wParam, call.point())
#define ON_WM_MOUSEWHEEL() \
    AFX_ON_WM(WM_MOUSEWHEEL, OnMouseWheel, BOOL, (UINT, short, CPoint), LOWORD(call.wParam), \
              static_cast<short>(HIWORD(call.wParam)), call.point())
#define ON_WM_HSCROLL() \
    AFX_ON_WM(WM_HSCROLL, OnHScroll, void, (UINT, UINT, CScrollBar*), LOWORD(call.wParam), \
              static_cast<short>(HIWORD(call.wParam)), \
              reinterpret_cast<CScrollBar*>(CWnd::FromHandle(call.lParamAs<HWND>())))
#define ON_WM_VSCROLL() \
    AFX_ON_WM(WM_VSCROLL, OnVScroll, void, (UINT, UINT, CScrollBar*), LOWORD(call.wParam), \
              static_cast<short>(HIWORD(call.wParam)), \
              reinterpret_cast<CScrollBar*>(CWnd::FromHandle(call.lParamAs<HWND>())))
#define ON_WM_DRAWITEM() \
    AFX_ON_WM(WM_DRAWITEM, OnDrawItem, void, (int, LPDRAWITEMSTRUCT), call.wParam, \
              call.lParamAs<LPDRAWITEMSTRUCT>())
#define ON_WM_MEASUREITEM() \
    AFX_ON_WM(WM_MEASUREITEM, OnMeasureItem, void, (int, LPMEASUREITEMSTRUCT), call.wParam, \
              call.lParamAs<LPMEASUREITEMSTRUCT>())
#define ON_WM_COMPAREITEM() \
    AFX_ON_WM(WM_COMPAREITEM, OnCompareItem, int, (int, LPCOMPAREITEMSTRUCT), call.wParam, \
              call.lParamAs<LPCOMPAREITEMSTRUCT>())
#define ON_WM_DELETEITEM() \
    AFX_ON_WM(WM_DELETEITEM, OnDeleteItem, void, (int, LPDELETEITEMSTRUCT), call.wParam, \
              call.lParamAs<LPDELETEITEMSTRUCT>())

// Messages to the parent, handled by the control that they are about.
#define ON_WM_CTLCOLOR_REFLECT() \
    AFX_ON_WM(WM_REFLECT_BASE + WM_CTLCOLOR, CtlColor, HBRUSH, (CDC*, UINT), \
              CDC::FromHandle(call.wParamAs<HDC>()), call.id)
// clang-format on
