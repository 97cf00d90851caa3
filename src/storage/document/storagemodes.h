/*
 * Names the access modes for document files and sub-storages, and holds helpers that open a
 * sub-storage and turn a failed status into an OLE exception.
 */
#pragma once

#include <afxole.h>
#include <win/com.h>

namespace ZtLib300 {

inline constexpr DWORD SubStorageMode = STGM_TRANSACTED | STGM_SHARE_EXCLUSIVE | STGM_READWRITE;
inline constexpr DWORD DocumentFileMode = STGM_TRANSACTED | STGM_SHARE_DENY_WRITE | STGM_READWRITE;
inline constexpr DWORD ExclusiveRead = STGM_SHARE_EXCLUSIVE | STGM_READ;
inline constexpr DWORD ExclusiveReadWrite = STGM_SHARE_EXCLUSIVE | STGM_READWRITE;

/// Opens a sub-storage, for reading only when `parent` allows no more.
inline HRESULT openWritableIfAllowed(IStorage& parent, const wchar_t* name,
                                     win::ComPtr<IStorage>& storage)
{
    const auto open = [&](DWORD mode) {
        return parent.OpenStorage(name, nullptr, mode, nullptr, 0, &storage);
    };
    // Only a refusal of access leads to the second, read-only attempt; any other error, such as a
    // missing name, is returned at once.
    const HRESULT status = open(SubStorageMode);
    return status == STG_E_ACCESSDENIED ? open(ExclusiveRead) : status;
}

inline void throwIfFailed(HRESULT status)
{
    if (FAILED(status))
        AfxThrowOleException(status);
}

} // namespace ZtLib300
