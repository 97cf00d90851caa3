// Compression from one byte stream to another. No class here owns its streams or its status sink,
// and none locks.
#pragma once

#include <ztlib/rijndael.h>
#include <ztlib/ztfilebuffer.h>
#include <ztlib/ztzlib.h>

#include <memory>
#include <optional>

namespace ZtLib300 {

class ZtStatusSink;

/// The size of the buffers that `ZtCompressor` objects share.
inline constexpr Int16u CompressionBufferSize = 65280;
/// The size of the blocks that go through zlib.
inline constexpr Int16u ZLibBufferSize = 64512;

/// The two buffers that the `ZtCompressor` objects of a process share or, in thread-safe mode,
/// those of a thread.
class ZTLIB_API ZtCompressorBufferGroup {
public:
    ZtCompressorBufferGroup() = default;
    /// A copy has buffers of its own.
    ZtCompressorBufferGroup(const ZtCompressorBufferGroup& other);
    ZtCompressorBufferGroup& operator=(const ZtCompressorBufferGroup& other);
    virtual ~ZtCompressorBufferGroup() = default;

    /// Null until `ZtCompressor::InitCompressionBuffer`.
    BYTE* getInputBuffer() const { return m_buffers ? m_buffers->input : nullptr; }
    BYTE* getOutputBuffer() const { return m_buffers ? m_buffers->output : nullptr; }

private:
    friend class ZtCompressor;

    struct Buffers {
        BYTE input[CompressionBufferSize];
        BYTE output[CompressionBufferSize];
    };
    std::unique_ptr<Buffers> m_buffers;
};

/// Lets a progress report through at most every half second.
class ZTLIB_API ZtProgressTimer {
public:
    bool isReportDue();

private:
    DWORD m_lastReportTick = 0;
};

/// Buffered input and output for a compression engine that a derived class supplies. The buffers
/// are shared, so only one compressor of a buffer group may be at work at a time.
class ZTLIB_API ZtCompressor : public ZtObject {
public:
    ZtCompressor(ZtFileBase* input, ZtFileBase* output, ZtStatusSink* sink, Int32u totalRecords);

    /// For the engine; here they do nothing.
    virtual ZtReturn compress(ZtFileBase* input, ZtFileBase* output);
    virtual ZtReturn uncompress(ZtFileBase* input, ZtFileBase* output, Int16s preExtend,
                                Int32u initialGrowth);
    virtual Int32u getInFileLength();
    /// Forgets what both buffers hold.
    virtual void clearBuffer();
    /// Both return the bytes copied, as many as the buffer takes or holds; MaxInt32u when there
    /// are no buffers.
    virtual Int32u writeToBuffer(const void* bytes, Int32u n);
    virtual Int32u readFromBuffer(void* bytes, Int32u n);
    /// Writes and empties the output buffer.
    virtual Int16s flushToDisk();
    /// Refills the input buffer if it is empty. The end of the input is no failure.
    virtual Int16s readFromDisk();
    virtual Int16s hasValidInFile();
    virtual Int16s hasValidOutFile();

    /// Returns fewer than `n` at the end of the input.
    Int32u read(void* buffer, Int32u n);
    /// Returns `n`, or 0 on failure.
    Int32u write(const void* buffer, Int32u n);
    /// `read`, with a progress report, and `write` as callbacks. `compressor` is a `ZtCompressor*`.
    static UINT ReadBuffer(char* buffer, UINT* size, void* compressor);
    static UINT WriteBuffer(char* buffer, UINT* size, void* compressor);

    /// Null in thread-safe mode on a thread without a thread state.
    static ZtCompressorBufferGroup* GetCompressorBufferGroup();
    static Int16s InitCompressionBuffer();
    static void FreeCompressionBuffer();

    /// Counts `n` more bytes of input and reports when it is time, provided that the input's
    /// length has been saved.
    void UpdateStatusSink(Int32u n);
    /// Counts them and tells whether it is time.
    Int16s updateStatus(Int32u n);
    ZtStatusSink* getStatusSink() const { return m_statusSink; }
    void setStatusSink(ZtStatusSink* sink) { m_statusSink = sink; }
    Int32u getSavedInFileLength() const { return m_savedInFileLength; }
    Int32u getCurrentInFilePos() const { return m_currentInFilePos; }
    Int32u getSavedTotalRecords() const { return m_savedTotalRecords; }

protected:
    ZtFileBase* m_pInFile;
    ZtFileBase* m_pOutFile;
    Int16u m_readOffset = 0;
    Int16u m_nBytesInInputBuffer = 0;
    Int16u m_nBytesInOutputBuffer = 0;
    ZtStatusSink* m_statusSink;
    Int32u m_savedInFileLength = 0;
    Int32u m_currentInFilePos = 0;
    ZtProgressTimer m_progressTimer;
    Int32u m_savedTotalRecords;
    /// When a derived class installs one, `write` goes there instead of the buffer. Not owned.
    ZtFastStreamOutput* m_writeFileBuffer = nullptr;
};

/// Deflates or inflates a range of one stream into another, with or without encryption of the
/// compressed bytes. Damaged or missing input, like every failure of zlib, gives ZtRMemoryFull.
/// What a failed call has written stays in the output.
class ZTLIB_API ZtZCompressor : public ZtObject {
public:
    ZtZCompressor(ZtStatusSink* sink, Int32u totalRecords);

