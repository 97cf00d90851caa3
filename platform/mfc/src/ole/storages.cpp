/*
 * Wraps the OLE calls that create and open compound files, turning failures into exceptions.
 * createMemoryBytes supplies memory on which createStorageOn starts an empty storage, while
 * openStorageOn expects one to be there.
 */
#include "ole/storages.h"

#include "com/status.h"

namespace afx::detail {

win::ComPtr<IStorage> createTemporaryStorage()
{
    win::ComPtr<IStorage> storage;
    // With a null name OLE picks a unique temporary file.
    throwIfFailed(::StgCreateDocfile(nullptr, transactedAccess | STGM_CREATE | STGM_DELETEONRELEASE,
                                     0, storage.GetAddressOf()));
    return storage;
}

win::ComPtr<ILockBytes> createMemoryBytes(std::span<const BYTE> bytes)
{
    win::ComPtr<ILockBytes> memory;
    // TRUE ties the global memory to the last reference, so nobody has to free it.
    throwIfFailed(::CreateILockBytesOnHGlobal(nullptr, TRUE, memory.GetAddressOf()));
    // An empty span may have a null pointer, so it is not written.
    if (!bytes.empty())
        throwIfFailed(memory->WriteAt({}, bytes.data(), static_cast<ULONG>(bytes.size()), nullptr));
    return memory;
}

win::ComPtr<IStorage> createStorageOn(ILockBytes& bytes)
{
    win::ComPtr<IStorage> storage;
    throwIfFailed(::StgCreateDocfileOnILockBytes(&bytes, exclusiveAccess | STGM_CREATE, 0,
                                                 storage.GetAddressOf()));
    return storage;
}

win::ComPtr<IStorage> openStorageOn(ILockBytes& bytes)
{
    win::ComPtr<IStorage> storage;
    throwIfFailed(::StgOpenStorageOnILockBytes(&bytes, nullptr, exclusiveAccess, nullptr, 0,
                                               storage.GetAddressOf()));
    return storage;
}

} // namespace afx::detail
