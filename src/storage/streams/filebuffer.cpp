/*
 * Puts a memory block in front of a file so that small reads and writes reach it in larger pieces.
 * The block mirrors the file from m_lFileOffset on: nBytes of it are valid, and offset marks where
 * the next read or write happens. Changed bytes wait there until flushBuffer writes them, which
 * must happen before the block moves or is released. Without a block, calls pass through and
 * m_lFileOffset alone is the position. The file's own position may differ in the meantime and is
 * put right on closing.
 */
#include <ztlib/ztfilebuffer.h>

#include <ztlib/ztresult.h>

#include <win/guards.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtFileBuffer, ZtFileBase)

ZtBuffer::~ZtBuffer()
{
    setBuffer(0);
}

ZtReturn ZtBuffer::setBuffer(Int32u newSize)
{
    // The old contents are lost here, so waiting bytes must have been flushed before. If memory
    // runs out, the result is a consistent empty buffer of size 0.
    std::free(buffer);
    buffer = newSize > 0 ? static_cast<BYTE*>(std::malloc(newSize)) : nullptr;
    size = buffer ? newSize : 0;
    offset = nBytes = 0;
    return size == newSize ? ZtRNoError : ZtRMemoryFull;
}

ZtFileBuffer::ZtFileBuffer(ZtFileBase* file, Int32u bufferSize) : m_pFile(file)
{
    ZT_ASSERT(file != NULL);
    // Without memory for the block, the buffer still works by passing through.
    setBufferSize(bufferSize);
}

ZtFileBuffer::~ZtFileBuffer()
{
    if (m_buffer.buffer)
        ZtFileBuffer::close();
}

ZtReturn ZtFileBuffer::setBufferSize(Int32u size)
{
    // A failed flush does not stop the change of size: the waiting bytes are given up, and the
    // error is returned at the end.
    ZtReturn result = flushBuffer();
    m_bBufferNeedsWrite = FALSE;

    if (!m_buffer.buffer) {
        m_lFileOffset = m_pFile ? m_pFile->getPosition() : 0;
    } else {
        // This has to be taken before setBuffer sets offset back to 0. When the block is being
        // given up, the file is also moved to this place.
        m_lFileOffset = position();
        if (size == 0 && result == ZtRNoError)
            result = handStreamBack();
    }

    const ZtReturn allocated = m_buffer.setBuffer(size);
    return result != ZtRNoError ? result : allocated;
}

ZtReturn ZtFileBuffer::handStreamBack()
{
    // A stream that its owner has closed already has no position to put right.
    Int32u current = m_pFile ? m_pFile->getPosition() : UnknownFileOffset;
    if (current == UnknownFileOffset || current == m_lFileOffset)
        return ZtRNoError;
    // If 4096 bytes were read ahead from 0 and the caller used 100 of them, the file stands at
    // 4096 and goes back to 100.
    return m_pFile->seek(m_lFileOffset, CFile::begin, current);
}

ZtReturn ZtFileBuffer::setFilePointer(ZtFileBase* file)
{
    // A new file inherits the present block size, or gets the default if there was no block;
    // without a file there is no block either.
    const Int32u size = !file ? 0 : m_buffer.size > 0 ? m_buffer.size : DefaultBufferSize;
    const ZtReturn flushed = flushBuffer();
    // The old block must go before the file changes. With no block, setBufferSize writes nothing
    // and takes its start from the new file's position.
    m_buffer.setBuffer(0);
    m_pFile = file;
    ZT_RETURN_IF_ERROR(setBufferSize(size));
    return flushed;
}

ZtReturn ZtFileBuffer::flushBuffer()
{
    if (!m_pFile || !m_buffer.buffer || !m_bBufferNeedsWrite)
        return ZtRNoError;
    // The whole valid part is written from m_lFileOffset on, not just the changed bytes. On
    // failure the flag stays set, so a later flush can try again.
    ZT_RETURN_IF_ERROR(writeStream(m_buffer.buffer, m_buffer.nBytes));
    m_bBufferNeedsWrite = FALSE;
    return ZtRNoError;
}

ZtReturn ZtFileBuffer::writeStream(const void* bytes, Int32u count)
{
    // Past 4 GiB the position would wrap and the next write land on the start of the stream.
    if (count >= UnknownFileOffset - m_lFileOffset)
        return ZT_ERROR(m_lFileOffset == UnknownFileOffset ? FEInvalidFile : FEDiskFull);
    Int32u reached = 0;
    ZT_RETURN_IF_ERROR(m_pFile->seek(m_lFileOffset, CFile::begin, reached));
    return m_pFile->write(bytes, count);
}

