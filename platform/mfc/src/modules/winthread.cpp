/*
 * Starts threads and runs their message loops. A new thread enters through threadEntry, takes over
 * its object's module state, and then runs either a plain procedure or InitInstance, Run and
 * ExitInstance. Run alternates between idle work and PumpMessage, which offers each message to
 * AfxPreTranslateMessage before dispatching it. The message being handled is kept in the thread's
 * data, where the idle check and ExitInstance read it. Threads without an object get the same
 * pumping through the free functions.
 */
#include "modules/threaddata.h"
#include "windows/dispatch.h"

#include <afxwin.h>
#include <mfc/oleapp.h>

#include <process.h>

using namespace afx::detail;

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {

/// The system's own timer, which makes the caret blink.
constexpr UINT SystemTimerMessage = 0x0118;

bool pumpOneMessage()
{
    MSG& current = threadData().m_msgCur;
    // GetMessage returns 0 for WM_QUIT and -1 for an error; both end the loop.
    if (::GetMessage(&current, nullptr, 0, 0) <= 0)
        return false;

    // A modal loop inside the dispatch overwrites the thread's current message.
    MSG message = current;
    if (message.message != WM_KICKIDLE && !AfxPreTranslateMessage(&message)) {
        ::TranslateMessage(&message);
        ::DispatchMessage(&message);
    }
    return true;
}

BOOL preTranslateForWindows(const CWnd* mainWindow, MSG* message)
{
    const HWND main = mainWindow->GetSafeHwnd();
    if (CWnd::WalkPreTranslateTree(main, message))
        return TRUE;

    // The main window's accelerators also apply in top-level windows that it does not own.
    CWnd* permanent = CWnd::FromHandlePermanent(main);
    // Stops when there is no permanent main window, when the message has no window, or when the
    // main window owns the target and the walk above has already covered it.
    if (!permanent || !message->hwnd || ::GetAncestor(message->hwnd, GA_ROOTOWNER) == main)
        return FALSE;
    return permanent->PreTranslateMessage(message);
}

BOOL CALLBACK updateCommands(HWND handle, LPARAM mainWindow)
{
    CWnd* window = CWnd::FromHandlePermanent(handle);
    if (!window || !window->IsWindowVisible())
        return TRUE;
    // Only frame windows and the main window are updated, with their descendants; other top-level
    // windows are passed over.
    if (window->IsFrameWnd() || window == reinterpret_cast<CWnd*>(mainWindow)) {
        AfxCallWndProc(window, handle, WM_IDLEUPDATECMDUI, TRUE);
        // The handler may have destroyed the window, so the handle is looked up again before the
        // pointer is used.
        if (CWnd::FromHandlePermanent(handle))
            window->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    }
    // FALSE would end the enumeration and leave the remaining windows without an update.
    return TRUE;
}

CWinThread* startThread(std::unique_ptr<CWinThread> thread, int priority, UINT stackSize,
                        DWORD flags, LPSECURITY_ATTRIBUTES security)
{
    // Created suspended whatever the caller asked for, so that the priority is set before the
    // thread runs. If creation fails, the unique_ptr deletes the object.
    if (!thread->CreateThread(flags | CREATE_SUSPENDED, stackSize, security))
        return nullptr;
    // Ownership is given up before the thread resumes, because an object with m_bAutoDelete
    // deletes itself when its thread ends. A caller who needs the pointer later should start the
    // thread suspended and clear that flag before resuming it.
    CWinThread* started = thread.release();
    started->SetThreadPriority(priority);
    if (!(flags & CREATE_SUSPENDED))
        started->ResumeThread();
    return started;
}

} // namespace

CWinThread::CWinThread() = default;

CWinThread::CWinThread(AFX_THREADPROC procedure, LPVOID parameter)
    : m_procedure(procedure), m_parameter(parameter)
{
}

CWinThread::~CWinThread()
{
    if (m_hThread)
        ::CloseHandle(m_hThread);
    // Keeps AfxGetThread from returning a deleted object.
    if (ThreadData* data = existingThreadData(); data && data->thread == this)
        data->thread = nullptr;
}

BOOL CWinThread::CreateThread(DWORD flags, UINT stackSize, LPSECURITY_ATTRIBUTES security)
{
    // An object can start only one thread; with a handle in place the call fails.
    if (m_hThread)
        return FALSE;

    // The thread must not run before its handle and id are stored.
    unsigned id = 0;
    m_hThread = reinterpret_cast<HANDLE>(
        _beginthreadex(security, stackSize, threadEntry, this, flags | CREATE_SUSPENDED, &id));
    if (!m_hThread)
        return FALSE;
    m_nThreadID = id;
    // Nothing may touch the object after this, since the thread may end and delete it at once.
    if (!(flags & CREATE_SUSPENDED))
        ResumeThread();
    return TRUE;
}

unsigned __stdcall CWinThread::threadEntry(void* parameter)
{
    auto* thread = static_cast<CWinThread*>(parameter);
    // The exit code is held in a local because the object may be gone before the return.
    const UINT exitCode = thread->runToEnd();
    if (thread->m_bAutoDelete)
        delete thread;
    return exitCode;
}

UINT CWinThread::runToEnd()
{
    ThreadData& data = threadData();
    // Fresh thread data points at the application's module state, so the state of the object has
    // to be set here.
    data.moduleState = m_pModuleState;
    const win::ScopedValue current(data.thread, this);
    // Declared after the scoped pointer and so run before it is restored: AfxGetThread still finds
    // this thread while OLE shuts down.
    const win::ScopeExit stopOle(AfxOleTerm);
    if (m_procedure)
        return m_procedure(m_parameter);
    return InitInstance() ? Run() : ExitInstance();
}

