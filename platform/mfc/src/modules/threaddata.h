#pragma once

#include <mfc/handlemap.h>
#include <mfc/modulestate.h>
#include <mfc/threadstate.h>
#include <win/guards.h>

#include <intrin.h>
#include <winternl.h>

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

class CWinThread;

/// For the layer's own statics that every other static may use: built first, destroyed last.
#define AFX_EARLY_STATIC [[gnu::init_priority(101)]]

namespace afx::detail {

using TemporaryWrapper = std::unique_ptr<CObject, void (*)(CObject*)>;

extern AFX_MODULE_STATE appModuleState;
extern DWORD threadDataSlot;

/// Everything that the layer keeps for one thread. Made on first use, deleted when it ends.
struct ThreadData : _AFX_THREAD_STATE {
    AFX_MODULE_STATE* moduleState = &appModuleState;
    CWinThread* thread = nullptr;

    std::unordered_map<HANDLE, CObject*> windows;
    std::map<std::pair<HandleKind, HANDLE>, TemporaryWrapper> temporaries;
    int temporaryLocks = 0;

    win::UniqueHook creationHook;
    CWnd* awaitingWindow = nullptr;
    HWND exchangingWindow = nullptr; ///< Inside UpdateData, and deaf to its controls.
    std::set<std::wstring> classNames;
};

ThreadData& createThreadData();
ThreadData* threadDataInExpansionSlot() noexcept;

/// Null until the thread needs data of its own. This runs for every message and every AfxGetApp,
/// so it reads the thread block itself: TlsGetValue would also clear the last error.
inline ThreadData* existingThreadData() noexcept
{
    if (threadDataSlot >= TLS_MINIMUM_AVAILABLE) [[unlikely]]
        return threadDataInExpansionSlot();
    const DWORD offset = offsetof(TEB, TlsSlots) + threadDataSlot * sizeof(void*);
    return reinterpret_cast<ThreadData*>(__readgsqword(offset));
}

inline ThreadData& threadData()
{
    ThreadData* data = existingThreadData();
    return data ? *data : createThreadData();
}

/// The layer's own DLL.
HINSTANCE layerInstance() noexcept;

} // namespace afx::detail
