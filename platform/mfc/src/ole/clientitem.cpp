// COleClientItem: creation, release, questions, drawing and links.

#include <mfc/oleclientitem.h>

#include "ole/itemsite.h"
#include "ole/transfer.h"

#include <mfc/exceptionids.h>
#include <mfc/oledata.h>

using namespace afx::detail;

namespace {

/// The FORMATETC argument of the OleCreate functions, which is null unless the caller named one.
class RenderFormat {
public:
    // The caller has named a format if it passes a FORMATETC or a nonzero clipboard format. With
    // neither, get() returns null and OLE decides for itself what to cache.
    RenderFormat(CLIPFORMAT format, const FORMATETC* given)
        : m_named(given || format != 0), m_format(formatOrDefault(given, format, TYMED_NULL))
    {
    }

    // The pointer leads into this object, which therefore has to outlive the OleCreate call. The
    // callers keep it as a local across create().
    FORMATETC* get() { return m_named ? &m_format : nullptr; }

private:
    bool m_named;
    FORMATETC m_format;
};

// Shared by GetIconicMetafile and SetIconicMetafile, so that the one finds what the other has
// cached.
FORMATETC iconFormat()
{
    return {CF_METAFILEPICT, nullptr, DVASPECT_ICON, -1, TYMED_MFPICT};
}

// Zero means that there is no message for the status; ReportError then shows nothing and returns
// FALSE.
UINT messageFor(SCODE status)
{
    switch (status) {
    case OLE_E_STATIC:
        return AFX_IDP_STATIC_OBJECT;
    case OLE_E_CANT_BINDTOSOURCE:
    case OLE_E_CLASSDIFF:
    case MK_E_CANTOPENFILE:
    case MK_E_NOOBJECT:
    case MK_E_UNAVAILABLE:
    case STG_E_FILENOTFOUND:
    case STG_E_PATHNOTFOUND:
        return AFX_IDP_FAILED_TO_CONNECT;
    case CO_E_APPNOTFOUND:
    case CO_E_SERVER_EXEC_FAILURE:
    case REGDB_E_CLASSNOTREG:
        return AFX_IDP_FAILED_TO_LAUNCH;
    case RPC_E_CALL_REJECTED:
    case RPC_E_SERVERCALL_RETRYLATER:
        return AFX_IDP_SERVER_BUSY;
    case OLEOBJ_E_INVALIDVERB:
    case OLEOBJ_E_NOVERBS:
        return AFX_IDP_BAD_VERB;
    case E_OUTOFMEMORY:
        return AFX_IDS_MEMORY_EXCEPTION;
    default:
        return 0;
    }
}

} // namespace

IMPLEMENT_DYNAMIC(COleClientItem, CDocItem)

COleClientItem::COleClientItem(COleDocument* pContainerDoc)
{
    if (pContainerDoc)
        pContainerDoc->AddItem(this);
}

COleClientItem::~COleClientItem()
{
    // The derived class is gone, so the closing object must not call back.
    if (m_site)
        ItemSite::of(*this).detach();
    COleClientItem::Release();
}

IOleClientSite* COleClientItem::GetClientSite()
{
    return &ItemSite::of(*this);
}

// Runs one of the OleCreate functions with the set-up and clean-up that they share. An item takes
// one object at a time: with an object already there, or without a document, it fails with
// E_UNEXPECTED and leaves the item as it was.
BOOL COleClientItem::create(const Factory& factory)
{
    if (m_lpObject || !m_pDocument) {
        m_scLast = E_UNEXPECTED;
        return FALSE;
    }

    // Whatever is thrown in here becomes a failure status, so that the clean-up below still runs.
    const HRESULT status = asStatus([&] {
        m_dwItemNumber = GetNewItemNumber();
        GetItemStorage();
        return factory(GetClientSite(), m_lpStorage, reinterpret_cast<void**>(&m_lpObject));
    });
    // Must be read before FinishCreate, which calls Release on failure and so clears both
    // pointers. A storage without lock bytes is taken for a sub-storage, which would stay behind
    // after a failed creation if it were not discarded.
    const bool hasSubStorage = m_lpStorage && !m_lpLockBytes;
    if (FinishCreate(status))
        return TRUE;
    if (hasSubStorage)
        discardStorage();
    return FALSE;
}

