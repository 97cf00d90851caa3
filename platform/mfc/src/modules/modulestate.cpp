/*
 * Gives access to the module state that is current for the calling thread. A thread without data
 * of its own uses the application's state, and only AfxSetModuleState creates that data.
 */
#include "modules/threaddata.h"

#include <mfc/winapp.h>

using namespace afx::detail;

namespace {

AFX_MODULE_STATE& currentState() noexcept
{
    const ThreadData* data = existingThreadData();
    return data ? *data->moduleState : appModuleState;
}

} // namespace

AFX_MODULE_STATE* AfxGetModuleState() noexcept
{
    return &currentState();
}

AFX_MODULE_STATE* AfxGetAppModuleState() noexcept
{
    return &appModuleState;
}

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state)
{
    // Returns the previous state so that the caller can put it back; null selects the
    // application's state.
    return std::exchange(threadData().moduleState, state ? state : &appModuleState);
}

CWinApp* AfxGetApp() noexcept
{
    return currentState().m_pCurrentWinApp;
}

LPCTSTR AfxGetAppName() noexcept
{
    const CWinApp* app = AfxGetApp();
    return app && app->m_pszAppName ? app->m_pszAppName : L"";
}

HINSTANCE AfxGetInstanceHandle() noexcept
{
    return currentState().m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle() noexcept
{
    return currentState().m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE resources) noexcept
{
    // Changes the module state itself, so every thread that uses this state sees the new handle.
    currentState().m_hCurrentResourceHandle = resources;
}
