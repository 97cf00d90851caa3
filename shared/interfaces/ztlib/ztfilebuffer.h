// Buffering over a byte stream.
#pragma once

#include <ztlib/ztfilebase.h>

#include <memory>

namespace ZtLib300 {

/// A heap block with a position and a fill level: `offset` <= `nBytes` <= `size`.
struct ZTLIB_API ZtBuffer {
    ZtBuffer() = default;
    ZtBuffer(const ZtBuffer&) = delete;
    ZtBuffer& operator=(const ZtBuffer&) = delete;
    ~ZtBuffer();

    /// Replaces the block by an empty one. Size 0, or a lack of memory, leaves no block.
    ZtReturn setBuffer(Int32u newSize);

    BYTE* buffer = nullptr;
    Int32u size = 0;
    Int32u offset = 0;
    Int32u nBytes = 0;
};

/// Reads and writes another stream through a block. That stream must outlive the buffer, which
/// never closes or deletes it. Without a block, transfers pass straight through.
class ZTLIB_API ZtFileBuffer : public ZtFileBase {
    DECLARE_DYNAMIC(ZtFileBuffer)

public:
    static constexpr Int32u DefaultBufferSize = 64512;

    ZtFileBuffer() = default;
    /// Starts at the stream's position.
    ZtFileBuffer(ZtFileBase* file, Int32u bufferSize);
    /// Flushes; only `close` or `flushBuffer` reports a failure.
    ~ZtFileBuffer() override;

    /// Flushes and replaces the block, keeping the position. Size 0 hands the stream back at that
    /// position, and the next block starts wherever the stream then stands.
    ZtReturn setBufferSize(Int32u size);
    Int32u getBufferSize() const { return m_buffer.size; }
    /// Flushes to the old stream and starts at the new one's position.
    ZtReturn setFilePointer(ZtFileBase* file);
    ZtFileBase* getFilePointer() const { return m_pFile; }
    /// After a failure the block still holds the unwritten bytes.
    ZtReturn flushBuffer();

    /// The end of the data is no failure here: it delivers no bytes and succeeds.
    ZtReturn read(void* buffer, Int32u count, Int32u& bytesRead) override;
    ZtReturn write(const void* buffer, Int32u count) override;
    /// Both flush and release the block. The stream stays open.
    ZtReturn close() override;
    void abort() override;
    /// From the current position the offset wraps, so a two's-complement value moves backwards.
    /// From the end it counts backwards. The target may lie behind the end.
    ZtReturn seek(Int32u offset, CFile::SeekPosition from, Int32u& newPosition) override;
    ZtReturn seekToBegin() override;
    ZtReturn seekToEnd(Int32u& length) override;
    Int32u getPosition() override;
    /// Counts the bytes that are not flushed yet.
    Int32u getLength() override;
    /// Not implemented for a buffer.
    ZtReturn setLength(Int32u length) override;
    Int16s lock() override;
    Int16s unlock() override;

    /// Copies `count` bytes and advances both buffers; FEEndOfFile when this one ends first. The
    /// last two arguments are not used.
    ZtReturn copyTo(ZtFileBuffer* destination, Int32u count, Int32u* = nullptr, Int32u* = nullptr);

protected:
    /// Flushes, and fills the block with the stream's bytes from `position` on.
    ZtReturn refillBuffer(Int32u position);

    ZtFileBase* m_pFile = nullptr;
    ZtBuffer m_buffer;
    /// Where byte 0 of the block lies in the stream.
    Int32u m_lFileOffset = 0;
    Int16s m_bBufferNeedsWrite = FALSE;

private:
    // The archive moves small values in and out of the block without a call.
    friend class ZtRecordArchive;

    Int32u position() const { return m_lFileOffset + m_buffer.offset; }
    Int32u endOfBufferedBytes() const;
    Int32u takeBuffered(BYTE* target, Int32u count);
    ZtReturn restartAt(Int32u position);
    ZtReturn handStreamBack();
    ZtReturn readStream(Int32u position, BYTE* target, Int32u count, Int32u& bytesRead);
    ZtReturn writeStream(const void* bytes, Int32u count);
};

/// Appends to a stream that it extends in large steps, and cuts back to the bytes written when it
/// is done. The stream must stand at its end and outlive the writer.
class ZTLIB_API ZtFastStreamOutput : public CObject {
public:
    /// `bufferSize` 0 writes without buffering. The stream first grows by `initialGrowth`, then in
    /// steps of `growthIncrement` (at least 4096; 0 for none), which with `growByHalf` grow up to
    /// `maximumIncrement`.
    ZtFastStreamOutput(ZtFileBase* file, Int32u bufferSize, Int32u initialGrowth,
                       Int32u growthIncrement, short growByHalf, Int32u maximumIncrement);
    /// Finishes, without reporting a failure.
    ~ZtFastStreamOutput() override;

    ZtReturn write(const void* data, Int32u dataLen);
    /// Writes what is buffered and cuts the stream back.
    ZtReturn finish();

private:
    ZtReturn initialize();
    ZtReturn setStreamSize(Int32u size);
    ZtReturn growFor(Int32u count);
    ZtReturn writeBuffered();
    ZtReturn writeToDisk(const void* data, Int32u count);

    ZtFileBase* m_file;
    Int32u m_bufferSize;
    std::unique_ptr<BYTE[]> m_writeBuffer;
    Int32u m_nBytesInBuffer = 0;
    Int32u m_startLength = 0;
    Int32u m_currentStreamSize = 0;
    Int32u m_bytesWritten = 0;
    Int32u m_initialGrowth;
    Int32u m_growthIncrement;
    bool m_growByHalf;
    Int32u m_maximumIncrement;
    bool m_initialized = false;
    bool m_extended = false;
};

} // namespace ZtLib300