BOOL COleClientItem::CreateNewItem(REFCLSID clsid, OLERENDER render, CLIPFORMAT cfFormat,
                                   FORMATETC* lpFormatEtc)
{
    RenderFormat format(cfFormat, lpFormatEtc);
    // Capturing by reference is enough here and in the other Create functions, because create
    // calls the factory before it returns.
    return create([&](IOleClientSite* site, IStorage* storage, void** object) {
        return ::OleCreate(clsid, IID_IOleObject, render, format.get(), site, storage, object);
    });
}

BOOL COleClientItem::CreateFromFile(LPCTSTR lpszFileName, REFCLSID clsid, OLERENDER render,
                                    CLIPFORMAT cfFormat, FORMATETC* lpFormatEtc)
{
    RenderFormat format(cfFormat, lpFormatEtc);
    return create([&](IOleClientSite* site, IStorage* storage, void** object) {
        return ::OleCreateFromFile(clsid, lpszFileName, IID_IOleObject, render, format.get(), site,
                                   storage, object);
    });
}

BOOL COleClientItem::CreateLinkFromFile(LPCTSTR lpszFileName, OLERENDER render, CLIPFORMAT cfFormat,
                                        FORMATETC* lpFormatEtc)
{
    RenderFormat format(cfFormat, lpFormatEtc);
    return create([&](IOleClientSite* site, IStorage* storage, void** object) {
        return ::OleCreateLinkToFile(lpszFileName, IID_IOleObject, render, format.get(), site,
                                     storage, object);
    });
}

BOOL COleClientItem::CreateFromData(COleDataObject* pDataObject, OLERENDER render,
                                    CLIPFORMAT cfFormat, FORMATETC* lpFormatEtc)
{
    RenderFormat format(cfFormat, lpFormatEtc);
    return create([&](IOleClientSite* site, IStorage* storage, void** object) {
        return ::OleCreateFromData(pDataObject->m_lpDataObject, IID_IOleObject, render,
                                   format.get(), site, storage, object);
    });
}

BOOL COleClientItem::CreateLinkFromData(COleDataObject* pDataObject, OLERENDER render,
                                        CLIPFORMAT cfFormat, FORMATETC* lpFormatEtc)
{
    RenderFormat format(cfFormat, lpFormatEtc);
    return create([&](IOleClientSite* site, IStorage* storage, void** object) {
        return ::OleCreateLinkFromData(pDataObject->m_lpDataObject, IID_IOleObject, render,
                                       format.get(), site, storage, object);
    });
}

BOOL COleClientItem::CreateStaticFromData(COleDataObject* pDataObject, OLERENDER,
                                          CLIPFORMAT cfFormat, FORMATETC* lpFormatEtc)
{
    // Only the clipboard format is taken from the caller's arguments. The render option is
    // ignored, since a static object consists of the one picture that is handed over below.
    const CLIPFORMAT wanted = formatOrDefault(lpFormatEtc, cfFormat, TYMED_NULL).cfFormat;
    return create([&](IOleClientSite* site, IStorage* storage, void** object) {
        // Checked first because the pointer is dereferenced for pictureOf.
        if (!pDataObject->m_lpDataObject)
            return E_INVALIDARG;

        // Left to choose the format itself, Wine makes an object without a picture.
        FORMATETC form{};
        const auto picture = pictureOf(*pDataObject->m_lpDataObject, wanted, form);
        return ::OleCreateStaticFromData(picture.Get(), IID_IOleObject, OLERENDER_FORMAT, &form,
                                         site, storage, object);
    });
}

