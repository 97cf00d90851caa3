// COleClientItem: verbs and in-place activation.

#include <mfc/oleclientitem.h>

#include "ole/itemsite.h"

#include <mfc/controlbar.h>

using namespace afx::detail;

namespace {

/// An object that is not running has nothing to deactivate, which is no failure.
HRESULT ignoringStopped(HRESULT status)
{
    return status == OLE_E_NOTRUNNING ? S_OK : status;
}

CControlBar* controlBarOf(HWND window)
{
    return DYNAMIC_DOWNCAST(CControlBar, CWnd::FromHandlePermanent(window));
}

} // namespace

void COleClientItem::Activate(LONG nVerb, CView* pView, LPMSG lpMsg)
{
    if (!m_lpObject)
        CheckGeneral(OLE_E_BLANK);

    // An object that is active in place stays in its view, and the verb may end the activation.
    const bool wasInPlace = IsInPlaceActive();
    if (!wasInPlace)
        m_pView = pView;
    const win::ScopeExit leaveView([&] {
        if (!IsInPlaceActive())
            m_pView = nullptr;
    });

    CRect position(0, 0, 0, 0);
    if (m_pView)
        OnGetItemPosition(position);
    const HRESULT status = m_lpObject->DoVerb(nVerb, lpMsg, GetClientSite(), -1,
                                              m_pView ? m_pView->m_hWnd : nullptr, &position);
    m_bLinkUnavail = FAILED(status) && GetType() == OT_LINK;
    CheckGeneral(status);
}

BOOL COleClientItem::DoVerb(LONG nVerb, CView* pView, LPMSG lpMsg)
{
    const HRESULT status = asStatus([&] { Activate(nVerb, pView, lpMsg); });
    if (FAILED(status) && !ReportError(status))
        AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH, MB_ICONEXCLAMATION);
    return SUCCEEDED(status);
}

void COleClientItem::Deactivate()
{
    const auto object = query<IOleInPlaceObject>(m_lpObject);
    m_scLast = object ? ignoringStopped(object->InPlaceDeactivate()) : S_OK;
    if (FAILED(m_scLast))
        Close();
}

void COleClientItem::DeactivateUI()
{
    const auto object = query<IOleInPlaceObject>(m_lpObject);
    m_scLast = object ? ignoringStopped(object->UIDeactivate()) : S_OK;
    if (FAILED(m_scLast))
        Close();
}

void COleClientItem::Close(OLECLOSE dwCloseOption)
{
    if (!m_lpObject)
        return;
    m_scLast = m_lpObject->Close(dwCloseOption);
    if (m_scLast == OLE_E_PROMPTSAVECANCELLED)
        return;

    // A server that has died sends no notices, but the frame must still be given back.
    if (IsInPlaceActive())
        OnDeactivate();
    setState(loadedState);
}

CWnd* COleClientItem::GetInPlaceWindow()
{
    const auto object = IsInPlaceActive() ? query<IOleInPlaceObject>(m_lpObject) : nullptr;
    HWND window = nullptr;
    return object && SUCCEEDED(object->GetWindow(&window)) ? CWnd::FromHandle(window) : nullptr;
}

BOOL COleClientItem::SetItemRects(LPCRECT lpPosRect, LPCRECT lpClipRect)
{
    const auto object = IsInPlaceActive() ? query<IOleInPlaceObject>(m_lpObject) : nullptr;
    if (!object)
        return FALSE;

    CRect position(0, 0, 0, 0);
    CRect clip(0, 0, 0, 0);
    if (!lpPosRect)
        OnGetItemPosition(position);
    if (!lpClipRect)
        OnGetClipRect(clip);
    m_scLast =
        object->SetObjectRects(lpPosRect ? lpPosRect : &position, lpClipRect ? lpClipRect : &clip);
    return SUCCEEDED(m_scLast);
}

BOOL COleClientItem::CanActivate()
{
    return m_nDrawAspect != DVASPECT_ICON && m_pView && m_pView->m_hWnd;
}

void COleClientItem::OnActivate()
{
    // The view must not paint over the object's window.
    if (m_pView)
        m_pView->ModifyStyle(0, WS_CLIPCHILDREN);
    setState(activeState);
}

void COleClientItem::OnActivateUI()
{
    setState(activeUIState);
}

void COleClientItem::OnDeactivateUI(BOOL)
{
    ItemSite::of(*this).restoreFrame();
    if (m_nItemState == activeUIState)
        setState(activeState);
    if (m_pView && ::IsChild(m_pView->m_hWnd, ::GetFocus()))
        m_pView->SetFocus();
}

void COleClientItem::OnDeactivate()
{
    ItemSite::of(*this).closeFrame();
    if (IsInPlaceActive())
        setState(loadedState);
    m_pView = nullptr;
}

void COleClientItem::OnGetItemPosition(CRect& rPosition)
{
    rPosition.SetRectEmpty();
}

void COleClientItem::OnGetClipRect(CRect& rClipRect)
{
    if (m_pView)
        m_pView->GetClientRect(&rClipRect);
}

BOOL COleClientItem::OnChangeItemPosition(const CRect& rectPos)
{
    return SetItemRects(&rectPos);
}

BOOL COleClientItem::OnScrollBy(CSize sizeExtent)
{
    return m_pView && m_pView->OnScrollBy(sizeExtent);
}

BOOL COleClientItem::OnShowControlBars(CFrameWnd* pFrameWnd, BOOL bShow)
{
    if (bShow) {
        const std::vector<HWND> hidden = std::exchange(m_hiddenBars, {});
        for (const HWND window : hidden) {
            if (CControlBar* bar = controlBarOf(window))
                pFrameWnd->ShowControlBar(bar, TRUE, TRUE);
        }
        return !hidden.empty();
    }

    const size_t hiddenBefore = m_hiddenBars.size();
    for (HWND child = ::GetWindow(pFrameWnd->m_hWnd, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        CControlBar* bar = controlBarOf(child);
        if (bar && bar->IsVisible() && (bar->GetBarStyle() & CBRS_HIDE_INPLACE)) {
            m_hiddenBars.push_back(child);
            pFrameWnd->ShowControlBar(bar, FALSE, TRUE);
        }
    }
    return m_hiddenBars.size() != hiddenBefore;
}
