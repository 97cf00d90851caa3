#include "ole/itemsite.h"

namespace afx::detail {

ItemSite& ItemSite::of(COleClientItem& item)
{
    if (!item.m_site)
        *item.m_site.GetAddressOf() = new ItemSite(item);
    return static_cast<ItemSite&>(*item.m_site.Get());
}

void ItemSite::detach()
{
    closeFrame();
    m_item = nullptr;
}

template <class Call>
HRESULT ItemSite::withItem(Call call)
{
    if (!m_item)
        return E_UNEXPECTED;
    AFX_MANAGE_STATE(m_item->m_pModuleState);
    return asStatus([&] { return call(*m_item); });
}

HWND ItemSite::containerWindow() const
{
    return m_item && m_item->m_pView ? m_item->m_pView->m_hWnd : nullptr;
}

void ItemSite::getPlace(RECT& position, RECT& clip)
{
    CRect itemRect(0, 0, 0, 0);
    CRect clipRect(0, 0, 0, 0);
    m_item->OnGetItemPosition(itemRect);
    m_item->OnGetClipRect(clipRect);
    position = itemRect;
    clip = clipRect;
}

void ItemSite::showBars(CFrameWnd* frame, BOOL show)
{
    if (m_item)
        m_item->OnShowControlBars(frame, show);
}

HRESULT ItemSite::SaveObject()
{
    return withItem([](COleClientItem& item) {
        const HRESULT status = item.saveObject();
        if (SUCCEEDED(status) && item.m_pDocument)
            item.m_pDocument->SetModifiedFlag();
        return status;
    });
}

HRESULT ItemSite::GetMoniker(DWORD assign, DWORD which, IMoniker** moniker)
{
    if (!moniker)
        return E_POINTER;
    *moniker = nullptr;
    return withItem([&](COleClientItem& item) {
        // The document cannot be linked to, so only the name within it exists.
        if (which != OLEWHICHMK_OBJREL)
            return E_FAIL;
        if (assign == OLEGETMONIKER_UNASSIGN) {
            item.m_bMoniker = FALSE;
            return S_OK;
        }
        if (assign == OLEGETMONIKER_ONLYIFTHERE && !item.m_bMoniker)
            return E_FAIL;

        const HRESULT status = ::CreateItemMoniker(L"\\", item.itemName(), moniker);
        if (SUCCEEDED(status) && assign == OLEGETMONIKER_FORCEASSIGN && item.m_lpObject) {
            item.m_bMoniker = TRUE;
            item.m_lpObject->SetMoniker(OLEWHICHMK_OBJREL, *moniker);
        }
        return status;
    });
}

HRESULT ItemSite::OnShowWindow(BOOL show)
{
    return withItem([&](COleClientItem& item) {
        if (show)
            item.setState(COleClientItem::openState);
        else if (item.IsOpen())
            item.setState(COleClientItem::loadedState);
    });
}

HRESULT ItemSite::CanInPlaceActivate()
{
    return withItem([](COleClientItem& item) { return item.CanActivate() ? S_OK : S_FALSE; });
}

HRESULT ItemSite::OnInPlaceActivate()
{
    return withItem([](COleClientItem& item) { item.OnActivate(); });
}

HRESULT ItemSite::OnUIActivate()
{
    return withItem([](COleClientItem& item) { item.OnActivateUI(); });
}

HRESULT ItemSite::OnUIDeactivate(BOOL undoable)
{
    return withItem([&](COleClientItem& item) { item.OnDeactivateUI(undoable); });
}

HRESULT ItemSite::OnInPlaceDeactivate()
{
    return withItem([](COleClientItem& item) { item.OnDeactivate(); });
}

HRESULT ItemSite::Scroll(SIZE extent)
{
    return withItem([&](COleClientItem& item) { return item.OnScrollBy(extent) ? S_OK : S_FALSE; });
}

HRESULT ItemSite::OnPosRectChange(LPCRECT position)
{
    return withItem([&](COleClientItem& item) { item.OnChangeItemPosition(*position); });
}

void ItemSite::OnViewChange(DWORD aspect, LONG)
{
    withItem([&](COleClientItem& item) { item.OnChange(OLE_CHANGED, aspect); });
}

void ItemSite::OnRename(IMoniker*)
{
    withItem([](COleClientItem& item) { item.OnChange(OLE_RENAMED, 0); });
}

void ItemSite::OnSave()
{
    withItem([](COleClientItem& item) { item.OnChange(OLE_SAVED, 0); });
}

void ItemSite::OnClose()
{
    withItem([](COleClientItem& item) { item.OnChange(OLE_CLOSED, 0); });
}

} // namespace afx::detail
