#include <ztlib/ztcompressor.h>

#include "storage/compression/zlibuse.h"

#include <ztlib/ztresult.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtZFileBufferCompressor, ZtFileBuffer)

namespace {

/// Kept from one output block to the next, so that stepping back over a record header is cheap.
constexpr Int32u retainedBytes = 100;
static_assert(retainedBytes < ZLibBufferSize);

} // namespace

ZtZFileBufferCompressor::ZtZFileBufferCompressor(ZtFileBase* input, ZtFileBase* output)
    : ZtFileBuffer(input, ZLibBufferSize), m_pOutputFile(output)
{
}

ZtZFileBufferCompressor::ZtZFileBufferCompressor(ZtFileBase* input, Int32u startOffset)
    : ZtFileBuffer(input, ZLibBufferSize), m_startOffset(startOffset)
{
}

ZtZFileBufferCompressor::~ZtZFileBufferCompressor()
{
    reset();
}

void ZtZFileBufferCompressor::reset()
{
    ZtZlibDeflateEnd(std::exchange(m_deflater, nullptr));
    ZtZlibInflateEnd(std::exchange(m_inflater, nullptr));
    flushBuffer();
    m_buffer.setBuffer(0);
    m_outputBuffer.setBuffer(0);
    m_outputBase = 0;
    m_streamEnded = false;
}

ZtReturn ZtZFileBufferCompressor::resetOnFailure(ZtReturn result)
{
    if (result != ZtRNoError)
        reset();
    return result;
}

/// Starts afresh at `m_startOffset` of the input.
ZtReturn ZtZFileBufferCompressor::allocateBlocks()
{
    reset();
    if (!m_pFile)
        return ZtRProgrammingError;
    ZT_RETURN_IF_ERROR(m_buffer.setBuffer(ZLibBufferSize));
    ZT_RETURN_IF_ERROR(m_outputBuffer.setBuffer(ZLibBufferSize));
    restartCipher();
    return m_pFile->seek(m_startOffset, CFile::begin, m_lFileOffset);
}

ZtReturn ZtZFileBufferCompressor::setEncryption(const BYTE key[16], const BYTE iv[16])
{
    if (!key || !iv)
        return resetOnFailure(ZtRProgrammingError);
    m_cipher.emplace(key, CipherBlockSize);
    std::copy_n(iv, CipherBlockSize, m_iv.begin());
    restartCipher();
    return ZtRNoError;
}

void ZtZFileBufferCompressor::restartCipher()
{
    if (!m_cipher)
        return;
    m_cfbEncryption.emplace(&*m_cipher, m_iv.data());
    m_cfbDecryption.emplace(&*m_cipher, m_iv.data());
}

ZtReturn ZtZFileBufferCompressor::fillInput()
{
    return refillBuffer(m_lFileOffset + m_buffer.nBytes);
}

/// Runs a zlib step from the unread part of the input block into the room of the output block.
template <class Step>
ZtZlibResult ZtZFileBufferCompressor::step(Step zlibStep)
{
    auto inCount = static_cast<Int16u>(m_buffer.nBytes - m_buffer.offset);
    auto outRoom = static_cast<Int16u>(m_outputBuffer.size - m_outputBuffer.nBytes);
    const ZtZlibResult result = zlibStep(m_buffer.buffer + m_buffer.offset, inCount,
                                         m_outputBuffer.buffer + m_outputBuffer.nBytes, outRoom);
    m_buffer.offset = m_buffer.nBytes - inCount;
    m_outputBuffer.nBytes = m_outputBuffer.size - outRoom;
    m_streamEnded = result == ZtZlibStreamEnd;
    return result;
}

ZtReturn ZtZFileBufferCompressor::beginCompress()
{
    if (!m_pOutputFile)
        return resetOnFailure(ZtRProgrammingError);
    m_startOffset = 0;
    ZT_RETURN_IF_ERROR(resetOnFailure(allocateBlocks()));
    ZT_RETURN_IF_ERROR(resetOnFailure(m_pOutputFile->seekToEnd(m_outputBase)));
    return resetOnFailure(toReturn(ZtZlibDeflateInit(m_deflater, compressionLevel)));
}

ZtReturn ZtZFileBufferCompressor::compressAll(Int32u& outputLength, Int16s encrypt,
                                              const BYTE key[16], const BYTE iv[16])
{
    ZT_RETURN_IF_ERROR(beginCompress());
    if (encrypt)
        ZT_RETURN_IF_ERROR(setEncryption(key, iv));
    ZT_RETURN_IF_ERROR(resetOnFailure(deflateAll(outputLength, encrypt)));
    return endCompress();
}

