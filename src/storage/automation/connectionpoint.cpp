#include <ztlib/ztconnectionpoint.h>

#include <ztlib/ztcomobject.h>
#include <ztlib/ztresult.h>

#include <win/com.h>

#include <algorithm>

namespace ZtLib300 {
namespace {

/// The position of a sink that is kept without an array. Those in the array count from 1.
constexpr INT_PTR OnlySink = -1;
constexpr int NoLimit = -1;

POSITION toPosition(INT_PTR number)
{
    return reinterpret_cast<POSITION>(number);
}

ZtCOMObject* countingParent(CCmdTarget* parent)
{
    auto* const object = DYNAMIC_DOWNCAST(ZtCOMObject, parent);
    if (parent && !object)
        ZT_ASSERT(0);
    return object;
}

/// The low half of the sink's address, or the next value that is neither 0 nor taken.
DWORD cookieFor(const IUnknown& sink, const std::vector<DWORD>& taken)
{
    auto cookie = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(&sink));
    while (cookie == 0 || std::ranges::find(taken, cookie) != taken.end())
        ++cookie;
    return cookie;
}

} // namespace

ZtConnectionPoint::ZtConnectionPoint() = default;

ZtConnectionPoint::~ZtConnectionPoint()
{
    for (POSITION position = GetStartPosition(); position;) {
        IUnknown* const pUnk = GetNextConnection(position);
        ZT_ASSERT(pUnk != NULL);
        pUnk->Release();
    }
}

POSITION ZtConnectionPoint::GetStartPosition() const
{
    ZT_ASSERT(m_pConnections == NULL || m_pUnkFirstConnection == NULL);
    if (m_pUnkFirstConnection)
        return toPosition(OnlySink);
    return m_cookies.empty() ? nullptr : toPosition(1);
}

IUnknown* ZtConnectionPoint::GetNextConnection(POSITION& position) const
{
    const auto number = reinterpret_cast<INT_PTR>(std::exchange(position, nullptr));
    if (number == OnlySink || !m_pConnections)
        return m_pUnkFirstConnection;

    auto* const sink = static_cast<IUnknown*>(m_pConnections->GetAt(number - 1));
    if (number < m_pConnections->GetSize())
        position = toPosition(number + 1);
    return sink;
}

int ZtConnectionPoint::GetConnectionCount() const
{
    return static_cast<int>(m_cookies.size());
}

const CPtrArray* ZtConnectionPoint::GetConnections()
{
    CreateConnectionArray();
    return m_pConnections.get();
}

void ZtConnectionPoint::CreateConnectionArray()
{
    if (m_pConnections)
        return;
    auto connections = std::make_unique<CPtrArray>();
    if (m_pUnkFirstConnection)
        connections->Add(m_pUnkFirstConnection);
    m_pUnkFirstConnection = nullptr;
    m_pConnections = std::move(connections);
}

IConnectionPointContainer* ZtConnectionPoint::GetContainer()
{
    auto* const owner = reinterpret_cast<CCmdTarget*>(reinterpret_cast<BYTE*>(this) - m_nOffset);
    void* container = nullptr;
    owner->InternalQueryInterface(&IID_IConnectionPointContainer, &container);
    return static_cast<IConnectionPointContainer*>(container);
}

void ZtConnectionPoint::OnAdvise(BOOL) {}

int ZtConnectionPoint::GetMaxConnections()
{
    return NoLimit;
}

IUnknown* ZtConnectionPoint::QuerySinkInterface(IUnknown* sink)
{
    void* events = nullptr;
    return SUCCEEDED(sink->QueryInterface(GetIID(), &events)) ? static_cast<IUnknown*>(events)
                                                              : nullptr;
}

