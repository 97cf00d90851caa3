// Finding and enumerating the connection points of an object.
#include <ztlib/ztconnectionpoint.h>

#include <ztlib/ztcomobject.h>
#include <ztlib/ztresult.h>

#include <algorithm>
#include <span>

namespace ZtLib300 {
namespace {

constexpr UINT GrowthStep = 2;

} // namespace

/// The owner's IUnknown, or null when there is no owner or this container is that IUnknown. It is
/// found without a query, whose release would be the final one for an owner that nobody holds yet.
IUnknown* ZtOleConnPtContainer::controllingUnknown() const
{
    IUnknown* const unknown = m_pOwner ? m_pOwner->GetInterface(&IID_IUnknown) : nullptr;
    const HRESULT hr = unknown ? NOERROR : E_NOINTERFACE;
    ZT_ASSERT(hr == NOERROR);
    return unknown == this ? nullptr : unknown;
}

HRESULT ZtOleConnPtContainer::QueryInterface(REFIID iid, void** object)
{
    if (IUnknown* const unknown = controllingUnknown())
        return unknown->QueryInterface(iid, object);
    return m_pOwner ? m_pOwner->ExternalQueryInterface(&iid, object) : E_UNEXPECTED;
}

ULONG ZtOleConnPtContainer::AddRef()
{
    if (IUnknown* const unknown = controllingUnknown())
        return unknown->AddRef();
    return m_pOwner ? m_pOwner->ExternalAddRef() : 0;
}

ULONG ZtOleConnPtContainer::Release()
{
    if (IUnknown* const unknown = controllingUnknown())
        return unknown->Release();
    return m_pOwner ? m_pOwner->ExternalRelease() : 0;
}

/// Offers the points to `matches`, those of the most derived class first.
template <class Predicate>
IConnectionPoint* ZtOleConnPtContainer::findPoint(Predicate matches) const
{
    if (!m_pOwner)
        return nullptr;
    const auto* const object = DYNAMIC_DOWNCAST(ZtCOMObject, m_pOwner);
    const AFX_CONNECTIONMAP* map = object ? object->getConnectionMap() : m_pConnectionMap;

    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_CONNECTIONMAP_ENTRY* entry = map->pEntry; entry->piid; ++entry) {
            BYTE* const member = reinterpret_cast<BYTE*>(m_pOwner) + entry->nOffset;
            IConnectionPoint& point = reinterpret_cast<ZtConnectionPoint*>(member)->m_xConnPt;
            if (matches(*entry->piid, point))
                return &point;
        }
    }
    return nullptr;
}

HRESULT ZtOleConnPtContainer::EnumConnectionPoints(IEnumConnectionPoints** enumerator)
{
    if (!enumerator)
        return E_POINTER;
    *enumerator = nullptr;

    const bool built = succeeds([&] {
        auto points = std::make_unique<ZtEnumConnPoints>();
        findPoint([&](REFIID, IConnectionPoint& point) {
            points->AddConnPoint(&point);
            return false;
        });
        IUnknown* const part = points.release()->GetInterface(&IID_IEnumConnectionPoints);
        *enumerator = reinterpret_cast<IEnumConnectionPoints*>(part);
    });
    return built ? S_OK : CONNECT_E_NOCONNECTION;
}

HRESULT ZtOleConnPtContainer::FindConnectionPoint(REFIID iid, IConnectionPoint** ppCP)
{
    const CCmdTarget* const pThis = m_pOwner;
    ZT_ASSERT(ppCP != NULL);
    ZT_ASSERT(pThis != NULL);
    if (!ppCP)
        return E_POINTER;
    *ppCP = findPoint([&](REFIID listed, IConnectionPoint&) { return listed == iid; });
    if (!*ppCP)
        return E_NOINTERFACE;
    (*ppCP)->AddRef();
    return S_OK;
}

BEGIN_INTERFACE_MAP(ZtEnumConnPoints, CCmdTarget)
    INTERFACE_PART(ZtEnumConnPoints, IID_IEnumConnectionPoints, EnumVOID)
END_INTERFACE_MAP()

ZtEnumConnPoints::ZtEnumConnPoints() : CEnumArray(sizeof(IConnectionPoint*), nullptr, 0, TRUE) {}

ZtEnumConnPoints::~ZtEnumConnPoints()
{
    if (m_pClonedFrom)
        return;
    for (IConnectionPoint* point : std::span(points(), m_nSize))
        point->Release();
}

IConnectionPoint** ZtEnumConnPoints::points() const
{
    return reinterpret_cast<IConnectionPoint**>(m_pvEnum);
}

void ZtEnumConnPoints::AddConnPoint(IConnectionPoint* point)
{
    if (m_nSize == m_capacity) {
        auto block = std::make_unique<BYTE[]>((m_capacity + GrowthStep) * m_nSizeElem);
        std::copy_n(m_pvEnum, m_nSize * m_nSizeElem, block.get());
        block.reset(std::exchange(m_pvEnum, block.release()));
        m_capacity += GrowthStep;
    }
    point->AddRef();
    points()[m_nSize++] = point;
}

BOOL ZtEnumConnPoints::OnNext(void* element)
{
    if (!CEnumArray::OnNext(element))
        return FALSE;
    (*static_cast<IConnectionPoint**>(element))->AddRef();
    return TRUE;
}

} // namespace ZtLib300
