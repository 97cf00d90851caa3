// Starting OLE, and the count of objects that keeps an automation server running.
#pragma once

#include <mfc/base.h>

/// Initialises OLE on the calling thread, once; AfxOleTerm undoes it.
AFX_API BOOL AfxOleInit();

/// Renders what the thread has on the clipboard and shuts OLE down, if AfxOleInit started it.
AFX_API void AfxOleTerm();

/// Counts one more object that outside clients hold.
AFX_API void AfxOleLockApp();

/// Counts one object fewer. With the last one a program that the user does not control ends.
AFX_API void AfxOleUnlockApp();

/// Whether the user, and not only an automation client, is working with the program. TRUE at first.
AFX_API BOOL AfxOleGetUserCtrl();
AFX_API void AfxOleSetUserCtrl(BOOL bUserCtrl);
