// The kinds of storage that documents, items and controls keep their objects in.
#pragma once

#include <win/com.h>

#include <span>

namespace afx::detail {

inline constexpr DWORD exclusiveAccess = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
inline constexpr DWORD transactedAccess = exclusiveAccess | STGM_TRANSACTED;

// These throw on failure.

/// A compound file that vanishes with its last reference.
win::ComPtr<IStorage> createTemporaryStorage();

/// A copy of `bytes` in memory, which may grow.
win::ComPtr<ILockBytes> createMemoryBytes(std::span<const BYTE> bytes = {});

win::ComPtr<IStorage> createStorageOn(ILockBytes& bytes);
win::ComPtr<IStorage> openStorageOn(ILockBytes& bytes);

} // namespace afx::detail