    /// Writes at the output's position. Without `input` the data comes from a derived class's
    /// `read`, which receives `readFlag`. Key and vector are needed only to encrypt.
    virtual ZtReturn compress(ZtFileBase* input, Int32u inputOffset, Int32u inputLength,
                              ZtFileBase* output, Int32u& outputLength, Int16s readFlag,
                              const BYTE key[16], const BYTE iv[16], Int16s encrypt);
    /// Appends to the output, which first grows by `initialGrowth` and, with `preExtend`, in large
    /// steps after that. It ends up no longer than its data.
    virtual ZtReturn decompress(ZtFileBase* input, Int32u inputOffset, Int32u inputLength,
                                ZtFileBase* output, Int32u& outputLength, Int16s preExtend,
                                Int32u initialGrowth, Int16s decrypt, const BYTE key[16],
                                const BYTE iv[16]);
    virtual Int32u getSavedInFileLength();
    virtual Int32u getCurrentInputBytesRead();
    virtual Int32u getInputLength();
    virtual Int16s hasValidInFile();
    virtual Int16s hasValidOutFile();
    /// Returns the bytes read, and 0 on failure.
    virtual Int16u read(BYTE* buffer, Int16u size, Int16s flag);
    /// Asked before every step of `decompress`.
    virtual Int16s checkForCancel();

    /// As in `ZtCompressor`.
    void updateStatusSink(Int32u n);
    Int16s updateStatus(Int32u n);
    ZtStatusSink* getStatusSink() const { return m_statusSink; }
    void setStatusSink(ZtStatusSink* sink) { m_statusSink = sink; }
    Int32u getSavedTotalRecords() const { return m_savedTotalRecords; }

protected:
    /// Gives two blocks of `ZLibBufferSize` bytes, or neither.
    static ZtReturn allocateBuffers(BYTE*& input, BYTE*& output);
    /// Both free the two blocks and clear the pointers.
    static void deallocateBuffers(BYTE*& input, BYTE*& output);
    static void errorCleanup(BYTE*& input, BYTE*& output) { deallocateBuffers(input, output); }

    ZtFileBase* m_pInFile = nullptr;
    ZtFileBase* m_pOutFile = nullptr;
    Int32u m_savedInFileLength = 0;
    Int32u m_currentInputBytesRead = 0;
    ZtStatusSink* m_statusSink;
    ZtProgressTimer m_progressTimer;
    Int32u m_savedTotalRecords;

private:
    struct Transfer;

    ZtReturn beginTransfer(Transfer& transfer, ZtFileBase* input, Int32u inputOffset,
                           Int32u inputLength, ZtFileBase* output);
    ZtReturn readChunk(Transfer& transfer, Int16s flag);
};

/// The compressed body of a record archive. It either deflates a whole stream onto the end of
/// another, or inflates a stream on demand. A failure resets the object, which must then be begun
/// again; until then every operation is a programming error.
class ZTLIB_API ZtZFileBufferCompressor : public ZtFileBuffer {
    DECLARE_DYNAMIC(ZtZFileBufferCompressor)

public:
    ZtZFileBufferCompressor() = default;
    /// For compressing.
    ZtZFileBufferCompressor(ZtFileBase* input, ZtFileBase* output);
    /// For decompressing the data that begins at `startOffset`.
    ZtZFileBufferCompressor(ZtFileBase* input, Int32u startOffset);
    ~ZtZFileBufferCompressor() override;

    /// Begins, compresses all the input and ends. Key and vector are needed only to encrypt.
    ZtReturn compressAll(Int32u& outputLength, Int16s encrypt, const BYTE key[16],
                         const BYTE iv[16]);
    ZtReturn beginCompress();
    ZtReturn endCompress();

    ZtReturn beginDecompress();
    /// To decrypt, call this before the first read.
    ZtReturn setEncryption(const BYTE key[16], const BYTE iv[16]);
    /// Delivers fewer bytes at the end of the data, and succeeds.
    ZtReturn read(void* buffer, Int32u n, Int32u& nRead) override;
    /// FEEndOfFile when the data ends first.
    ZtReturn skip(Int32u n);
    /// From the beginning or the current position. Going back further than the current block and
    /// 100 bytes more inflates again from the start.
    ZtReturn seekDecompressed(Int32u offset, CFile::SeekPosition from, Int32u& newPosition);
    Int32u getDecompressedPosition() const { return m_outputBase + m_outputBuffer.offset; }
    Int32u getNBytesAvailableInOutputBuffer() const
    {
        return m_outputBuffer.nBytes - m_outputBuffer.offset;
    }
    ZtReturn finishDecompress();

private:
    friend class ZtRecordArchive;

    ZtReturn resetOnFailure(ZtReturn result);
    void reset();
    ZtReturn allocateBlocks();
    void restartCipher();
    ZtReturn fillInput();
    template <class Step>
    ZtZlibResult step(Step zlibStep);
    ZtReturn deflateAll(Int32u& outputLength, bool encrypt);
    ZtReturn flushOutput(bool encrypt);
    ZtReturn refillOutput();
    ZtReturn deliver(BYTE* target, Int32u n, Int32u& done);

    ZtFileBase* m_pOutputFile = nullptr;
    /// The bytes produced before the first one of the output block.
    Int32u m_outputBase = 0;
    ZtBuffer m_outputBuffer;
    Int32u m_startOffset = 0;
    ZtZlibStream m_deflater = nullptr;
    ZtZlibStream m_inflater = nullptr;
    bool m_streamEnded = false;
    CipherBlock m_iv = {};
    std::optional<RijndaelEncryption> m_cipher;
    std::optional<CFBMode> m_cfbDecryption;
    std::optional<CFBMode> m_cfbEncryption;
};

} // namespace ZtLib300
