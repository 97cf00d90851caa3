#include <mfc/enumarray.h>

#include "com/status.h"

#include <afxwin.h>

#include <cstring>

using afx::detail::asStatus;

class CEnumArray::Copy final : public CEnumArray {
public:
    Copy(CEnumArray& source, UINT position)
        : CEnumArray(source.m_nSizeElem, nullptr, source.m_nSize)
    {
        m_pClonedFrom = &source;
        m_nCurPos = position;
        source.InternalAddRef();
    }

    IUnknown* GetInterfaceHook(const void* iid) override
    {
        const bool isEnumerator = m_pClonedFrom->GetInterface(iid) == &m_pClonedFrom->m_xEnumVOID;
        return isEnumerator ? &m_xEnumVOID : nullptr;
    }

private:
    BOOL OnNext(void* pv) override
    {
        const win::ScopedValue borrowedPosition(m_pClonedFrom->m_nCurPos, m_nCurPos);
        const BOOL found = m_pClonedFrom->OnNext(pv);
        m_nCurPos = m_pClonedFrom->m_nCurPos;
        return found;
    }
};

CEnumArray::CEnumArray(size_t nSizeElem, const void* pvEnum, UINT nSize, BOOL bNeedFree)
    : m_nSizeElem(nSizeElem), m_pvEnum(static_cast<BYTE*>(const_cast<void*>(pvEnum))),
      m_nSize(nSize), m_bNeedFree(bNeedFree)
{
}

CEnumArray::~CEnumArray()
{
    if (m_pClonedFrom)
        m_pClonedFrom->InternalRelease();
    if (m_bNeedFree)
        delete[] m_pvEnum;
}

BOOL CEnumArray::OnNext(void* pv)
{
    if (m_nCurPos >= m_nSize)
        return FALSE;
    std::memcpy(pv, m_pvEnum + m_nCurPos++ * m_nSizeElem, m_nSizeElem);
    return TRUE;
}

BOOL CEnumArray::OnSkip()
{
    if (m_nCurPos >= m_nSize)
        return FALSE;
    ++m_nCurPos;
    return TRUE;
}

void CEnumArray::OnReset()
{
    m_nCurPos = 0;
}

CEnumArray* CEnumArray::OnClone()
{
    return new Copy(m_pClonedFrom ? *m_pClonedFrom : *this, m_nCurPos);
}

AFX_DELEGATE_IUNKNOWN(CEnumArray, EnumVOID)

HRESULT CEnumArray::XEnumVOID::Next(ULONG count, void* elements, ULONG* fetched)
{
    METHOD_PROLOGUE(CEnumArray, EnumVOID)
    if (!elements || (!fetched && count > 1))
        return E_INVALIDARG;

    ULONG done = 0;
    const HRESULT status = asStatus([&] {
        auto* place = static_cast<BYTE*>(elements);
        while (done < count && pThis->OnNext(place + done * pThis->m_nSizeElem))
            ++done;
        return done == count ? S_OK : S_FALSE;
    });
    if (fetched)
        *fetched = done;
    return status;
}

HRESULT CEnumArray::XEnumVOID::Skip(ULONG count)
{
    METHOD_PROLOGUE(CEnumArray, EnumVOID)
    return asStatus([&] {
        while (count > 0 && pThis->OnSkip())
            --count;
        return count == 0 ? S_OK : S_FALSE;
    });
}

HRESULT CEnumArray::XEnumVOID::Reset()
{
    METHOD_PROLOGUE(CEnumArray, EnumVOID)
    return asStatus([&] { pThis->OnReset(); });
}

HRESULT CEnumArray::XEnumVOID::Clone(IEnumVOID** copy)
{
    METHOD_PROLOGUE(CEnumArray, EnumVOID)
    if (!copy)
        return E_POINTER;
    *copy = nullptr;
    return asStatus([&] { *copy = &pThis->OnClone()->m_xEnumVOID; });
}
