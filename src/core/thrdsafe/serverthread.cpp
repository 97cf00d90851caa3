/*
 * Runs the thread on which plug-in requests are carried out one message at a time. start creates
 * the thread and waits until InitInstance has made the window; post then hands a request's address
 * to that window, whose procedure calls the plug-in and sets the request's event. stop repeats a
 * quit request until the thread has ended, and ExitInstance cleans up on the thread itself.
 */
#include "core/thrdsafe/serverthread.h"

#include <win/guards.h>
#include <ztlib/thrdsafe/ztthreadsafedll.h>

namespace ZtLib300 {

namespace {

constexpr UINT requestMessage = WM_USER + 0x137;
// Goes to the thread's queue through the message map, whereas requests go to the window.
constexpr UINT stopMessage = WM_USER + 0x138;
constexpr NCHAR windowClassName[] = L"ServerThreadMainWindow";
constexpr int windowSize = 500;
constexpr DWORD stopRepeatInterval = 100;

bool registerWindowClass(WNDPROC procedure)
{
    WNDCLASS windowClass{.lpfnWndProc = procedure,
                         .cbWndExtra = sizeof(LONG),
                         .hInstance = AfxGetInstanceHandle(),
                         .hIcon = ::LoadIconW(nullptr, IDI_APPLICATION),
                         .hCursor = ::LoadCursorW(nullptr, IDC_ARROW),
                         .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                         .lpszClassName = windowClassName};
    // AfxRegisterClass also succeeds for a class that is already registered, so the server thread
    // can be started again in the same process.
    return AfxRegisterClass(&windowClass);
}

CString freshGuidText()
{
    GUID guid{};
    // A GUID in text form takes 38 characters and a NUL. It stays empty if no GUID could be made.
    NCHAR text[40] = {};
    if (SUCCEEDED(::CoCreateGuid(&guid)))
        ::StringFromGUID2(guid, text, std::size(text));
    return text;
}

void serve(StructServerThreadMsgParam& request)
{
    // A plug-in that pumps messages has this run inside another request, whose state must return.
    ZT_THREAD_STATE* const outerState = ZtGetThreadState();
    // The plug-in works with the sender's thread state, so the errors it records there reach the
    // sender.
    ZtSetThreadState(request.m_pThreadState);
    const win::ScopeExit releaseSender([&] {
        request.m_error = request.m_pThreadState->getError();
        ZtSetThreadState(outerState);
        // This must stay the last step: once the event is set the sender goes on, and the request
        // on its stack may be gone. As a scope exit it also runs after the result below has been
        // stored.
        request.m_pEvent->SetEvent();
    });

    // An exception must not pass through the window procedure, so it becomes the request's result.
    if (const ZtReturn thrown = catchAsReturn([&] { request.m_pDLL->onServerThreadMsg(&request); }))
        request.setResult(thrown);
}

} // namespace

ZtDLLServerThreadWnd::ZtDLLServerThreadWnd()
{
    if (registerWindowClass(ServerWindowProc)) {
        m_hWnd =
            ::CreateWindowExW(0, windowClassName, freshGuidText(), WS_DISABLED, 0, 0, windowSize,
                              windowSize, nullptr, nullptr, AfxGetInstanceHandle(), nullptr);
    }
}

ZtDLLServerThreadWnd::~ZtDLLServerThreadWnd()
{
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

LRESULT ZtDLLServerThreadWnd::ServerWindowProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam)
{
    if (message != requestMessage)
        return ::DefWindowProcW(window, message, wParam, lParam);
    serve(*reinterpret_cast<StructServerThreadMsgParam*>(lParam));
    return 0;
}

IMPLEMENT_DYNCREATE(ZtDLLServerThread, CWinThread)

BEGIN_MESSAGE_MAP(ZtDLLServerThread, CWinThread)
    ON_THREAD_MESSAGE(stopMessage, &ZtDLLServerThread::OnStop)
END_MESSAGE_MAP()

ZtDLLServerThread::ZtDLLServerThread()
{
    // MFC would otherwise delete the object when the thread ends, while the unique_ptr owns it and
    // stop still waits on its handle.
    m_bAutoDelete = FALSE;
}

std::unique_ptr<ZtDLLServerThread> ZtDLLServerThread::start()
{
    std::unique_ptr<ZtDLLServerThread> thread(
        static_cast<ZtDLLServerThread*>(AfxBeginThread(RUNTIME_CLASS(ZtDLLServerThread))));
    if (!thread)
        return nullptr;

    // If InitInstance fails, the event is never set. Waiting on the thread handle as well keeps
    // the caller from hanging.
    const HANDLE readyOrEnded[] = {thread->m_startEvent, thread->m_hThread};
    if (::WaitForMultipleObjects(std::size(readyOrEnded), readyOrEnded, FALSE, INFINITE) !=
        WAIT_OBJECT_0) {
        // The thread may still be finishing, and its object must outlive it.
        thread->stop();
        return nullptr;
    }
    return thread;
}

void ZtDLLServerThread::stop()
{
    // A plug-in's own message loop swallows the stop message, so it is repeated. And the server may
    // be sending to a window of this thread, so sent messages are answered.
    while (::WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) {
        PostThreadMessage(stopMessage, 0, 0);
        ::MsgWaitForMultipleObjects(1, &m_hThread, FALSE, stopRepeatInterval, QS_SENDMESSAGE);
        // The message is not looked at; the call itself delivers the pending sent messages.
        MSG message;
        ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

// False when the message could not be queued. The event will then not be set, so the caller must
// not wait for it.
bool ZtDLLServerThread::post(StructServerThreadMsgParam& request) const
{
    return ::PostMessageW(m_window, requestMessage, 0, reinterpret_cast<LPARAM>(&request));
}

BOOL ZtDLLServerThread::InitInstance()
{
    if (!succeeds([this] { m_pServerWnd = std::make_unique<ZtDLLServerThreadWnd>(); }) ||
        !m_pServerWnd->handle())
        return FALSE;

    m_window = m_pServerWnd->handle();
    // A failure here does not stop the server; it is remembered so that OleUninitialize is called
    // just for a successful start.
    m_oleInitialized = SUCCEEDED(::OleInitialize(nullptr));
    return m_startEvent.SetEvent();
}

int ZtDLLServerThread::ExitInstance()
{
    // Windows can be destroyed only by the thread that made them, so this cannot wait for the
    // destructor, which runs on another thread.
    m_pServerWnd.reset();
    if (m_oleInitialized)
        ::OleUninitialize();
    return CWinThread::ExitInstance();
}

void ZtDLLServerThread::OnStop(WPARAM, LPARAM)
{
    AfxPostQuitMessage(0);
}

} // namespace ZtLib300
