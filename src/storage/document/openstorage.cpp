/*
 * Opens compound files, with retries while another user of the file is in the way. Each attempt
 * goes through openOnce, which first tries to serve a plain read from a copy in memory, so that a
 * small file is not kept open. If that does not apply or does not work, StgOpenStorage gets the
 * file itself, and a failed shared snapshot has one more way through read-only lock bytes. Only
 * the status of the last step reaches the retry loop.
 */
#include <ztlib/ztdoc.h>

#include "storage/document/storagemodes.h"

#include <ztlib/ztlockbytes.h>

#include <win/com.h>

namespace ZtLib300 {
namespace {

constexpr int OpenAttempts = 10;
constexpr DWORD MillisecondsBetweenAttempts = 100;
constexpr LONGLONG LargestMemoryCopy = 1 << 20;

/// Empty when the file is too large, or cannot be read.
win::UniqueGlobal readSmallFile(const wchar_t* path)
{
    const win::UniqueFile file(
        ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file || !::GetFileSizeEx(file.get(), &size) || size.QuadPart > LargestMemoryCopy)
        return {};

    // The limit above keeps the high part of the size at zero, so LowPart is the whole of it. The
    // block is movable because CreateILockBytesOnHGlobal asks for that.
    win::UniqueGlobal block(::GlobalAlloc(GMEM_MOVEABLE, size.LowPart));
    const win::LockedGlobal bytes(block.get());
    DWORD count = 0;
    if (!bytes || !::ReadFile(file.get(), bytes.get(), size.LowPart, &count, nullptr) ||
        count != size.LowPart)
        return {};
    return block;
}

bool openMemoryCopy(const wchar_t* path, IStorage** storage)
{
    win::UniqueGlobal block = readSmallFile(path);
    win::ComPtr<ILockBytes> bytes;
    // TRUE hands the memory to the lock bytes, which free it on their last release. Hence the
    // guard gives it up only after success.
    if (!block || FAILED(::CreateILockBytesOnHGlobal(block.get(), TRUE, &bytes)))
        return false;
    block.release();
    return SUCCEEDED(::StgOpenStorageOnILockBytes(bytes.Get(), nullptr, ExclusiveReadWrite, nullptr,
                                                  0, storage));
}

HRESULT openOnce(const wchar_t* path, IStorage* priority, DWORD mode, wchar_t** exclude,
                 DWORD reserved, IStorage** storage)
{
    // STGM_READ is zero and cannot be tested for, so a read is recognised by the lack of both
    // write bits.
    const bool plainRead =
        !priority && !exclude && reserved == 0 && !(mode & (STGM_WRITE | STGM_READWRITE));
    if (plainRead && openMemoryCopy(path, storage))
        return S_OK;

    const HRESULT status = ::StgOpenStorage(path, priority, mode, exclude, reserved, storage);
    constexpr DWORD sharedSnapshot = STGM_TRANSACTED | STGM_SHARE_DENY_NONE;
    if (FAILED(status) && (mode & sharedSnapshot) == sharedSnapshot)
        return ZtStgOpenStorageOnReadOnlyFileLockBytes(path, storage);
    return status;
}

} // namespace

HRESULT ZtStgOpenStorage(const wchar_t* path, IStorage* priority, DWORD mode, wchar_t** exclude,
                         DWORD reserved, IStorage** storage)
{
    HRESULT status = E_FAIL;
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        status = openOnce(path, priority, mode, exclude, reserved, storage);
        // Only these two errors may pass with time. Ten attempts with 100 ms after each make a
        // caller wait about a second before it gets the error.
        if (status != STG_E_LOCKVIOLATION && status != STG_E_ACCESSDENIED)
            break;
        ::Sleep(MillisecondsBetweenAttempts);
    }
    return status;
}

} // namespace ZtLib300
