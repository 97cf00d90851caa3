#include <mfc/oledata.h>

#include "com/status.h"
#include "ole/transfer.h"

#include <afxwin.h>

#include <shlobj.h>

using namespace afx::detail;

namespace {

constexpr DWORD anyMedium = TYMED_HGLOBAL | TYMED_FILE | TYMED_ISTREAM | TYMED_ISTORAGE |
                            TYMED_GDI | TYMED_MFPICT | TYMED_ENHMF;

HANDLE duplicateHandle(HANDLE data, CLIPFORMAT format)
{
    if (format != CF_METAFILEPICT)
        return ::OleDuplicateData(data, format, GMEM_MOVEABLE);

    // Wine's OleDuplicateData mistakes the block for the metafile inside it.
    const win::LockedGlobal<METAFILEPICT> picture(data);
    if (picture.size() < sizeof(METAFILEPICT))
        return nullptr;
    return makeMetafilePicture(
        {picture->mm, picture->xExt, picture->yExt, ::CopyMetaFileW(picture->hMF, nullptr)});
}

HRESULT duplicate(CLIPFORMAT format, const STGMEDIUM& source, STGMEDIUM& copy)
{
    copy = {.tymed = source.tymed};
    switch (source.tymed) {
    case TYMED_HGLOBAL:
    case TYMED_GDI:
    case TYMED_MFPICT:
        copy.hGlobal = duplicateHandle(source.hGlobal, format);
        break;
    case TYMED_ENHMF:
        copy.hEnhMetaFile = ::CopyEnhMetaFileW(source.hEnhMetaFile, nullptr);
        break;
    case TYMED_ISTREAM:
        return source.pstm->Clone(&copy.pstm);
    case TYMED_ISTORAGE:
        copy.pstg = source.pstg;
        copy.pstg->AddRef();
        break;
    default:
        return DV_E_TYMED;
    }
    return copy.hGlobal ? S_OK : E_OUTOFMEMORY;
}

} // namespace

COleDataObject::~COleDataObject()
{
    Release();
}

void COleDataObject::Attach(IDataObject* lpDataObject, BOOL bAutoRelease)
{
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

BOOL COleDataObject::AttachClipboard()
{
    IDataObject* clipboard = nullptr;
    if (FAILED(::OleGetClipboard(&clipboard)))
        return FALSE;
    Attach(clipboard);
    return TRUE;
}

IDataObject* COleDataObject::Detach()
{
    return std::exchange(m_lpDataObject, nullptr);
}

void COleDataObject::Release()
{
    IDataObject* object = Detach();
    if (object && m_bAutoRelease)
        object->Release();
}

IDataObject* COleDataObject::GetIDataObject(BOOL bAddRef)
{
    if (m_lpDataObject && bAddRef)
        m_lpDataObject->AddRef();
    return m_lpDataObject;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, FORMATETC* lpFormatEtc)
{
    FORMATETC format = formatOrDefault(lpFormatEtc, cfFormat, anyMedium);
    return m_lpDataObject && m_lpDataObject->QueryGetData(&format) == S_OK;
}

BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, STGMEDIUM* lpStgMedium, FORMATETC* lpFormatEtc)
{
    FORMATETC format = formatOrDefault(lpFormatEtc, cfFormat, anyMedium);
    return m_lpDataObject && SUCCEEDED(m_lpDataObject->GetData(&format, lpStgMedium));
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, FORMATETC* lpFormatEtc)
{
    FORMATETC format = formatOrDefault(lpFormatEtc, cfFormat, TYMED_HGLOBAL | TYMED_MFPICT);
    STGMEDIUM medium{};
    if (!GetData(0, &medium, &format))
        return nullptr;

    const bool isBlock = medium.tymed == TYMED_HGLOBAL || medium.tymed == TYMED_MFPICT;
    if (isBlock && !medium.pUnkForRelease)
        return medium.hGlobal;

    const win::ScopeExit releaseMedium([&] { ::ReleaseStgMedium(&medium); });
    return isBlock ? duplicateHandle(medium.hGlobal, format.cfFormat) : nullptr;
}

