// Type-length-value streams: records of a 16-bit tag, a 16-bit length and the value's bytes, in an
// OLE stream, a disk file or a memory block. See docs/formats.md.
#pragma once

#include <ztlib/memoryhandle.h>
#include <ztlib/ztfile.h>

#include <win/com.h>

namespace ZtLib300 {

class TLVDescriptor;

/// The longest value of a record. A record's tag is never 0.
inline constexpr WORD MaxTLVLength = 0xFFF0;

/// Each gives a descriptor that `CloseTLV` ends, or null on failure. Streams and blocks can only
/// be read, and a block must outlive its descriptor.
ZTLIB_API ZtReturn OpenTLVStream(IStorage* storage, const wchar_t* name,
                                 TLVDescriptor*& descriptor);
ZTLIB_API ZtReturn OpenTLVFile(const wchar_t* path, UINT openFlags, TLVDescriptor*& descriptor);
ZTLIB_API ZtReturn OpenTLVBlock(MemoryHandle& block, TLVDescriptor*& descriptor);
/// Closes and deletes the descriptor.
ZTLIB_API ZtReturn CloseTLV(TLVDescriptor* descriptor);

// A read, peek or skip that fails leaves the position where it was. It gives FEEndOfFile at the
// end of the data, and FERecordNotFound for a record that is damaged or not the one asked for.

/// The caller releases `value` with `free`. For length 0 it is null, except from a block.
ZTLIB_API ZtReturn ReadTLV(TLVDescriptor* descriptor, WORD& tag, WORD& length, BYTE*& value);
/// The caller frees `value`. For length 0 nothing is allocated.
ZTLIB_API ZtReturn ReadTLV(TLVDescriptor* descriptor, WORD& tag, WORD& length, MemoryHandle& value);
/// A record that could not be read back is a programming error, and nothing is written.
ZTLIB_API ZtReturn WriteTLV(TLVDescriptor* descriptor, WORD tag, WORD length, const void* value);
ZTLIB_API ZtReturn WriteTLV(TLVDescriptor* descriptor, WORD tag, WORD length, MemoryHandle& value);
ZTLIB_API ZtReturn PeekTLV(TLVDescriptor* descriptor, WORD& tag, WORD& length);
ZTLIB_API ZtReturn SkipTLV(TLVDescriptor* descriptor);
/// Skips records until the next one has `tag`.
ZTLIB_API ZtReturn SeekTLV(TLVDescriptor* descriptor, WORD tag);

/// Raw access, for callers that keep a structure of their own in the stream. A block cannot be
/// sought from its end.
ZTLIB_API ZtReturn SeekToTLV(TLVDescriptor* descriptor, CFile::SeekPosition from, long offset,
                             DWORD& newPosition);
ZTLIB_API ZtReturn ReadBytesTLV(TLVDescriptor* descriptor, WORD count, WORD& bytesRead,
                                void* buffer);

/// Reads a record of `tag` with at least `length` bytes, and drops any more.
ZTLIB_API ZtReturn ReadTLVRecord(TLVDescriptor* descriptor, WORD tag, void* buffer, WORD length);
/// Reads the next record if it has `tag` and fits the buffer. The current error stays as it is.
ZTLIB_API Int16s ReadTLVRecord(TLVDescriptor* descriptor, WORD tag, void* buffer, WORD bufferSize,
                               WORD& length);
/// Reads a record of `tag` with any length. `length` comes in as the size of the buffer, which
/// takes what fits, and goes out as that of the record.
ZTLIB_API ZtReturn ReadTLVVariantRecord(TLVDescriptor* descriptor, WORD tag, void* buffer,
                                        WORD& length);

/// A carrier of records. Its operations stand behind the functions above; those that a carrier
/// lacks answer "not implemented".
class ZTLIB_API TLVDescriptor : public CObject {
public:
    virtual ZtReturn close();
    virtual ZtReturn readToHandle(WORD& tag, WORD& length, MemoryHandle& value);
    virtual ZtReturn readToBuffer(WORD& tag, WORD& length, BYTE*& value);
    virtual ZtReturn readBytes(WORD count, WORD& bytesRead, void* buffer);
    virtual ZtReturn writeFromBuffer(WORD tag, WORD length, const void* value);
    virtual ZtReturn writeFromHandle(WORD tag, WORD length, MemoryHandle& value);
    virtual ZtReturn seekToTag(WORD tag);
    virtual ZtReturn seekTo(CFile::SeekPosition from, long offset, DWORD& newPosition) = 0;
    virtual ZtReturn peek(WORD& tag, WORD& length);
    virtual ZtReturn skip();
};

/// Records over the raw operations of a subclass.
class ZTLIB_API TLVByteStream : public TLVDescriptor {
public:
    ZtReturn readToHandle(WORD& tag, WORD& length, MemoryHandle& value) override;
    ZtReturn readToBuffer(WORD& tag, WORD& length, BYTE*& value) override;
    ZtReturn readBytes(WORD count, WORD& bytesRead, void* buffer) override = 0;
    ZtReturn writeFromBuffer(WORD tag, WORD length, const void* value) override;
    ZtReturn peek(WORD& tag, WORD& length) override;
    ZtReturn skip() override;
    virtual ZtReturn writeBytes(WORD count, WORD& bytesWritten, const void* buffer) = 0;

private:
    ZtReturn readHeader(WORD& tag, WORD& length);
    ZtReturn readRecord(WORD& tag, WORD& length, BYTE*& value);
};

class ZTLIB_API TLVStream : public TLVByteStream {
public:
    /// Takes a reference of its own.
    explicit TLVStream(IStream* stream) : m_stream(stream) {}

    ZtReturn close() override;
    /// FEEndOfFile when fewer bytes are left than asked for.
    ZtReturn readBytes(WORD count, WORD& bytesRead, void* buffer) override;
    ZtReturn seekTo(CFile::SeekPosition from, long offset, DWORD& newPosition) override;
    ZtReturn writeBytes(WORD count, WORD& bytesWritten, const void* buffer) override;

private:
    win::ComPtr<IStream> m_stream;
};

class ZTLIB_API TLVFile : public TLVByteStream {
public:
    ZtReturn close() override;
    /// FEEndOfFile only when no byte is left.
    ZtReturn readBytes(WORD count, WORD& bytesRead, void* buffer) override;
    ZtReturn seekTo(CFile::SeekPosition from, long offset, DWORD& newPosition) override;
    ZtReturn writeBytes(WORD count, WORD& bytesWritten, const void* buffer) override;
    virtual ZtReturn open(const wchar_t* path, UINT openFlags);

private:
    ZtFile m_file;
};

class ZTLIB_API TLVMemory : public TLVDescriptor {
public:
    /// `block` must outlive this object.
    explicit TLVMemory(MemoryHandle& block);
    ~TLVMemory() override;

    ZtReturn close() override;
    ZtReturn readToHandle(WORD& tag, WORD& length, MemoryHandle& value) override;
    ZtReturn readToBuffer(WORD& tag, WORD& length, BYTE*& value) override;
    /// Delivers what is left, even nothing, and succeeds.
    ZtReturn readBytes(WORD count, WORD& bytesRead, void* buffer) override;
    ZtReturn seekTo(CFile::SeekPosition from, long offset, DWORD& newPosition) override;
    ZtReturn peek(WORD& tag, WORD& length) override;
    ZtReturn skip() override;

private:
    MemoryHandle* m_block;
    const BYTE* m_bytes;
    DWORD m_size;
    DWORD m_position = 0;
};

} // namespace ZtLib300
