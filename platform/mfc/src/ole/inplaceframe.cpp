/*
 * Lends the menu bar, border space and status line of a top-level window to an in-place active
 * object and takes them back when the object leaves or the window is destroyed. SetMenu and
 * SetBorderSpace note what is on loan, and restore undoes just that. While the window is
 * subclassed, its activation and resizing are passed on to the active object. close sets m_window
 * to null, after which frame() finds nothing and late calls from the object leave the window
 * alone.
 */
#include "ole/containersite.h"

#include <commctrl.h>

namespace afx::detail {

InPlaceFrame::InPlaceFrame(HWND window, ShowBars showBars)
    : m_window(window), m_showBars(std::move(showBars))
{
    // The address serves as the subclass id, so that several of these objects can watch the same
    // window.
    const auto self = reinterpret_cast<UINT_PTR>(this);
    ::SetWindowSubclass(m_window, watch, self, self);
}

InPlaceFrame::~InPlaceFrame()
{
    close();
}

void InPlaceFrame::restore()
{
    // The active object is dropped last, since SetMenu still passes it on.
    if (m_lentMenuBar)
        SetMenu(nullptr, nullptr, nullptr);
    if (m_lentBorder)
        SetBorderSpace(nullptr);
    m_activeObject.Reset();
}

void InPlaceFrame::close()
{
    if (!m_window)
        return;
    // Must run while m_window is set, or frame() would return null and the loans would stay out.
    restore();
    ::RemoveWindowSubclass(std::exchange(m_window, nullptr), watch,
                           reinterpret_cast<UINT_PTR>(this));
}

CFrameWnd* InPlaceFrame::frame() const
{
    return m_window ? DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(m_window)) : nullptr;
}

LRESULT InPlaceFrame::watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR self)
{
    // close may lead to the last outside reference being released, so this one keeps the object
    // alive to the end.
    const win::ComPtr<InPlaceFrame> frame(reinterpret_cast<InPlaceFrame*>(self));
    if (message == WM_DESTROY)
        frame->close();
    const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
    frame->notifyActiveObject(message, wParam);
    return result;
}

void InPlaceFrame::notifyActiveObject(UINT message, WPARAM wParam)
{
    // A copy, because the object may replace or clear m_activeObject during the call.
    const auto object = m_activeObject;
    RECT border{};
    if (object && message == WM_ACTIVATEAPP)
        object->OnFrameWindowActivate(wParam != 0);
    else if (object && message == WM_SIZE && SUCCEEDED(GetBorder(&border)))
        object->ResizeBorder(&border, this, TRUE);
}

HRESULT InPlaceFrame::QueryInterface(REFIID iid, void** object)
{
    const bool isBase = iid == IID_IOleWindow || iid == IID_IOleInPlaceUIWindow;
    return ComObject::QueryInterface(isBase ? IID_IOleInPlaceFrame : iid, object);
}

HRESULT InPlaceFrame::GetWindow(HWND* window)
{
    *window = m_window;
    return m_window ? S_OK : E_FAIL;
}

HRESULT InPlaceFrame::GetBorder(RECT* border)
{
    CFrameWnd* owner = frame();
    if (!owner)
        return INPLACE_E_NOTOOLSPACE;

    // The object is offered the room that it will have once the frame's own bars are away.
    return asStatus([&] {
        m_showBars(owner, FALSE);
        owner->NegotiateBorderSpace(CFrameWnd::borderGet, border);
        // While the border is on loan the bars are hidden anyway and must stay so.
        if (!m_lentBorder)
            m_showBars(owner, TRUE);
    });
}

HRESULT InPlaceFrame::RequestBorderSpace(LPCBORDERWIDTHS widths)
{
    CFrameWnd* owner = frame();
    if (!owner || !widths)
        return INPLACE_E_NOTOOLSPACE;
    RECT wanted = *widths;
    return owner->NegotiateBorderSpace(CFrameWnd::borderRequest, &wanted) ? S_OK
                                                                          : INPLACE_E_NOTOOLSPACE;
}

HRESULT InPlaceFrame::SetBorderSpace(LPCBORDERWIDTHS widths)
{
    CFrameWnd* owner = frame();
    if (!owner)
        return widths ? OLE_E_INVALIDRECT : S_OK;

    // Null widths mean that the object has no tools, so the frame's bars return. Widths of zero
    // still count as a loan and keep them hidden.
    m_lentBorder = widths != nullptr;
    return asStatus([&] {
        RECT taken = widths ? *widths : RECT{};
        m_showBars(owner, !m_lentBorder);
        owner->NegotiateBorderSpace(CFrameWnd::borderSet, &taken);
        owner->RecalcLayout(FALSE);
    });
}

HRESULT InPlaceFrame::SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR)
{
    m_activeObject = m_window ? object : nullptr;
    return S_OK;
}

HRESULT InPlaceFrame::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS widths)
{
    // The even groups are the container's, which contributes no menu.
    for (const int group : {0, 2, 4})
        widths->width[group] = 0;
    return S_OK;
}

HRESULT InPlaceFrame::SetMenu(HMENU shared, HOLEMENU descriptor, HWND active)
{
    CFrameWnd* owner = frame();
    if (!owner)
        return S_OK;

    m_lentMenuBar = shared != nullptr;
    owner->OnUpdateFrameMenu(shared);
    ::DrawMenuBar(m_window);
    // A null descriptor, as passed by restore, ends the sharing of menu messages.
    return ::OleSetMenuDescriptor(descriptor, m_window, active, this, m_activeObject.Get());
}

HRESULT InPlaceFrame::SetStatusText(LPCOLESTR text)
{
    CFrameWnd* owner = frame();
    return owner ? asStatus([&] { owner->SetMessageText(text ? text : L""); }) : E_FAIL;
}

HRESULT InPlaceFrame::EnableModeless(BOOL enable)
{
    CFrameWnd* owner = frame();
    // Ends only a modal state that exists, so a stray enabling call does no more than return.
    if (owner && !enable)
        owner->BeginModalState();
    else if (owner && owner->InModalState())
        owner->EndModalState();
    return S_OK;
}

} // namespace afx::detail
