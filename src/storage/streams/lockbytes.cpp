#include <ztlib/ztlockbytes.h>

#include <ztlib/ztresult.h>

#include <win/com.h>

namespace ZtLib300 {

namespace {

HRESULT statusOf(BOOL succeeded)
{
    return succeeded ? S_OK : HRESULT_FROM_WIN32(::GetLastError());
}

} // namespace

HRESULT ZtStgOpenStorageOnReadOnlyFileLockBytes(const wchar_t* path, IStorage** storage)
{
    if (!storage)
        return E_POINTER;
    *storage = nullptr;

    HRESULT status = E_OUTOFMEMORY;
    // A storage that fails to open releases the object, so this reference decides when it goes.
    win::ComPtr<ILockBytes> bytes;
    succeeds([&] { bytes = new ReadOnlyFileLockBytes(path, status); });
    if (FAILED(status))
        return status;
    return ::StgOpenStorageOnILockBytes(bytes.Get(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE,
                                        nullptr, 0, storage);
}

ReadOnlyFileLockBytes::ReadOnlyFileLockBytes(const wchar_t* path, HRESULT& status)
    : m_file(::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_NORMAL, nullptr))
{
    status = statusOf(m_file.get() != nullptr);
}

HRESULT ReadOnlyFileLockBytes::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (riid != IID_IUnknown && riid != IID_ILockBytes)
        return E_NOINTERFACE;
    *ppv = static_cast<ILockBytes*>(this);
    AddRef();
    return S_OK;
}

ULONG ReadOnlyFileLockBytes::AddRef()
{
    return ++m_referenceCount;
}

ULONG ReadOnlyFileLockBytes::Release()
{
    const LONG remaining = --m_referenceCount;
    if (remaining == 0)
        delete this;
    return remaining;
}

HRESULT ReadOnlyFileLockBytes::ReadAt(ULARGE_INTEGER offset, void* buffer, ULONG count,
                                      ULONG* bytesRead)
{
    if (!m_file)
        return E_POINTER;
    const LARGE_INTEGER position = {.QuadPart = static_cast<LONGLONG>(offset.QuadPart)};
    DWORD delivered = 0;
    const HRESULT status =
        statusOf(::SetFilePointerEx(m_file.get(), position, nullptr, FILE_BEGIN) &&
                 ::ReadFile(m_file.get(), buffer, count, &delivered, nullptr));
    if (bytesRead)
        *bytesRead = delivered;
    return status;
}

HRESULT ReadOnlyFileLockBytes::WriteAt(ULARGE_INTEGER, const void*, ULONG, ULONG* bytesWritten)
{
    if (bytesWritten)
        *bytesWritten = 0;
    return m_file ? E_ACCESSDENIED : E_POINTER;
}

HRESULT ReadOnlyFileLockBytes::Flush()
{
    return m_file ? S_OK : E_POINTER;
}

HRESULT ReadOnlyFileLockBytes::SetSize(ULARGE_INTEGER)
{
    return m_file ? E_ACCESSDENIED : E_POINTER;
}

HRESULT ReadOnlyFileLockBytes::LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD)
{
    return S_OK;
}

HRESULT ReadOnlyFileLockBytes::UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD)
{
    return S_OK;
}

HRESULT ReadOnlyFileLockBytes::Stat(STATSTG* stat, DWORD)
{
    if (!stat)
        return E_POINTER;
    *stat = {.type = STGTY_STREAM};
    if (!m_file)
        return S_OK;

    LARGE_INTEGER size = {};
    const HRESULT status =
        statusOf(::GetFileSizeEx(m_file.get(), &size) &&
                 ::GetFileTime(m_file.get(), &stat->ctime, &stat->atime, &stat->mtime));
    stat->cbSize.QuadPart = static_cast<ULONGLONG>(size.QuadPart);
    return status;
}

} // namespace ZtLib300
