// The reader's view of its input. These run for every value, so they are compiled in place.
#pragma once

#include <ztlib/ztcodes.h>
#include <ztlib/ztcompressor.h>
#include <ztlib/ztrecordarchive.h>

namespace ZtLib300 {

/// The block that the next bytes come from; null when there is nothing to read from.
inline ZtBuffer* ZtRecordArchive::inputBlock() const
{
    if (m_bCompressed)
        return m_pCompressor ? &m_pCompressor->m_outputBuffer : nullptr;
    return m_currentBuffer ? &m_currentBuffer->m_buffer : nullptr;
}

inline Int32u ZtRecordArchive::readPosition() const
{
    if (m_bCompressed)
        return m_pCompressor ? m_pCompressor->getDecompressedPosition() : 0;
    return m_currentBuffer ? m_currentBuffer->position() : 0;
}

inline Int32u ZtRecordArchive::bytesLeft() const
{
    if (m_readInfoList.empty())
        return 0;
    const ZtRecordInfo& info = m_readInfoList.back();
    const Int32u position = readPosition();
    const Int32u consumed =
        position > info.startOfValueBytes ? position - info.startOfValueBytes : 0;
    return info.valueLength > consumed ? info.valueLength - consumed : 0;
}

inline ZtReturn ZtRecordArchive::checkBound(Int32u n)
{
    return n <= bytesLeft() ? ZtRNoError : recoverOverflowedLength(n);
}

} // namespace ZtLib300
