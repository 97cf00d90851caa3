#include <ztlib/ztcomobject.h>

#include "storage/automation/interfacepart.h"

#include <ztlib/ztdiagnostics.h>
#include <ztlib/ztmodule.h>
#include <ztlib/ztresult.h>

#include <win/com.h>

namespace ZtLib300 {
namespace {

win::ComPtr<ITypeInfo> typeInfoOfModule(const GUID* iid, LCID lcid)
{
    if (!iid)
        return nullptr;
    ZtModule* const module = ZtModule::GetModule();
    ZT_ASSERT(module != 0);
    win::ComPtr<ITypeInfo> info;
    return module && SUCCEEDED(module->GetTypeInfoOfGuid(lcid, *iid, &info)) ? info : nullptr;
}

} // namespace

IMPLEMENT_DYNAMIC(ZtDualObject, ZtCOMObject)

BEGIN_INTERFACE_MAP(ZtDualObject, CCmdTarget)
    INTERFACE_PART(ZtDualObject, IID_IZtDualObject, DualObject)
END_INTERFACE_MAP()

ZT_DELEGATE_IUNKNOWN(ZtDualObject, DualObject)

ZtDualObject* ZtDualObject::XDualObject::getDualObject()
{
    METHOD_PROLOGUE(ZtDualObject, DualObject)
    return pThis;
}

ZtDualObject* ZtDualObject::FromInterface(IUnknown* unknown)
{
    win::ComPtr<IZtDualObject> dual;
    if (!unknown || FAILED(unknown->QueryInterface(IID_IZtDualObject, &dual)))
        return nullptr;
    ZtDualObject* const result = dual->getDualObject();
    ZtAssertKindOf(RUNTIME_CLASS(ZtDualObject), result, __FILE__, __LINE__,
                   "((result)->IsKindOf(RUNTIME_CLASS)(ZtDualObject)))");
    return result;
}

IDispatch* ZtDualObject::getIDispatch(Int16s addRef)
{
    return static_cast<IDispatch*>(getInterface(IID_IDispatch, addRef));
}

const GUID* ZtDualObject::getDualIID()
{
    return nullptr;
}

ITypeInfo* ZtDualObject::getTypeInfo(LCID lcid)
{
    if (!m_typeInfo || lcid != m_typeInfoLocale) {
        m_typeInfo = typeInfoOfModule(getDualIID(), lcid);
        m_typeInfoLocale = lcid;
    }
    return win::ComPtr<ITypeInfo>(m_typeInfo).Detach();
}

HRESULT ZtDualObject::getTypeInfo(UINT itinfo, LCID lcid, ITypeInfo** pptinfo)
{
    ZT_ASSERT(itinfo == 0);
    ZT_ASSERT(pptinfo != 0);
    if (!pptinfo)
        return E_POINTER;
    *pptinfo = getTypeInfo(lcid);
    return *pptinfo ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}

HRESULT ZtDualObject::getIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids)
{
    const auto info = win::adopt(getTypeInfo(lcid));
    return info ? info->GetIDsOfNames(names, count, ids) : E_FAIL;
}

HRESULT ZtDualObject::invoke(void* instance, DISPID id, REFIID, LCID lcid, WORD flags,
                             DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                             UINT* argumentError)
{
    const auto info = win::adopt(getTypeInfo(lcid));
    return info ? info->Invoke(instance, id, flags, parameters, result, exception, argumentError)
                : E_FAIL;
}

IMPLEMENT_DYNAMIC(ZtDualWrapperObject, ZtDualObject)

ZtDualWrapperObject::ZtDualWrapperObject(ZtCOMObject* document) : m_document(document)
{
    ZT_ASSERT(document);
}

BOOL ZtDualWrapperObject::isAutoDelete()
{
    return TRUE;
}

ZtCOMObject* ZtDualWrapperObject::getDocumentProxy()
{
    return m_document;
}

} // namespace ZtLib300
