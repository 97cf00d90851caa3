#include "storage/tlv/record.h"

#include <ztlib/ztresult.h>

#include <algorithm>
#include <cstring>

namespace ZtLib300 {

// A null handle has no size to ask for: it reads as an empty block that was never locked.
TLVMemory::TLVMemory(MemoryHandle& block)
    : m_block(&block), m_bytes(block.isNull() ? nullptr : static_cast<const BYTE*>(block.lock())),
      m_size(m_bytes ? block.sizeOf() : 0)
{
}

TLVMemory::~TLVMemory()
{
    TLVMemory::close();
}

ZtReturn TLVMemory::close()
{
    if (m_bytes)
        m_block->unlock();
    m_bytes = nullptr;
    m_size = m_position = 0;
    return ZtRNoError;
}

ZtReturn TLVMemory::readToHandle(WORD& tag, WORD& length, MemoryHandle& value)
{
    return readThroughBuffer(*this, tag, length, value);
}

ZtReturn TLVMemory::readToBuffer(WORD& tag, WORD& length, BYTE*& value)
{
    value = nullptr;
    ZT_RETURN_IF_ERROR(peek(tag, length));
    value = static_cast<BYTE*>(std::malloc(std::max<size_t>(length, 1)));
    if (!value)
        return ZtRMemoryFull;
    m_position += sizeof(TLVHeader);
    std::memcpy(value, m_bytes + m_position, length);
    m_position += length;
    return ZtRNoError;
}

ZtReturn TLVMemory::readBytes(WORD count, WORD& bytesRead, void* buffer)
{
    bytesRead = 0;
    if (!m_bytes)
        return ZT_ERROR(FERecordNotFound);
    bytesRead = static_cast<WORD>(std::min<DWORD>(count, m_size - m_position));
    std::copy_n(m_bytes + m_position, bytesRead, static_cast<BYTE*>(buffer));
    m_position += bytesRead;
    return ZtRNoError;
}

ZtReturn TLVMemory::seekTo(CFile::SeekPosition from, long offset, DWORD& newPosition)
{
    if (!m_bytes)
        return ZT_ERROR(FERecordNotFound);
    if (from != CFile::begin && from != CFile::current)
        return ZtRProgrammingError;
    const LONGLONG target = LONGLONG{offset} + (from == CFile::current ? m_position : 0);
    if (target < 0 || target > m_size)
        return ZT_ERROR(FERecordNotFound);
    newPosition = m_position = static_cast<DWORD>(target);
    return ZtRNoError;
}

ZtReturn TLVMemory::peek(WORD& tag, WORD& length)
{
    const DWORD left = m_size - m_position;
    if (left == 0)
        return ZT_ERROR(FEEndOfFile);
    TLVHeader header = {};
    if (left < sizeof header)
        return ZT_ERROR(FERecordNotFound);
    std::memcpy(&header, m_bytes + m_position, sizeof header);
    if (!header.isValid() || header.length > left - sizeof header)
        return ZT_ERROR(FERecordNotFound);
    tag = header.tag;
    length = header.length;
    return ZtRNoError;
}

ZtReturn TLVMemory::skip()
{
    TLVHeader header = {};
    ZT_RETURN_IF_ERROR(peek(header.tag, header.length));
    m_position += sizeof header + header.length;
    return ZtRNoError;
}

} // namespace ZtLib300
