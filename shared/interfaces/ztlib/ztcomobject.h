// The bases of the objects that automation clients script.
#pragma once

#include <ztlib/ztconnectionpoint.h>

#include <win/com.h>

namespace ZtLib300 {

class ZtArchive;
class ZtDualObject;

/// A command target whose count starts at 0, and which keeps the automation object of its document
/// alive for as long as it is referenced. For the thread that created it.
///
/// The IUnknown methods of a host's interface parts call the three lower-case `external`
/// operations.
class ZTLIB_API ZtCOMObject : public CCmdTarget {
    DECLARE_DYNAMIC(ZtCOMObject)

public:
    ZtCOMObject();

    /// Runs `serialize` and throws its failure. `archive` must be a ZtArchive.
    void Serialize(CArchive& archive) override;
    /// Lets go of the document, and deletes an object that `isAutoDelete`.
    void OnFinalRelease() override;

    virtual DWORD externalAddRef();
    virtual DWORD externalRelease();
    virtual HRESULT externalQueryInterface(REFIID iid, void** object);
    /// Null when the object lacks the interface.
    virtual IUnknown* getInterface(REFIID iid, Int16s addRef);
    virtual IDispatch* getIDispatch(Int16s addRef);
    /// There is no data at this level.
    virtual ZtReturn serialize(ZtArchive& archive);

    /// MFC's forms would pass the document by, so these hide them. Each reports an assertion and
    /// calls the lower-case operation.
    DWORD ExternalAddRef();
    DWORD ExternalRelease();
    HRESULT ExternalQueryInterface(const void* iid, void** object);
    IUnknown* GetInterface(const void* iid);
    IDispatch* GetIDispatch(BOOL addRef);

    const AFX_CONNECTIONMAP* getConnectionMap() const;

protected:
    /// Whether the last release deletes the object. If not, as here, it belongs to its creator.
    virtual BOOL isAutoDelete();
    /// The automation object of the document, or null to keep none alive.
    virtual ZtCOMObject* getDocumentProxy() = 0;

    /// However often it is locked, the document gets one reference from this object.
    void lockDocument();
    void unlockDocument();

    /// For the constructor of a class that lists the part ConnPtContainer in its interface map.
    void enableConnections();

    ZtOleConnPtContainer m_xConnPtContainer;

private:
    Int16s m_documentLocked = FALSE;
};

inline constexpr IID IID_IZtDualObject = {
    0xB74E9903, 0x4005, 0x11D1, {0x9B, 0xF0, 0x00, 0xA0, 0xC9, 0x32, 0xF7, 0xF4}};

/// Leads from an interface to the object behind it. It cannot be marshalled.
struct IZtDualObject : IUnknown {
    /// Adds no reference.
    virtual ZtDualObject* STDMETHODCALLTYPE getDualObject() = 0;
};

/// An object with a dual interface that the type library of the host's module describes. The host
/// lists that part under IID_IDispatch too, and passes its IDispatch methods on to the protected
/// operations.
class ZTLIB_API ZtDualObject : public ZtCOMObject {
    DECLARE_DYNAMIC(ZtDualObject)

public:
    /// Adds no reference. Null for null, and for an object of any other kind.
    static ZtDualObject* FromInterface(IUnknown* unknown);

    IDispatch* getIDispatch(Int16s addRef) override;

protected:
    /// The id of the dual interface, always the same. Null, as here, means that there is no type
    /// information.
    virtual const GUID* getDualIID();

    /// With a reference for the caller; null when there is none.
    ITypeInfo* getTypeInfo(LCID lcid);
    HRESULT getTypeInfo(UINT itinfo, LCID lcid, ITypeInfo** pptinfo);
    /// These two give E_FAIL without type information. `instance` is the dual interface.
    HRESULT getIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
    HRESULT invoke(void* instance, DISPID id, REFIID iid, LCID lcid, WORD flags,
                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                   UINT* argumentError);

    class ZTLIB_API XDualObject;
    BEGIN_INTERFACE_PART(DualObject, IZtDualObject)
        ZtDualObject* STDMETHODCALLTYPE getDualObject() override;
    END_INTERFACE_PART(DualObject)

    DECLARE_INTERFACE_MAP()

private:
    /// That of the last call, since asking the module again would add half to the cost of each.
    win::ComPtr<ITypeInfo> m_typeInfo;
    LCID m_typeInfoLocale = 0;
};

/// A heap object that lives from its first reference to its last release.
class ZTLIB_API ZtDualWrapperObject : public ZtDualObject {
    DECLARE_DYNAMIC(ZtDualWrapperObject)

public:
    ZtDualWrapperObject() = default;
    /// `document` is the automation object to keep alive.
    explicit ZtDualWrapperObject(ZtCOMObject* document);

protected:
    BOOL isAutoDelete() override;
    ZtCOMObject* getDocumentProxy() override;

    ZtCOMObject* m_document = nullptr;
};

/// A collection that is its own IEnumVARIANT, and so has one position for all its clients. To give
/// each loop its own, hand out the enumerator of a `clone`.
class ZTLIB_API ZtCollection : public ZtDualWrapperObject {
    DECLARE_DYNAMIC(ZtCollection)

public:
    using ZtDualWrapperObject::ZtDualWrapperObject;

    /// A new collection over the same items, without a reference; null when memory is short.
    virtual ZtCollection* clone() = 0;
    virtual long getCount() = 0;
    /// `index` counts from 1. The caller gets a reference, or null on failure.
    virtual IDispatch* getItem(long index) = 0;

protected:
    /// A clone starts at the first item.
    class ZTLIB_API XEnumVARIANT;
    BEGIN_INTERFACE_PART(EnumVARIANT, IEnumVARIANT)
        STDMETHODIMP Next(ULONG count, VARIANT * items, ULONG * fetched) override;
        STDMETHODIMP Skip(ULONG count) override;
        STDMETHODIMP Reset() override;
        STDMETHODIMP Clone(IEnumVARIANT * *copy) override;
    END_INTERFACE_PART(EnumVARIANT)

    DECLARE_INTERFACE_MAP()

private:
    ULONG itemsAhead(ULONG wanted);

    /// The number of items handed out or skipped.
    int m_position = 0;
};

} // namespace ZtLib300
