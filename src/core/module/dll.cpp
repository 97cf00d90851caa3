// Libraries loaded at run time, and the module's list of them.

#include <ztlib/ztdll.h>

#include <win/guards.h>
#include <ztlib/syncobjs.h>
#include <ztlib/ztmodule.h>
#include <ztlib/ztpath.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

HINSTANCE loadWithoutErrorBoxes(const wchar_t* path)
{
    // The process's mode could be restored out of order by two threads that load together.
    DWORD previousMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    const win::ScopeExit restoreMode([&] { SetThreadErrorMode(previousMode, nullptr); });

    const HINSTANCE library = LoadLibraryW(path);
    return library ? library : LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

} // namespace

ZtDLL::ZtDLL(const ZtString& filePath) : m_filePath(filePath)
{
    ZT_ASSERT(!filePath.IsEmpty());
}

ZtDLL::~ZtDLL()
{
    ZtDLL::unloadDLL();
}

ZtReturn ZtDLL::loadDLL()
{
    if (m_loadFailed)
        return ZT_ERROR_ARG(ZtRDLLFailedBefore, m_filePath);
    if (m_initialized || m_libraryInstance)
        return ZtRNoError;

    m_libraryInstance = loadWithoutErrorBoxes(m_filePath);
    if (!m_libraryInstance)
        return ZT_ERROR_ARG(ZtRDLLNotFound, m_filePath);
    ZT_RETURN_IF_ERROR(initializeLoadedLibrary());

    m_initialized = TRUE;
    ZtModule* module = ZtModule::GetModule();
    if (module && !m_owner)
        module->registerDLL(this);
    return ZtRNoError;
}

ZtReturn ZtDLL::initializeLoadedLibrary()
{
    const ZtReturn code = catchAsReturn([this] { return initializeDLL(); });
    if (code == ZtRNoError)
        return code;

    freeLibrary();
    m_loadFailed = TRUE;
    return code == ZtRDLLFailedBefore ? code
                                      : ZT_ERROR_OVER_ARG(ZtRDLLInitFailed, code, m_filePath);
}

ZtReturn ZtDLL::unloadDLL()
{
    if (m_libraryInstance) {
        uninitializeDLL();
        freeLibrary();
    }
    if (m_owner)
        m_owner->unregisterDLL(this);
    return ZtRNoError;
}

void ZtDLL::freeLibrary()
{
    FreeLibrary(std::exchange(m_libraryInstance, nullptr));
    m_initialized = FALSE;
}

ZtReturn ZtDLL::initializeDLL()
{
    return ZtRNoError;
}

ZtReturn ZtDLL::uninitializeDLL()
{
    return ZtRNoError;
}

void* ZtDLL::getFunction(const char* name) const
{
    return win::procAddress<void*>(m_libraryInstance, name);
}

ZtString ZtDLL::getModuleName() const
{
    ZtString drive;
    ZtString dir;
    ZtString name;
    ZtString ext;
    FNSplit(m_filePath, drive, dir, name, ext);
    name.makeLower();
    return name;
}

void ZtDLL::databaseDLLKluge()
{
    m_libraryInstance = nullptr;
    m_initialized = FALSE;
}

void ZtRefTrackingDLL::addReference()
{
    ZT_ASSERT(AfxGetApp());
    m_refMap.insert(AfxGetApp());
}

void ZtRefTrackingDLL::removeReference()
{
    ZT_ASSERT(AfxGetApp());
    m_refMap.erase(AfxGetApp());
}

unsigned char ZtRefTrackingDLL::canUnload() const
{
    return m_refMap.empty();
}

void ZtModule::registerDLL(ZtDLL* dll)
{
    const ZtConditionalLock lock(&m_dllLock);
    ZT_ASSERT(!dll->m_owner);
    if (!dll->m_owner && succeeds([&] { m_registeredDLLs.push_back(dll); }))
        dll->m_owner = this;
}

void ZtModule::unregisterDLL(ZtDLL* dll)
{
    const ZtConditionalLock lock(&m_dllLock);
    ZT_ASSERT(dll->m_owner == this);
    if (dll->m_owner == this) {
        std::erase(m_registeredDLLs, dll);
        dll->m_owner = nullptr;
    }
}

ZtDLL* ZtModule::newestDLL()
{
    const ZtConditionalLock lock(&m_dllLock);
    return m_registeredDLLs.empty() ? nullptr : m_registeredDLLs.back();
}

void ZtModule::unloadRegisteredDLLs()
{
    // The lock is not held across an unload, which may wait for the server thread to take it.
    // Should an override of unloadDLL leave the library listed, its destructor takes it off.
    while (const std::unique_ptr<ZtDLL> dll{newestDLL()})
        dll->unloadDLL();
}

} // namespace ZtLib300
