#pragma once

#include <mfc/cmdtarget.h>

using AFX_THREADPROC = UINT (*)(LPVOID);

/// A thread: a worker that runs one function, or one with a message loop.
class AFX_API CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread();
    CWinThread(AFX_THREADPROC procedure, LPVOID parameter);

    /// Closes the thread's handle; the thread must have ended or be the caller.
    ~CWinThread() override;

    /// Starts the thread under this object's module state. With `m_bAutoDelete` the object may be
    /// gone when the call returns, unless `flags` is CREATE_SUSPENDED.
    BOOL CreateThread(DWORD flags = 0, UINT stackSize = 0,
                      LPSECURITY_ATTRIBUTES security = nullptr);

    operator HANDLE() const { return m_hThread; }
    BOOL SetThreadPriority(int priority) { return ::SetThreadPriority(m_hThread, priority); }
    DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return ::PostThreadMessage(m_nThreadID, message, wParam, lParam);
    }

    /// FALSE, the default, ends the thread without a message loop.
    virtual BOOL InitInstance();

    /// Pumps messages and idles until WM_QUIT, then returns what ExitInstance does.
    virtual int Run();

    /// Dispatches thread messages, and offers the others to the windows from the receiver upwards.
    virtual BOOL PreTranslateMessage(MSG* message);

    /// Waits for one message and dispatches it. FALSE for WM_QUIT.
    virtual BOOL PumpMessage();

    /// Count 0 updates the frames' commands, count 1 deletes the temporary wrappers.
    /// TRUE asks for another call.
    virtual BOOL OnIdle(LONG count);

    /// Whether the message may have changed something that idle time should look at.
    virtual BOOL IsIdleMessage(MSG* message);

    /// Returns the thread's exit code: that of WM_QUIT.
    virtual int ExitInstance();

    /// Answers a message whose handler threw. The caller deletes the exception.
    virtual LRESULT ProcessWndProcException(CException* exception, const MSG* message);

    /// `m_pActiveWnd`, else `m_pMainWnd`, else the calling thread's active window.
    virtual CWnd* GetMainWnd();

    CWnd* m_pMainWnd = nullptr; ///< Its destruction ends the message loop.
    CWnd* m_pActiveWnd = nullptr;
    BOOL m_bAutoDelete = TRUE; ///< The thread deletes this object when it ends.
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;

private:
    static unsigned __stdcall threadEntry(void* thread);
    UINT runToEnd();

    AFX_THREADPROC m_procedure = nullptr;
    LPVOID m_parameter = nullptr;
    MSG m_lastMouseMove{};
};

/// Start a worker thread, or a thread of a creatable CWinThread class. Null on failure.
AFX_API CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter,
                                   int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0,
                                   DWORD flags = 0, LPSECURITY_ATTRIBUTES security = nullptr);
AFX_API CWinThread* AfxBeginThread(CRuntimeClass* threadClass,
                                   int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0,
                                   DWORD flags = 0, LPSECURITY_ATTRIBUTES security = nullptr);

/// The calling thread's object: the application on its own thread; null on a foreign thread.
AFX_API CWinThread* AfxGetThread() noexcept;

/// GetMainWnd of the calling thread's object, or null.
AFX_API CWnd* AfxGetMainWnd();

/// The calling thread's PumpMessage and PreTranslateMessage; these work on a foreign thread too.
AFX_API BOOL AfxPumpMessage();
AFX_API BOOL AfxPreTranslateMessage(MSG* message);

AFX_API void AfxPostQuitMessage(int exitCode);
