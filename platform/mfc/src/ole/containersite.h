// What the sites of document items and of controls have in common.
#pragma once

#include "com/status.h"

#include <afxwin.h>

#include <functional>

namespace afx::detail {

/// The top-level window as an in-place active object sees it. Only a CFrameWnd has room for the
/// object's tools and menus.
class InPlaceFrame final : public win::ComObject<IOleInPlaceFrame> {
public:
    /// Called to hide the frame's own bars for the object's tools, and to bring them back.
    using ShowBars = std::function<void(CFrameWnd* frame, BOOL show)>;

    InPlaceFrame(HWND window, ShowBars showBars);
    ~InPlaceFrame() override;

    /// Takes back the menu bar and the border from an object that is leaving.
    void restore();

    /// Restores the frame for good. The object may hold on to this interface, to no effect.
    void close();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetBorder(RECT* border) override;
    HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS widths) override;
    HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS widths) override;
    HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) override;
    HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS widths) override;
    HRESULT STDMETHODCALLTYPE SetMenu(HMENU shared, HOLEMENU descriptor, HWND active) override;
    HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR text) override;
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL enable) override;
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

private:
    static LRESULT CALLBACK watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR id, DWORD_PTR self);
    CFrameWnd* frame() const;
    void notifyActiveObject(UINT message, WPARAM wParam);

    HWND m_window;
    ShowBars m_showBars;
    win::ComPtr<IOleInPlaceActiveObject> m_activeObject;
    bool m_lentMenuBar = false;
    bool m_lentBorder = false;
};

/// A site with the answers that do not depend on what it holds.
template <class... Others>
class ContainerSite : public win::ComObject<IOleClientSite, IOleInPlaceSite, Others...> {
    using Base = win::ComObject<IOleClientSite, IOleInPlaceSite, Others...>;

public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        return Base::QueryInterface(iid == IID_IOleWindow ? IID_IOleInPlaceSite : iid, object);
    }

    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override
    {
        *container = nullptr;
        return E_NOINTERFACE;
    }

    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override
    {
        *window = containerWindow();
        return *window ? S_OK : E_FAIL;
    }

    HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame,
                                               IOleInPlaceUIWindow** document, RECT* position,
                                               RECT* clip, OLEINPLACEFRAMEINFO* info) override
    {
        *frame = nullptr;
        *document = nullptr;
        const HWND topLevel = ::GetAncestor(containerWindow(), GA_ROOT);
        if (!topLevel)
            return E_UNEXPECTED;

        return asStatus([&] {
            getPlace(*position, *clip);
            if (!m_frame) {
                m_frame = win::makeCom<InPlaceFrame>(
                    topLevel, [this](CFrameWnd* owner, BOOL show) { showBars(owner, show); });
            }
            *info = {.cb = info->cb, .hwndFrame = topLevel};
            m_frame->AddRef();
            *frame = m_frame.Get();
        });
    }

    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }

    void restoreFrame()
    {
        if (m_frame)
            m_frame->restore();
    }

    void closeFrame()
    {
        if (const auto frame = std::move(m_frame))
            frame->close();
    }

protected:
    /// The window that the object's window is a child of; null when there is none.
    virtual HWND containerWindow() const = 0;
    virtual void getPlace(RECT& position, RECT& clip) = 0;
    virtual void showBars(CFrameWnd*, BOOL) {}

private:
    win::ComPtr<InPlaceFrame> m_frame;
};

} // namespace afx::detail
