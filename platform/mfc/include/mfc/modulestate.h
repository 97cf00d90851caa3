#pragma once

#include <mfc/base.h>

class CDynLinkLibrary;
class CWinApp;

/// What one executable or regular library sees as "the application". Every thread has a current
/// module state: the executable's, unless it was switched or inherited by AfxBeginThread.
class AFX_MODULE_STATE {
public:
    constexpr AFX_MODULE_STATE(HINSTANCE instance, BOOL isLibrary)
        : m_hCurrentInstanceHandle(instance), m_hCurrentResourceHandle(instance), m_bDLL(isLibrary)
    {
    }
    AFX_MODULE_STATE(const AFX_MODULE_STATE&) = delete;
    AFX_MODULE_STATE& operator=(const AFX_MODULE_STATE&) = delete;

    CWinApp* m_pCurrentWinApp = nullptr;
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
    BOOL m_bDLL;
};

/// The calling thread's current module state; never null.
AFX_API AFX_MODULE_STATE* AfxGetModuleState() noexcept;

/// The executable's module state.
AFX_API AFX_MODULE_STATE* AfxGetAppModuleState() noexcept;

/// The module state of the regular library that calls it. Comes with the `mfc_dll` start-up code.
AFX_MODULE_STATE* AfxGetStaticModuleState() noexcept;

/// Switches the calling thread to `state` (null: the executable's) and returns the previous one.
AFX_API AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state);

namespace afx::detail {

class ModuleStateScope {
public:
    explicit ModuleStateScope(AFX_MODULE_STATE* state) : m_previous(AfxSetModuleState(state)) {}
    ~ModuleStateScope() { AfxSetModuleState(m_previous); }
    ModuleStateScope(const ModuleStateScope&) = delete;
    ModuleStateScope& operator=(const ModuleStateScope&) = delete;

private:
    AFX_MODULE_STATE* m_previous;
};

} // namespace afx::detail

/// Makes `state` current until the end of the enclosing block.
#define AFX_MANAGE_STATE(state) const ::afx::detail::ModuleStateScope afxModuleStateScope(state);

/// The application object of the current module state, or null.
AFX_API CWinApp* AfxGetApp() noexcept;

/// The application's name; empty without an application object.
AFX_API LPCTSTR AfxGetAppName() noexcept;

AFX_API HINSTANCE AfxGetInstanceHandle() noexcept;
AFX_API HINSTANCE AfxGetResourceHandle() noexcept;
AFX_API void AfxSetResourceHandle(HINSTANCE resources) noexcept;

/// The first module that holds the resource, out of: the current resource handle, the extension
/// libraries of the current module state (newest first), its own module, and this layer.
/// The current resource handle when none does.
AFX_API HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);

/// The same search for one string; null when no module holds it.
AFX_API HINSTANCE AfxFindStringResourceHandle(UINT id);

/// An extension library's record of itself; a static object of that library.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

/// Fills the record from DllMain. FALSE for a null module.
AFX_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module);

/// Deletes the library's CDynLinkLibrary objects. Those of every module state go, whatever `all`
/// says, because none may outlive the library.
AFX_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record, BOOL all = FALSE);

/// Puts an extension library into the resource search of the current module state. Create it with
/// `new` and let go: it is deleted when the library or that module state ends.
class AFX_API CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& record, BOOL system = FALSE);
    virtual ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem; ///< Searched after the libraries that are not system libraries.
    AFX_MODULE_STATE* const m_pModuleState;
};

namespace afx::detail {

/// Deletes the CDynLinkLibrary objects of a module state that is about to end.
AFX_API void releaseExtensions(const AFX_MODULE_STATE& state);

} // namespace afx::detail
