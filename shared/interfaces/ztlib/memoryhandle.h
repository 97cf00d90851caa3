// A heap block that knows its size.
#pragma once

#include <ztlib/ztbase.h>

namespace ZtLib300 {

/// Names a block without owning it: only `free` releases the block, after which every copy of the
/// handle is void. Allocating does not free the block that the handle named before.
class ZTLIB_API MemoryHandle {
public:
    /// A block of zeros. When memory is short the handle becomes null and the result is FALSE.
    Int16s allocate(DWORD size);
    /// A block with the text and its terminator.
    Int16s allocateFromString(const wchar_t* text);
    /// Added bytes are zero, and the block may move. On FALSE it is untouched.
    Int16s reallocate(DWORD size);
    void free();

    /// The data. Nothing is really locked.
    void* lock() const { return m_data; }
    void unlock() const {}

    Int16s isNull() const { return m_data == nullptr; }
    /// The size that was asked for; 0 for the null handle.
    DWORD sizeOf() const;

    bool operator==(const MemoryHandle&) const = default;

    static DWORD SizeOfBiggestFreeBlock();
    /// A nominal megabyte.
    static DWORD TotalFreeMemory();

private:
    void* m_data = nullptr;
};

} // namespace ZtLib300
