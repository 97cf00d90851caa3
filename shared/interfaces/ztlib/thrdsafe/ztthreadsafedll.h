#pragma once

/// Plug-in libraries in a multi-threaded host.
///
/// After InitInstance the host switches the module to thread-safe mode and calls
/// ZtThreadSafeDLL::Init. Each thread calls initThreadState first, and UninitForThread and
/// uninitThreadState last. At the end the host unloads its plug-ins and calls Uninit before
/// ExitInstance.

#include <ztlib/ztdll.h>
#include <ztlib/ztmtarray.h>
#include <ztlib/ztthreadstate.h>

#include <atomic>
#include <memory>

namespace ZtLib300 {

class ZtThreadSafeDLL;

/// A request to the server thread. It lives on the stack of the thread that waits for it.
struct StructServerThreadMsgParam {
    /// A subclass numbers its own operations from FirstCustomOperation.
    enum Operation : int { LoadOperation, UnloadOperation, FirstCustomOperation };
    enum RetType : int { RetType_None = -1, RetType_ZtReturn };

    StructServerThreadMsgParam(ZtThreadSafeDLL* dll, int operation, void* customData = nullptr)
        : m_pDLL(dll), m_operation(operation), m_pvCustomData(customData)
    {
    }

    void setResult(ZtReturn code)
    {
        m_result = code;
        m_eRetType = RetType_ZtReturn;
    }

    ZtThreadSafeDLL* m_pDLL;
    int m_operation;
    ULONGLONG m_result = 0;
    RetType m_eRetType = RetType_None;
    void* m_pvCustomData;

    // Filled in on the way to the server thread and back.
    ZtEvent* m_pEvent = nullptr;
    ZT_THREAD_STATE* m_pThreadState = nullptr;
    ZtErrorChain m_error;
};

/// A plug-in that, in multi-thread mode, is loaded and unloaded on the server thread, whichever
/// thread asks. A subclass sends its calls into the plug-in there too when needMarshaling says so.
///
/// A plug-in is thread-safe when it exports BOOL IsThreadSafe(), InitPerThread() and
/// UninitPerThread(), and the first returns TRUE. No thread may be using it while it is unloaded.
class ZTLIB_API ZtThreadSafeDLL : public ZtDLL {
public:
    explicit ZtThreadSafeDLL(const ZtString& filePath);
    ~ZtThreadSafeDLL() override;

    /// Start and stop the server thread, and with it multi-thread mode. A failed Init leaves
    /// nothing behind. Uninit lets the requests that were sent finish, and is always TRUE.
    static BOOL Init();
    static BOOL Uninit();
    static BOOL InMultiThreadMode();

    /// Has every thread-safe plug-in release the calling thread.
    static void UninitForThread();

    /// Both give ZtRProgrammingError when the request cannot be sent, as from a thread that has no
    /// thread state.
    ZtReturn loadDLL() override;
    ZtReturn unloadDLL() override;

    /// Carries out a request on the server thread, under the sender's thread state. FALSE for an
    /// unknown operation. An MFC exception becomes the request's result.
    virtual BOOL onServerThreadMsg(StructServerThreadMsgParam* param);

protected:
    static BOOL IsInServerThread();
    static ZtReturn CreateServerThread();
    static BOOL DestroyServerThread();

    /// Returns when this request has been carried out, with the current error as it left it.
    /// Meanwhile the thread's messages are dispatched; their handlers may send requests too, but
    /// must otherwise leave the thread state alone. FALSE when nothing was sent: there is no server
    /// thread, or the caller is that thread or has no thread state.
    static BOOL SendServerThreadMessage(StructServerThreadMsgParam* param);

    /// Whether a call into the plug-in must go to the server thread. With `initThread` a
    /// thread-safe plug-in first gets to prepare the calling thread.
    BOOL needMarshaling(BOOL initThread = TRUE);

    /// Runs InitPerThread unless it has accepted the calling thread before.
    BOOL initPerThread();
    BOOL uninitPerThread();

    /// Finds out whether the loaded plug-in is thread-safe. Always 0.
    ZtReturn loadThreadSafeFunc();

    std::atomic<BOOL> m_bThreadSafe = FALSE;

private:
    friend class ZtThreadSafeDLLArray;
    class ThreadArray;
    using Export = BOOL (*)();

    ZtReturn runOnServerThread(int operation);
    void unloadHere();
    void forgetThreadSafeFunc();

    std::unique_ptr<ThreadArray> m_pInitedThreadArray;
    Export m_pfnInitPerThread = nullptr;
    Export m_pfnUninitPerThread = nullptr;
    ZtModule* m_countingModule = nullptr; ///< Set while loaded by the server thread.
};

/// The loaded plug-ins that are thread-safe.
class ZTLIB_API ZtThreadSafeDLLArray : public ZtMTArray<ZtThreadSafeDLL*, ZtThreadSafeDLL*> {
public:
    void uninitCallingThread();
};

} // namespace ZtLib300
