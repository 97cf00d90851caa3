// Opening a compound file that may only be read.
#pragma once

#include <ztlib/ztbase.h>

#include <win/guards.h>

#include <objidl.h>

#include <atomic>

namespace ZtLib300 {

/// Opens a storage for reading on a file that others may have open for reading too. The caller
/// releases the storage, which closes the file.
ZTLIB_API HRESULT ZtStgOpenStorageOnReadOnlyFileLockBytes(const wchar_t* path, IStorage** storage);

/// A file's bytes for structured storage, which it serves from one thread at a time. Changes are
/// refused, and regions are never locked.
class ZTLIB_API ReadOnlyFileLockBytes : public ILockBytes {
public:
    /// `status` tells whether the file could be opened. The reference count starts at 0.
    ReadOnlyFileLockBytes(const wchar_t* path, HRESULT& status);

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP ReadAt(ULARGE_INTEGER offset, void* buffer, ULONG count,
                        ULONG* bytesRead) override;
    STDMETHODIMP WriteAt(ULARGE_INTEGER offset, const void* buffer, ULONG count,
                         ULONG* bytesWritten) override;
    STDMETHODIMP Flush() override;
    STDMETHODIMP SetSize(ULARGE_INTEGER size) override;
    STDMETHODIMP LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lockType) override;
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lockType) override;
    STDMETHODIMP Stat(STATSTG* stat, DWORD flags) override;

protected:
    virtual ~ReadOnlyFileLockBytes() = default;

private:
    win::UniqueFile m_file;
    std::atomic<LONG> m_referenceCount = 0;
};

} // namespace ZtLib300