BOOL CWinThread::InitInstance()
{
    // Without an override the thread goes straight to ExitInstance and never enters Run.
    return FALSE;
}

int CWinThread::Run()
{
    bool idleWorkLeft = true;
    LONG idleCount = 0;
    for (;;) {
        MSG next;
        // Idle work goes on only while the queue is empty. With the base OnIdle, count 0 asks for
        // another round and count 1 ends it; after that PumpMessage blocks until a message
        // arrives.
        while (idleWorkLeft && !::PeekMessage(&next, nullptr, 0, 0, PM_NOREMOVE))
            idleWorkLeft = OnIdle(idleCount++);

        if (!PumpMessage())
            return ExitInstance();
        // A message that may have changed something starts the idle work again from count 0.
        if (IsIdleMessage(&threadData().m_msgCur)) {
            idleWorkLeft = true;
            idleCount = 0;
        }
    }
}

BOOL CWinThread::PreTranslateMessage(MSG* message)
{
    // Messages posted to the thread have no window to dispatch them to, so the thread's own
    // message map handles them. WM_COMMAND is left out, since the message number alone does not
    // tell which command is meant.
    if (!message->hwnd) {
        if (const AFX_MSGMAP_ENTRY* entry = GetMessageMap()->find(message->message);
            entry && message->message != WM_COMMAND) {
            HandlerCall call{message->wParam, message->lParam};
            entry->handler(*this, call);
            return TRUE;
        }
    }
    return preTranslateForWindows(m_pMainWnd, message);
}

BOOL CWinThread::PumpMessage()
{
    return pumpOneMessage();
}

BOOL CWinThread::OnIdle(LONG count)
{
    // The first round updates the command state of the windows and asks for a second, which drops
    // the temporary wrappers.
    if (count <= 0) {
        ::EnumThreadWindows(::GetCurrentThreadId(), updateCommands,
                            reinterpret_cast<LPARAM>(m_pMainWnd));
        return TRUE;
    }
    // The pair takes the lock count from 0 to 1 and back, which clears the wrappers. If an outer
    // caller holds a lock, the count does not reach 0 and they stay.
    AfxLockTempMaps();
    AfxUnlockTempMaps();
    return FALSE;
}

BOOL CWinThread::IsIdleMessage(MSG* message)
{
    // Painting and the caret's blinking would otherwise set off a new round of idle work each
    // time, although the user did nothing.
    if (message->message != WM_MOUSEMOVE && message->message != WM_NCMOUSEMOVE)
        return message->message != WM_PAINT && message->message != SystemTimerMessage;

    // The system repeats the last move whenever a window under the pointer changes.
    const MSG last = std::exchange(m_lastMouseMove, *message);
    // Only a move to another point, or a switch between client and non-client area, counts.
    return last.message != message->message || CPoint(last.pt) != CPoint(message->pt);
}

int CWinThread::ExitInstance()
{
    const MSG& last = threadData().m_msgCur;
    // The code given to PostQuitMessage arrives in wParam. A thread that ends without WM_QUIT, as
    // after a failed InitInstance, returns 0.
    return last.message == WM_QUIT ? static_cast<int>(last.wParam) : 0;
}

LRESULT CWinThread::ProcessWndProcException(CException*, const MSG* message)
{
    return answerAfterException(*message);
}

CWnd* CWinThread::GetMainWnd()
{
    if (m_pActiveWnd)
        return m_pActiveWnd;
    return m_pMainWnd ? m_pMainWnd : CWnd::GetActiveWindow();
}

CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter, int priority, UINT stackSize,
                           DWORD flags, LPSECURITY_ATTRIBUTES security)
{
    return startThread(std::make_unique<CWinThread>(procedure, parameter), priority, stackSize,
                       flags, security);
}

CWinThread* AfxBeginThread(CRuntimeClass* threadClass, int priority, UINT stackSize, DWORD flags,
                           LPSECURITY_ATTRIBUTES security)
{
    // This check is what makes the static_cast below valid.
    if (!threadClass || !threadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread)))
        AfxThrowInvalidArgException();
    std::unique_ptr<CWinThread> thread(static_cast<CWinThread*>(threadClass->CreateObject()));
    if (!thread)
        AfxThrowMemoryException();
    return startThread(std::move(thread), priority, stackSize, flags, security);
}

CWinThread* AfxGetThread() noexcept
{
    CWinApp* app = AfxGetApp();
    // The application's thread does not pass through runToEnd, which sets the pointer in the
    // thread data, so it is recognised by its id.
    if (app && app->m_nThreadID == ::GetCurrentThreadId())
        return app;
    const ThreadData* data = existingThreadData();
    return data ? data->thread : nullptr;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* thread = AfxGetThread();
    return thread ? thread->GetMainWnd() : nullptr;
}

BOOL AfxPumpMessage()
{
    CWinThread* thread = AfxGetThread();
    return thread ? thread->PumpMessage() : pumpOneMessage();
}

BOOL AfxPreTranslateMessage(MSG* message)
{
    CWinThread* thread = AfxGetThread();
    return thread ? thread->PreTranslateMessage(message) : preTranslateForWindows(nullptr, message);
}

void AfxPostQuitMessage(int exitCode)
{
    ::PostQuitMessage(exitCode);
}
