// Messages about a control go to its parent, which first offers them to the control itself.

#include "modules/threaddata.h"

#include <afxwin.h>

using namespace afx::detail;

namespace {

bool isControlColorMessage(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

} // namespace

BOOL CWnd::ReflectLastMsg(HWND child, LRESULT* result)
{
    CWnd* control = FromHandlePermanent(child);
    return control && control->SendChildNotifyLastMsg(result);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* result)
{
    const MSG message = threadData().m_lastSentMsg;
    LRESULT ignored = 0;
    return OnChildNotify(message.message, message.wParam, message.lParam,
                         result ? result : &ignored);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return ReflectChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The virtual OnCmdMsg would route the notification on to other objects.
    const UINT reflected = WM_REFLECT_BASE + message;
    if (message == WM_COMMAND)
        return CCmdTarget::OnCmdMsg(0, MAKELONG(HIWORD(wParam), reflected), nullptr, nullptr);
    if (message == WM_NOTIFY) {
        AFX_NOTIFY notification{result, reinterpret_cast<NMHDR*>(lParam)};
        return CCmdTarget::OnCmdMsg(0, MAKELONG(notification.pNMHDR->code, reflected),
                                    &notification, nullptr);
    }

    HandlerCall call{wParam, lParam};
    if (isControlColorMessage(message)) {
        call.id = message - WM_CTLCOLORMSGBOX;
        if (!callHandler(WM_REFLECT_BASE + WM_CTLCOLOR, call) || !call.result)
            return FALSE;
    } else if (!callHandler(reflected, call)) {
        return FALSE;
    }

    if (result)
        *result = call.result;
    return TRUE;
}

LRESULT CWnd::reflectOrDefault(HWND child)
{
    LRESULT result = 0;
    return ReflectLastMsg(child, &result) ? result : Default();
}

LRESULT CWnd::onControlColor(WPARAM wParam, LPARAM lParam)
{
    HandlerCall call{wParam, lParam, threadData().m_lastSentMsg.message - WM_CTLCOLORMSGBOX};
    callHandler(WM_CTLCOLOR, call);
    return call.result;
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* control, UINT)
{
    return reinterpret_cast<HBRUSH>(reflectOrDefault(control->GetSafeHwnd()));
}

void CWnd::OnParentNotify(UINT message, LPARAM lParam)
{
    const bool namesChild = LOWORD(message) == WM_CREATE || LOWORD(message) == WM_DESTROY;
    reflectOrDefault(namesChild ? reinterpret_cast<HWND>(lParam) : nullptr);
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* bar)
{
    reflectOrDefault(reinterpret_cast<CWnd*>(bar)->GetSafeHwnd());
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* bar)
{
    reflectOrDefault(reinterpret_cast<CWnd*>(bar)->GetSafeHwnd());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    reflectOrDefault(item->CtlType == ODT_MENU ? nullptr : item->hwndItem);
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT item)
{
    // This message alone does not carry the control's handle.
    const CWnd* control =
        item->CtlType == ODT_MENU ? nullptr : GetDescendantWindow(item->CtlID, TRUE);
    reflectOrDefault(control->GetSafeHwnd());
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT item)
{
    return static_cast<int>(reflectOrDefault(item->hwndItem));
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT item)
{
    reflectOrDefault(item->hwndItem);
}