BOOL COleClientItem::CanPaste()
{
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard())
        return FALSE;
    const HRESULT answer = ::OleQueryCreateFromData(clipboard.m_lpDataObject);
    // OLE_S_STATIC says that only a static object can be made, which still counts as pasteable.
    // SUCCEEDED would not do as a test, since the answer for no is S_FALSE, also a success code.
    return answer == S_OK || answer == OLE_S_STATIC;
}

BOOL COleClientItem::CanPasteLink()
{
    COleDataObject clipboard;
    return clipboard.AttachClipboard() && ::OleQueryLinkFromData(clipboard.m_lpDataObject) == S_OK;
}

// Turns a fresh object into a usable item or empties the item again. Success without an object
// counts as OLE_E_BLANK. On failure Release also undoes a connect that stopped half way, and
// m_scLast keeps the cause.
BOOL COleClientItem::FinishCreate(SCODE sc)
{
    if (SUCCEEDED(sc))
        sc = m_lpObject ? asStatus([&] { return connect(); }) : OLE_E_BLANK;
    if (FAILED(sc))
        Release();
    m_scLast = sc;
    return SUCCEEDED(sc);
}

HRESULT COleClientItem::connect()
{
    // The view pointer marks an item that has been connected, so a second call does not advise
    // twice.
    if (m_lpViewObject)
        return S_OK;
    if (const HRESULT status = m_lpObject->QueryInterface(IID_PPV_ARGS(&m_lpViewObject));
        FAILED(status))
        return status;

    // A static object has no server that could report changes, so it gets no sink and no host
    // names. Its m_dwConnection stays 0, which SetDrawAspect and disconnect go by.
    if (GetType() != OT_STATIC) {
        IAdviseSink* sink = &ItemSite::of(*this);
        if (const HRESULT status = m_lpObject->Advise(sink, &m_dwConnection); FAILED(status))
            return status;
        m_lpViewObject->SetAdvise(m_nDrawAspect, 0, sink);
        m_lpObject->SetHostNames(AfxGetAppName(),
                                 m_pDocument ? m_pDocument->GetTitle() : CString());
        ::OleSetContainedObject(m_lpObject, TRUE);
    }
    // Set directly and not through setState, so OnChange is not called for loading.
    m_nItemState = loadedState;
    return S_OK;
}

// Cuts all ties to the object and leaves the item empty. It must cope with an item that has no
// object or no view, since FinishCreate gets here after any failure.
void COleClientItem::disconnect(OLECLOSE closeOption)
{
    // Both notifications end before Close, so that the closing object no longer reports to the
    // sink. The client site stays until after Close, because an object that saves while closing
    // asks its site to do so.
    if (m_lpViewObject)
        m_lpViewObject->SetAdvise(m_nDrawAspect, 0, nullptr);
    if (m_lpObject) {
        if (m_dwConnection != 0)
            m_lpObject->Unadvise(m_dwConnection);
        m_lpObject->Close(closeOption);
        m_lpObject->SetClientSite(nullptr);
    }
    if (m_site)
        ItemSite::of(*this).closeFrame();

    releaseAndClear(m_lpViewObject);
    releaseAndClear(m_lpObject);
    m_dwConnection = 0;
    m_pView = nullptr;
    m_nItemState = emptyState;
}

void COleClientItem::Release(OLECLOSE dwCloseOption)
{
    // The object goes first, as it may still write to its storage while closing. The lock bytes go
    // last, after the storage that lies on them.
    disconnect(dwCloseOption);
    releaseAndClear(m_lpNewStorage);
    releaseAndClear(m_lpStorage);
    releaseAndClear(m_lpLockBytes);
    m_bNeedCommit = FALSE;
}

void COleClientItem::Delete(BOOL bAutoDelete)
{
    // Noted before Release clears the pointers, as in create.
    const bool hasSubStorage = m_lpStorage && !m_lpLockBytes;
    Release();
    if (hasSubStorage)
        discardStorage();
    if (m_pDocument)
        m_pDocument->RemoveItem(this);
    // This may destroy the item, so no member may be touched afterwards. Without bAutoDelete the
    // item lives on, empty and out of its document.
    if (bAutoDelete)
        InternalRelease();
}

