#pragma once

#include <ztlib/zterror.h>

#include <atomic>
#include <memory>

namespace ZtLib300 {

class ZtCompressorBufferGroup;
class ZtEvent;

/// What the library keeps for one thread. Only one thread at a time uses a state; its reference
/// count alone may change on any thread.
class ZTLIB_API ZT_THREAD_STATE {
public:
    explicit ZT_THREAD_STATE(DWORD threadId);
    /// A copy has the same id, error and count, but nothing of what is created on request.
    ZT_THREAD_STATE(const ZT_THREAD_STATE& other);
    ZT_THREAD_STATE& operator=(const ZT_THREAD_STATE& other);
    virtual ~ZT_THREAD_STATE();

    DWORD getThreadId() const { return m_threadId; }

    ZtErrorChain getError() const { return m_error; }
    void setError(const ZtErrorChain& error) { m_error = error; }

    /// Both return the new count, which starts at 0. Release deletes the state when it reaches 0.
    LONG AddRef();
    LONG Release();

    /// The manual-reset event on which the thread awaits the server thread, made on first request.
    /// `created`, if given, tells whether this call made it.
    ZtEvent* getDllServerThreadEvent(int* created = nullptr);
    /// The buffers that the thread's compressors share, likewise.
    ZtCompressorBufferGroup* getCompressorBufferGroup(int* created = nullptr);

private:
    DWORD m_threadId;
    std::unique_ptr<ZtCompressorBufferGroup> m_compressorBufferGroup;
    std::unique_ptr<ZtEvent> m_dllServerThreadEvent;
    ZtErrorChain m_error;
    std::atomic<LONG> m_referenceCount = 0;
};

/// The calling thread's state; NULL when it has none or there is no module.
ZTLIB_API ZT_THREAD_STATE* ZtGetThreadState();
/// Installs `state` for the calling thread without touching its count. FALSE without a module or
/// before the first ZtModule::initThreadState.
ZTLIB_API BOOL ZtSetThreadState(ZT_THREAD_STATE* state);

} // namespace ZtLib300
