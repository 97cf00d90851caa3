/*
 * Implements CFile on a block of memory that grows as it is written. The position may lie beyond
 * m_nFileSize, which in turn stays within m_nBufferSize, the space allocated. Write and SetLength
 * first call GrowFile for room and then extendWithZeros for any gap, so old memory content does
 * not show up as file data.
 */
#include <mfc/memfile.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT growBytes) : m_nGrowBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes)
{
    Attach(buffer, bufferSize, growBytes);
}

CMemFile::~CMemFile()
{
    CMemFile::Close();
}

void CMemFile::Attach(BYTE* buffer, UINT bufferSize, UINT growBytes)
{
    CMemFile::Close();
    m_lpBuffer = buffer;
    m_nBufferSize = bufferSize;
    // With a growBytes of 0, a buffer of 100 bytes is a file of length 100 that cannot grow. With
    // any other value it is only room to write in, and the length starts at 0. Growing passes the
    // caller's block to Realloc, so it must come from a matching allocator.
    m_nFileSize = growBytes == 0 ? bufferSize : 0;
    m_nGrowBytes = growBytes;
    m_bAutoDelete = FALSE;
}

BYTE* CMemFile::Detach()
{
    // The caller now owns the block, and the object is an empty file that frees what it allocates
    // next.
    m_nPosition = m_nBufferSize = m_nFileSize = 0;
    m_bAutoDelete = TRUE;
    return std::exchange(m_lpBuffer, nullptr);
}

void CMemFile::Close()
{
    if (m_lpBuffer && m_bAutoDelete)
        Free(m_lpBuffer);
    Detach();
}

void CMemFile::Abort()
{
    Close();
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // A position past the end reads nothing, and the check keeps the unsigned subtraction below
    // from wrapping.
    if (count == 0 || m_nPosition >= m_nFileSize)
        return 0;
    const SIZE_T available = std::min<SIZE_T>(count, m_nFileSize - m_nPosition);
    std::memcpy(buffer, m_lpBuffer + m_nPosition, available);
    m_nPosition += available;
    return static_cast<UINT>(available);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    GrowFile(m_nPosition + count);
    // With length 10 and position 15, a write of 5 bytes clears bytes 10 to 14 and ends with
    // length 20.
    extendWithZeros(m_nPosition);
    std::memcpy(m_lpBuffer + m_nPosition, buffer, count);
    m_nPosition += count;
    m_nFileSize = std::max(m_nFileSize, m_nPosition);
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    const SIZE_T origin = from == current ? m_nPosition : from == end ? m_nFileSize : 0;
    // The unsigned sum wraps, so negative offsets work: from 10, -4 gives 6, while -12 gives -2
    // and is refused. Going past the end is allowed and takes no memory until something is
    // written.
    const auto target = static_cast<LONGLONG>(origin + static_cast<SIZE_T>(offset));
    if (from > end || target < 0)
        AfxThrowFileException(CFileException::badSeek);
    m_nPosition = static_cast<SIZE_T>(target);
    return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG length)
{
    GrowFile(length);
    extendWithZeros(length);
    m_nFileSize = length;
    m_nPosition = std::min(m_nPosition, m_nFileSize);
}

BYTE* CMemFile::Alloc(SIZE_T size)
{
    return static_cast<BYTE*>(std::malloc(size));
}

BYTE* CMemFile::Realloc(BYTE* block, SIZE_T size)
{
    return static_cast<BYTE*>(std::realloc(block, size));
}

void CMemFile::Free(BYTE* block)
{
    std::free(block);
}

void CMemFile::GrowFile(SIZE_T length)
{
    if (length <= m_nBufferSize)
        return;
    if (m_nGrowBytes == 0 || length > MAXSSIZE_T)
        AfxThrowMemoryException();

    // Growing by the step alone would make a long run of writes quadratic.
    const SIZE_T wanted = std::max(length, m_nBufferSize + m_nBufferSize / 2);
    // The size is rounded up to a multiple of the step. With 1000 bytes, a step of 256 and 1001
    // needed, wanted is 1500 and size 1536.
    const SIZE_T size = (wanted + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    BYTE* const block = m_lpBuffer ? Realloc(m_lpBuffer, size) : Alloc(size);
    // std::realloc keeps the old block when it fails, so m_lpBuffer is replaced only after
    // success.
    if (!block)
        AfxThrowMemoryException();
    m_lpBuffer = block;
    m_nBufferSize = size;
}

void CMemFile::extendWithZeros(SIZE_T length)
{
    if (length > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, length - m_nFileSize);
}
