// What a document asks of its views and frames. Its views are scroll views, so this file looks up
// into the controls layer.
#include <ztlib/ztdoc.h>

#include <ztlib/ztchangedata.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztscrollview.h>

namespace ZtLib300 {
namespace {

/// Null, and an assertion, for a view of any other class.
ZtScrollView* asScrollView(void* entry)
{
    // MFC keeps the views as untyped pointers to CView, so the entry must become a CView again
    // before its class can be tested.
    auto* const view = static_cast<CView*>(entry);
    const bool isScrollView = view->IsKindOf(RUNTIME_CLASS(ZtScrollView));
    ZT_ASSERT(isScrollView);
    return isScrollView ? static_cast<ZtScrollView*>(view) : nullptr;
}

} // namespace

IMPLEMENT_DYNAMIC(ZtChangeData, ZtObject)

ZtCOMObject* ZtChangeData::getDocumentProxy()
{
    return nullptr;
}

// `childData` points to the caller's object, which notifyAllViews may have on its stack, so it is
// good only while the notification runs.
ZtChildDocumentChangedData::ZtChildDocumentChangedData(LPARAM hint, ZtChangeData& data)
    : childHint(hint), childData(&data), childHintValue1(data.hintValue1),
      childHintValue2(data.hintValue2)
{
}

void ZtDoc::notifyAllViews(CView* sender, LPARAM hint, ZtChangeData* data)
{
    // The flag silences the views of the parent as well as the document's own.
    if (m_ignoreViewNotifications)
        return;
    ZtChangeData standIn;
    ZtChangeData& change = data ? *data : standIn;
    UpdateAllViews(sender, hint, &change);

    // Calls UpdateAllViews on the parent, not notifyAllViews, so the news goes up one level only
    // and ignores the parent's own m_ignoreViewNotifications.
    if (m_parent) {
        ZtChildDocumentChangedData childChange(hint, change);
        m_parent->UpdateAllViews(sender, ChildDocumentChangedHint, &childChange);
    }
}

void ZtDoc::notifyChildViews(CView* sender, LPARAM hint, ZtChangeData* data)
{
    for (ZtDoc* child : children())
        child->UpdateAllViews(sender, hint, data);
}

LRESULT ZtDoc::sendToFirstView(UINT message) const
{
    POSITION position = GetFirstViewPosition();
    CView* const view = position ? GetNextView(position) : nullptr;
    return view ? view->SendMessage(message) : 0;
}

void ZtDoc::disconnectViews()
{
    // Each view leaves the list before it is told, so the loop ends even if an entry is not a
    // scroll view.
    while (!m_viewList.IsEmpty()) {
        if (ZtScrollView* const view = asScrollView(m_viewList.RemoveHead()))
            view->disconnectDocument();
    }
}

Int16s ZtDoc::closeAllViews()
{
    // Closing the last view can delete the document, which is then not to be looked at again.
    while (!m_viewList.IsEmpty()) {
        // Must be read before closeView(), after which the document may be gone. A view that
        // refuses to close ends the loop with FALSE, but those closed before it stay closed.
        const bool isLast = m_viewList.GetCount() == 1;
        ZtScrollView* const view = asScrollView(m_viewList.GetHead());
        if (!view || !view->closeView())
            return FALSE;
        if (isLast)
            break;
    }
    return TRUE;
}

BOOL ZtDoc::canCloseAllViews()
{
    return TRUE;
}

void ZtDoc::PreCloseFrame(CFrameWnd* frame)
{
    COleDocument::PreCloseFrame(frame);
    for (ZtDoc* child : children())
        child->PreCloseFrame(frame);
}

void ZtDoc::onUpdateObjectVerbMenu(CView* view, CCmdUI* cmdUI)
{
    if (!cmdUI->m_pMenu || !cmdUI->m_pParentMenu) {
        cmdUI->ContinueRouting();
        return;
    }

    COleClientItem* const item = GetPrimarySelectedItem(view);
    if (!item || item->GetType() == OT_STATIC)
        cmdUI->Enable(FALSE);

    AFX_CMDHANDLERINFO handler;
    // Given a handler structure, OnCmdMsg only looks for a handler of the Convert command and does
    // not run it. Without one, the 0 below leaves Convert out of the menu.
    const bool canConvert = OnCmdMsg(ID_OLE_EDIT_CONVERT, CN_COMMAND, nullptr, &handler);
    AfxOleSetEditMenu(item, cmdUI->m_pMenu, cmdUI->m_nIndex, ID_OLE_VERB_FIRST, ID_OLE_VERB_LAST,
                      canConvert ? ID_OLE_EDIT_CONVERT : 0);
}

} // namespace ZtLib300