ZtReturn ZtZFileBufferCompressor::deflateAll(Int32u& outputLength, bool encrypt)
{
    Int32u unread = m_pFile->getLength();
    if (unread == UnknownFileOffset)
        return ZT_ERROR(FEInvalidFile);

    while (!m_streamEnded) {
        if (m_buffer.offset == m_buffer.nBytes && unread > 0) {
            ZT_RETURN_IF_ERROR(fillInput());
            if (m_buffer.nBytes == 0 || m_buffer.nBytes > unread)
                return zlibFailure;
            unread -= m_buffer.nBytes;
        }
        ZT_RETURN_IF_ERROR(toReturn(step(
            [&](auto&&... blocks) { return ZtZlibDeflate(m_deflater, unread == 0, blocks...); })));
        if (m_outputBuffer.nBytes == m_outputBuffer.size || m_streamEnded)
            ZT_RETURN_IF_ERROR(flushOutput(encrypt));
    }
    return getTotalOutput(m_deflater, outputLength);
}

ZtReturn ZtZFileBufferCompressor::flushOutput(bool encrypt)
{
    const Int32u n = std::exchange(m_outputBuffer.nBytes, 0);
    if (encrypt)
        m_cfbEncryption->encrypt(m_outputBuffer.buffer, n);
    m_outputBase += n;
    return m_pOutputFile->write(m_outputBuffer.buffer, n);
}

ZtReturn ZtZFileBufferCompressor::endCompress()
{
    const ZtReturn result = m_deflater
                                ? toReturn(ZtZlibDeflateEnd(std::exchange(m_deflater, nullptr)))
                                : ZtRProgrammingError;
    reset();
    return result;
}

ZtReturn ZtZFileBufferCompressor::beginDecompress()
{
    ZT_RETURN_IF_ERROR(resetOnFailure(allocateBlocks()));
    return resetOnFailure(toReturn(ZtZlibInflateInit(m_inflater)));
}

ZtReturn ZtZFileBufferCompressor::refillOutput()
{
    ZtBuffer& block = m_outputBuffer;
    const Int32u kept = std::min(block.nBytes, retainedBytes);
    std::memmove(block.buffer, block.buffer + block.nBytes - kept, kept);
    m_outputBase += block.nBytes - kept;
    block.offset = block.nBytes = kept;

    while (block.nBytes < block.size && !m_streamEnded) {
        if (m_buffer.offset == m_buffer.nBytes) {
            ZT_RETURN_IF_ERROR(fillInput());
            if (m_cfbDecryption)
                m_cfbDecryption->decrypt(m_buffer.buffer, m_buffer.nBytes);
        }
        ZT_RETURN_IF_ERROR(
            toReturn(step([&](auto&&... blocks) { return ZtZlibInflate(m_inflater, blocks...); })));
    }
    // No writer makes a body this long, and positions in it would wrap.
    return block.nBytes > MaxInt32u - m_outputBase ? zlibFailure : ZtRNoError;
}

/// Moves over up to `n` bytes, and copies them when there is a target.
ZtReturn ZtZFileBufferCompressor::deliver(BYTE* target, Int32u n, Int32u& done)
{
    done = 0;
    if (!m_inflater)
        return ZtRProgrammingError;

    while (done < n) {
        if (getNBytesAvailableInOutputBuffer() == 0) {
            if (m_streamEnded)
                break;
            ZT_RETURN_IF_ERROR(refillOutput());
        }
        const Int32u part = std::min(n - done, getNBytesAvailableInOutputBuffer());
        if (target)
            std::memcpy(target + done, m_outputBuffer.buffer + m_outputBuffer.offset, part);
        m_outputBuffer.offset += part;
        done += part;
    }
    return ZtRNoError;
}

ZtReturn ZtZFileBufferCompressor::read(void* buffer, Int32u n, Int32u& nRead)
{
    return resetOnFailure(deliver(static_cast<BYTE*>(buffer), n, nRead));
}

ZtReturn ZtZFileBufferCompressor::skip(Int32u n)
{
    Int32u skipped = 0;
    ZT_RETURN_IF_ERROR(resetOnFailure(deliver(nullptr, n, skipped)));
    return skipped < n ? resetOnFailure(ZT_ERROR(FEEndOfFile)) : ZtRNoError;
}

ZtReturn ZtZFileBufferCompressor::seekDecompressed(Int32u offset, CFile::SeekPosition from,
                                                   Int32u& newPosition)
{
    if (m_pOutputFile || (from != CFile::begin && from != CFile::current))
        return resetOnFailure(ZtRNotImplemented);
    if (!m_inflater)
        return ZtRProgrammingError;

    const Int32u target = from == CFile::begin ? offset : getDecompressedPosition() + offset;
    if (target < m_outputBase)
        ZT_RETURN_IF_ERROR(beginDecompress());
    if (target >= getDecompressedPosition())
        ZT_RETURN_IF_ERROR(skip(target - getDecompressedPosition()));
    else
        m_outputBuffer.offset = target - m_outputBase;
    newPosition = target;
    return ZtRNoError;
}

ZtReturn ZtZFileBufferCompressor::finishDecompress()
{
    const ZtReturn result = m_inflater
                                ? toReturn(ZtZlibInflateEnd(std::exchange(m_inflater, nullptr)))
                                : ZtRProgrammingError;
    reset();
    return result;
}

} // namespace ZtLib300
