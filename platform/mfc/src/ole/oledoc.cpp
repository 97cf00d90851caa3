// COleDocument: the item list, the life cycle and the commands.

#include <mfc/oledoc.h>

#include "com/status.h"

#include <afxodlgs.h>

using namespace afx::detail;

namespace {

/// Visits the client items. The visitor may remove the item that it is given.
template <class Visitor>
void forEachClientItem(const COleDocument& document, Visitor visit)
{
    // The position has already moved past an item when the visitor gets it, so removing that item
    // leaves the walk intact. Removing the item after it would not.
    POSITION position = document.GetStartPosition();
    while (COleClientItem* item = document.GetNextClientItem(position))
        visit(*item);
}

// Returns the first client item that the predicate accepts, or null. Items behind the match are
// not asked, and the predicate may keep state between calls, as GetPrimarySelectedItem does.
template <class Predicate>
COleClientItem* findClientItem(const COleDocument& document, Predicate matches)
{
    POSITION position = document.GetStartPosition();
    COleClientItem* item = nullptr;
    do {
        item = document.GetNextClientItem(position);
    } while (item && !matches(*item));
    return item;
}

} // namespace

IMPLEMENT_DYNAMIC(CDocItem, CCmdTarget)

CDocItem::~CDocItem()
{
    // RemoveItem clears m_pDocument, so an item that deleteItems has already detached does not
    // reach back into the list here.
    if (m_pDocument)
        m_pDocument->RemoveItem(this);
}

CDocument* CDocItem::GetDocument() const
{
    return m_pDocument;
}

BOOL CDocItem::IsBlank() const
{
    return FALSE;
}

void CDocItem::Serialize(CArchive& ar)
{
    // An item joins the document of the archive only while loading and only if it has none yet.
    // COleDocument::Serialize relies on the same test to avoid listing an item twice.
    if (ar.IsStoring() || m_pDocument)
        return;
    if (auto* document = DYNAMIC_DOWNCAST(COleDocument, ar.m_pDocument))
        document->AddItem(this);
}

IMPLEMENT_DYNAMIC(COleDocument, CDocument)

COleDocument::COleDocument()
{
    AfxOleLockApp();
}

COleDocument::~COleDocument()
{
    // The items go first, while the root storage that they may keep their data in is still held.
    // The application lock goes last.
    deleteItems();
    releaseAndClear(m_lpRootStg);
    ::CoTaskMemFree(m_ptd);
    AfxOleUnlockApp();
}

void COleDocument::AddItem(CDocItem* pItem)
{
    // The list stores the bare pointer and adds no reference. It takes over the one that the
    // caller holds, and deleteItems gives it up. Duplicates are not looked for.
    m_items.AddTail(pItem);
    pItem->m_pDocument = this;
}

void COleDocument::RemoveItem(CDocItem* pItem)
{
    // An item that is not in this list is left as it is, including its document pointer. The
    // reference is not released, so whoever removes an item must also release or delete it.
    if (const POSITION position = m_items.Find(pItem)) {
        m_items.RemoveAt(position);
        pItem->m_pDocument = nullptr;
    }
}

POSITION COleDocument::GetStartPosition() const
{
    return m_items.GetHeadPosition();
}

CDocItem* COleDocument::GetNextItem(POSITION& pos) const
{
    // A null position marks the end of the list, and also an empty list, and must not reach
    // GetNext.
    return pos ? static_cast<CDocItem*>(m_items.GetNext(pos)) : nullptr;
}

COleClientItem* COleDocument::GetNextClientItem(POSITION& pos) const
{
    while (CDocItem* item = GetNextItem(pos)) {
        if (auto* client = DYNAMIC_DOWNCAST(COleClientItem, item))
            return client;
    }
    return nullptr;
}

COleClientItem* COleDocument::GetInPlaceActiveItem(CWnd* pWnd)
{
    return findClientItem(*this, [&](const COleClientItem& item) {
        return item.IsInPlaceActive() && item.GetActiveView() == pWnd;
    });
}

COleClientItem* COleDocument::GetPrimarySelectedItem(CView* pView)
{
    if (!pView)
        return nullptr;

    // The predicate succeeds only at the second selected item, because exchange returns what was
    // selected before. With A alone selected, the search finds no second item and A is returned.
    // With A and B selected, the search stops at B and the result is null, so callers act on a
    // single selection or on nothing.
    COleClientItem* selected = nullptr;
    const COleClientItem* second = findClientItem(*this, [&](COleClientItem& item) {
        return pView->IsSelected(&item) && std::exchange(selected, &item) != nullptr;
    });
    return second ? nullptr : selected;
}

void COleDocument::UpdateModifiedFlag()
{
    // This only sets the flag and never clears it. Static objects do not count.
    if (findClientItem(*this, [](const COleClientItem& item) {
            return item.GetType() != OT_STATIC && item.IsModified();
        }))
        SetModifiedFlag();
}

void COleDocument::CommitItems(BOOL bSuccess)
{
    forEachClientItem(*this, [&](COleClientItem& item) { item.CommitItem(bSuccess); });
}

