// ZtOleItem: verbs, in-place activation and links. Items are shown in scroll views, so this file
// looks up into the controls layer.
#include <ztlib/ztoleitem.h>

#include <ztlib/ztresult.h>
#include <ztlib/ztscrollview.h>

#include <win/com.h>

namespace ZtLib300 {
namespace {

/// The link, bound to its source whatever class that has now; empty on failure.
win::ComPtr<IOleLink> bindDespiteClass(IOleObject* object)
{
    const auto link = win::query<IOleLink>(object);
    const bool bound = link && SUCCEEDED(link->BindToSource(OLELINKBIND_EVENIFCLASSDIFF, nullptr));
    return bound ? link : nullptr;
}

} // namespace

/// S_OK, the status of an OLE exception, or S_FALSE for any other exception.
HRESULT ZtOleItem::tryVerb(LONG verb, CView* view, LPMSG message)
{
    try {
        Activate(verb, view, message);
        return S_OK;
    } catch (CException* exception) {
        // S_FALSE is a success code in COM, so callers have to compare with S_OK instead of using
        // SUCCEEDED.
        const auto* const oleException = DYNAMIC_DOWNCAST(COleException, exception);
        const HRESULT status = oleException ? oleException->m_sc : S_FALSE;
        exception->Delete();
        return status;
    }
}

BOOL ZtOleItem::DoVerb(LONG verb, CView* view, LPMSG message)
{
    if (IsRunning())
        return TRUE;

    HRESULT status = tryVerb(verb, view, message);
    // A link whose source has changed class is bound again and the verb tried a second time, but
    // only once.
    if (status == OLE_E_CLASSDIFF && bindDespiteClass(m_lpObject))
        status = tryVerb(verb, view, message);
    if (status == S_OK)
        return TRUE;

    // S_FALSE carries no OLE status to explain, so it goes straight to the general message, which
    // also covers a status that ReportError cannot put into words.
    if (status == S_FALSE || !ReportError(status))
        AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH);
    return FALSE;
}

// The view has the last word: an item that is not shown in a ZtScrollView cannot be activated.
BOOL ZtOleItem::CanActivate()
{
    if (!COleClientItem::CanActivate())
        return FALSE;
    auto* const view = DYNAMIC_DOWNCAST(ZtScrollView, m_pView);
    ZT_ASSERT(view);
    return view && view->canActivateOleObject();
}

void ZtOleItem::OnActivate()
{
    // Another item active in the same view is closed, and saved if changed, before this one goes
    // on to activate.
    COleClientItem* const active =
        m_pDocument ? m_pDocument->GetInPlaceActiveItem(m_pView) : nullptr;
    if (active && active != this)
        active->Close(OLECLOSE_SAVEIFDIRTY);
    COleClientItem::OnActivate();
}

void ZtOleItem::OnDeactivateUI(BOOL undoable)
{
    COleClientItem::OnDeactivateUI(undoable);

    // Stays 0 if there is no object, which leads to a plain deactivation.
    DWORD traits = 0;
    if (m_lpObject)
        m_lpObject->GetMiscStatus(m_nDrawAspect, &traits);
    if (traits & OLEMISC_INSIDEOUT)
        DoVerb(OLEIVERB_HIDE, nullptr);
    else
        Deactivate();
}

// GetType is asked first, so an item that is not a link gives FALSE and leaves the source
// untouched.
Int16s ZtOleItem::getLinkSource(ZtString& source)
{
    const auto link = win::query<IOleLink>(GetType() == OT_LINK ? m_lpObject : nullptr);
    if (!link)
        return FALSE;
    // OLE allocates the name and the caller must free it, which the guard does.
    win::UniqueCoTaskMem<wchar_t> name;
    const HRESULT status = link->GetSourceDisplayName(name.put());
    source = name.get();
    return SUCCEEDED(status);
}

// Tries a normal update first. Only a changed source class gets a second try, after the link has
// been bound despite the difference.
Int16s ZtOleItem::updateLink()
{
    if (UpdateLink())
        return TRUE;
    const auto link = m_scLast == OLE_E_CLASSDIFF ? bindDespiteClass(m_lpObject) : nullptr;
    if (!link)
        return FALSE;

    // Binding can start the source's server. The guard lets go of it after the second update,
    // whether or not that worked.
    const win::ScopeExit unbind([&] { link->UnbindSource(); });
    return UpdateLink() != FALSE;
}

} // namespace ZtLib300
