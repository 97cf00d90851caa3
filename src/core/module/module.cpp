#include <ztlib/ztmodule.h>

#include "core/text/fullpath.h"

#include <afxcoll.h>
#include <afxdisp.h>
#include <kelvane/kelvane.h>
#include <ztlib/thrdsafe/ztthreadsafedll.h>
#include <ztlib/ztalert.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

constexpr wchar_t localizedLibraryPattern[] = L"%M_res_%L.dll";

/// Recognised by its address.
constexpr GUID noTypeLibID{};

} // namespace

IMPLEMENT_DYNAMIC(ZtModule, CWinApp)

BEGIN_MESSAGE_MAP(ZtModule, CWinApp)
END_MESSAGE_MAP()

ZtModule::ZtModule(const wchar_t* helpRegKey) : m_helpRegKey(helpRegKey) {}

ZtModule::~ZtModule()
{
    while (ZtDLL* dll = newestDLL())
        unregisterDLL(dll);
    delete m_pThreadSafeDLLArray.exchange(nullptr);
    freeThreadStateSlot();
}

ZtModule* ZtModule::GetModule()
{
    return static_cast<ZtModule*>(AfxGetApp());
}

BOOL ZtModule::InitInstance()
{
    if (!CWinApp::InitInstance() || !PreloadOutOfMemoryMessage() || !registerDocTemplates())
        return FALSE;

    if (GetTypeLibCache())
        EnableTypeLib();
    if (!m_hResMgr)
        m_hResMgr = RMInitResMgrSession(AfxGetInstanceHandle(), 0, localizedLibraryPattern, TRUE);
    return TRUE;
}

int ZtModule::ExitInstance()
{
    unloadRegisteredDLLs();
    if (CTypeLibCache* cache = GetTypeLibCache())
        cache->Unlock();
    freeThreadStateSlot();
    if (m_hResMgr)
        RMTermResMgrSession(std::exchange(m_hResMgr, nullptr));
    return CWinApp::ExitInstance();
}

const GUID& ZtModule::getTypeLibID()
{
    return noTypeLibID;
}

Int16s ZtModule::registerDocTemplates()
{
    return TRUE;
}

UINT ZtModule::GetTypeInfoCount()
{
    return 1;
}

CTypeLibCache* ZtModule::GetTypeLibCache()
{
    AFX_MANAGE_STATE(m_pModuleState);
    const GUID& id = getTypeLibID();
    return &id == &noTypeLibID ? nullptr : AfxGetTypeLibCache(&id);
}

HRESULT ZtModule::GetTypeLib(LCID /*locale*/, LPTYPELIB* /*typeLib*/)
{
    return TYPE_E_CANTLOADLIBRARY;
}

HRESULT ZtModule::OleInit()
{
    const HRESULT status = OleInitialize(nullptr);
    if (FAILED(status))
        OleTerm();
    return status;
}

void ZtModule::OleTerm()
{
    OleUninitialize();
}

ZtString ZtModule::getTempFilePath() const
{
    const CSingleLock lock(&m_tempPathLock, TRUE);
    return m_tempFilePath;
}

void ZtModule::setTempFilePath(const wchar_t* path)
{
    const ZtString fullPath = path ? fullPathOf(path) : ZtString();
    const CSingleLock lock(&m_tempPathLock, TRUE);
    m_tempFilePath = fullPath;
}

Int16s ZtModule::addTaskData(WORD id, void* data)
{
    CMapWordToPtr* map = getTaskMap(TRUE);
    return map && succeeds([&] { map->SetAt(id, data); });
}

void* ZtModule::lookupTaskData(WORD id)
{
    void* data = nullptr;
    return m_taskMap && m_taskMap->Lookup(id, data) ? data : nullptr;
}

Int16s ZtModule::removeTaskData(WORD id)
{
    if (!m_taskMap)
        return FALSE;
    const bool removed = m_taskMap->RemoveKey(id);
    if (m_taskMap->IsEmpty())
        removeTaskMap();
    return removed;
}

CMapWordToPtr* ZtModule::getTaskMap(BOOL create)
{
    if (!m_taskMap && create)
        succeeds([this] { m_taskMap = std::make_unique<CMapWordToPtr>(); });
    return m_taskMap.get();
}

void ZtModule::removeTaskMap()
{
    m_taskMap.reset();
}

BOOL IsSilentMode()
{
    const ZtModule* module = ZtModule::GetModule();
    return !module || module->RunSilent();
}

} // namespace ZtLib300
