#pragma once

// The library's private window messages. Hosts handle several of them, so the values are fixed.

#include <ztlib/ztbase.h>

namespace ZtLib300 {

/// The id of the registered message "MSWHEEL_ROLLMSG", which old mouse drivers send in place of
/// WM_MOUSEWHEEL. It is 0 until the application object has registered it.
ZTLIB_API extern UINT wheelRollMessage;

/// Size combo box to its owner. wParam: the font size in twips, 0xFFFFFFFF for an empty box.
inline constexpr UINT ZTM_FONT_SIZE_CHANGED = WM_USER + 0x2A;

// Scroll views, their frames and the modeless windows that they own.

/// Owned window to its owner when it goes away. wParam: its id; lParam: its `CWnd*`.
inline constexpr UINT ZTM_DESTROY_OWNED_WINDOW = WM_USER + 0x102;
/// Owner to an owned window. wParam: non-zero to show it, zero to hide it.
inline constexpr UINT ZTM_SHOW_OWNED_WINDOW = WM_USER + 0x103;
/// To every view. lParam: the one `ZtScrollView*` that keeps its owned windows showing.
inline constexpr UINT ZTM_HIDE_ALL_OWNED_WINDOWS = WM_USER + 0x104;
/// Child frame to its active view. lParam: the size type of the frame's WM_SIZE.
inline constexpr UINT ZTM_SIZE_FRAME = WM_USER + 0x105;
/// Panning marker window to its view.
inline constexpr UINT ZTM_STOP_PANNING = WM_USER + 0x106;

// Tree control to its owner. wParam: the control's id; lParam: the node concerned.

/// Sent; a non-zero answer forbids the expansion.
inline constexpr UINT ZTM_TREE_EXPANDING = WM_USER + 0x120;
/// Sent; a non-zero answer forbids the collapse.
inline constexpr UINT ZTM_TREE_COLLAPSING = WM_USER + 0x121;
/// Posted.
inline constexpr UINT ZTM_TREE_EXPANDED = WM_USER + 0x122;
/// Posted.
inline constexpr UINT ZTM_TREE_COLLAPSED = WM_USER + 0x123;
/// Sent; a non-zero answer forbids the change.
inline constexpr UINT ZTM_TREE_SEL_CHANGING = WM_USER + 0x124;
/// Posted.
inline constexpr UINT ZTM_TREE_SEL_CHANGED = WM_USER + 0x125;
/// Sent; the node is null when the click missed them all.
inline constexpr UINT ZTM_TREE_RCLICK = WM_USER + 0x126;
/// Sent.
inline constexpr UINT ZTM_TREE_DBLCLICK = WM_USER + 0x127;
/// Sent.
inline constexpr UINT ZTM_TREE_BEGIN_DRAG = WM_USER + 0x128;
/// Sent; a non-zero answer refuses the edit.
inline constexpr UINT ZTM_TREE_LABEL_EDITING = WM_USER + 0x129;
/// Sent with the first selected node.
inline constexpr UINT ZTM_TREE_CONTEXT_MENU = WM_USER + 0x12A;
/// Sent; a non-zero answer accepts the new label.
inline constexpr UINT ZTM_TREE_LABEL_EDITED = WM_USER + 0x130;

/// Enter was pressed in an auto-completing combo box, whose control id is the wParam. Sent to its
/// owner and on upwards until a window answers non-zero.
inline constexpr UINT ZTM_COMBO_ENTER = WM_USER + 0x131;

// Main document to its first view; both parameters are 0.

/// The machine wants to sleep. A non-zero answer means that the user must decide.
inline constexpr UINT ZTM_POWER_QUERY_SUSPEND = WM_USER + 0x132;
/// The machine is going to sleep.
inline constexpr UINT ZTM_POWER_SUSPEND = WM_USER + 0x133;
/// The machine woke up and the document's file is missing.
inline constexpr UINT ZTM_POWER_FILE_MISSING = WM_USER + 0x134;

// The library-server thread.

/// Posted to the server's window. lParam: the request record.
inline constexpr UINT ZTM_SERVER_REQUEST = WM_USER + 0x137;
/// Thread message that ends the server thread.
inline constexpr UINT ZTM_SERVER_QUIT = WM_USER + 0x138;

/// Never dispatched by the module's modal pumps: it waits for the thread's own message loop.
inline constexpr UINT ZTM_MAIN_LOOP_ONLY = WM_USER + 0x13B;

// Posted to a file dialog's template window.

/// Brings the check box up to date. wParam: non-zero during initialisation.
inline constexpr UINT ZTM_UPDATE_CHECK_BOX = WM_USER + 0x139;
/// Repeats the layout, because the common dialog's controls were not visible yet.
inline constexpr UINT ZTM_RESIZE_DIALOG_AGAIN = WM_USER + 0x13A;
/// Shows or hides the extra edit group. wParam: the show command.
inline constexpr UINT ZTM_UPDATE_ORVANE_EDIT = WM_USER + 0x13F;

} // namespace ZtLib300
