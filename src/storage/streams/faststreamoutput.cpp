/*
 * Gathers small writes in a memory block and enlarges the file ahead of the data, so that it grows
 * in a few large steps. The first write sets up the block and notes the starting length. After
 * that, data goes into the block or, if it is large, straight to writeToDisk, which lets growFor
 * enlarge the file first. finish writes out the block and cuts the file back to the data really
 * written; the destructor calls it too, so the file must outlive this object.
 */
#include <ztlib/ztfilebuffer.h>

#include <ztlib/ztresult.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace ZtLib300 {

namespace {

constexpr Int32u minimumIncrement = 4096;

Int32u saturatedSum(Int32u a, Int32u b)
{
    // Stops at MaxInt32u instead of wrapping: with a at 10 below the limit and b = 50, only 10 is
    // added.
    return a + std::min(b, MaxInt32u - a);
}

} // namespace

// An increment of 0 turns growth during writing off, and any other is raised to at least 4096. The
// maximum is computed from m_growthIncrement, which must therefore be declared before it in the
// class.
ZtFastStreamOutput::ZtFastStreamOutput(ZtFileBase* file, Int32u bufferSize, Int32u initialGrowth,
                                       Int32u growthIncrement, short growByHalf,
                                       Int32u maximumIncrement)
    : m_file(file), m_bufferSize(bufferSize), m_initialGrowth(initialGrowth),
      m_growthIncrement(growthIncrement == 0 ? 0 : std::max(growthIncrement, minimumIncrement)),
      m_growByHalf(growByHalf), m_maximumIncrement(std::max(maximumIncrement, m_growthIncrement))
{
}

ZtFastStreamOutput::~ZtFastStreamOutput()
{
    const ZtReturn finished = finish();
    ZT_ASSERT(finished == ZtRNoError);
}

ZtReturn ZtFastStreamOutput::write(const void* data, Int32u dataLen)
{
    if (!m_initialized)
        ZT_RETURN_IF_ERROR(initialize());

    // Data that would fill the block goes straight to the file, after the bytes already waiting so
    // that the order is kept. With a block size of 0 every write takes this way.
    if (dataLen >= m_bufferSize) {
        ZT_RETURN_IF_ERROR(writeBuffered());
        return writeToDisk(data, dataLen);
    }
    // With a block of 100 bytes holding 80, a write of 20 still fits, while one of 30 first sends
    // the 80 out.
    if (dataLen > m_bufferSize - m_nBytesInBuffer)
        ZT_RETURN_IF_ERROR(writeBuffered());
    std::copy_n(static_cast<const BYTE*>(data), dataLen, &m_writeBuffer[m_nBytesInBuffer]);
    m_nBytesInBuffer += dataLen;
    return ZtRNoError;
}

ZtReturn ZtFastStreamOutput::finish()
{
    const ZtReturn written = writeBuffered();
    ZtReturn trimmed = ZtRNoError;
    // Trimming happens even after a failed write, since m_bytesWritten counts only completed ones.
    // Clearing the flag keeps a second call, such as the destructor's, from trimming again.
    if (std::exchange(m_extended, false)) {
        m_currentStreamSize = m_startLength + m_bytesWritten;
        trimmed = m_file->setLength(m_currentStreamSize);
    }
    return written != ZtRNoError ? written : trimmed;
}

ZtReturn ZtFastStreamOutput::initialize()
{
    if (m_bufferSize > 0) {
        ZT_RETURN_IF_ERROR(catchAsReturn(
            [&] { m_writeBuffer = std::make_unique_for_overwrite<BYTE[]>(m_bufferSize); }));
    }
    // Every later size is counted from this length, so the stream should stand at its end when
    // writing begins.
    m_currentStreamSize = m_startLength = m_file->getLength();
    if (m_startLength == UnknownFileOffset)
        return ZT_ERROR(FEInvalidFile);

    m_initialized = true;
    return m_initialGrowth > 0 ? setStreamSize(saturatedSum(m_startLength, m_initialGrowth))
                               : ZtRNoError;
}

ZtReturn ZtFastStreamOutput::setStreamSize(Int32u size)
{
    Int32u position = m_file->getPosition();
    if (position == UnknownFileOffset)
        return ZT_ERROR(FEInvalidFile);

    // Even a failed resize may have moved the stream, so the way back is taken in any case.
    const ZtReturn resized = m_file->setLength(size);
    m_extended = true;
    if (resized == ZtRNoError)
        m_currentStreamSize = size;
    const ZtReturn returned = m_file->seek(position, CFile::begin, position);
    return resized != ZtRNoError ? resized : returned;
}

ZtReturn ZtFastStreamOutput::growFor(Int32u count)
{
    const Int32u needed = saturatedSum(m_startLength + m_bytesWritten, count);
    if (m_growthIncrement == 0 || needed <= m_currentStreamSize)
        return ZtRNoError;

    Int32u size = m_currentStreamSize;
    // With a size of 10,000, 20,000 needed, an increment of 4096 and growth by half, the size goes
    // to 14,096 and then, by 6144, to 20,240. The next call starts with 9216, if the maximum
    // allows it. Saturation ensures that the loop ends.
    while (size < needed) {
        size = saturatedSum(size, m_growthIncrement);
        if (m_growByHalf) {
            const Int32u half = m_growthIncrement / 2;
            m_growthIncrement = std::min(saturatedSum(2 * half, half), m_maximumIncrement);
        }
    }

    // Growing only saves time, so its failure matters only if the stream has lost its place.
    const Int32u position = m_file->getPosition();
    const ZtReturn result = setStreamSize(size);
    return m_file->getPosition() == position ? ZtRNoError : result;
}

ZtReturn ZtFastStreamOutput::writeBuffered()
{
    // The count is cleared before writing, so a block that failed is not sent a second time by
    // finish.
    return writeToDisk(m_writeBuffer.get(), std::exchange(m_nBytesInBuffer, 0));
}

ZtReturn ZtFastStreamOutput::writeToDisk(const void* data, Int32u count)
{
    if (count == 0)
        return ZtRNoError;
    ZT_RETURN_IF_ERROR(growFor(count));
    ZT_RETURN_IF_ERROR(m_file->write(data, count));
    m_bytesWritten += count;
    return ZtRNoError;
}

} // namespace ZtLib300
