// Multi-thread mode: the life of the server thread, and the sending of requests to it.

#include <ztlib/thrdsafe/ztthreadsafedll.h>

#include "core/thrdsafe/serverthread.h"

#include <win/guards.h>
#include <ztlib/ztmodule.h>
#include <ztlib/ztsystem.h>

#include <optional>

namespace ZtLib300 {

namespace {

/// Held to post a request and to withdraw the server thread. So each request is either refused, or
/// is in the queue before the thread is told to stop.
CCriticalSection postingLock;

/// Whether the calling thread is waiting on the event of its state.
thread_local bool awaitingRequest = false;

/// The server uses the sender's stack, so not even a failure or an exception may end this early.
void awaitRequest(HANDLE done)
{
    const win::ScopedValue waiting(awaitingRequest, true);
    win::ScopeExit waitRegardless([done] { ::WaitForSingleObject(done, INFINITE); });
    if (WaitWithMessageLoop(done))
        waitRegardless.dismiss();
}

} // namespace

BOOL ZtThreadSafeDLL::Init()
{
    if (CreateServerThread() != ZtRNoError)
        return FALSE;
    ZtModule::GetModule()->m_multiThreadMode = true;
    return TRUE;
}

BOOL ZtThreadSafeDLL::Uninit()
{
    ZtModule* module = ZtModule::GetModule();
    if (module && module->m_pServerThread) {
        DestroyServerThread();
        module->m_multiThreadMode = false;
    }
    return TRUE;
}

BOOL ZtThreadSafeDLL::InMultiThreadMode()
{
    const ZtModule* module = ZtModule::GetModule();
    return module && module->m_multiThreadMode;
}

BOOL ZtThreadSafeDLL::IsInServerThread()
{
    const ZtModule* module = ZtModule::GetModule();
    return module && module->m_serverThreadId == ::GetCurrentThreadId();
}

void ZtThreadSafeDLL::UninitForThread()
{
    const ZtModule* module = ZtModule::GetModule();
    if (ZtThreadSafeDLLArray* plugIns = module ? module->m_pThreadSafeDLLArray.load() : nullptr)
        plugIns->uninitCallingThread();
}

ZtReturn ZtThreadSafeDLL::CreateServerThread()
{
    ZtModule* module = ZtModule::GetModule();
    ZT_ASSERT(module && !module->m_pServerThread && module->m_nDllsLoaded == 0);
    if (!module || module->m_pServerThread)
        return ZT_ERROR(ZtRProgrammingError);

    return catchAsReturn([module] {
        auto plugIns = std::make_unique<ZtThreadSafeDLLArray>();
        std::unique_ptr<ZtDLLServerThread> thread = ZtDLLServerThread::start();
        if (!thread)
            return ZT_ERROR(ZtRLowSystemResources);

        module->m_pThreadSafeDLLArray = plugIns.release();
        module->m_serverThreadId = thread->m_nThreadID;
        module->m_pServerThread = thread.release();
        return ZtRNoError;
    });
}

BOOL ZtThreadSafeDLL::DestroyServerThread()
{
    ZtModule* module = ZtModule::GetModule();
    if (!module)
        return TRUE;

    CSingleLock lock(&postingLock, TRUE);
    const std::unique_ptr<ZtDLLServerThread> thread(module->m_pServerThread.exchange(nullptr));
    lock.Unlock();
    if (!thread)
        return TRUE;

    thread->stop();
    module->m_serverThreadId = 0;
    ZT_ASSERT(module->m_nDllsLoaded == 0);
    delete module->m_pThreadSafeDLLArray.exchange(nullptr);
    return TRUE;
}

BOOL ZtThreadSafeDLL::SendServerThreadMessage(StructServerThreadMsgParam* param)
{
    ZT_THREAD_STATE* state = ZtGetThreadState();
    ZT_ASSERT(!IsInServerThread());
    if (!state || IsInServerThread())
        return FALSE;

    // A request from a message that is dispatched during a wait must not share that wait's event.
    std::optional<ZtEvent> ownEvent;
    param->m_pThreadState = state;
    if (!succeeds([&] {
            param->m_pEvent = awaitingRequest ? &ownEvent.emplace(FALSE, /*manualReset=*/TRUE)
                                              : state->getDllServerThreadEvent();
        }))
        return FALSE;
    param->m_pEvent->ResetEvent();

    CSingleLock lock(&postingLock, TRUE);
    const ZtDLLServerThread* server = ZtModule::GetModule()->m_pServerThread;
    if (!server || !server->post(*param))
        return FALSE;
    lock.Unlock();

    awaitRequest(*param->m_pEvent);
    state->setError(param->m_error);
    return TRUE;
}

} // namespace ZtLib300
