// The COM side of CCmdTarget: reference counting, interface lookup and type information.

#include <afxwin.h>
#include <mfc/typelibcache.h>

#include <win/com.h>

namespace {

HRESULT loadOwnTypeLib(ITypeLib** library)
{
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(AfxGetInstanceHandle(), path, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return TYPE_E_CANTLOADLIBRARY;
    return ::LoadTypeLibEx(path, REGKIND_NONE, library);
}

} // namespace

IUnknown* CCmdTarget::GetInterface(const void* iid)
{
    if (IUnknown* hooked = GetInterfaceHook(iid))
        return hooked;

    const IID& wanted = *static_cast<const IID*>(iid);
    for (const AFX_INTERFACEMAP* map = GetInterfaceMap(); map->pfnGetBaseMap;
         map = map->pfnGetBaseMap()) {
        for (const AFX_INTERFACEMAP_ENTRY* entry = map->pEntry; entry->piid; ++entry) {
            if (wanted == IID_IUnknown || wanted == *entry->piid)
                return entry->pfnGetPart(*this);
        }
    }
    return nullptr;
}

IDispatch* CCmdTarget::GetIDispatch(BOOL addRef)
{
    IUnknown* part = GetInterface(&IID_IDispatch);
    if (part && addRef)
        ExternalAddRef();
    return static_cast<IDispatch*>(part);
}

DWORD CCmdTarget::InternalAddRef()
{
    return static_cast<DWORD>(::InterlockedIncrement(&m_dwRef));
}

DWORD CCmdTarget::InternalRelease()
{
    if (m_dwRef == 0)
        return 0;

    const LONG remaining = ::InterlockedDecrement(&m_dwRef);
    if (remaining == 0) {
        AFX_MANAGE_STATE(m_pModuleState);
        OnFinalRelease();
    }
    return static_cast<DWORD>(remaining);
}

HRESULT CCmdTarget::InternalQueryInterface(const void* iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = GetInterface(iid);
    if (!*object)
        return E_NOINTERFACE;
    InternalAddRef();
    return S_OK;
}

void CCmdTarget::EnableTypeLib()
{
    if (CTypeLibCache* cache = GetTypeLibCache())
        cache->Lock();
}

HRESULT CCmdTarget::GetTypeInfoOfGuid(LCID lcid, const GUID& guid, ITypeInfo** typeInfo)
{
    *typeInfo = nullptr;
    CTypeLibCache* cache = GetTypeLibCache();
    if (!cache)
        return TYPE_E_CANTLOADLIBRARY;
    if (cache->LookupTypeInfo(lcid, guid, typeInfo))
        return S_OK;

    win::ComPtr<ITypeLib> library;
    if (!cache->Lookup(lcid, library.GetAddressOf())) {
        AFX_MANAGE_STATE(m_pModuleState);
        if (FAILED(GetTypeLib(lcid, library.GetAddressOf()))) {
            if (const HRESULT status = loadOwnTypeLib(library.GetAddressOf()); FAILED(status))
                return status;
        }
        cache->Cache(lcid, library.Get());
    }

    const HRESULT status = library->GetTypeInfoOfGuid(guid, typeInfo);
    if (SUCCEEDED(status))
        cache->CacheTypeInfo(lcid, guid, *typeInfo);
    return status;
}
