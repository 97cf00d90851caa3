// A window's parents, owners and descendants.

#include <afxwin.h>
#include <mfc/frame.h>

#include <vector>

namespace {

std::vector<HWND> childrenOf(HWND parent)
{
    std::vector<HWND> children;
    if (!parent)
        return children;
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// The children are listed first, because a handler may destroy or reorder them.
void sendToDescendants(HWND parent, const MSG& message, bool deep, bool onlyPermanent)
{
    for (HWND child : childrenOf(parent)) {
        if (!onlyPermanent)
            ::SendMessage(child, message.message, message.wParam, message.lParam);
        else if (CWnd* window = CWnd::FromHandlePermanent(child))
            AfxCallWndProc(window, child, message.message, message.wParam, message.lParam);
        if (deep)
            sendToDescendants(child, message, deep, onlyPermanent);
    }
}

HWND findDescendant(HWND parent, int id, bool onlyPermanent)
{
    const HWND direct = ::GetDlgItem(parent, id);
    if (direct && (!onlyPermanent || CWnd::FromHandlePermanent(direct)))
        return direct;
    for (HWND child : childrenOf(parent)) {
        if (HWND found = findDescendant(child, id, onlyPermanent))
            return found;
    }
    return nullptr;
}

HWND parentOrOwner(HWND handle)
{
    if (const CWnd* window = CWnd::FromHandlePermanent(handle)) {
        if (const CWnd* owner = window->GetOwner())
            return owner->m_hWnd;
    }
    const bool isChild = ::GetWindowLong(handle, GWL_STYLE) & WS_CHILD;
    return isChild ? ::GetParent(handle) : ::GetWindow(handle, GW_OWNER);
}

} // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep,
                                    BOOL onlyPermanent)
{
    sendToDescendants(m_hWnd, {nullptr, message, wParam, lParam}, deep, onlyPermanent);
}

CWnd* CWnd::GetDescendantWindow(int id, BOOL onlyPermanent) const
{
    return FromHandle(findDescendant(m_hWnd, id, onlyPermanent));
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND top = GetSafeHwnd();
    while (HWND next = top ? parentOrOwner(top) : nullptr)
        top = next;
    return FromHandle(top);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (HWND handle = ::GetParent(GetSafeHwnd()); handle; handle = ::GetParent(handle)) {
        CWnd* window = FromHandlePermanent(handle);
        if (window && window->IsFrameWnd())
            return static_cast<CFrameWnd*>(window);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if (!GetSafeHwnd())
        return nullptr;
    CFrameWnd* top = IsFrameWnd() ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : nullptr;
    for (CFrameWnd* frame = GetParentFrame(); frame; frame = frame->GetParentFrame())
        top = frame;
    return top;
}

BOOL CWnd::IsFrameWnd() const
{
    return FALSE;
}

CWnd* CWnd::GetSafeOwner(CWnd* parent, HWND* top)
{
    const HWND given = parent->GetSafeHwnd();
    HWND owner = given ? given : AfxGetMainWnd()->GetSafeHwnd();
    if (top)
        *top = nullptr;
    if (!owner || owner == ::GetDesktopWindow())
        return nullptr;

    owner = ::GetAncestor(owner, GA_ROOT);
    const HWND root = ::GetAncestor(owner, GA_ROOTOWNER);
    if (!given)
        owner = ::GetLastActivePopup(owner);
    if (top && root != owner && ::IsWindowEnabled(root)) {
        ::EnableWindow(root, FALSE);
        *top = root;
    }
    return FromHandle(owner);
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* tool) const
{
    const HWND child = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE);
    if (!child || child == m_hWnd)
        return -1;

    if (tool) {
        tool->hwnd = m_hWnd;
        tool->uId = reinterpret_cast<UINT_PTR>(child);
        tool->uFlags |= TTF_IDISHWND;
        tool->lpszText = LPSTR_TEXTCALLBACK;
        if (!(::SendMessage(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
            tool->uFlags |= TTF_NOTBUTTON | TTF_CENTERTIP;
    }
    return ::GetDlgCtrlID(child);
}
