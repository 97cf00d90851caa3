// The two ends of an OLE data transfer.
#pragma once

#include <mfc/cmdtarget.h>

#include <win/com.h>

#include <vector>

/// The receiving end: reads from an IDataObject. Where a FORMATETC is optional, leaving it out
/// asks for the content aspect in any medium.
class AFX_API COleDataObject : win::Pinned {
public:
    COleDataObject() = default;
    ~COleDataObject();

    /// With `bAutoRelease` the caller's reference passes to this object.
    void Attach(IDataObject* lpDataObject, BOOL bAutoRelease = TRUE);
    BOOL AttachClipboard();
    IDataObject* Detach();
    void Release();

    IDataObject* GetIDataObject(BOOL bAddRef);

    BOOL IsDataAvailable(CLIPFORMAT cfFormat, FORMATETC* lpFormatEtc = nullptr);

    /// The caller frees the medium with ReleaseStgMedium.
    BOOL GetData(CLIPFORMAT cfFormat, STGMEDIUM* lpStgMedium, FORMATETC* lpFormatEtc = nullptr);

    /// The data as a global block that the caller frees; null when it is not offered that way.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, FORMATETC* lpFormatEtc = nullptr);

    IDataObject* m_lpDataObject = nullptr;
    BOOL m_bAutoRelease = TRUE;
};

/// The giving end: an IDataObject, found with GetInterface, over data handed to it beforehand.
class AFX_API COleDataSource : public CCmdTarget {
public:
    COleDataSource() = default;
    ~COleDataSource() override;

    /// Takes over the medium, in place of any data of the same format and aspect.
    void CacheData(CLIPFORMAT cfFormat, STGMEDIUM* lpStgMedium, FORMATETC* lpFormatEtc = nullptr);
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, FORMATETC* lpFormatEtc = nullptr);
    void Empty();

    /// Puts this heap object on the clipboard, which takes over the caller's reference. On
    /// failure it throws COleException and the object stays the caller's.
    void SetClipboard();

    class AFX_API XDataObject;
    BEGIN_INTERFACE_PART(DataObject, IDataObject)
        HRESULT STDMETHODCALLTYPE GetData(FORMATETC * format, STGMEDIUM * medium) override;
        HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC * format, STGMEDIUM * medium) override;
        HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC * format) override;
        HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override;
        HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override;
        HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC * *list) override;
        HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override;
        HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override;
        HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override;
    END_INTERFACE_PART(DataObject)

    DECLARE_INTERFACE_MAP()

private:
    struct Entry {
        FORMATETC format;
        STGMEDIUM medium;
    };

    Entry* find(const FORMATETC& format);

    std::vector<Entry> m_entries;
};