ZtReturn ZtFileBuffer::readStream(Int32u position, BYTE* target, Int32u count, Int32u& bytesRead)
{
    bytesRead = 0;
    Int32u reached = 0;
    ZT_RETURN_IF_ERROR(m_pFile->seek(position, CFile::begin, reached));
    const Int32u length = m_pFile->getLength();
    if (length == UnknownFileOffset)
        return ZT_ERROR(FEInvalidFile);

    // Asking only for what is there keeps the end of the data from being raised as an error.
    const Int32u wanted = position < length ? std::min(count, length - position) : 0;
    // One read may deliver less than was asked for, so reading goes on until everything has
    // arrived or nothing more comes.
    while (bytesRead < wanted) {
        Int32u part = 0;
        ZT_RETURN_IF_ERROR(m_pFile->read(target + bytesRead, wanted - bytesRead, part));
        if (part == 0)
            break;
        bytesRead += part;
    }
    return ZtRNoError;
}

ZtReturn ZtFileBuffer::restartAt(Int32u position)
{
    // Flushing comes first because it writes to the old m_lFileOffset, which the next line
    // replaces.
    ZT_RETURN_IF_ERROR(flushBuffer());
    m_lFileOffset = position;
    m_buffer.offset = m_buffer.nBytes = 0;
    return ZtRNoError;
}

ZtReturn ZtFileBuffer::refillBuffer(Int32u position)
{
    // With 400 valid bytes from 1000 on and a new position of 1300, passed is 300, so 100 bytes
    // are kept and reading resumes at 1400. For a position before the block the unsigned
    // difference wraps to a large number, and normally nothing is kept.
    const Int32u passed = position - m_lFileOffset;
    const Int32u kept = passed < m_buffer.nBytes ? m_buffer.nBytes - passed : 0;
    ZT_RETURN_IF_ERROR(restartAt(position));
    // restartAt resets only the counters, so the bytes are still there to be moved. The two ranges
    // may overlap, hence memmove.
    if (kept > 0)
        std::memmove(m_buffer.buffer, m_buffer.buffer + passed, kept);

    Int32u added = 0;
    const ZtReturn result =
        readStream(position + kept, m_buffer.buffer + kept, m_buffer.size - kept, added);
    m_buffer.nBytes = kept + added;
    return result;
}

Int32u ZtFileBuffer::takeBuffered(BYTE* target, Int32u count)
{
    // offset never passes nBytes, so the difference cannot wrap; at the end of the valid bytes it
    // is 0 and nothing is copied.
    const Int32u part = std::min(count, m_buffer.nBytes - m_buffer.offset);
    if (part > 0)
        std::memcpy(target, m_buffer.buffer + m_buffer.offset, part);
    m_buffer.offset += part;
    return part;
}

ZtReturn ZtFileBuffer::read(void* buffer, Int32u count, Int32u& bytesRead)
{
    bytesRead = 0;
    if (!m_pFile)
        return ZtRProgrammingError;

    BYTE* const target = static_cast<BYTE*>(buffer);
    if (count > m_buffer.size) {
        bytesRead = takeBuffered(target, count);
        const Int32u rest = count - bytesRead;
        // Whole multiples of the block size go straight to the caller. With a block of 4096, a
        // request for 10,000 and 500 bytes at hand, 9500 remain, of which 8192 are read directly
        // and 1308 through the block.
        const Int32u direct = m_buffer.buffer ? rest - rest % m_buffer.size : rest;
        // This also writes out waiting bytes, so that the direct read finds them in the file.
        ZT_RETURN_IF_ERROR(restartAt(position()));

        Int32u delivered = 0;
        const ZtReturn result = readStream(m_lFileOffset, target + bytesRead, direct, delivered);
        m_lFileOffset += delivered;
        bytesRead += delivered;
        if (result != ZtRNoError || delivered < direct)
            return result;
    }

    const Int32u rest = count - bytesRead;
    // At the end of the file the refill brings too little, and the call still succeeds with a
    // smaller bytesRead, even 0.
    if (rest > m_buffer.nBytes - m_buffer.offset)
        ZT_RETURN_IF_ERROR(refillBuffer(position()));
    bytesRead += takeBuffered(target + bytesRead, rest);
    return ZtRNoError;
}

ZtReturn ZtFileBuffer::write(const void* buffer, Int32u count)
{
    if (!m_pFile)
        return ZtRProgrammingError;
    if (!m_buffer.buffer) {
        ZT_RETURN_IF_ERROR(writeStream(buffer, count));
        m_lFileOffset += count;
        return ZtRNoError;
    }

    for (auto source = static_cast<const BYTE*>(buffer); count > 0;) {
        // A full block is written out and begun again at the current position, without reading
        // what the file holds there.
        if (m_buffer.offset == m_buffer.size)
            ZT_RETURN_IF_ERROR(restartAt(position()));
        const Int32u part = std::min(count, m_buffer.size - m_buffer.offset);
        std::memcpy(m_buffer.buffer + m_buffer.offset, source, part);
        m_buffer.offset += part;
        // Overwriting inside the block must not shorten it: with 500 valid bytes, writing 100 at
        // 200 leaves 500, while writing them at 450 makes 550.
        m_buffer.nBytes = std::max(m_buffer.nBytes, m_buffer.offset);
        m_bBufferNeedsWrite = TRUE;
        source += part;
        count -= part;
    }
    return ZtRNoError;
}

