// Extension libraries, and the search for resources through them.

#include "modules/threaddata.h"

#include <algorithm>
#include <mutex>
#include <vector>

using namespace afx::detail;

namespace {

/// The libraries of all module states, oldest first.
struct Extensions {
    // Recursive because deleteLibraries holds it while the library's destructor takes it again on
    // the same thread. A plain mutex would deadlock there.
    std::recursive_mutex lock;
    std::vector<CDynLinkLibrary*> libraries;
};

AFX_EARLY_STATIC Extensions extensions;

// Deletes the registered libraries that match, newest first, and holds the lock throughout.
template <class Predicate>
void deleteLibraries(Predicate matches)
{
    const std::lock_guard guard(extensions.lock);
    auto& libraries = extensions.libraries;
    // A library takes itself off the list.
    for (size_t i = libraries.size(); i-- > 0;) {
        // Going backwards keeps the remaining indexes valid: when entry 2 of three erases itself,
        // entries 0 and 1 stay where they are.
        if (matches(*libraries[i]))
            delete libraries[i];
    }
}

// Looks at the newest library first and returns its resource module, which need not be the module
// that holds its code. The predicate runs under the lock.
template <class Predicate>
HINSTANCE searchExtensions(const AFX_MODULE_STATE& state, bool system, Predicate holdsResource)
{
    const std::lock_guard guard(extensions.lock);
    for (auto at = extensions.libraries.rbegin(); at != extensions.libraries.rend(); ++at) {
        const CDynLinkLibrary* library = *at;
        if (library->m_pModuleState == &state && (library->m_bSystem != FALSE) == system &&
            library->m_hResource && holdsResource(library->m_hResource))
            return library->m_hResource;
    }
    return nullptr;
}

// Tries the state's resource module, then its extensions, ordinary ones before system ones, then
// its own instance and last the layer's DLL. The first hit wins, so an earlier module overrides
// the resources of a later one.
template <class Predicate>
HINSTANCE searchModules(Predicate holdsResource)
{
    const AFX_MODULE_STATE& state = *AfxGetModuleState();
    if (holdsResource(state.m_hCurrentResourceHandle))
        return state.m_hCurrentResourceHandle;
    for (const bool system : {false, true}) {
        if (HINSTANCE module = searchExtensions(state, system, holdsResource))
            return module;
    }
    for (HINSTANCE module : {state.m_hCurrentInstanceHandle, layerInstance()}) {
        if (holdsResource(module))
            return module;
    }
    return nullptr;
}

} // namespace

// The library belongs to the module state that is current now, so the right state must be set
// before one is constructed.
CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& record, BOOL system)
    : m_hModule(record.hModule), m_hResource(record.hResource), m_bSystem(system),
      m_pModuleState(AfxGetModuleState())
{
    const std::lock_guard guard(extensions.lock);
    extensions.libraries.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    const std::lock_guard guard(extensions.lock);
    std::erase(extensions.libraries, this);
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module)
{
    // A record that is already initialised is left alone, so a repeated call is harmless. With a
    // null module a fresh record stays uninitialised and the result is FALSE.
    if (!record.bInitialized && module)
        record = {TRUE, module, module};
    return record.bInitialized;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record, BOOL /*all*/)
{
    deleteLibraries(
        [&](const CDynLinkLibrary& library) { return library.m_hModule == record.hModule; });
    // Cleared only after the deletion, because the predicate reads the module from this record by
    // reference.
    record = {};
}

void afx::detail::releaseExtensions(const AFX_MODULE_STATE& state)
{
    deleteLibraries(
        [&](const CDynLinkLibrary& library) { return library.m_pModuleState == &state; });
}

HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type)
{
    HINSTANCE found = searchModules(
        [&](HINSTANCE module) { return ::FindResource(module, name, type) != nullptr; });
    // Callers get a usable handle even when nothing matched; the load that follows then reports
    // the missing resource.
    return found ? found : AfxGetResourceHandle();
}

HINSTANCE AfxFindStringResourceHandle(UINT id)
{
    // Strings are stored in blocks of 16, so finding the block would prove nothing.
    return searchModules([id](HINSTANCE module) {
        // With a length of 0, LoadString stores a pointer to the resource itself and returns its
        // length, so nothing is copied. String 20, for example, shares block 2 with 16 to 31, and
        // only its own length tells whether it exists. An empty string counts as absent.
        LPCWSTR text = nullptr;
        return ::LoadString(module, id, reinterpret_cast<LPWSTR>(&text), 0) > 0;
    });
}
