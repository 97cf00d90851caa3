// The connection points through which automation objects raise events.
#pragma once

#include <ztlib/ztbase.h>

#include <afxole.h>

#include <olectl.h>

#include <memory>
#include <vector>

namespace ZtLib300 {

/// Keeps the sinks of one event interface. It is a member of its owner, which lists it with
/// CONNECTION_PART, and it lives as long as the owner does. For the owner's thread.
class ZTLIB_API ZtConnectionPoint : public CCmdTarget {
public:
    ZtConnectionPoint();
    ~ZtConnectionPoint() override;

    /// A reference to this point also counts as one to its parent, a ZtCOMObject. Not owned.
    CCmdTarget* getParent() const { return m_parent; }
    void setParent(CCmdTarget* parent) { m_parent = parent; }

    /// Walks the sinks in the order of their arrival, adding no reference. `Advise` and `Unadvise`
    /// spoil a position, so a walk whose sinks may call them works on a copy.
    POSITION GetStartPosition() const;
    IUnknown* GetNextConnection(POSITION& position) const;
    int GetConnectionCount() const;

    /// A single sink is kept without an array until one of these asks for it. Both can throw
    /// CMemoryException*.
    const CPtrArray* GetConnections();
    void CreateConnectionArray();

    /// The owner's container, with a reference for the caller; null when it has none.
    virtual IConnectionPointContainer* GetContainer();
    /// The interface that sinks must have.
    virtual REFIID GetIID() = 0;
    /// Follows every successful `Advise` (TRUE) and `Unadvise` (FALSE).
    virtual void OnAdvise(BOOL advise);
    /// -1, for no limit, unless overridden.
    virtual int GetMaxConnections();
    /// The sink's event interface, with a reference for the caller; null when it has none.
    virtual IUnknown* QuerySinkInterface(IUnknown* sink);

    /// A sink without the event interface gets E_NOINTERFACE, and connections are not enumerated.
    class ZTLIB_API XConnPt;
    BEGIN_INTERFACE_PART(ConnPt, IConnectionPoint)
        STDMETHODIMP GetConnectionInterface(IID * iid) override;
        STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer * *container) override;
        STDMETHODIMP Advise(IUnknown * sink, DWORD * cookie) override;
        STDMETHODIMP Unadvise(DWORD cookie) override;
        STDMETHODIMP EnumConnections(IEnumConnections * *connections) override;
    END_INTERFACE_PART(ConnPt)

protected:
    /// Bytes from the owner's CCmdTarget to this object. Set by the host's class.
    size_t m_nOffset = 0;

private:
    DWORD addConnection(IUnknown& sink);
    IUnknown* takeConnection(DWORD cookie);

    /// At most one of these two is in use. Each sink in them holds a reference.
    IUnknown* m_pUnkFirstConnection = nullptr;
    std::unique_ptr<CPtrArray> m_pConnections;
    /// One for each sink, in the same order.
    std::vector<DWORD> m_cookies;
    CCmdTarget* m_parent = nullptr;
};

/// The IConnectionPointContainer of a command target whose connection maps list
/// ZtConnectionPoints. It shares the owner's identity and count, and is of no use without one.
class ZTLIB_API ZtOleConnPtContainer : public IConnectionPointContainer {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** enumerator) override;
    /// E_NOINTERFACE when no point has that id.
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** ppCP) override;

    CCmdTarget* m_pOwner = nullptr;
    /// For an owner that is not a ZtCOMObject.
    const AFX_CONNECTIONMAP* m_pConnectionMap = nullptr;

private:
    IUnknown* controllingUnknown() const;
    template <class Predicate>
    IConnectionPoint* findPoint(Predicate matches) const;
};

/// An IEnumConnectionPoints. Made with `new`, it goes with its last reference.
class ZTLIB_API ZtEnumConnPoints : public CEnumArray {
public:
    ZtEnumConnPoints();
    ~ZtEnumConnPoints() override;

    /// Takes a reference of its own. Throws CMemoryException*.
    void AddConnPoint(IConnectionPoint* point);

protected:
    BOOL OnNext(void* element) override;

    DECLARE_INTERFACE_MAP()

private:
    IConnectionPoint** points() const;

    UINT m_capacity = 0;
};

} // namespace ZtLib300
