#include <ztlib/ztcompressor.h>

#include "storage/compression/zlibuse.h"

#include <ztlib/ztresult.h>
#include <ztlib/ztstatussink.h>

#include <win/guards.h>

#include <algorithm>
#include <utility>

namespace ZtLib300 {

namespace {

constexpr Int32u firstGrowthIncrement = 128 * 1024;
constexpr Int32u maximumGrowthIncrement = 10 * 1024 * 1024;

} // namespace

/// What exists only during one call of `compress` or `decompress`.
struct ZtZCompressor::Transfer : win::Pinned {
    ~Transfer() { deallocateBuffers(input, output); }

    ZtReturn useCipher(const BYTE* key, const BYTE* iv)
    {
        if (!key || !iv)
            return ZtRProgrammingError;
        cfb.emplace(&cipher.emplace(key, CipherBlockSize), iv);
        return ZtRNoError;
    }

    /// Empties the output block and tells how much it held.
    Int32u takeOutput() { return ZLibBufferSize - std::exchange(outRoom, ZLibBufferSize); }

    BYTE* input = nullptr;
    BYTE* output = nullptr;
    Int16u inCount = 0;
    Int16u outRoom = ZLibBufferSize;
    Int32u unread = 0;
    std::optional<RijndaelEncryption> cipher;
    std::optional<CFBMode> cfb;
};

ZtZCompressor::ZtZCompressor(ZtStatusSink* sink, Int32u totalRecords)
    : m_statusSink(sink), m_savedTotalRecords(totalRecords)
{
}

ZtReturn ZtZCompressor::beginTransfer(Transfer& transfer, ZtFileBase* input, Int32u inputOffset,
                                      Int32u inputLength, ZtFileBase* output)
{
    m_pInFile = input;
    m_pOutFile = output;
    if (!output)
        return ZtRProgrammingError;
    ZT_RETURN_IF_ERROR(allocateBuffers(transfer.input, transfer.output));

    if (input) {
        ZT_RETURN_IF_ERROR(input->seek(inputOffset, CFile::begin, inputOffset));
    } else {
        ZT_ASSERT(inputLength == 0);
        inputLength = getInputLength();
    }
    transfer.unread = m_savedInFileLength = inputLength;
    m_currentInputBytesRead = 0;
    return ZtRNoError;
}

ZtReturn ZtZCompressor::readChunk(Transfer& transfer, Int16s flag)
{
    const auto chunk = static_cast<Int16u>(std::min<Int32u>(transfer.unread, ZLibBufferSize));
    if (chunk == 0)
        return ZtRNoError;
    if (read(transfer.input, chunk, flag) != chunk)
        return zlibFailure;
    transfer.inCount = chunk;
    transfer.unread -= chunk;
    updateStatusSink(chunk);
    return ZtRNoError;
}

ZtReturn ZtZCompressor::compress(ZtFileBase* input, Int32u inputOffset, Int32u inputLength,
                                 ZtFileBase* output, Int32u& outputLength, Int16s readFlag,
                                 const BYTE key[16], const BYTE iv[16], Int16s encrypt)
{
    Transfer transfer;
    ZT_RETURN_IF_ERROR(beginTransfer(transfer, input, inputOffset, inputLength, output));
    if (encrypt)
        ZT_RETURN_IF_ERROR(transfer.useCipher(key, iv));
    win::Unique<ZtZlibStream, ZtZlibDeflateEnd> deflater;
    ZT_RETURN_IF_ERROR(toReturn(ZtZlibDeflateInit(*deflater.put(), compressionLevel)));

    for (ZtZlibResult result = ZtZlibOK; result != ZtZlibStreamEnd;) {
        if (transfer.inCount == 0)
            ZT_RETURN_IF_ERROR(readChunk(transfer, readFlag));
        result = ZtZlibDeflate(deflater.get(), transfer.unread == 0, transfer.input,
                               transfer.inCount, transfer.output, transfer.outRoom);
        ZT_RETURN_IF_ERROR(toReturn(result));

        if (transfer.outRoom == 0 || result == ZtZlibStreamEnd) {
            const Int32u n = transfer.takeOutput();
            if (encrypt)
                transfer.cfb->encrypt(transfer.output, n);
            ZT_RETURN_IF_ERROR(output->write(transfer.output, n));
        }
    }
    ZT_RETURN_IF_ERROR(getTotalOutput(deflater.get(), outputLength));
    return toReturn(ZtZlibDeflateEnd(deflater.release()));
}

ZtReturn ZtZCompressor::decompress(ZtFileBase* input, Int32u inputOffset, Int32u inputLength,
                                   ZtFileBase* output, Int32u& outputLength, Int16s preExtend,
                                   Int32u initialGrowth, Int16s decrypt, const BYTE key[16],
                                   const BYTE iv[16])
{
    Transfer transfer;
    if (Int32u end = 0; output)
        ZT_RETURN_IF_ERROR(output->seekToEnd(end));
    ZT_RETURN_IF_ERROR(beginTransfer(transfer, input, inputOffset, inputLength, output));
    if (decrypt)
        ZT_RETURN_IF_ERROR(transfer.useCipher(key, iv));
    win::Unique<ZtZlibStream, ZtZlibInflateEnd> inflater;
    ZT_RETURN_IF_ERROR(toReturn(ZtZlibInflateInit(*inflater.put())));
    ZtFastStreamOutput writer(output, 0, initialGrowth, preExtend ? firstGrowthIncrement : 0, TRUE,
                              maximumGrowthIncrement);

    for (ZtZlibResult result = ZtZlibOK; result != ZtZlibStreamEnd;) {
        if (checkForCancel())
            return ZtRUserCancelled;
        if (transfer.inCount == 0) {
            ZT_RETURN_IF_ERROR(readChunk(transfer, TRUE));
            if (decrypt)
                transfer.cfb->decrypt(transfer.input, transfer.inCount);
        }
        result = ZtZlibInflate(inflater.get(), transfer.input, transfer.inCount, transfer.output,
                               transfer.outRoom);
        ZT_RETURN_IF_ERROR(toReturn(result));

        if (transfer.outRoom == 0 || result == ZtZlibStreamEnd)
            ZT_RETURN_IF_ERROR(writer.write(transfer.output, transfer.takeOutput()));
    }
    ZT_RETURN_IF_ERROR(writer.finish());
    ZT_RETURN_IF_ERROR(getTotalOutput(inflater.get(), outputLength));
    return toReturn(ZtZlibInflateEnd(inflater.release()));
}

Int32u ZtZCompressor::getSavedInFileLength()
{
    return m_savedInFileLength;
}

Int32u ZtZCompressor::getCurrentInputBytesRead()
{
    return m_currentInputBytesRead;
}

Int32u ZtZCompressor::getInputLength()
{
    return m_pInFile ? m_pInFile->getLength() : 0;
}

Int16s ZtZCompressor::hasValidInFile()
{
    return m_pInFile != nullptr;
}

Int16s ZtZCompressor::hasValidOutFile()
{
    return m_pOutFile != nullptr;
}

Int16u ZtZCompressor::read(BYTE* buffer, Int16u size, Int16s)
{
    Int32u bytesRead = 0;
    if (!m_pInFile ||
        m_pInFile->read(buffer, std::min(size, ZLibBufferSize), bytesRead) != ZtRNoError)
        return 0;
    return static_cast<Int16u>(bytesRead);
}

Int16s ZtZCompressor::checkForCancel()
{
    return FALSE;
}

void ZtZCompressor::updateStatusSink(Int32u n)
{
    if (m_savedInFileLength != 0 && updateStatus(n) && m_statusSink) {
        m_statusSink->showPercentage(getCurrentInputBytesRead(), getSavedInFileLength(),
                                     m_savedTotalRecords, 0);
    }
}

Int16s ZtZCompressor::updateStatus(Int32u n)
{
    m_currentInputBytesRead += n;
    return m_progressTimer.isReportDue();
}

ZtReturn ZtZCompressor::allocateBuffers(BYTE*& input, BYTE*& output)
{
    input = static_cast<BYTE*>(std::malloc(ZLibBufferSize));
    output = static_cast<BYTE*>(std::malloc(ZLibBufferSize));
    if (input && output)
        return ZtRNoError;
    errorCleanup(input, output);
    return ZtRMemoryFull;
}

void ZtZCompressor::deallocateBuffers(BYTE*& input, BYTE*& output)
{
    std::free(std::exchange(input, nullptr));
    std::free(std::exchange(output, nullptr));
}

} // namespace ZtLib300
