// The tool windows that show while their view is the active one.

#include <ztlib/ztscrollview.h>

#include <ztlib/ztresult.h>
#include <ztlib/ztwindowmessages.h>

#include <vector>

namespace ZtLib300 {

short ZtScrollView::registerOwnedWindow(UINT id, CWnd* window)
{
    ZT_ASSERT(id <= MaxInt16u);
    // An id already in the map gets the new window, and the old one is neither hidden nor
    // destroyed here.
    m_ownedWindows.SetAt(LOWORD(id), window);
    return TRUE;
}

CWnd* ZtScrollView::lookupOwnedWindow(UINT id) const
{
    ZT_ASSERT(id <= MaxInt16u);
    CObject* window = nullptr;
    return m_ownedWindows.Lookup(LOWORD(id), window) ? static_cast<CWnd*>(window) : nullptr;
}

void ZtScrollView::showOwnedWindows(short show, short broadcast)
{
    // The handles are collected first, because a window may answer by leaving the map.
    std::vector<HWND> windows;
    for (POSITION position = m_ownedWindows.GetStartPosition(); position;) {
        WORD id = 0;
        CObject* window = nullptr;
        m_ownedWindows.GetNextAssoc(position, id, window);
        windows.push_back(static_cast<CWnd*>(window)->GetSafeHwnd());
    }
    for (const HWND window : windows) {
        if (window && window != ::GetActiveWindow())
            ::SendMessage(window, ZTM_SHOW_OWNED_WINDOW, show, 0);
    }

    // Only showing is broadcast. The message carries this view as the one to keep, and the views
    // that answer it hide without broadcasting, so the round ends there.
    CWnd* mainWindow = show && broadcast ? AfxGetMainWnd() : nullptr;
    if (mainWindow) {
        mainWindow->SendMessageToDescendants(ZTM_HIDE_ALL_OWNED_WINDOWS, 0,
                                             reinterpret_cast<LPARAM>(this), TRUE, TRUE);
    }
}

void ZtScrollView::OnActivateView(BOOL activate, CView* activated, CView* deactivated)
{
    CScrollView::OnActivateView(activate, activated, deactivated);
    const short active = activate ? TRUE : FALSE;
    // Repeated activations that change nothing stop here, so the windows are not shown again each
    // time.
    if (std::exchange(m_active, active) != active)
        onActivatingView(activate, activated, deactivated);
}

void ZtScrollView::onActivatingView(BOOL activate, CView*, CView*)
{
    // Deactivation hides nothing: the windows stay until another view shows its own and
    // broadcasts. Those of a minimised frame wait for onSizeFrame.
    const CFrameWnd* frame = GetParentFrame();
    if (activate && !(frame && frame->IsIconic()))
        showOwnedWindows(TRUE, TRUE);
}

void ZtScrollView::onSizeFrame(UINT sizeType)
{
    if (m_active)
        showOwnedWindows(sizeType != SIZE_MINIMIZED, TRUE);
}

LRESULT ZtScrollView::OnSizeFrame(WPARAM, LPARAM sizeType)
{
    onSizeFrame(static_cast<UINT>(sizeType));
    return 0;
}

LRESULT ZtScrollView::OnHideAllOwnedWindows(WPARAM, LPARAM keeper)
{
    if (keeper != reinterpret_cast<LPARAM>(this))
        showOwnedWindows(FALSE, FALSE);
    return 0;
}

LRESULT ZtScrollView::OnDestroyOwnedWindow(WPARAM id, LPARAM)
{
    m_ownedWindows.RemoveKey(LOWORD(id));
    return 0;
}

void ZtScrollView::OnDestroy()
{
    // Ending the panning needs the view's window for its timer and repaint, so it comes before the
    // base class.
    stopPanning();
    CScrollView::OnDestroy();
    while (POSITION position = m_ownedWindows.GetStartPosition()) {
        WORD id = 0;
        CObject* window = nullptr;
        m_ownedWindows.GetNextAssoc(position, id, window);
        // The entry goes first, so the map holds no window that is being destroyed, and reading
        // from the start each time allows for entries that vanish meanwhile.
        m_ownedWindows.RemoveKey(id);
        if (window)
            static_cast<CWnd*>(window)->DestroyWindow();
    }
}

} // namespace ZtLib300
