#pragma once

#include <mfc/cmdtarget.h>

/// The shape that all of COM's IEnum... interfaces share.
struct IEnumVOID : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Next(ULONG count, void* elements, ULONG* fetched) = 0;
    virtual HRESULT STDMETHODCALLTYPE Skip(ULONG count) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
    virtual HRESULT STDMETHODCALLTYPE Clone(IEnumVOID** copy) = 0;
};

/// A COM enumerator over an array. A derived class lists the part EnumVOID in its interface map
/// under the id of the enumerator interface it stands for.
class AFX_API CEnumArray : public CCmdTarget {
public:
    /// With `bNeedFree` the array, which must come from `new BYTE[]`, is the enumerator's.
    CEnumArray(size_t nSizeElem, const void* pvEnum, UINT nSize, BOOL bNeedFree = FALSE);
    ~CEnumArray() override;

    class AFX_API XEnumVOID;
    BEGIN_INTERFACE_PART(EnumVOID, IEnumVOID)
        HRESULT STDMETHODCALLTYPE Next(ULONG count, void* elements, ULONG* fetched) override;
        HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
        HRESULT STDMETHODCALLTYPE Reset() override;
        HRESULT STDMETHODCALLTYPE Clone(IEnumVOID * *copy) override;
    END_INTERFACE_PART(EnumVOID)

protected:
    /// Copies the current element to `pv` and steps on. FALSE at the end.
    virtual BOOL OnNext(void* pv);
    virtual BOOL OnSkip();
    virtual void OnReset();

    /// A new enumerator at the same position. It keeps this one alive and hands out elements
    /// through this one's OnNext.
    virtual CEnumArray* OnClone();

    size_t m_nSizeElem;
    CEnumArray* m_pClonedFrom = nullptr;
    BYTE* m_pvEnum;
    UINT m_nCurPos = 0;
    UINT m_nSize;
    BOOL m_bNeedFree;

private:
    class Copy;
};
