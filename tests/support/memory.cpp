/*
 * Redirects the heap imports of the modules in the program's folder to the watched functions
 * below, which pass requests on to the real ones. Two globals steer them: one decides whether a
 * request is refused, the other keeps the totals. A FailingAllocation or AllocationCounter first
 * redirects the imports, then arms its global with the current thread's id. Its destructor sets
 * that id to 0, while the redirected imports stay in place.
 */
#include "support/memory.h"

#include "support/files.h"
#include "support/imports.h"

#include <psapi.h>

#include <malloc.h>

namespace zttest {
namespace {

// The program has one such record, so a second FailingAllocation overwrites the first. Thread 0
// means off, as no thread has that id.
struct Failure {
    DWORD thread = 0;
    size_t skipCount = 0;
    size_t minimumSize = 0;
    bool once = false;
    bool happened = false;
} failure;

struct Tally {
    DWORD thread = 0;
    size_t count = 0;
    size_t largest = 0;
    ptrdiff_t live = 0;
    ptrdiff_t peak = 0;
} tally;

// The watched functions must call through these pointers: a plain malloc would go through this
// module's own redirected import and come back to watchedMalloc.
const HMODULE runTime = GetModuleHandleW(L"msvcrt.dll");
const auto realMalloc = win::procAddress<decltype(&malloc)>(runTime, "malloc");
const auto realCalloc = win::procAddress<decltype(&calloc)>(runTime, "calloc");
const auto realRealloc = win::procAddress<decltype(&realloc)>(runTime, "realloc");
const auto realFree = win::procAddress<decltype(&free)>(runTime, "free");
const auto realGlobalFree =
    win::procAddress<decltype(&GlobalFree)>(GetModuleHandleW(L"kernel32.dll"), "GlobalFree");
const auto runTimeHeap = win::procAddress<HANDLE (*)()>(runTime, "_get_heap_handle");

// Stays set until the program ends, so later calls of heapIsValid return false as well.
bool damagedBlockWasFreed = false;

bool isCounting()
{
    return tally.thread == GetCurrentThreadId();
}

// Refused requests are tallied too. With `after(2)`, skipCount goes from 2 to 0 while two requests
// pass, the third is refused and sets `happened`, and `once` lets the fourth through. Requests
// below minimumSize use up no skip.
bool admit(size_t size)
{
    if (isCounting()) {
        ++tally.count;
        tally.largest = std::max(tally.largest, size);
    }
    if (failure.thread != GetCurrentThreadId() || size < failure.minimumSize ||
        (failure.once && failure.happened))
        return true;
    if (failure.skipCount > 0) {
        --failure.skipCount;
        return true;
    }
    failure.happened = true;
    return false;
}

ptrdiff_t countedSize(void* block)
{
    return block && isCounting() ? static_cast<ptrdiff_t>(_msize(block)) : 0;
}

// Both amounts come from _msize, not from the size requested. `live` drops below zero when blocks
// from before the counter are freed, hence the signed type.
void* account(void* block, ptrdiff_t freedBytes = 0)
{
    if (isCounting()) {
        tally.live += countedSize(block) - freedBytes;
        tally.peak = std::max(tally.peak, tally.live);
    }
    return block;
}

/// Freeing a block wipes out the traces of an overrun, so a later walk would find nothing.
void inspectBeforeRelease(HANDLE heap, const void* block)
{
    if (block && isCounting() && !HeapValidate(heap, 0, block))
        damagedBlockWasFreed = true;
}

void* watchedMalloc(size_t size)
{
    return admit(size) ? account(realMalloc(size)) : nullptr;
}

void* watchedCalloc(size_t count, size_t size)
{
    return admit(count * size) ? account(realCalloc(count, size)) : nullptr;
}

void* watchedRealloc(void* block, size_t size)
{
    inspectBeforeRelease(runTimeHeap(), block);
    // The old size must be read now, since the real call may release the block. After a refused
    // request the old block is still allocated, so the live bytes stay as they were.
    const ptrdiff_t oldSize = countedSize(block);
    void* moved = admit(size) ? realRealloc(block, size) : nullptr;
    return moved ? account(moved, oldSize) : nullptr;
}

void watchedFree(void* block)
{
    inspectBeforeRelease(runTimeHeap(), block);
    account(nullptr, countedSize(block));
    realFree(block);
}

HGLOBAL WINAPI watchedGlobalFree(HGLOBAL block)
{
    if (isCounting())
        inspectBeforeRelease(GetProcessHeap(), win::LockedGlobal<>(block).get());
    return realGlobalFree(block);
}

void watchImports(HMODULE module)
{
    redirectImport(module, realMalloc, watchedMalloc);
    redirectImport(module, realCalloc, watchedCalloc);
    redirectImport(module, realRealloc, watchedRealloc);
    redirectImport(module, realFree, watchedFree);
    redirectImport(module, realGlobalFree, watchedGlobalFree);
}

void watchOurModules()
{
    HMODULE modules[256];
    DWORD bytes = 0;
    EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &bytes);

    // Tests do this in tight loops, and the set of DLLs seldom changes.
    static DWORD watchedBytes = 0;
    // The byte count stands for the set of modules: 40 handles of 8 bytes give 320, and 320 again
    // next time returns at once.
    if (std::exchange(watchedBytes, bytes) == bytes)
        return;
    const std::wstring folder = programFolder();
    for (const HMODULE module : std::span(modules, bytes / sizeof(HMODULE))) {
        wchar_t path[MAX_PATH];
        GetModuleFileNameW(module, path, MAX_PATH);
        if (_wcsnicmp(path, folder.c_str(), folder.size()) == 0)
            watchImports(module);
    }

    // The first throw on a thread allocates, and aborts the process if it cannot.
    try {
        throw 0;
    } catch (int) {
    }
}

} // namespace

FailingAllocation::FailingAllocation(size_t skipCount, size_t minimumSize, bool once)
{
    // Must come before arming: the folder string and the throw may allocate, which would use up
    // skips or be refused.
    watchOurModules();
    failure = {GetCurrentThreadId(), skipCount, minimumSize, once};
}

FailingAllocation::~FailingAllocation()
{
    failure.thread = 0;
}

bool FailingAllocation::happened() const
{
    return failure.happened;
}

AllocationCounter::AllocationCounter()
{
    watchOurModules();
    tally = {GetCurrentThreadId()};
}

AllocationCounter::~AllocationCounter()
{
    tally.thread = 0;
}

size_t AllocationCounter::count() const
{
    return tally.count;
}

size_t AllocationCounter::largest() const
{
    return tally.largest;
}

ptrdiff_t AllocationCounter::liveBytes() const
{
    return tally.live;
}

ptrdiff_t AllocationCounter::peakBytes() const
{
    return tally.peak;
}

bool heapIsValid()
{
    return !damagedBlockWasFreed && HeapValidate(GetProcessHeap(), 0, nullptr) &&
           _heapchk() == _HEAPOK;
}

int gdiObjectCount()
{
    // Wine's GetGuiResources is a stub, but it accepts the bare table index in place of a handle.
    int count = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    if (count == 0) {
        for (ULONG_PTR index = 1; index <= 0xFFFF; ++index)
            count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    }
    return count;
}

} // namespace zttest