ZtReturn ZtFileBuffer::close()
{
    // Only the block is written out and released; the file stays open and attached, and later
    // calls pass through to it.
    return m_pFile ? setBufferSize(0) : ZtRNoError;
}

void ZtFileBuffer::abort()
{
    close();
}

ZtReturn ZtFileBuffer::seek(Int32u offset, CFile::SeekPosition from, Int32u& newPosition)
{
    if (!m_pFile)
        return ZtRProgrammingError;

    Int32u target = 0;
    if (from == CFile::begin) {
        target = offset;
    } else if (from == CFile::current) {
        // The sum is unsigned, so a negative distance converted to Int32u moves backwards by
        // wrapping.
        target = position() + offset;
    } else if (from == CFile::end) {
        Int32u length = 0;
        ZT_RETURN_IF_ERROR(m_pFile->seekToEnd(length));
        // Bytes waiting in the block can reach beyond the file's own end, so the larger of the two
        // counts. The offset is taken backwards from there: an end of 1000 and an offset of 100
        // give 900.
        target = std::max(length, endOfBufferedBytes()) - offset;
    }

    // A target within the block, or just behind its last valid byte, only moves offset and costs
    // no file access. Any other target flushes the block and starts it empty there.
    if (!m_buffer.buffer)
        ZT_RETURN_IF_ERROR(m_pFile->seek(target, CFile::begin, m_lFileOffset));
    else if (target >= m_lFileOffset && target - m_lFileOffset <= m_buffer.nBytes)
        m_buffer.offset = target - m_lFileOffset;
    else
        ZT_RETURN_IF_ERROR(restartAt(target));
    newPosition = target;
    return ZtRNoError;
}

ZtReturn ZtFileBuffer::seekToBegin()
{
    Int32u position = 0;
    return seek(0, CFile::begin, position);
}

ZtReturn ZtFileBuffer::seekToEnd(Int32u& length)
{
    return seek(0, CFile::end, length);
}

Int32u ZtFileBuffer::getPosition()
{
    return position();
}

Int32u ZtFileBuffer::getLength()
{
    return m_pFile ? std::max(m_pFile->getLength(), endOfBufferedBytes()) : UnknownFileOffset;
}

Int32u ZtFileBuffer::endOfBufferedBytes() const
{
    // An empty block may stand behind the end of the stream, which makes the stream no longer.
    return m_buffer.nBytes > 0 ? m_lFileOffset + m_buffer.nBytes : 0;
}

ZtReturn ZtFileBuffer::setLength(Int32u)
{
    return ZtRNotImplemented;
}

Int16s ZtFileBuffer::lock()
{
    return m_pFile && m_pFile->lock();
}

Int16s ZtFileBuffer::unlock()
{
    return m_pFile && m_pFile->unlock();
}

ZtReturn ZtFileBuffer::copyTo(ZtFileBuffer* destination, Int32u count, Int32u*, Int32u*)
{
    if (!m_pFile || !destination)
        return ZtRProgrammingError;
    // Both ends are the same place in the same file, so the bytes are already where they belong.
    if (destination->m_pFile == m_pFile && destination->position() == position())
        return ZtRNoError;

    const bool passingThrough = !m_buffer.buffer;
    // Copying works through this object's block, so one is lent for the time of the call. The
    // guard gives it back on every way out, and setBufferSize then also puts the file at the
    // position reached.
    if (passingThrough)
        ZT_RETURN_IF_ERROR(m_buffer.setBuffer(DefaultBufferSize));
    const win::ScopeExit releaseBlock([&] {
        if (passingThrough)
            setBufferSize(0);
    });

    while (count > 0) {
        // The destination may share the file and move its position, so each turn refills through
        // readStream, which seeks first.
        ZT_RETURN_IF_ERROR(refillBuffer(position()));
        const Int32u part = std::min(count, m_buffer.nBytes);
        if (part == 0)
            return ZT_ERROR(FEEndOfFile);
        ZT_RETURN_IF_ERROR(destination->write(m_buffer.buffer, part));
        // refillBuffer left offset at 0, so part is the new offset. Setting it only after the
        // write keeps the source position just behind the bytes that the destination has accepted.
        m_buffer.offset = part;
        count -= part;
    }
    return ZtRNoError;
}

} // namespace ZtLib300
