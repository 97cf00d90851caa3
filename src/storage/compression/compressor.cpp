#include <ztlib/ztcompressor.h>

#include <ztlib/ztmodule.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztstatussink.h>
#include <ztlib/ztthreadstate.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

ZtCompressorBufferGroup processBufferGroup;

BYTE* inputBuffer()
{
    const ZtCompressorBufferGroup* const group = ZtCompressor::GetCompressorBufferGroup();
    return group ? group->getInputBuffer() : nullptr;
}

BYTE* outputBuffer()
{
    const ZtCompressorBufferGroup* const group = ZtCompressor::GetCompressorBufferGroup();
    return group ? group->getOutputBuffer() : nullptr;
}

} // namespace

ZtCompressorBufferGroup::ZtCompressorBufferGroup(const ZtCompressorBufferGroup& other)
{
    *this = other;
}

ZtCompressorBufferGroup& ZtCompressorBufferGroup::operator=(const ZtCompressorBufferGroup& other)
{
    m_buffers = other.m_buffers ? std::make_unique<Buffers>(*other.m_buffers) : nullptr;
    return *this;
}

bool ZtProgressTimer::isReportDue()
{
    constexpr DWORD intervalMs = 500;
    const DWORD now = ::GetTickCount();
    if (now - m_lastReportTick <= intervalMs)
        return false;
    m_lastReportTick = now;
    return true;
}

ZtCompressor::ZtCompressor(ZtFileBase* input, ZtFileBase* output, ZtStatusSink* sink,
                           Int32u totalRecords)
    : m_pInFile(input), m_pOutFile(output), m_statusSink(sink), m_savedTotalRecords(totalRecords)
{
    InitCompressionBuffer();
}

ZtCompressorBufferGroup* ZtCompressor::GetCompressorBufferGroup()
{
    const ZtModule* const module = ZtModule::GetModule();
    if (!module || !module->inThreadSafeMode())
        return &processBufferGroup;

    ZtCompressorBufferGroup* group = nullptr;
    if (ZT_THREAD_STATE* const state = ZtGetThreadState())
        succeeds([&] { group = state->getCompressorBufferGroup(); });
    return group;
}

Int16s ZtCompressor::InitCompressionBuffer()
{
    ZtCompressorBufferGroup* const group = GetCompressorBufferGroup();
    if (!group)
        return FALSE;
    return group->m_buffers || succeeds([&] {
               group->m_buffers = std::make_unique<ZtCompressorBufferGroup::Buffers>();
           });
}

void ZtCompressor::FreeCompressionBuffer()
{
    if (ZtCompressorBufferGroup* const group = GetCompressorBufferGroup())
        group->m_buffers.reset();
}

ZtReturn ZtCompressor::compress(ZtFileBase*, ZtFileBase*)
{
    return ZtRNoError;
}

ZtReturn ZtCompressor::uncompress(ZtFileBase*, ZtFileBase*, Int16s, Int32u)
{
    return ZtRNoError;
}

Int32u ZtCompressor::getInFileLength()
{
    return m_pInFile ? m_pInFile->getLength() : 0;
}

void ZtCompressor::clearBuffer()
{
    m_readOffset = m_nBytesInInputBuffer = m_nBytesInOutputBuffer = 0;
}

Int32u ZtCompressor::writeToBuffer(const void* bytes, Int32u n)
{
    BYTE* const buffer = outputBuffer();
    if (!buffer)
        return MaxInt32u;
    const Int32u part = std::min<Int32u>(n, CompressionBufferSize - m_nBytesInOutputBuffer);
    std::copy_n(static_cast<const BYTE*>(bytes), part, buffer + m_nBytesInOutputBuffer);
    m_nBytesInOutputBuffer += part;
    return part;
}

Int32u ZtCompressor::readFromBuffer(void* bytes, Int32u n)
{
    const BYTE* const buffer = inputBuffer();
    if (!buffer)
        return MaxInt32u;
    const Int32u part = std::min<Int32u>(n, m_nBytesInInputBuffer);
    std::copy_n(buffer + m_readOffset, part, static_cast<BYTE*>(bytes));
    m_readOffset += part;
    m_nBytesInInputBuffer -= part;
    return part;
}

Int16s ZtCompressor::flushToDisk()
{
    const BYTE* const buffer = outputBuffer();
    if (!buffer)
        return FALSE;
    if (m_nBytesInOutputBuffer == 0)
        return TRUE;
    if (!m_pOutFile || m_pOutFile->write(buffer, m_nBytesInOutputBuffer) != ZtRNoError)
        return FALSE;
    m_nBytesInOutputBuffer = 0;
    return TRUE;
}

Int16s ZtCompressor::readFromDisk()
{
    if (m_nBytesInInputBuffer > 0)
        return TRUE;
    BYTE* const buffer = inputBuffer();
    if (!buffer || !m_pInFile)
        return FALSE;

    Int32u bytesRead = 0;
    const ZtReturn result = m_pInFile->read(buffer, CompressionBufferSize, bytesRead);
    m_readOffset = 0;
    m_nBytesInInputBuffer = static_cast<Int16u>(bytesRead);
    return result == ZtRNoError || result == FEEndOfFile;
}

Int16s ZtCompressor::hasValidInFile()
{
    return m_pInFile != nullptr;
}

Int16s ZtCompressor::hasValidOutFile()
{
    return m_pOutFile != nullptr;
}

Int32u ZtCompressor::read(void* buffer, Int32u n)
{
    Int32u done = 0;
    while (done < n && (m_nBytesInInputBuffer > 0 || readFromDisk())) {
        const Int32u part = readFromBuffer(static_cast<BYTE*>(buffer) + done, n - done);
        if (part == 0 || part == MaxInt32u)
            break;
        done += part;
    }
    return done;
}

Int32u ZtCompressor::write(const void* buffer, Int32u n)
{
    if (m_writeFileBuffer)
        return m_writeFileBuffer->write(buffer, n) == ZtRNoError ? n : 0;

    for (Int32u done = 0; done < n;) {
        if (m_nBytesInOutputBuffer == CompressionBufferSize && !flushToDisk())
            return 0;
        const Int32u part = writeToBuffer(static_cast<const BYTE*>(buffer) + done, n - done);
        if (part == 0 || part == MaxInt32u)
            return 0;
        done += part;
    }
    return n;
}

UINT ZtCompressor::ReadBuffer(char* buffer, UINT* size, void* compressor)
{
    ZtCompressor& self = *static_cast<ZtCompressor*>(compressor);
    const Int32u bytesRead = self.read(buffer, *size);
    self.UpdateStatusSink(bytesRead);
    return bytesRead;
}

UINT ZtCompressor::WriteBuffer(char* buffer, UINT* size, void* compressor)
{
    return static_cast<ZtCompressor*>(compressor)->write(buffer, *size);
}

void ZtCompressor::UpdateStatusSink(Int32u n)
{
    if (m_savedInFileLength != 0 && updateStatus(n) && m_statusSink)
        m_statusSink->showPercentage(m_currentInFilePos, m_savedInFileLength, m_savedTotalRecords,
                                     0);
}

Int16s ZtCompressor::updateStatus(Int32u n)
{
    m_currentInFilePos += n;
    return m_progressTimer.isReportDue();
}

} // namespace ZtLib300