void COleClientItem::CheckGeneral(SCODE sc)
{
    // Recorded before the throw, so that m_scLast holds the status whether or not the caller gets
    // an exception.
    m_scLast = sc;
    throwIfFailed(sc);
}

BOOL COleClientItem::ReportError(SCODE sc) const
{
    const UINT message = messageFor(sc);
    if (message != 0)
        AfxMessageBox(message, MB_ICONEXCLAMATION);
    return message != 0;
}

OLE_OBJTYPE COleClientItem::GetType() const
{
    if (!m_lpObject)
        return OT_UNKNOWN;
    // Asked before the class, because having IOleLink settles the matter whatever class the object
    // names.
    if (query<IOleLink>(m_lpObject))
        return OT_LINK;

    CLSID id;
    GetClassID(&id);
    if (id == CLSID_Picture_Metafile || id == CLSID_Picture_Dib || id == CLSID_Picture_EnhMetafile)
        return OT_STATIC;

    // Other classes can declare themselves static by a flag. If the status cannot be had, the
    // object counts as embedded.
    DWORD traits = 0;
    const bool isStatic = SUCCEEDED(m_lpObject->GetMiscStatus(DVASPECT_CONTENT, &traits)) &&
                          (traits & OLEMISC_STATIC) != 0;
    return isStatic ? OT_STATIC : OT_EMBEDDED;
}

// Reports no failure: CLSID_NULL stands for a missing object as well as for one that does not tell
// its class. GetIconicMetafile tests for that value.
void COleClientItem::GetClassID(CLSID* pClassID) const
{
    if (!m_lpObject || FAILED(m_lpObject->GetUserClassID(pClassID)))
        *pClassID = CLSID_NULL;
}

void COleClientItem::GetUserType(USERCLASSTYPE nUserClassType, CString& rString)
{
    // The object allocates the string and the caller must free it. The wrapper does so even when
    // CheckGeneral throws, in which case rString is unchanged.
    win::UniqueCoTaskMem<wchar_t> name;
    CheckGeneral(m_lpObject ? m_lpObject->GetUserType(nUserClassType, name.put()) : OLE_E_BLANK);
    rString = name.get();
}

BOOL COleClientItem::IsModified() const
{
    const auto persistent = query<IPersistStorage>(m_lpObject);
    // Any answer but a clear S_FALSE counts as modified, errors included, so that a change is not
    // lost for want of an answer.
    return persistent && persistent->IsDirty() != S_FALSE;
}

BOOL COleClientItem::IsRunning() const
{
    return m_lpObject && ::OleIsRunning(m_lpObject);
}

DWORD COleClientItem::aspectOrOwn(int aspect) const
{
    // An aspect of -1 stands for the item's own.
    return aspect == -1 ? DWORD{m_nDrawAspect} : static_cast<DWORD>(aspect);
}

BOOL COleClientItem::Draw(CDC* pDC, LPCRECT lpBounds, int nDrawAspect)
{
    if (!m_lpViewObject)
        return FALSE;

    const RECTL bounds{lpBounds->left, lpBounds->top, lpBounds->right, lpBounds->bottom};
    // IViewObject::Draw takes window bounds only for a metafile and wants null for other device
    // contexts.
    const bool recording = ::GetObjectType(pDC->m_hDC) == OBJ_METADC;
    const HRESULT status = m_lpViewObject->Draw(
        aspectOrOwn(nDrawAspect), -1, nullptr, m_pDocument ? m_pDocument->m_ptd : nullptr,
        pDC->m_hAttribDC, pDC->m_hDC, &bounds, recording ? &bounds : nullptr, nullptr, 0);
    // A blank object is no error, only nothing to draw, and m_scLast is left alone. Other failures
    // throw.
    if (status == OLE_E_BLANK)
        return FALSE;
    CheckGeneral(status);
    return TRUE;
}

