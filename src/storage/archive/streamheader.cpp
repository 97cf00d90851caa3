// The stream header, and the compressed and encrypted body behind it.
#include <ztlib/ztrecordarchive.h>

#include <ztlib/ztcompressor.h>
#include <ztlib/ztdoc.h>
#include <ztlib/ztresult.h>

#include <win/guards.h>

#include <bcrypt.h>

namespace ZtLib300 {

namespace {

constexpr Int16u currentEncryptionVersion = 0x0100;

/// A copy of a document's key that does not linger on the stack.
class DocumentKey : win::Pinned {
public:
    explicit DocumentKey(ZtDoc& document) { document.getEncryptionKey(m_bytes.data()); }
    // An ordinary memset on an object about to die may be optimized away; this call may not.
    ~DocumentKey() { ::SecureZeroMemory(m_bytes.data(), m_bytes.size()); }

    const BYTE* get() const { return m_bytes.data(); }

private:
    CipherBlock m_bytes;
};

} // namespace

ZtReturn ZtRecordArchive::storeHeaderRecord()
{
    // Each header gets a fresh random vector. It goes into the record in plain form and stays in
    // m_iv, where compress() picks it up for the body.
    if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, m_iv.data(), CipherBlockSize,
                                          BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        return ZT_ERROR(ZtRLowSystemResources);
    m_document->setEncryptionVersion(currentEncryptionVersion);
    m_chartStylesEncrypted = TRUE;

    constexpr Int16s isEncrypted = TRUE;
    // loadHeaderRecord reads the fields back in exactly this order, so both must change together.
    ZT_RETURN_IF_ERROR(startRecord(StreamHeaderRecordType, m_defaultVersion, 1));
    ZT_RETURN_IF_ERROR(store(isEncrypted));
    ZT_RETURN_IF_ERROR(store(Int16u{m_document->getEncryptionVersion()}));
    ZT_RETURN_IF_ERROR(store(Int16s{m_document->useFixedEncryptionKey()}));
    ZT_RETURN_IF_ERROR(storeBlock(m_iv.data(), CipherBlockSize));
    ZT_RETURN_IF_ERROR(store(m_chartStylesEncrypted));
    return endRecord();
}

ZtReturn ZtRecordArchive::storeStreamHeader()
{
    if (!m_document || m_bCompressed)
        return ZtRProgrammingError;

    const ZtReturn stored = storeHeaderRecord();
    // Whatever fails, no later record may reach the main stream in the clear.
    m_bCompressed = TRUE;
    // With no current buffer, claimOutput and storeAcrossBlocks refuse to write, so stores fail
    // until the temporary file is open.
    m_currentBuffer = nullptr;
    ZT_RETURN_IF_ERROR(stored);
    ZT_RETURN_IF_ERROR(openTempFile());
    // From here on records collect in the temporary file, and compress() later moves them behind
    // the header as one body.
    m_currentBuffer = m_pTmpFileBuffer.get();
    return ZtRNoError;
}

ZtReturn ZtRecordArchive::compress()
{
    if (!m_bCompressed)
        return ZtRNoError;
    // A compressor that is still there has failed, and has left part of a body in the stream.
    if (!m_document || !m_pTmpFileBuffer || m_pCompressor)
        return ZtRProgrammingError;

    // The compressor works on the files beneath these buffers, so pending bytes, the header among
    // them, must reach the files first.
    for (ZtFileBuffer* const buffer : {m_pTmpFileBuffer.get(), m_pPmtFileBuffer.get()}) {
        ZT_RETURN_IF_ERROR(buffer->flushBuffer());
        ZT_RETURN_IF_ERROR(buffer->setBufferSize(0));
    }
    if (!succeeds([&] {
            m_pCompressor = std::make_unique<ZtZFileBufferCompressor>(
                m_pTmpFileBuffer->getFilePointer(), m_file.get());
        }))
        return ZtRMemoryFull;

    const Int16s encrypt = m_document->isAlwaysEncrypt() || m_document->isEncrypted();
    Int32u length = 0;
    // The temporary key copy lives until the call has returned and is wiped right after.
    ZT_RETURN_IF_ERROR(
        m_pCompressor->compressAll(length, encrypt, DocumentKey(*m_document).get(), m_iv.data()));

    m_pCompressor.reset();
    m_bCompressed = FALSE;
    m_currentBuffer = m_pPmtFileBuffer.get();
    // Released last, because the compressor was built on this file and m_currentBuffer pointed to
    // its buffer until the lines above let go of both.
    releaseTempFile();
    // The compressor wrote the body past this buffer, whose own position still dates from before
    // it.
    return m_currentBuffer->seekToEnd(length);
}

ZtReturn ZtRecordArchive::loadHeaderRecord()
{
    Int16u version = m_defaultVersion;
    Int32u length = 0;
    ZT_RETURN_IF_ERROR(
        loadNextRecordHeader(StreamHeaderRecordType, version, StopRecordType, length));

    Int16s isEncrypted = FALSE;
    ZT_RETURN_IF_ERROR(load(isEncrypted));
    m_document->setIsEncrypted(isEncrypted);
    Int16u encryptionVersion = 0;
    ZT_RETURN_IF_ERROR(load(encryptionVersion));
    m_document->setEncryptionVersion(encryptionVersion);
    Int16s useFixedEncryptionKey = FALSE;
    ZT_RETURN_IF_ERROR(load(useFixedEncryptionKey));
    m_document->setUseFixedEncryptionKey(useFixedEncryptionKey);

    if (isEncrypted)
        ZT_RETURN_IF_ERROR(loadBlock(m_iv.data(), CipherBlockSize));
    m_chartStylesEncrypted = FALSE;
    // The flag is optional at the end of the record; a record that stops before it counts as
    // FALSE.
    if (getNBytesLeftInRecord() > 0)
        ZT_RETURN_IF_ERROR(load(m_chartStylesEncrypted));
    // Passes over trailing fields not read above and leaves the reader on the first byte of the
    // body, which loadStreamHeader takes as its start.
    return skipRestOfRecord();
}

ZtReturn ZtRecordArchive::loadStreamHeader()
{
    if (!m_document || m_bCompressed)
        return ZtRProgrammingError;
    ZT_RETURN_IF_ERROR(loadHeaderRecord());

    // Set before anything below can fail. If the compressor is never made, endDecompress then
    // reports an error instead of taking the stream for one without a body.
    m_bCompressed = TRUE;
    // The buffer may have read ahead, so its logical position counts, not that of the file beneath
    // it.
    const Int32u startOfBody = m_pPmtFileBuffer->getPosition();
    ZT_RETURN_IF_ERROR(m_pPmtFileBuffer->setBufferSize(0));
    if (!succeeds([&] {
            m_pCompressor = std::make_unique<ZtZFileBufferCompressor>(m_file.get(), startOfBody);
        }))
        return ZtRMemoryFull;

    ZT_RETURN_IF_ERROR(m_pCompressor->beginDecompress());
    // Stored bodies are always encrypted, whatever their header says.
    return m_pCompressor->setEncryption(DocumentKey(*m_document).get(), m_iv.data());
}

ZtReturn ZtRecordArchive::endDecompress()
{
    if (!m_bCompressed)
        return ZtRNoError;
    if (!m_pCompressor)
        return ZtRProgrammingError;
    // On failure the compressor and m_bCompressed stay as they are, so the archive still counts as
    // being inside a body.
    ZT_RETURN_IF_ERROR(m_pCompressor->finishDecompress());
    m_pCompressor.reset();
    m_bCompressed = FALSE;
    return ZtRNoError;
}

} // namespace ZtLib300