void COleDocument::deleteItems()
{
    // The head is fetched afresh in each round, so the loop holds no position that could go stale
    // when releasing one item removes others.
    while (!m_items.IsEmpty()) {
        auto* item = static_cast<CDocItem*>(m_items.GetHead());
        if (auto* client = DYNAMIC_DOWNCAST(COleClientItem, item))
            client->Release();
        // Detaching comes before the reference is dropped, since that may destroy the item.
        RemoveItem(item);
        item->InternalRelease();
    }
}

void COleDocument::DeleteContents()
{
    CDocument::DeleteContents();
    deleteItems();
}

void COleDocument::OnCloseDocument()
{
    // The objects must let go of their windows and storages before those vanish.
    forEachClientItem(*this, [](COleClientItem& item) { item.Close(OLECLOSE_NOSAVE); });
    {
        // The base class would delete the document here if m_bAutoDelete were set, and the root
        // storage below would then be released through a dead object. The old value returns at the
        // end of the block and decides about the deletion.
        const win::ScopedValue stayAlive(m_bAutoDelete, FALSE);
        CDocument::OnCloseDocument();
    }
    releaseAndClear(m_lpRootStg);
    if (m_bAutoDelete)
        delete this;
}

void COleDocument::PreCloseFrame(CFrameWnd* pFrame)
{
    forEachClientItem(*this, [&](COleClientItem& item) {
        if (item.IsInPlaceActive() && pFrame->IsChild(item.GetActiveView()))
            item.Close();
    });
    CDocument::PreCloseFrame(pFrame);
}

BOOL COleDocument::SaveModified()
{
    UpdateModifiedFlag();
    return CDocument::SaveModified();
}

void COleDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    CDocument::SetPathName(lpszPathName, bAddToMRU);
    forEachClientItem(*this, [&](const COleClientItem& item) {
        // The base call has run by now, so the servers of embedded objects are given the new
        // title.
        if (item.GetType() == OT_EMBEDDED)
            item.m_lpObject->SetHostNames(AfxGetAppName(), m_strTitle);
    });
}

BOOL COleDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The distance from the first ID is the verb number: ID_OLE_VERB_FIRST + 2 runs verb 2.
    // Without a single selected item the command takes the normal route.
    if (nCode == CN_COMMAND && nID >= ID_OLE_VERB_FIRST && nID <= ID_OLE_VERB_LAST) {
        CView* view = GetRoutingView();
        if (COleClientItem* item = GetPrimarySelectedItem(view)) {
            // A caller that passes handler info only asks whether the command would be handled, so
            // the verb must not run.
            if (pHandlerInfo)
                *pHandlerInfo = {this};
            else
                item->DoVerb(static_cast<LONG>(nID - ID_OLE_VERB_FIRST), view);
            return TRUE;
        }
    }
    return CDocument::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void COleDocument::OnEditLinks()
{
    COleLinksDialog(this, GetRoutingView()).DoModal();
}

void COleDocument::OnUpdateEditLinksMenu(CCmdUI* pCmdUI)
{
    const auto isLink = [](const COleClientItem& item) { return item.GetType() == OT_LINK; };
    pCmdUI->Enable(findClientItem(*this, isLink) != nullptr);
}

void COleDocument::OnEditConvert()
{
    COleClientItem* item = GetPrimarySelectedItem(GetRoutingView());
    if (!item)
        return;
    COleConvertDialog dialog(item);
    if (dialog.DoModal() == IDOK)
        dialog.DoConvert(item);
}

void COleDocument::OnUpdateObjectVerbMenu(CCmdUI* pCmdUI)
{
    // Only the entry in the edit menu is rebuilt, not the verbs in the popup that it becomes.
    if (!pCmdUI->m_pMenu || !pCmdUI->m_pParentMenu) {
        pCmdUI->ContinueRouting();
        return;
    }

    COleClientItem* item = GetPrimarySelectedItem(GetRoutingView());
    if (!item || item->GetType() == OT_STATIC)
        pCmdUI->Enable(FALSE);

    AFX_CMDHANDLERINFO handler{};
    // Passing handler info makes this a question only. Without it, each update of the menu would
    // open the conversion dialog.
    const bool canConvert = OnCmdMsg(ID_OLE_EDIT_CONVERT, CN_COMMAND, nullptr, &handler);
    AfxOleSetEditMenu(item, pCmdUI->m_pMenu, pCmdUI->m_nIndex, ID_OLE_VERB_FIRST, ID_OLE_VERB_LAST,
                      canConvert ? ID_OLE_EDIT_CONVERT : 0);
}

void AfxOleSetEditMenu(COleClientItem* pClient, CMenu* pMenu, UINT iMenuItem, UINT nIDVerbMin,
                       UINT nIDVerbMax, UINT nIDConvert)
{
    // A null client or a convert ID of 0 is allowed: the first gives a menu entry without an
    // object, the second leaves out the Convert command.
    HMENU verbs = nullptr;
    ::OleUIAddVerbMenuW(pClient ? pClient->m_lpObject : nullptr, nullptr, pMenu->GetSafeHmenu(),
                        iMenuItem, nIDVerbMin, nIDVerbMax, nIDConvert != 0, nIDConvert, &verbs);
}