BOOL COleClientItem::GetExtent(LPSIZE lpSize, int nDrawAspect)
{
    m_scLast = m_lpViewObject
                   ? m_lpViewObject->GetExtent(aspectOrOwn(nDrawAspect), -1, nullptr, lpSize)
                   : OLE_E_BLANK;
    return SUCCEEDED(m_scLast);
}

void COleClientItem::SetDrawAspect(DVASPECT nDrawAspect)
{
    if (nDrawAspect == m_nDrawAspect)
        return;
    // Called before the member changes, so an override can compare the old aspect in m_nDrawAspect
    // with the new one in the argument.
    OnChange(OLE_CHANGED_ASPECT, nDrawAspect);
    m_nDrawAspect = nDrawAspect;
    // A connection implies that connect has obtained m_lpViewObject. The view keeps a single sink,
    // so this call replaces the registration for the old aspect.
    if (m_dwConnection != 0)
        m_lpViewObject->SetAdvise(m_nDrawAspect, 0, &ItemSite::of(*this));
    if (m_pDocument)
        m_pDocument->SetModifiedFlag();
}

HGLOBAL COleClientItem::GetIconicMetafile()
{
    COleDataObject cached;
    cached.Attach(query<IDataObject>(m_lpObject).Detach());
    FORMATETC format = iconFormat();
    // An icon in the object's cache wins over the one registered for its class, which is only the
    // fallback.
    if (const HGLOBAL icon = cached.GetGlobalData(0, &format))
        return icon;

    CLSID id;
    GetClassID(&id);
    return id == CLSID_NULL ? nullptr : ::OleGetIconOfClass(id, nullptr, TRUE);
}

BOOL COleClientItem::SetIconicMetafile(HGLOBAL hMetaPict)
{
    const auto cache = query<IOleCache>(m_lpObject);
    FORMATETC format = iconFormat();
    STGMEDIUM medium{.tymed = TYMED_MFPICT, .hMetaFilePict = hMetaPict};
    DWORD connection = 0;
    // The cache needs an entry for the format before SetData can fill it. ADVF_NODATA leaves the
    // filling to the container, so a running object does not replace the icon. The final FALSE
    // means that the caller still owns hMetaPict.
    return cache && hMetaPict &&
           SUCCEEDED(cache->Cache(&format, ADVF_NODATA | ADVF_PRIMEFIRST, &connection)) &&
           SUCCEEDED(cache->SetData(&format, &medium, FALSE));
}

void COleClientItem::OnChange(OLE_NOTIFICATION nCode, DWORD)
{
    // Only these two codes touch the item's stored data. A change of state does not modify the
    // document, and SetDrawAspect sets the flag itself.
    if ((nCode == OLE_CHANGED || nCode == OLE_SAVED) && m_pDocument)
        m_pDocument->SetModifiedFlag();
}

void COleClientItem::setState(ItemState state)
{
    if (state == m_nItemState)
        return;
    // As with the aspect, OnChange runs while m_nItemState still holds the old state.
    OnChange(OLE_CHANGED_STATE, state);
    m_nItemState = state;
}

BOOL COleClientItem::UpdateLink()
{
    m_scLast = m_lpObject ? m_lpObject->Update() : OLE_E_BLANK;
    return SUCCEEDED(m_scLast);
}

OLEUPDATE COleClientItem::GetLinkUpdateOptions()
{
    const auto link = query<IOleLink>(m_lpObject);
    DWORD options = 0;
    // An item that is not a link, or has no object, throws E_NOINTERFACE here and in
    // SetLinkUpdateOptions.
    CheckGeneral(link ? link->GetUpdateOptions(&options) : E_NOINTERFACE);
    return static_cast<OLEUPDATE>(options);
}

void COleClientItem::SetLinkUpdateOptions(OLEUPDATE dwUpdateOpt)
{
    const auto link = query<IOleLink>(m_lpObject);
    CheckGeneral(link ? link->SetUpdateOptions(dwUpdateOpt) : E_NOINTERFACE);
}
