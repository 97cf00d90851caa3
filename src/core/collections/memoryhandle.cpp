#include <ztlib/memoryhandle.h>

#include <ztlib/ztresult.h>

#include <cstdlib>
#include <cstring>

namespace ZtLib300 {

namespace {

/// A block is its size followed by the data, padded to an even length.
using SizeField = DWORD;

size_t blockLength(DWORD size)
{
    return sizeof(SizeField) + size + size % 2;
}

SizeField* blockOf(void* data)
{
    return static_cast<SizeField*>(data) - 1;
}

void* labelBlock(void* block, DWORD size)
{
    auto* field = static_cast<SizeField*>(block);
    *field = size;
    return field + 1;
}

} // namespace

Int16s MemoryHandle::allocate(DWORD size)
{
    void* block = std::calloc(blockLength(size), 1);
    m_data = block ? labelBlock(block, size) : nullptr;
    return !isNull();
}

Int16s MemoryHandle::allocateFromString(const wchar_t* text)
{
    const size_t size = (std::wcslen(text) + 1) * sizeof(wchar_t);
    if (size > MaxInt32u - sizeof(SizeField) || !allocate(static_cast<DWORD>(size)))
        return FALSE;

    std::memcpy(m_data, text, size);
    return TRUE;
}

Int16s MemoryHandle::reallocate(DWORD size)
{
    ZT_ASSERT(!isNull());
    if (isNull())
        return FALSE;

    const DWORD oldSize = *blockOf(m_data);
    void* block = std::realloc(blockOf(m_data), blockLength(size));
    if (!block)
        return FALSE;

    m_data = labelBlock(block, size);
    if (size > oldSize)
        std::memset(static_cast<BYTE*>(m_data) + oldSize, 0, size - oldSize);
    return TRUE;
}

void MemoryHandle::free()
{
    if (!isNull())
        std::free(blockOf(std::exchange(m_data, nullptr)));
}

DWORD MemoryHandle::sizeOf() const
{
    ZT_ASSERT(!isNull());
    const DWORD size = isNull() ? 0 : *blockOf(m_data);
    ZT_ASSERT(size < MaxInt16u);
    return size;
}

DWORD MemoryHandle::SizeOfBiggestFreeBlock()
{
    return static_cast<DWORD>(GlobalCompact(1));
}

DWORD MemoryHandle::TotalFreeMemory()
{
    return 1024 * 1024;
}

} // namespace ZtLib300
