/*
 * Creates, finds and deletes the data that the layer keeps for each thread in one TLS slot. The
 * slot is allocated by an early static, before other statics can ask for thread data, and DllMain
 * deletes a thread's data when that thread ends.
 */
#include "modules/threaddata.h"

#include <afx.h>

// The linker places this symbol at the start of the module, so its address is the module's handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace afx::detail {

DWORD threadDataSlot = TLS_OUT_OF_INDEXES;
// Initialised at compile time, so it is valid before any constructor runs.
constinit AFX_MODULE_STATE appModuleState(nullptr, FALSE);

namespace {

void deleteThreadData() noexcept
{
    // The slot is cleared before the pointer goes out of scope, so destructors that look for the
    // thread's data do not find the half-destroyed object.
    const std::unique_ptr<ThreadData> data(existingThreadData());
    if (data)
        ::TlsSetValue(threadDataSlot, nullptr);
}

class LayerLifetime {
public:
    LayerLifetime()
    {
        threadDataSlot = ::TlsAlloc();
        appModuleState.m_hCurrentInstanceHandle = ::GetModuleHandle(nullptr);
        appModuleState.m_hCurrentResourceHandle = appModuleState.m_hCurrentInstanceHandle;
    }

    ~LayerLifetime()
    {
        deleteThreadData();
        ::TlsFree(std::exchange(threadDataSlot, TLS_OUT_OF_INDEXES));
    }
};

AFX_EARLY_STATIC LayerLifetime layerLifetime;

} // namespace

ThreadData& createThreadData()
{
    // Kept because a caller may still want the error of an earlier API call.
    const DWORD lastError = ::GetLastError();
    auto data = std::make_unique<ThreadData>();
    if (!::TlsSetValue(threadDataSlot, data.get()))
        AfxThrowMemoryException();
    ::SetLastError(lastError);
    return *data.release();
}

ThreadData* threadDataInExpansionSlot() noexcept
{
    // TlsGetValue resets the last error even when it succeeds.
    const DWORD lastError = ::GetLastError();
    void* data = ::TlsGetValue(threadDataSlot);
    ::SetLastError(lastError);
    return static_cast<ThreadData*>(data);
}

HINSTANCE layerInstance() noexcept
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

} // namespace afx::detail

_AFX_THREAD_STATE* AfxGetThreadState()
{
    return &afx::detail::threadData();
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*)
{
    if (reason == DLL_THREAD_DETACH)
        afx::detail::deleteThreadData();
    // Makes the DLL fail to load if no TLS slot could be allocated.
    return afx::detail::threadDataSlot != TLS_OUT_OF_INDEXES;
}
