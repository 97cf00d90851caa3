#include <ztlib/ztproxy.h>

#include <ztlib/ztarchive.h>
#include <ztlib/ztdiagnostics.h>
#include <ztlib/ztdoc.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtObjectWithProxy, ZtObjectWithDependencies)

ZtObjectWithProxy::~ZtObjectWithProxy()
{
    if (!m_proxy)
        return;
    m_proxy->disconnect(this);
    if (m_proxy->m_dwRef == 0)
        delete m_proxy;
}

ZtProxy* ZtObjectWithProxy::getProxy()
{
    // The callers are COM methods, which must not throw when memory is short.
    if (!m_proxy)
        succeeds([&] { m_proxy = createProxy(); });
    return m_proxy;
}

HRESULT ZtObjectWithProxy::externalQueryInterface(REFIID iid, void** object)
{
    if (ZtProxy* const proxy = getProxy())
        return proxy->externalQueryInterface(iid, object);
    if (object)
        *object = nullptr;
    return E_OUTOFMEMORY;
}

IUnknown* ZtObjectWithProxy::getInterface(REFIID iid, Int16s addRef)
{
    ZtProxy* const proxy = getProxy();
    return proxy ? proxy->getInterface(iid, addRef) : nullptr;
}

IDispatch* ZtObjectWithProxy::getIDispatch(Int16s addRef)
{
    ZtProxy* const proxy = getProxy();
    return proxy ? proxy->getIDispatch(addRef) : nullptr;
}

IMPLEMENT_DYNAMIC(ZtNamedObjectWithProxy, ZtObjectWithProxy)

ZtObjectNameManager* ZtNamedObjectWithProxy::getNameManager()
{
    return getDocument();
}

Int16s ZtNamedObjectWithProxy::getCoclassID(GUID&)
{
    return FALSE;
}

ZtReturn ZtNamedObjectWithProxy::serialize(ZtArchive& archive)
{
    ZT_RETURN_IF_ERROR(ZtObject::serialize(archive));
    return catchAsReturn([&] {
        ZtArchive* const side =
            static_cast<ZtMainArchive&>(archive).getSlipStream(ObjectNamesSlipStreamID);
        if (archive.IsStoring())
            return side ? storeIdentity(*side) : ZT_ERROR(ZtRMemoryFull);
        return side ? loadIdentity(*side, archive.m_pDocument) : ZtRNoError;
    });
}

ZtReturn ZtNamedObjectWithProxy::storeIdentity(ZtArchive& side)
{
    ZT_RETURN_IF_ERROR(side.store(ZtString(getName())));
    return side.store(m_dispID);
}

ZtReturn ZtNamedObjectWithProxy::loadIdentity(ZtArchive& side, CDocument* doc)
{
    ZtString name;
    ZT_RETURN_IF_ERROR(side.load(name));
    ZT_RETURN_IF_ERROR(side.load(m_dispID));

    // Left registered, a name that the object had before would outlive it.
    delist();
    internalSetName(name);
    if (!name.IsEmpty()) {
        ZtAssertKindOf(RUNTIME_CLASS(ZtDoc), doc, __FILE__, __LINE__,
                       "((doc)->IsKindOf(RUNTIME_CLASS)(ZtDoc)))");
        enlist(DYNAMIC_DOWNCAST(ZtDoc, doc));
    }
    return ZtRNoError;
}

ZtReturn ZtNamedObjectWithProxy::saveContentsIn(ZtArchive& archive)
{
    return catchAsReturn([&] { return archive.store(ZtString(getName())); });
}

ZtReturn ZtNamedObjectWithProxy::loadFrom(ZtArchive& archive)
{
    ZtString name;
    ZT_RETURN_IF_ERROR(archive.load(name));
    return catchAsReturn([&] { setName(name); });
}

IMPLEMENT_DYNAMIC(ZtProxy, ZtDualObject)

ZtProxy::ZtProxy(ZtObjectWithProxy* realObject) : m_realObject(realObject)
{
    ZT_ASSERT(realObject);
    ZtDoc* const document = realObject ? realObject->getDocument() : nullptr;
    ZT_ASSERT(document);
    m_document = document;
}

ZtObjectWithProxy* ZtProxy::RealObjectFromInterface(IUnknown* unknown)
{
    // A script can pass any object at all.
    ZtDualObject* const object = FromInterface(unknown);
    if (!object)
        return nullptr;
    ZtAssertKindOf(RUNTIME_CLASS(ZtProxy), object, __FILE__, __LINE__,
                   "((proxy)->IsKindOf(RUNTIME_CLASS)(ZtProxy)))");
    const auto* const proxy = DYNAMIC_DOWNCAST(ZtProxy, object);
    return proxy ? proxy->m_realObject : nullptr;
}

void ZtProxy::disconnect(ZtObjectWithProxy* object)
{
    if (object != m_realObject)
        return;
    ZT_ASSERT(m_document);
    m_realObject = nullptr;
}

BOOL ZtProxy::isAutoDelete()
{
    return m_realObject == nullptr;
}

ZtCOMObject* ZtProxy::getDocumentProxy()
{
    return nullptr;
}

} // namespace ZtLib300