BEGIN_INTERFACE_MAP(COleDataSource, CCmdTarget)
    INTERFACE_PART(COleDataSource, IID_IDataObject, DataObject)
END_INTERFACE_MAP()

COleDataSource::~COleDataSource()
{
    Empty();
}

void COleDataSource::CacheData(CLIPFORMAT cfFormat, STGMEDIUM* lpStgMedium, FORMATETC* lpFormatEtc)
{
    FORMATETC format = formatOrDefault(lpFormatEtc, cfFormat, anyMedium);
    format.ptd = nullptr;
    format.tymed = anyMedium;
    Entry* entry = find(format);
    if (entry)
        ::ReleaseStgMedium(&entry->medium);
    else
        entry = &m_entries.emplace_back();

    format.tymed = lpStgMedium->tymed;
    *entry = {format, *lpStgMedium};
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, FORMATETC* lpFormatEtc)
{
    STGMEDIUM medium{.tymed = TYMED_HGLOBAL, .hGlobal = hGlobal};
    CacheData(cfFormat, &medium, lpFormatEtc);
}

void COleDataSource::Empty()
{
    for (Entry& entry : m_entries)
        ::ReleaseStgMedium(&entry.medium);
    m_entries.clear();
}

void COleDataSource::SetClipboard()
{
    if (const HRESULT status = ::OleSetClipboard(&m_xDataObject); FAILED(status))
        AfxThrowOleException(status);
    InternalRelease();
}

COleDataSource::Entry* COleDataSource::find(const FORMATETC& format)
{
    for (Entry& entry : m_entries) {
        if (entry.format.cfFormat == format.cfFormat && entry.format.dwAspect == format.dwAspect &&
            (entry.format.tymed & format.tymed) != 0)
            return &entry;
    }
    return nullptr;
}

AFX_DELEGATE_IUNKNOWN(COleDataSource, DataObject)

HRESULT COleDataSource::XDataObject::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    METHOD_PROLOGUE_(COleDataSource, DataObject)
    if (!format || !medium)
        return E_INVALIDARG;
    const Entry* entry = pThis->find(*format);
    return entry ? duplicate(format->cfFormat, entry->medium, *medium) : DV_E_FORMATETC;
}

HRESULT COleDataSource::XDataObject::GetDataHere(FORMATETC* format, STGMEDIUM* medium)
{
    METHOD_PROLOGUE_(COleDataSource, DataObject)
    if (!format || !medium)
        return E_INVALIDARG;
    const Entry* entry = pThis->find(*format);
    if (!entry)
        return DV_E_FORMATETC;

    // OLE fetches an embedded object this way. Everything else goes through GetData.
    if (entry->medium.tymed != TYMED_ISTORAGE || medium->tymed != TYMED_ISTORAGE)
        return DV_E_TYMED;
    return entry->medium.pstg->CopyTo(0, nullptr, nullptr, medium->pstg);
}

HRESULT COleDataSource::XDataObject::QueryGetData(FORMATETC* format)
{
    METHOD_PROLOGUE_(COleDataSource, DataObject)
    if (!format)
        return E_INVALIDARG;
    return pThis->find(*format) ? S_OK : DV_E_FORMATETC;
}

HRESULT COleDataSource::XDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** list)
{
    METHOD_PROLOGUE_(COleDataSource, DataObject)
    if (!list)
        return E_POINTER;
    *list = nullptr;
    if (direction != DATADIR_GET)
        return E_NOTIMPL;

    return asStatus([&] {
        std::vector<FORMATETC> formats;
        for (const Entry& entry : pThis->m_entries)
            formats.push_back(entry.format);
        return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), list);
    });
}

HRESULT COleDataSource::XDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical)
{
    // The caller frees the device description, whatever the answer.
    if (canonical)
        canonical->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT COleDataSource::XDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL)
{
    return E_NOTIMPL;
}

HRESULT COleDataSource::XDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT COleDataSource::XDataObject::DUnadvise(DWORD)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT COleDataSource::XDataObject::EnumDAdvise(IEnumSTATDATA**)
{
    return OLE_E_ADVISENOTSUPPORTED;
}
