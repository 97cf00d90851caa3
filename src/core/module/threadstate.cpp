// Thread states, and the module's thread-local slot that carries them.

#include <ztlib/ztthreadstate.h>

#include <ztlib/syncobjs.h>
#include <ztlib/ztcompressor.h>
#include <ztlib/ztmodule.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

template <class T, class... Arguments>
T* createOnFirstUse(std::unique_ptr<T>& object, int* created, Arguments... arguments)
{
    const bool missing = !object;
    if (missing)
        object = std::make_unique<T>(arguments...);
    if (created)
        *created = missing;
    return object.get();
}

} // namespace

ZT_THREAD_STATE::ZT_THREAD_STATE(DWORD threadId) : m_threadId(threadId) {}

ZT_THREAD_STATE::ZT_THREAD_STATE(const ZT_THREAD_STATE& other)
    : m_threadId(other.m_threadId), m_error(other.m_error),
      m_referenceCount(other.m_referenceCount.load())
{
}

ZT_THREAD_STATE& ZT_THREAD_STATE::operator=(const ZT_THREAD_STATE& other)
{
    if (this != &other) {
        m_threadId = other.m_threadId;
        m_compressorBufferGroup.reset();
        m_dllServerThreadEvent.reset();
        m_error = other.m_error;
        m_referenceCount = other.m_referenceCount.load();
    }
    return *this;
}

ZT_THREAD_STATE::~ZT_THREAD_STATE() = default;

LONG ZT_THREAD_STATE::AddRef()
{
    return ++m_referenceCount;
}

LONG ZT_THREAD_STATE::Release()
{
    const LONG remaining = --m_referenceCount;
    if (remaining == 0)
        delete this;
    return remaining;
}

ZtEvent* ZT_THREAD_STATE::getDllServerThreadEvent(int* created)
{
    return createOnFirstUse(m_dllServerThreadEvent, created, /*initiallyOwn=*/FALSE,
                            /*manualReset=*/TRUE);
}

ZtCompressorBufferGroup* ZT_THREAD_STATE::getCompressorBufferGroup(int* created)
{
    return createOnFirstUse(m_compressorBufferGroup, created);
}

BOOL ZtModule::initThreadState(ZT_THREAD_STATE* state)
{
    if (!allocateThreadStateSlot())
        return FALSE;
    if (getThreadState()) {
        ZtRIgnoreError();
        return TRUE;
    }

    std::unique_ptr<ZT_THREAD_STATE> created;
    if (!state) {
        if (!succeeds([&] { created = std::make_unique<ZT_THREAD_STATE>(GetCurrentThreadId()); }))
            return FALSE;
        state = created.get();
    }
    if (!setThreadState(state))
        return FALSE;
    (created ? created.release() : state)->AddRef();
    return TRUE;
}

BOOL ZtModule::uninitThreadState()
{
    if (m_threadStateSlot == TLS_OUT_OF_INDEXES)
        return TRUE;

    ZT_THREAD_STATE* state = getThreadState();
    const BOOL cleared = setThreadState(nullptr);
    if (state)
        state->Release();
    return cleared;
}

ZT_THREAD_STATE* ZtModule::getThreadState()
{
    const DWORD slot = m_threadStateSlot;
    return slot == TLS_OUT_OF_INDEXES ? nullptr : static_cast<ZT_THREAD_STATE*>(TlsGetValue(slot));
}

BOOL ZtModule::setThreadState(ZT_THREAD_STATE* state)
{
    const DWORD slot = m_threadStateSlot;
    return slot != TLS_OUT_OF_INDEXES && TlsSetValue(slot, state);
}

bool ZtModule::allocateThreadStateSlot()
{
    if (m_threadStateSlot != TLS_OUT_OF_INDEXES)
        return true;

    const DWORD slot = TlsAlloc();
    if (slot == TLS_OUT_OF_INDEXES)
        return false;

    // Of two threads that get here together, the slower gives its slot back.
    DWORD unallocated = TLS_OUT_OF_INDEXES;
    if (!m_threadStateSlot.compare_exchange_strong(unallocated, slot))
        TlsFree(slot);
    return true;
}

void ZtModule::freeThreadStateSlot()
{
    const DWORD slot = m_threadStateSlot.exchange(TLS_OUT_OF_INDEXES);
    if (slot != TLS_OUT_OF_INDEXES)
        TlsFree(slot);
}

ZT_THREAD_STATE* ZtGetThreadState()
{
    ZtModule* module = ZtModule::GetModule();
    return module ? module->getThreadState() : nullptr;
}

BOOL ZtSetThreadState(ZT_THREAD_STATE* state)
{
    ZtModule* module = ZtModule::GetModule();
    return module && module->setThreadState(state);
}

} // namespace ZtLib300
