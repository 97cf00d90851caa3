// Watches the C heap (malloc, calloc, realloc and so operator new) as the test program and the DLLs
// beside it use it. Only the calling thread is affected, and only DLLs that are loaded already.
#pragma once

#include <win/guards.h>

namespace zttest {

/// Makes allocations fail while it exists.
class FailingAllocation : win::Pinned {
public:
    /// Lets `count` allocations through and fails the next one only.
    static FailingAllocation after(size_t count) { return {count, 0, true}; }
    /// Fails every allocation of at least `bytes`.
    static FailingAllocation from(size_t bytes) { return {0, bytes, false}; }
    ~FailingAllocation();

    /// Whether an allocation has been failed. A loop over `after` ends when none was.
    bool happened() const;

private:
    FailingAllocation(size_t skipCount, size_t minimumSize, bool once);
};

/// Counts allocations while it exists.
class AllocationCounter : win::Pinned {
public:
    AllocationCounter();
    ~AllocationCounter();

    size_t count() const;
    /// The biggest single request, granted or not.
    size_t largest() const;
    /// Bytes allocated less bytes freed: now, and at the highest point.
    ptrdiff_t liveBytes() const;
    ptrdiff_t peakBytes() const;
};

/// Walks the heaps of the process. Under WINEDEBUG=warn+heap it sees even a one-byte overrun,
/// also of a block that was freed while an AllocationCounter existed.
bool heapIsValid();

/// The number of GDI objects that the process holds. Warm caches up before taking a first count.
int gdiObjectCount();

} // namespace zttest
