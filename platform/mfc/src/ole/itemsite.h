#pragma once

#include "ole/containersite.h"

#include <mfc/oleclientitem.h>

namespace afx::detail {

/// Passes the calls of an object on to its item. The object may keep the site longer than the
/// item lives, so the item detaches itself.
class ItemSite final : public ContainerSite<IAdviseSink> {
public:
    /// The item's site, made on first use.
    static ItemSite& of(COleClientItem& item);

    explicit ItemSite(COleClientItem& item) : m_item(&item) {}
    void detach();

    HRESULT STDMETHODCALLTYPE SaveObject() override;
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL show) override;

    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override;
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override;
    HRESULT STDMETHODCALLTYPE OnUIActivate() override;
    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL undoable) override;
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override;
    HRESULT STDMETHODCALLTYPE Scroll(SIZE extent) override;
    HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT position) override;

    void STDMETHODCALLTYPE OnDataChange(FORMATETC*, STGMEDIUM*) override {}
    void STDMETHODCALLTYPE OnViewChange(DWORD aspect, LONG) override;
    void STDMETHODCALLTYPE OnRename(IMoniker*) override;
    void STDMETHODCALLTYPE OnSave() override;
    void STDMETHODCALLTYPE OnClose() override;

private:
    template <class Call>
    HRESULT withItem(Call call);

    HWND containerWindow() const override;
    void getPlace(RECT& position, RECT& clip) override;
    void showBars(CFrameWnd* frame, BOOL show) override;

    COleClientItem* m_item;
};

} // namespace afx::detail
