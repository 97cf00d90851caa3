// How an object gets its window, and how it loses it.

#include "modules/threaddata.h"
#include "windows/dispatch.h"

#include <afxwin.h>

#include <mutex>

using namespace afx::detail;

namespace {

/// The system creates these along with a thread's first window.
bool isInputMethodWindow(HWND handle)
{
    TCHAR name[8] = {};
    ::GetClassName(handle, name, std::size(name));
    return (::GetClassLong(handle, GCL_STYLE) & CS_IME) || _tcsicmp(name, L"IME") == 0;
}

LRESULT CALLBACK onWindowCreated(int code, WPARAM wParam, LPARAM lParam)
{
    if (const LRESULT refusal = ::CallNextHookEx(nullptr, code, wParam, lParam))
        return refusal;

    ThreadData& data = threadData();
    const auto handle = reinterpret_cast<HWND>(wParam);
    if (code != HCBT_CREATEWND || !data.awaitingWindow || isInputMethodWindow(handle))
        return 0;

    CWnd* window = std::exchange(data.awaitingWindow, nullptr);
    data.creationHook.reset();
    // An entry can only be left from an earlier window of this handle that was merely attached.
    if (CWnd* stale = CWnd::FromHandlePermanent(handle))
        stale->Detach();
    try {
        AFX_MANAGE_STATE(window->m_pModuleState)
        if (window->SubclassWindow(handle))
            return 0;
    } catch (CException* exception) {
        exception->Delete();
    }

    // Refuse the window, and let AfxUnhookWindowCreate report that the object got none.
    if (window->m_hWnd == handle)
        window->Detach();
    data.awaitingWindow = window;
    return 1;
}

WNDPROC replaceProcedure(HWND handle, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

} // namespace

void AfxHookWindowCreate(CWnd* window)
{
    ThreadData& data = threadData();
    if (!data.creationHook)
        data.creationHook.reset(
            ::SetWindowsHookEx(WH_CBT, onWindowCreated, nullptr, ::GetCurrentThreadId()));
    if (!data.creationHook)
        AfxThrowResourceException();
    data.awaitingWindow = window;
}

BOOL AfxUnhookWindowCreate()
{
    ThreadData& data = threadData();
    data.creationHook.reset();
    return std::exchange(data.awaitingWindow, nullptr) == nullptr;
}

BOOL AfxRegisterClass(WNDCLASS* windowClass)
{
    // Wine refuses a name as taken a moment before the thread that took it has made the class
    // usable, and a window created in that moment fails.
    static std::mutex registration;
    const std::lock_guard guard(registration);

    WNDCLASS existing;
    return ::GetClassInfo(windowClass->hInstance, windowClass->lpszClassName, &existing) ||
           ::RegisterClass(windowClass) || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    CString name;
    name.Format(L"Afx:%x:%p:%p:%p", classStyle, cursor, background, icon);
    WNDCLASS windowClass{.style = classStyle,
                         .lpfnWndProc = ::DefWindowProc,
                         .hInstance = AfxGetInstanceHandle(),
                         .hIcon = icon,
                         .hCursor = cursor,
                         .hbrBackground = background,
                         .lpszClassName = name};
    if (!AfxRegisterClass(&windowClass))
        AfxThrowResourceException();
    return threadData().classNames.emplace(name.GetString()).first->c_str();
}

BOOL CWnd::Attach(HWND handle)
{
    if (!handle || m_hWnd || FromHandlePermanent(handle))
        return FALSE;
    windowMap.attach(handle, this);
    m_hWnd = handle;
    return TRUE;
}

HWND CWnd::Detach()
{
    windowMap.detach(m_hWnd, this);
    return std::exchange(m_hWnd, nullptr);
}

BOOL CWnd::SubclassWindow(HWND handle)
{
    if (!Attach(handle))
        return FALSE;
    PreSubclassWindow();

    const WNDPROC previous = replaceProcedure(handle, AfxWndProc);
    if (!previous) {
        Detach();
        return FALSE;
    }
    if (previous != AfxWndProc)
        m_pfnSuper = previous;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    return SubclassWindow(::GetDlgItem(parent->GetSafeHwnd(), id));
}

HWND CWnd::UnsubclassWindow()
{
    if (m_pfnSuper)
        replaceProcedure(m_hWnd, std::exchange(m_pfnSuper, nullptr));
    return Detach();
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, CCreateContext* context)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID parameter)
{
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, parent->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), parameter);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID parameter)
{
    if (m_hWnd)
        return FALSE;

    CREATESTRUCT create{.lpCreateParams = parameter,
                        .hInstance = AfxGetInstanceHandle(),
                        .hMenu = idOrMenu,
                        .hwndParent = parent,
                        .cy = height,
                        .cx = width,
                        .y = y,
                        .x = x,
                        .style = static_cast<LONG>(style),
                        .lpszName = windowName,
                        .lpszClass = className,
                        .dwExStyle = exStyle};
    if (!PreCreateWindow(create)) {
        PostNcDestroy();
        return FALSE;
    }

    AfxHookWindowCreate(this);
    const HWND handle =
        ::CreateWindowEx(create.dwExStyle, create.lpszClass, create.lpszName, create.style,
                         create.x, create.y, create.cx, create.cy, create.hwndParent, create.hMenu,
                         create.hInstance, create.lpCreateParams);
    // A window that got as far as the hook has had its WM_NCDESTROY if it failed.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    return handle != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& create)
{
    if (!create.lpszClass)
        create.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                               ::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    const HWND handle = m_hWnd;
    if (!handle || !::DestroyWindow(handle))
        return FALSE;

    // An object that was only attached has seen no WM_NCDESTROY; any other may be deleted by now.
    if (CWnd* attached = FromHandlePermanent(handle))
        attached->Detach();
    return TRUE;
}

void CWnd::OnNcDestroy()
{
    if (CWinThread* thread = AfxGetThread()) {
        if (thread->m_pActiveWnd == this)
            thread->m_pActiveWnd = nullptr;
        if (thread->m_pMainWnd == this) {
            thread->m_pMainWnd = nullptr;
            // The application object of a library does not own the message loop.
            if (thread != AfxGetApp() || !AfxGetModuleState()->m_bDLL)
                AfxPostQuitMessage(0);
        }
    }
    if (m_continueModal)
        CWnd::EndModalLoop(-1);

    Default();
    Detach();
    m_pfnSuper = nullptr;
    PostNcDestroy();
}

void CWnd::PostNcDestroy() {}
