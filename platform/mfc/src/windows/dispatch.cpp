// The way of a message from the system to its handler. A handler may destroy the window and delete
// the object, so nothing here touches the object once one has run.

#include "windows/dispatch.h"

#include "modules/threaddata.h"

#include <afxwin.h>

using namespace afx::detail;

struct afx::detail::WindowAccess {
    static LRESULT dispatch(ThreadData& data, CWnd& window, const MSG& message)
    {
        const win::ScopedValue current(data.m_lastSentMsg, message);
        const win::ScopedValue moduleState(data.moduleState, window.m_pModuleState);
        // A handler that runs idle tasks must not lose the temporary wrappers that it was given.
        const win::ScopedValue locks(data.temporaryLocks, data.temporaryLocks + 1);
        try {
            return window.WindowProc(message.message, message.wParam, message.lParam);
        } catch (CException* exception) {
            const win::ScopeExit deletion([exception] { exception->Delete(); });
            CWinThread* thread = AfxGetThread();
            return thread ? thread->ProcessWndProcException(exception, &message)
                          : answerAfterException(message);
        }
    }
};

namespace {

/// Finds out whether a command is enabled, without touching any menu.
class EnabledProbe : public CCmdUI {
public:
    void Enable(BOOL enable) override { enabled = enable; }

    bool enabled = true;
};

bool isCommandEnabled(CCmdTarget& target, UINT id)
{
    EnabledProbe probe;
    probe.m_nID = id;
    target.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe, nullptr);
    return probe.enabled;
}

} // namespace

LRESULT afx::detail::answerAfterException(const MSG& message)
{
    if (message.message == WM_PAINT)
        ::ValidateRect(message.hwnd, nullptr);
    return message.message == WM_CREATE ? -1 : 0;
}

LRESULT CALLBACK AfxWndProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    ThreadData& data = threadData();
    const auto entry = data.windows.find(handle);
    if (entry == data.windows.end())
        return ::DefWindowProc(handle, message, wParam, lParam);

    const LRESULT result = WindowAccess::dispatch(data, *static_cast<CWnd*>(entry->second),
                                                  {handle, message, wParam, lParam});

    // Still there only if a handler kept the message from CWnd::OnNcDestroy.
    if (message == WM_NCDESTROY) [[unlikely]] {
        if (CWnd* window = CWnd::FromHandlePermanent(handle))
            window->Detach();
    }
    return result;
}

LRESULT AfxCallWndProc(CWnd* window, HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowAccess::dispatch(threadData(), *window, {handle, message, wParam, lParam});
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    return OnWndMsg(message, wParam, lParam, &result) ? result
                                                      : DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const HWND handle = m_hWnd;
    const auto isGone = [&] { return handle && !::IsWindow(handle); };

    HandlerCall call{wParam, lParam};
    BOOL handled = FALSE;
    if (message == WM_COMMAND) {
        handled = OnCommand(wParam, lParam) || isGone();
        call.result = handled;
    } else if (message == WM_NOTIFY) {
        handled = lParam && (OnNotify(wParam, lParam, &call.result) || isGone());
    } else {
        handled = callHandler(message, call);
    }

    if (handled && result)
        *result = call.result;
    return handled;
}

BOOL CWnd::callHandler(UINT message, HandlerCall& call)
{
    const AFX_MSGMAP_ENTRY* entry = GetMessageMap()->find(message);
    if (entry)
        entry->handler(*this, call);
    return entry != nullptr;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const auto control = reinterpret_cast<HWND>(lParam);
    if (!control) {
        // An accelerator reaches a command without its menu having been updated.
        return id != 0 &&
               (!isCommandEnabled(*this, id) || OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
    }

    const HWND handle = m_hWnd;
    if (threadData().exchangingWindow == handle || ReflectLastMsg(control) || !::IsWindow(handle))
        return TRUE;
    return id != 0 && OnCmdMsg(id, HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM /*wParam*/, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    const HWND handle = m_hWnd;
    if (threadData().exchangingWindow == handle || ReflectLastMsg(header->hwndFrom, result) ||
        !::IsWindow(handle))
        return TRUE;

    // A tooltip puts the id of the tool into the header, so the sender's own id is asked for.
    const UINT id = LOWORD(header->hwndFrom ? ::GetDlgCtrlID(header->hwndFrom) : header->idFrom);
    AFX_NOTIFY notification{result, header};
    return OnCmdMsg(id, MAKELONG(header->code, WM_NOTIFY), &notification, nullptr);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& message = threadData().m_lastSentMsg;
    return DefWindowProc(message.message, message.wParam, message.lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    MSG& message = threadData().m_lastSentMsg;
    message.time = ::GetMessageTime();
    message.pt = HandlerCall{.lParam = static_cast<LPARAM>(::GetMessagePos())}.point();
    return &message;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* message)
{
    for (HWND handle = message->hwnd; handle; handle = ::GetParent(handle)) {
        CWnd* window = FromHandlePermanent(handle);
        if (window && window->PreTranslateMessage(message))
            return TRUE;
        if (handle == stop)
            break;
    }
    return FALSE;
}

BOOL CWnd::PreTranslateInput(LPMSG message)
{
    const UINT id = message->message;
    const bool isInput =
        (id >= WM_KEYFIRST && id <= WM_KEYLAST) || (id >= WM_MOUSEFIRST && id <= WM_MOUSELAST);
    return isInput && IsDialogMessage(message);
}
