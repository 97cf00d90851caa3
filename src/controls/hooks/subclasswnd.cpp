#include <ztlib/subclasswnd.h>

#include <ztlib/ztresult.h>

#include <afxcoll.h>
#include <afxmt.h>
#include <afxpriv.h>
#include <win/guards.h>

namespace ZtLib300 {

namespace {

/// The newest hook of each hooked window, on all threads.
class CSubclassWndMap {
public:
    static CSubclassWndMap& instance()
    {
        static CSubclassWndMap map;
        return map;
    }

    CSubclassWnd* newest(HWND window)
    {
        const CSingleLock lock(&m_lock, TRUE);
        void* hook = nullptr;
        return m_hooks.Lookup(window, hook) ? static_cast<CSubclassWnd*>(hook) : nullptr;
    }

    /// Null removes the window.
    void setNewest(HWND window, CSubclassWnd* hook)
    {
        const CSingleLock lock(&m_lock, TRUE);
        if (hook)
            m_hooks.SetAt(window, hook);
        else
            m_hooks.RemoveKey(window);
    }

private:
    CCriticalSection m_lock;
    CMapPtrToPtr m_hooks;
};

void setProcedure(HWND window, WNDPROC procedure)
{
    ::SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

/// An exception cannot be left to unwind through the system's code that sent the message.
LRESULT callGuarded(CSubclassWnd& hook, const MSG& message)
{
    try {
        return hook.WindowProc(message.message, message.wParam, message.lParam);
    } catch (CException* exception) {
        const win::ScopeExit deletion([exception] { exception->Delete(); });
        CWinThread* thread = AfxGetThread();
        return thread ? thread->ProcessWndProcException(exception, &message) : 0;
    }
}

} // namespace

IMPLEMENT_DYNAMIC(CSubclassWnd, CObject)

CSubclassWnd::CSubclassWnd() = default;

CSubclassWnd::~CSubclassWnd()
{
    ZT_ASSERT(!IsHooked());
    unhook();
}

BOOL CSubclassWnd::HookWindow(CWnd* window)
{
    ZT_ASSERT(!window || (!IsHooked() && ::IsWindow(window->m_hWnd)));
    unhook();
    const HWND handle = window->GetSafeHwnd();
    if (!handle)
        return TRUE;

    CSubclassWndMap& map = CSubclassWndMap::instance();
    m_previousProcedure = ownProcedureOf(handle);
    m_nextHook = map.newest(handle);
    map.setNewest(handle, this);
    m_hookedWindow = window;
    m_handle = handle;
    if (!m_nextHook)
        setProcedure(handle, hookProcedure);
    return TRUE;
}

void CSubclassWnd::unhook()
{
    if (!IsHooked())
        return;

    CSubclassWndMap& map = CSubclassWndMap::instance();
    if (CSubclassWnd* newer = map.newest(m_handle); newer != this) {
        while (newer->m_nextHook != this)
            newer = newer->m_nextHook;
        newer->m_nextHook = m_nextHook;
    } else {
        map.setNewest(m_handle, m_nextHook);
        if (!m_nextHook)
            setProcedure(m_handle, m_previousProcedure);
    }
    m_hookedWindow = nullptr;
    m_handle = nullptr;
    m_previousProcedure = nullptr;
    m_nextHook = nullptr;
}

WNDPROC CSubclassWnd::ownProcedureOf(HWND window)
{
    if (const CSubclassWnd* hook = CSubclassWndMap::instance().newest(window))
        return hook->m_previousProcedure;
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtr(window, GWLP_WNDPROC));
}

LRESULT CSubclassWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_nextHook)
        return m_nextHook->WindowProc(message, wParam, lParam);
    if (IsHooked())
        return ::CallWindowProc(m_previousProcedure, m_handle, message, wParam, lParam);

    // The hook came off while it was handling this message.
    const HWND window = AfxGetThreadState()->m_lastSentMsg.hwnd;
    const WNDPROC procedure = ownProcedureOf(window);
    return procedure ? ::CallWindowProc(procedure, window, message, wParam, lParam) : 0;
}

LRESULT CSubclassWnd::Default()
{
    const MSG& current = AfxGetThreadState()->m_lastSentMsg;
    return CSubclassWnd::WindowProc(current.message, current.wParam, current.lParam);
}

LRESULT CALLBACK CSubclassWnd::hookProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam)
{
    const win::ScopedValue current(AfxGetThreadState()->m_lastSentMsg,
                                   MSG{window, message, wParam, lParam});
    CSubclassWnd* hook = CSubclassWndMap::instance().newest(window);
    ZT_ASSERT(hook);
    if (!hook)
        return ::DefWindowProc(window, message, wParam, lParam);
    if (message != WM_NCDESTROY)
        return callGuarded(*hook, {window, message, wParam, lParam});

    const WNDPROC procedure = hook->m_previousProcedure;
    for (; hook; hook = CSubclassWndMap::instance().newest(window))
        hook->unhook();
    return ::CallWindowProc(procedure, window, message, wParam, lParam);
}

} // namespace ZtLib300
