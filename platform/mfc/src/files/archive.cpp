/*
 * Buffers the bytes that pass between an archive and its CFile, in one direction per archive. When
 * loading, the bytes from m_next to m_end have been read from the file but not yet handed out;
 * when storing, those below m_next still wait to be written. Close flushes and then lets go of the
 * file, whereas Abort drops whatever is buffered. After either, reads and writes throw because
 * m_pFile is null.
 */
#include <mfc/archive.h>

#include "archiveindex.h"

#include <win/guards.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int minimumBufferSize = 128;

} // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void* buffer)
    : m_pFile(file), m_nMode(mode), m_nObjectSchema(afx::detail::unknownSchema),
      m_buffer(static_cast<BYTE*>(buffer)), m_capacity(std::max(bufferSize, minimumBufferSize))
{
    // A caller's buffer under 128 bytes is not used, because m_capacity has already been raised to
    // 128 and would overrun it.
    if (!buffer || bufferSize < minimumBufferSize) {
        m_ownBuffer = std::make_unique_for_overwrite<BYTE[]>(m_capacity);
        m_buffer = m_ownBuffer.get();
    }
}

CArchive::~CArchive()
{
    if (m_nMode & bNoFlushOnDelete)
        return;
    try {
        Close();
    } catch (CException* error) {
        error->Delete();
    }
}

void CArchive::Flush()
{
    if (IsStoring()) {
        writeBuffer();
        return;
    }
    // The file is ahead of the reader by the unread bytes. With 128 buffered and 100 consumed, it
    // moves back 28, so that the next user of the file starts where the archive stopped.
    if (m_next < m_end)
        m_pFile->Seek(-static_cast<LONGLONG>(m_end - m_next), CFile::current);
    m_next = m_end = 0;
}

void CArchive::Close()
{
    // Abort runs even when Flush throws, so a failed Close is not tried again by the destructor
    // with the same data.
    const win::ScopeExit letGo([this] { Abort(); });
    Flush();
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_next = m_end = 0;
}

UINT CArchive::Read(void* bytes, UINT count)
{
    requireLoading();
    BYTE* const target = static_cast<BYTE*>(bytes);
    UINT done = 0;
    while (done < count) {
        UINT part = 0;
        // Large reads bypass the buffer only once it is empty, or bytes would arrive out of order.
        // A short read does not end the loop; only a read of zero bytes does.
        if (m_next == m_end && count - done >= m_capacity) {
            part = m_pFile->Read(target + done, count - done);
        } else {
            if (m_next == m_end) {
                m_end = m_pFile->Read(m_buffer, m_capacity);
                m_next = 0;
            }
            part = std::min(count - done, m_end - m_next);
            std::memcpy(target + done, m_buffer + m_next, part);
            m_next += part;
        }
        if (part == 0)
            break;
        done += part;
    }
    return done;
}

void CArchive::EnsureRead(void* bytes, UINT count)
{
    if (Read(bytes, count) != count)
        fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* bytes, UINT count)
{
    requireStoring();
    // Pending bytes go out first, which keeps the order for direct writes too. With capacity 128
    // and 100 pending, a write of 50 exceeds the 28 left, so the 100 are written and the 50 start
    // an empty buffer.
    if (count > m_capacity - m_next)
        writeBuffer();
    if (count >= m_capacity) {
        m_pFile->Write(bytes, count);
    } else if (count > 0) {
        std::memcpy(m_buffer + m_next, bytes, count);
        m_next += count;
    }
}

void CArchive::writeBuffer()
{
    if (m_next > 0)
        m_pFile->Write(m_buffer, m_next);
    m_next = 0;
}

void CArchive::fail(int cause) const
{
    AfxThrowArchiveException(cause, m_pFile ? m_pFile->GetFilePath() : CString());
}

void CArchive::requireStoring() const
{
    if (!IsStoring())
        fail(CArchiveException::readOnly);
    if (!m_pFile)
        fail(CArchiveException::genericException);
}

void CArchive::requireLoading() const
{
    if (!IsLoading())
        fail(CArchiveException::writeOnly);
    if (!m_pFile)
        fail(CArchiveException::genericException);
}
