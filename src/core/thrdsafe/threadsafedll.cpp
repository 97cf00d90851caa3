/*
 * Loads and unloads a plug-in, on the server thread when multi-thread mode is on, and works out
 * whether other threads may call it directly. A call from another thread is packed into a request,
 * and onServerThreadMsg then calls the same method again on the server thread, where it does the
 * work. A plug-in that declares itself thread-safe is listed in the module's array and prepared
 * once for each calling thread; for the rest needMarshaling asks the caller to go through the
 * server.
 */
#include <ztlib/thrdsafe/ztthreadsafedll.h>

#include <win/guards.h>
#include <ztlib/ztmodule.h>

namespace ZtLib300 {

using Request = StructServerThreadMsgParam;

/// The ids of the threads that the plug-in has prepared. Those still listed at the end are dropped.
class ZtThreadSafeDLL::ThreadArray : public ZtMTArray<DWORD, DWORD> {
public:
    ~ThreadArray() override
    {
        m_elements.RemoveAll();
        m_nElements = 0;
    }
};

ZtThreadSafeDLL::ZtThreadSafeDLL(const ZtString& filePath) : ZtDLL(filePath) {}

ZtThreadSafeDLL::~ZtThreadSafeDLL()
{
    // Even when the server thread is out of reach, the module must not keep a pointer to this.
    if (!m_initialized || ZtThreadSafeDLL::unloadDLL() != ZtRNoError)
        unloadHere();
}

ZtReturn ZtThreadSafeDLL::loadDLL()
{
    // A failed load is not tried again; later calls report the earlier failure.
    if (m_loadFailed)
        return ZT_ERROR_ARG(ZtRDLLFailedBefore, m_filePath);
    if (m_initialized)
        return ZtRNoError;
    if (!InMultiThreadMode())
        return ZtDLL::loadDLL();
    if (!IsInServerThread())
        return runOnServerThread(Request::LoadOperation);

    ZT_RETURN_IF_ERROR(ZtDLL::loadDLL());
    // The module is remembered so that this plug-in is counted once, and unloadHere lowers the
    // count of that same module.
    if (!m_countingModule) {
        m_countingModule = ZtModule::GetModule();
        ++m_countingModule->m_nDllsLoaded;
    }
    return loadThreadSafeFunc();
}

ZtReturn ZtThreadSafeDLL::unloadDLL()
{
    if (InMultiThreadMode() && !IsInServerThread())
        return runOnServerThread(Request::UnloadOperation);
    unloadHere();
    return ZtRNoError;
}

// Taking m_countingModule out by exchange means that a second call neither delists the plug-in nor
// lowers the count again.
void ZtThreadSafeDLL::unloadHere()
{
    // As long as it is listed, another thread's UninitForThread may call into the plug-in.
    ZtModule* module = std::exchange(m_countingModule, nullptr);
    if (ZtThreadSafeDLLArray* plugIns = module ? module->m_pThreadSafeDLLArray.load() : nullptr)
        plugIns->mt_remove(this);

    ZtDLL::unloadDLL();
    forgetThreadSafeFunc();
    if (module)
        --module->m_nDllsLoaded;
}

// The request can live on this stack because sending waits until it has been carried out. A
// request that was not delivered and one that came back without a ZtReturn both give a programming
// error.
ZtReturn ZtThreadSafeDLL::runOnServerThread(int operation)
{
    Request request(this, operation);
    if (!SendServerThreadMessage(&request) || request.m_eRetType != Request::RetType_ZtReturn)
        return ZT_ERROR_ARG(ZtRProgrammingError, m_filePath);
    return static_cast<ZtReturn>(request.m_result);
}

BOOL ZtThreadSafeDLL::onServerThreadMsg(Request* param)
{
    ZT_ASSERT(param->m_pDLL == this);
    switch (param->m_operation) {
    case Request::LoadOperation:
        // This already runs on the server thread, so loadDLL does not send another request.
        param->setResult(loadDLL());
        return TRUE;
    case Request::UnloadOperation:
        param->setResult(unloadDLL());
        return TRUE;
    default:
        return FALSE;
    }
}

// Missing exports are no error: the plug-in stays loaded and is treated as not thread-safe.
ZtReturn ZtThreadSafeDLL::loadThreadSafeFunc()
{
    const auto resolve = [this](const char* name) {
        return reinterpret_cast<Export>(getFunction(name));
    };
    const Export isThreadSafe = resolve("IsThreadSafe");
    m_pfnInitPerThread = resolve("InitPerThread");
    m_pfnUninitPerThread = resolve("UninitPerThread");

    ZtThreadSafeDLLArray* plugIns = ZtModule::GetModule()->m_pThreadSafeDLLArray;
    BOOL wasListed = FALSE;
    // Listing comes last in this chain. Once listed, another thread may call uninitPerThread,
    // which needs the thread array and the function pointers.
    m_bThreadSafe = plugIns && isThreadSafe && isThreadSafe() && m_pfnInitPerThread &&
                    m_pfnUninitPerThread &&
                    succeeds([this] { m_pInitedThreadArray = std::make_unique<ThreadArray>(); }) &&
                    plugIns->mt_add(this, &wasListed);
    ZT_ASSERT(!wasListed);
    if (!m_bThreadSafe)
        forgetThreadSafeFunc();
    return ZtRNoError;
}

void ZtThreadSafeDLL::forgetThreadSafeFunc()
{
    m_bThreadSafe = FALSE;
    m_pInitedThreadArray.reset();
    m_pfnInitPerThread = nullptr;
    m_pfnUninitPerThread = nullptr;
}

// TRUE tells the caller to go through the server thread. That holds for a plug-in that is not
// thread-safe, in multi-thread mode, when called from any other thread.
BOOL ZtThreadSafeDLL::needMarshaling(BOOL initThread)
{
    if (!InMultiThreadMode())
        return FALSE;
    if (!m_bThreadSafe)
        return !IsInServerThread();
    if (initThread)
        initPerThread();
    return FALSE;
}

BOOL ZtThreadSafeDLL::initPerThread()
{
    if (!m_bThreadSafe)
        return FALSE;
    const DWORD thread = ::GetCurrentThreadId();
    BOOL wasListed = FALSE;
    // A thread already listed is not prepared twice, and one whose InitPerThread fails is not
    // listed, so it gets no matching UninitPerThread later.
    return m_pInitedThreadArray->mt_find(thread) ||
           (m_pfnInitPerThread() && m_pInitedThreadArray->mt_add(thread, &wasListed));
}

BOOL ZtThreadSafeDLL::uninitPerThread()
{
    const DWORD thread = ::GetCurrentThreadId();
    // The array exists only while the function pointers are set, so this test covers the pointer
    // as well. A thread that was never prepared is passed over.
    if (m_pInitedThreadArray && m_pInitedThreadArray->mt_find(thread)) {
        m_pfnUninitPerThread();
        m_pInitedThreadArray->mt_remove(thread);
    }
    return TRUE;
}

void ZtThreadSafeDLLArray::uninitCallingThread()
{
    ZtConditionalRWLock lock(&m_rwLock);
    if (!lock.readLock())
        return;
    // The lock is held over the whole loop, because unloadHere relies on delisting to keep these
    // calls away from a plug-in that it is about to unload.
    for (INT_PTR index = 0; index < m_elements.GetSize(); ++index)
        m_elements[index]->uninitPerThread();
}

} // namespace ZtLib300
