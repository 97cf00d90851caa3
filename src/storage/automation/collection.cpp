#include <ztlib/ztcomobject.h>

#include "storage/automation/interfacepart.h"

#include <ztlib/ztresult.h>

#include <algorithm>
#include <span>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtCollection, ZtDualWrapperObject)

BEGIN_INTERFACE_MAP(ZtCollection, ZtDualObject)
    INTERFACE_PART(ZtCollection, IID_IEnumVARIANT, EnumVARIANT)
END_INTERFACE_MAP()

ZT_DELEGATE_IUNKNOWN(ZtCollection, EnumVARIANT)

ULONG ZtCollection::itemsAhead(ULONG wanted)
{
    // The collection may have shrunk to less than the position.
    const long left = std::max(getCount() - m_position, 0L);
    return std::min(wanted, static_cast<ULONG>(left));
}

HRESULT ZtCollection::XEnumVARIANT::Next(ULONG count, VARIANT* items, ULONG* fetched)
{
    METHOD_PROLOGUE(ZtCollection, EnumVARIANT)
    if (fetched)
        *fetched = 0;
    if ((!fetched && count > 1) || (!items && count > 0))
        return E_INVALIDARG;
    for (VARIANT& item : std::span(items, count))
        ::VariantInit(&item);

    ULONG available = 0;
    if (!succeeds([&] { available = pThis->itemsAhead(count); }))
        return E_UNEXPECTED;
    for (VARIANT& item : std::span(items, available)) {
        IDispatch* object = nullptr;
        if (!succeeds([&] { object = pThis->getItem(++pThis->m_position); }) || !object)
            return E_UNEXPECTED;
        item.vt = VT_DISPATCH;
        item.pdispVal = object;
        if (fetched)
            ++*fetched;
    }
    return available == count ? S_OK : S_FALSE;
}

HRESULT ZtCollection::XEnumVARIANT::Skip(ULONG count)
{
    METHOD_PROLOGUE(ZtCollection, EnumVARIANT)
    ULONG skipped = 0;
    if (!succeeds([&] { skipped = pThis->itemsAhead(count); }))
        return E_UNEXPECTED;
    pThis->m_position += static_cast<int>(skipped);
    return skipped == count ? S_OK : S_FALSE;
}

HRESULT ZtCollection::XEnumVARIANT::Reset()
{
    METHOD_PROLOGUE(ZtCollection, EnumVARIANT)
    pThis->m_position = 0;
    return S_OK;
}

HRESULT ZtCollection::XEnumVARIANT::Clone(IEnumVARIANT** copy)
{
    METHOD_PROLOGUE(ZtCollection, EnumVARIANT)
    if (!copy)
        return E_POINTER;
    *copy = nullptr;

    std::unique_ptr<ZtCollection> twin;
    if (!succeeds([&] { twin.reset(pThis->clone()); }) || !twin)
        return E_OUTOFMEMORY;
    if (FAILED(twin->externalQueryInterface(IID_PPV_ARGS(copy))))
        return E_NOINTERFACE;
    // It belongs to its references now.
    std::ignore = twin.release();
    return S_OK;
}

} // namespace ZtLib300
