#pragma once

#include <afxole.h>

namespace ZtLib300 {

inline constexpr DWORD SubStorageMode = STGM_TRANSACTED | STGM_SHARE_EXCLUSIVE | STGM_READWRITE;
inline constexpr DWORD DocumentFileMode = STGM_TRANSACTED | STGM_SHARE_DENY_WRITE | STGM_READWRITE;
inline constexpr DWORD ExclusiveRead = STGM_SHARE_EXCLUSIVE | STGM_READ;
inline constexpr DWORD ExclusiveReadWrite = STGM_SHARE_EXCLUSIVE | STGM_READWRITE;

inline void throwIfFailed(HRESULT status)
{
    if (FAILED(status))
        AfxThrowOleException(status);
}

} // namespace ZtLib300
