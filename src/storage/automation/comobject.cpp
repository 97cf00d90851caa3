#include <ztlib/ztcomobject.h>

#include <ztlib/ztarchive.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtCOMObject, CCmdTarget)

ZtCOMObject::ZtCOMObject()
{
    m_dwRef = 0;
}

DWORD ZtCOMObject::externalAddRef()
{
    lockDocument();
    return CCmdTarget::ExternalAddRef();
}

DWORD ZtCOMObject::externalRelease()
{
    return CCmdTarget::ExternalRelease();
}

HRESULT ZtCOMObject::externalQueryInterface(REFIID iid, void** object)
{
    const HRESULT status = CCmdTarget::ExternalQueryInterface(&iid, object);
    if (status == S_OK)
        lockDocument();
    return status;
}

IUnknown* ZtCOMObject::getInterface(REFIID iid, Int16s addRef)
{
    IUnknown* const part = CCmdTarget::GetInterface(&iid);
    if (part && addRef) {
        lockDocument();
        part->AddRef();
    }
    return part;
}

IDispatch* ZtCOMObject::getIDispatch(Int16s addRef)
{
    IDispatch* const part = CCmdTarget::GetIDispatch(addRef);
    if (part && addRef)
        lockDocument();
    return part;
}

DWORD ZtCOMObject::ExternalAddRef()
{
    ZT_ASSERT(FALSE);
    return externalAddRef();
}

DWORD ZtCOMObject::ExternalRelease()
{
    ZT_ASSERT(FALSE);
    return externalRelease();
}

HRESULT ZtCOMObject::ExternalQueryInterface(const void* iid, void** object)
{
    ZT_ASSERT(FALSE);
    return externalQueryInterface(*static_cast<const IID*>(iid), object);
}

IUnknown* ZtCOMObject::GetInterface(const void* iid)
{
    ZT_ASSERT(FALSE);
    return getInterface(*static_cast<const IID*>(iid), FALSE);
}

IDispatch* ZtCOMObject::GetIDispatch(BOOL addRef)
{
    ZT_ASSERT(FALSE);
    return getIDispatch(addRef != FALSE);
}

void ZtCOMObject::OnFinalRelease()
{
    // Asked first: an object that the document owns may go with the document.
    const bool autoDelete = isAutoDelete();
    unlockDocument();
    if (autoDelete)
        CCmdTarget::OnFinalRelease();
}

BOOL ZtCOMObject::isAutoDelete()
{
    return FALSE;
}

ZtCOMObject* ZtCOMObject::getDocumentProxy()
{
    ZT_ASSERT(FALSE);
    return nullptr;
}

void ZtCOMObject::lockDocument()
{
    if (ZtCOMObject* const document = m_documentLocked ? nullptr : getDocumentProxy()) {
        m_documentLocked = TRUE;
        document->externalAddRef();
    }
}

void ZtCOMObject::unlockDocument()
{
    if (ZtCOMObject* const document = m_documentLocked ? getDocumentProxy() : nullptr) {
        m_documentLocked = FALSE;
        document->externalRelease();
    }
}

void ZtCOMObject::Serialize(CArchive& archive)
{
    if (const ZtReturn failure = serialize(static_cast<ZtArchive&>(archive)))
        ZtRThrowException(failure);
}

ZtReturn ZtCOMObject::serialize(ZtArchive&)
{
    return ZtRNoError;
}

const AFX_CONNECTIONMAP* ZtCOMObject::getConnectionMap() const
{
    return GetConnectionMap();
}

void ZtCOMObject::enableConnections()
{
    m_xConnPtContainer.m_pOwner = this;
    m_xConnPtContainer.m_pConnectionMap = nullptr;
}

} // namespace ZtLib300
