// Model objects, and the automation objects that stand for them. For the document's thread.
#pragma once

#include <ztlib/ztcomobject.h>
#include <ztlib/ztobjectname.h>

namespace ZtLib300 {

class ZtDoc;
class ZtProxy;

/// A model object that answers for COM through a proxy, made on first demand. It owns the proxy,
/// but leaves it to the clients that still hold it when the object is destroyed.
class ZTLIB_API ZtObjectWithProxy : public ZtObjectWithDependencies {
    DECLARE_DYNAMIC(ZtObjectWithProxy)

public:
    ZtObjectWithProxy() = default;
    ~ZtObjectWithProxy() override;

    /// Null when `createProxy` gives none.
    ZtProxy* getProxy();

    /// As the proxy's. Without one they give E_OUTOFMEMORY or null.
    HRESULT externalQueryInterface(REFIID iid, void** object);
    IUnknown* getInterface(REFIID iid, Int16s addRef);
    IDispatch* getIDispatch(Int16s addRef);

    virtual ZtDoc* getDocument() = 0;

protected:
    /// A proxy of the host's class for this object, made with `new`; or null.
    virtual ZtProxy* createProxy() = 0;

private:
    ZtProxy* m_proxy = nullptr;
};

/// A model object with a name that is unique in its document, and a dispatch id.
class ZTLIB_API ZtNamedObjectWithProxy : public ZtObjectWithProxy, public ZtObjectName {
    DECLARE_DYNAMIC(ZtNamedObjectWithProxy)

public:
    /// DISPID_UNKNOWN until one is set or loaded.
    long getDispID() const { return m_dispID; }
    void setDispID(long id) { m_dispID = id; }

    /// `archive` must be the document's ZtMainArchive: the name and the id go into its slip stream
    /// ObjectNamesSlipStreamID. Loading a document that has no such stream changes nothing.
    ZtReturn serialize(ZtArchive& archive) override;

    /// FALSE, with `clsid` untouched, unless overridden.
    virtual Int16s getCoclassID(GUID& clsid);
    /// Writes the name, which may be a new default one, into the archive itself.
    virtual ZtReturn saveContentsIn(ZtArchive& archive);
    /// A name that `setName` refuses is passed over.
    virtual ZtReturn loadFrom(ZtArchive& archive);

protected:
    ZtObjectNameManager* getNameManager() override;

private:
    ZtReturn storeIdentity(ZtArchive& side);
    ZtReturn loadIdentity(ZtArchive& side, CDocument* doc);

    long m_dispID = DISPID_UNKNOWN;
};

/// Stands for a model object, which it may outlive: each method of the host's class has to check
/// `getRealObject`. It does not keep the document alive.
class ZTLIB_API ZtProxy : public ZtDualObject {
    DECLARE_DYNAMIC(ZtProxy)

public:
    explicit ZtProxy(ZtObjectWithProxy* realObject);

    /// Null for anything but a proxy whose object is alive.
    static ZtObjectWithProxy* RealObjectFromInterface(IUnknown* unknown);

    /// Null once the object has been destroyed.
    ZtObjectWithProxy* getRealObject() const { return m_realObject; }
    /// Forgets `object`, if it is the real one. The last release then deletes the proxy.
    void disconnect(ZtObjectWithProxy* object);

protected:
    BOOL isAutoDelete() override;
    ZtCOMObject* getDocumentProxy() override;

    /// That of the real object. It may be gone when the real object is.
    ZtDoc* m_document;

private:
    ZtObjectWithProxy* m_realObject;
};

} // namespace ZtLib300
