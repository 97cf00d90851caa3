#include <ztlib/ztrecordarchive.h>

#include <ztlib/ztcompressor.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztresult.h>

#include <algorithm>
#include <tuple>

namespace ZtLib300 {

ZtRecordArchive::ZtRecordArchive(ZtFileBase* file, Int16u defaultVersion, Int16u saveFormat)
    : m_file(file), m_defaultVersion(defaultVersion), m_saveFormat(saveFormat)
{
    if (file) {
        m_pPmtFileBuffer = std::make_unique<ZtFileBuffer>(file, ZtFileBuffer::DefaultBufferSize);
        m_currentBuffer = m_pPmtFileBuffer.get();
    }
}

ZtRecordArchive::~ZtRecordArchive()
{
    m_pCompressor.reset();
    m_pPmtFileBuffer.reset();
    if (m_file && m_closeOwnFile)
        m_file->close();
    releaseTempFile();
}

ZtReturn ZtRecordArchive::setFilePointer(ZtFileBase* file)
{
    std::ignore = m_file.release();
    m_file.reset(file);
    if (!m_pPmtFileBuffer) {
        if (!succeeds([&] { m_pPmtFileBuffer = std::make_unique<ZtFileBuffer>(); }))
            return ZtRMemoryFull;
        if (!m_bCompressed)
            m_currentBuffer = m_pPmtFileBuffer.get();
    }
    return m_pPmtFileBuffer->setFilePointer(file);
}

ZtReturn ZtRecordArchive::setFileBufferSize(Int32u size)
{
    return m_pPmtFileBuffer ? m_pPmtFileBuffer->setBufferSize(size) : ZtRNoError;
}

ZtReturn ZtRecordArchive::flushBuffer()
{
    return m_currentBuffer ? m_currentBuffer->flushBuffer() : ZtRNoError;
}

ZtReturn ZtRecordArchive::seekToBegin()
{
    return m_currentBuffer ? seekReader(0) : ZtRNoError;
}

ZtReturn ZtRecordArchive::isCompressed(Int16s& result)
{
    return isTSLVRecordOfType(StreamHeaderRecordType, result);
}

void ZtRecordArchive::getEncryptionIV(BYTE iv[16]) const
{
    std::ranges::copy(m_iv, iv);
}

ZtReturn ZtRecordArchive::openTempFile()
{
    return catchAsReturn([&]() -> ZtReturn {
        auto file = std::make_unique<ZtFile>();
        ZT_RETURN_IF_ERROR(
            file->makeTempFile(nullptr, CFile::modeReadWrite | CFile::shareExclusive, nullptr));
        m_tmpFile = std::move(file);
        m_pTmpFileBuffer =
            std::make_unique<ZtFileBuffer>(m_tmpFile.get(), ZtFileBuffer::DefaultBufferSize);
        return ZtRNoError;
    });
}

void ZtRecordArchive::releaseTempFile()
{
    m_pTmpFileBuffer.reset();
    if (!m_tmpFile)
        return;
    m_tmpFile->close();
    ZtFile::Remove(m_tmpFile->getFileName());
    m_tmpFile.reset();
}

} // namespace ZtLib300
