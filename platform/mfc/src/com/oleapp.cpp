#include <mfc/oleapp.h>

#include <afxwin.h>

#include <ole2.h>

#include <atomic>

namespace {

thread_local bool oleStarted = false;
std::atomic<long> lockedObjects = 0;
std::atomic<bool> userInControl = true;

void endProgram()
{
    const CWinApp* app = AfxGetApp();
    if (!app || app->m_hInstance != ::GetModuleHandleW(nullptr))
        return;

    if (app->m_pMainWnd)
        ::PostMessageW(app->m_pMainWnd->m_hWnd, WM_CLOSE, 0, 0);
    else
        ::PostThreadMessageW(app->m_nThreadID, WM_QUIT, 0, 0);
}

} // namespace

BOOL AfxOleInit()
{
    if (!oleStarted)
        oleStarted = SUCCEEDED(::OleInitialize(nullptr));
    return oleStarted;
}

void AfxOleTerm()
{
    if (!std::exchange(oleStarted, false))
        return;
    ::OleFlushClipboard();
    ::OleUninitialize();
}

void AfxOleLockApp()
{
    ++lockedObjects;
}

void AfxOleUnlockApp()
{
    if (--lockedObjects == 0 && !userInControl)
        endProgram();
}

BOOL AfxOleGetUserCtrl()
{
    return userInControl;
}

void AfxOleSetUserCtrl(BOOL bUserCtrl)
{
    userInControl = bUserCtrl != FALSE;
}
