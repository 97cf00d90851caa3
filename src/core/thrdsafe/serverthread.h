// The thread on which plug-ins that are not thread-safe live.
#pragma once

#include <afxwin.h>
#include <ztlib/syncobjs.h>

#include <memory>

namespace ZtLib300 {

struct StructServerThreadMsgParam;

/// The hidden window that receives the requests. Unlike thread messages, they are not lost while a
/// plug-in runs a message loop of its own. Its thread creates and destroys it.
class ZtDLLServerThreadWnd {
public:
    ZtDLLServerThreadWnd();
    ZtDLLServerThreadWnd(const ZtDLLServerThreadWnd&) = delete;
    ZtDLLServerThreadWnd& operator=(const ZtDLLServerThreadWnd&) = delete;
    ~ZtDLLServerThreadWnd();

    /// NULL when the window could not be created.
    HWND handle() const { return m_hWnd; }

private:
    static LRESULT CALLBACK ServerWindowProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam);

    HWND m_hWnd = nullptr;
};

class ZtDLLServerThread : public CWinThread {
    DECLARE_DYNCREATE(ZtDLLServerThread)

public:
    /// A thread that is ready for requests, or none. Throws what MFC throws.
    static std::unique_ptr<ZtDLLServerThread> start();

    /// Ends the thread, after the requests that were posted, and waits for that. Only then may the
    /// object be deleted.
    void stop();

    /// The request's event is set when it has been carried out.
    bool post(StructServerThreadMsgParam& request) const;

    BOOL InitInstance() override;
    int ExitInstance() override;

protected:
    ZtDLLServerThread();

    afx_msg void OnStop(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    bool m_oleInitialized = false;
    ZtEvent m_startEvent{/*initiallyOwn=*/FALSE, /*manualReset=*/TRUE};
    std::unique_ptr<ZtDLLServerThreadWnd> m_pServerWnd;
    HWND m_window = nullptr; ///< For other threads; set once, before the start event.
};

} // namespace ZtLib300
