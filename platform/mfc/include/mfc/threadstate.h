#pragma once

#include <mfc/base.h>

class CWnd;

/// The messages that a thread is working on.
struct _AFX_THREAD_STATE {
    MSG m_msgCur{};      ///< The last one taken from the queue.
    MSG m_lastSentMsg{}; ///< The one inside a window procedure; CWnd::Default repeats it.
};

/// The calling thread's state; never null.
AFX_API _AFX_THREAD_STATE* AfxGetThreadState();

/// Attaches `window` to the next window that the calling thread creates, before its first message.
AFX_API void AfxHookWindowCreate(CWnd* window);

/// Ends the wait for a window. FALSE when none was created, so that the object is still unattached.
AFX_API BOOL AfxUnhookWindowCreate();

/// The procedure of every window that a CWnd has created or subclassed.
AFX_API LRESULT CALLBACK AfxWndProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

/// The dialog procedure of every CDialog: it calls OnInitDialog.
AFX_API INT_PTR CALLBACK AfxDlgProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

/// Hands a message to `window` as AfxWndProc would, without passing through the system.
AFX_API LRESULT AfxCallWndProc(CWnd* window, HWND handle, UINT message, WPARAM wParam = 0,
                               LPARAM lParam = 0);