/// Keeps the sink, with a reference of its own, and gives its cookie. A throw changes nothing.
DWORD ZtConnectionPoint::addConnection(IUnknown& sink)
{
    m_cookies.push_back(cookieFor(sink, m_cookies));
    win::ScopeExit forget([&] { m_cookies.pop_back(); });
    if (m_pUnkFirstConnection || m_pConnections) {
        CreateConnectionArray();
        m_pConnections->Add(&sink);
    } else {
        m_pUnkFirstConnection = &sink;
    }
    forget.dismiss();
    sink.AddRef();
    return m_cookies.back();
}

/// Gives the sink together with its reference; null for an unknown cookie.
IUnknown* ZtConnectionPoint::takeConnection(DWORD cookie)
{
    const auto found = std::ranges::find(m_cookies, cookie);
    if (found == m_cookies.end())
        return nullptr;
    const INT_PTR index = found - m_cookies.begin();
    m_cookies.erase(found);
    if (!m_pConnections)
        return std::exchange(m_pUnkFirstConnection, nullptr);

    auto* const sink = static_cast<IUnknown*>(m_pConnections->GetAt(index));
    m_pConnections->RemoveAt(index);
    return sink;
}

HRESULT ZtConnectionPoint::XConnPt::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = iid == IID_IUnknown || iid == IID_IConnectionPoint ? this : nullptr;
    if (!*object)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG ZtConnectionPoint::XConnPt::AddRef()
{
    METHOD_PROLOGUE(ZtConnectionPoint, ConnPt)
    const ULONG count = pThis->InternalAddRef();
    if (ZtCOMObject* const parent = countingParent(pThis->m_parent))
        parent->externalAddRef();
    return count;
}

ULONG ZtConnectionPoint::XConnPt::Release()
{
    METHOD_PROLOGUE(ZtConnectionPoint, ConnPt)
    // The parent comes last, because its release may destroy this point with it.
    ZtCOMObject* const parent = countingParent(pThis->m_parent);
    const ULONG count = pThis->InternalRelease();
    if (parent)
        parent->externalRelease();
    return count;
}

HRESULT ZtConnectionPoint::XConnPt::GetConnectionInterface(IID* iid)
{
    METHOD_PROLOGUE(ZtConnectionPoint, ConnPt)
    if (!iid)
        return E_POINTER;
    *iid = pThis->GetIID();
    return S_OK;
}

HRESULT
ZtConnectionPoint::XConnPt::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    METHOD_PROLOGUE(ZtConnectionPoint, ConnPt)
    if (!container)
        return E_POINTER;
    *container = pThis->GetContainer();
    return *container ? S_OK : E_FAIL;
}

HRESULT ZtConnectionPoint::XConnPt::Advise(IUnknown* sink, DWORD* cookie)
{
    METHOD_PROLOGUE(ZtConnectionPoint, ConnPt)
    if (!sink)
        return E_POINTER;
    if (pThis->GetConnectionCount() == pThis->GetMaxConnections())
        return CONNECT_E_ADVISELIMIT;
    const auto events = win::adopt(pThis->QuerySinkInterface(sink));
    if (!events)
        return E_NOINTERFACE;

    DWORD assigned = 0;
    if (!succeeds([&] { assigned = pThis->addConnection(*events.Get()); }))
        return E_OUTOFMEMORY;
    pThis->OnAdvise(TRUE);
    if (cookie)
        *cookie = assigned;
    return S_OK;
}

HRESULT ZtConnectionPoint::XConnPt::Unadvise(DWORD cookie)
{
    METHOD_PROLOGUE(ZtConnectionPoint, ConnPt)
    IUnknown* const sink = pThis->takeConnection(cookie);
    if (!sink)
        return CONNECT_E_NOCONNECTION;
    sink->Release();
    pThis->OnAdvise(FALSE);
    return S_OK;
}

HRESULT ZtConnectionPoint::XConnPt::EnumConnections(IEnumConnections** connections)
{
    if (connections)
        *connections = nullptr;
    return E_NOTIMPL;
}

} // namespace ZtLib300
