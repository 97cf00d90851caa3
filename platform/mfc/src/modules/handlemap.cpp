/*
 * Maps handles to the objects that wrap them. Permanent window wrappers are kept per thread and
 * need no lock, while those of the other kinds are shared by all threads, each kind under its own
 * mutex. Temporary wrappers belong to the thread that adopted them and live until the last
 * temporary lock is released with deletion requested.
 */
#include "modules/threaddata.h"

#include <mutex>

namespace afx::detail {

namespace {

using Wrappers = std::unordered_map<HANDLE, CObject*>;

/// The permanent wrappers of one kind of handle other than windows.
struct SharedWrappers {
    std::mutex lock;
    Wrappers wrappers;
};

struct SharedMaps {
    // Indexed by kind, so ImageList has to remain the last enumerator.
    SharedWrappers byKind[static_cast<size_t>(HandleKind::ImageList) + 1];
};

AFX_EARLY_STATIC SharedMaps sharedMaps;

/// Runs `action` on the permanent wrappers of a kind, if the calling thread can have any.
template <class Action>
void withPermanent(HandleKind kind, Action action)
{
    if (kind != HandleKind::Window) {
        SharedWrappers& shared = sharedMaps.byKind[static_cast<size_t>(kind)];
        // The action runs under this mutex, which is not recursive, so it must not come back to
        // the map for the same kind.
        const std::lock_guard guard(shared.lock);
        action(shared.wrappers);
    } else if (ThreadData* data = existingThreadData()) {
        action(data->windows);
    }
}

} // namespace

void HandleMap::attach(HANDLE handle, CObject* wrapper) const
{
    // Attaching a window must create the thread's data if there is none; withPermanent would
    // silently skip the action.
    if (m_kind == HandleKind::Window)
        threadData().windows[handle] = wrapper;
    else
        withPermanent(m_kind, [&](Wrappers& wrappers) { wrappers[handle] = wrapper; });
}

void HandleMap::detach(HANDLE handle, const CObject* wrapper) const noexcept
{
    withPermanent(m_kind, [&](Wrappers& wrappers) {
        const auto entry = wrappers.find(handle);
        // The handle may since have been attached to another wrapper, whose entry must survive.
        if (entry != wrappers.end() && entry->second == wrapper)
            wrappers.erase(entry);
    });
}

CObject* HandleMap::permanent(HANDLE handle) const noexcept
{
    CObject* wrapper = nullptr;
    withPermanent(m_kind, [&](const Wrappers& wrappers) {
        if (const auto entry = wrappers.find(handle); entry != wrappers.end())
            wrapper = entry->second;
    });
    return wrapper;
}

CObject* HandleMap::findTemporary(HANDLE handle) const
{
    const auto& temporaries = threadData().temporaries;
    const auto entry = temporaries.find({m_kind, handle});
    return entry == temporaries.end() ? nullptr : entry->second.get();
}

void HandleMap::adoptTemporary(HANDLE handle, CObject* wrapper, void (*discard)(CObject*)) const
{
    // Owned before the insertion, so the new wrapper is discarded if the insertion throws or the
    // handle already has an entry, which then stays.
    TemporaryWrapper owner(wrapper, discard);
    threadData().temporaries.emplace(std::pair(m_kind, handle), std::move(owner));
}

} // namespace afx::detail

void AfxLockTempMaps()
{
    ++afx::detail::threadData().temporaryLocks;
}

BOOL AfxUnlockTempMaps(BOOL deleteTemporaries)
{
    auto& data = afx::detail::threadData();
    // Locks nest, and only the unlock that brings the count to 0 may clear the wrappers. An unlock
    // without a lock changes nothing.
    if (data.temporaryLocks > 0 && --data.temporaryLocks == 0 && deleteTemporaries)
        data.temporaries.clear();
    return data.temporaryLocks > 0;
}
