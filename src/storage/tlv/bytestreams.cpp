#include "storage/tlv/record.h"

#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

ZtReturn toReturn(HRESULT status)
{
    return FAILED(status) ? ZT_ERROR(FileErrorFromHRESULT(status)) : ZtRNoError;
}

ZtReturn narrowPosition(ULONGLONG position, DWORD& narrow)
{
    if (position > MaxInt32u)
        return ZT_ERROR(FEBadSeek);
    narrow = static_cast<DWORD>(position);
    return ZtRNoError;
}

/// From the beginning no offset is negative, so there the sign bit reaches the upper 2 GiB.
LONGLONG widenOffset(CFile::SeekPosition from, long offset)
{
    return from == CFile::begin ? LONGLONG{static_cast<DWORD>(offset)} : LONGLONG{offset};
}

} // namespace

ZtReturn TLVByteStream::readHeader(WORD& tag, WORD& length)
{
    TLVHeader header = {};
    WORD bytesRead = 0;
    ZT_RETURN_IF_ERROR(readBytes(sizeof header, bytesRead, &header));
    if (bytesRead < sizeof header)
        return ZT_ERROR(FEEndOfFile);
    if (!header.isValid())
        return ZT_ERROR(FERecordNotFound);
    tag = header.tag;
    length = header.length;
    return ZtRNoError;
}

ZtReturn TLVByteStream::readRecord(WORD& tag, WORD& length, BYTE*& value)
{
    ZT_RETURN_IF_ERROR(readHeader(tag, length));
    if (length == 0)
        return ZtRNoError;

    win::UniqueMalloc<BYTE> bytes(static_cast<BYTE*>(std::malloc(length)));
    if (!bytes)
        return ZtRMemoryFull;
    WORD bytesRead = 0;
    const ZtReturn result = readBytes(length, bytesRead, bytes.get());
    if (result != ZtRNoError && result != FEEndOfFile)
        return result;
    if (bytesRead < length)
        return ZT_ERROR(FERecordNotFound);
    value = bytes.release();
    return ZtRNoError;
}

ZtReturn TLVByteStream::readToHandle(WORD& tag, WORD& length, MemoryHandle& value)
{
    return readThroughBuffer(*this, tag, length, value);
}

ZtReturn TLVByteStream::readToBuffer(WORD& tag, WORD& length, BYTE*& value)
{
    value = nullptr;
    DWORD start = 0;
    ZT_RETURN_IF_ERROR(seekTo(CFile::current, 0, start));
    const ZtReturn result = readRecord(tag, length, value);
    if (result != ZtRNoError)
        seekTo(CFile::begin, static_cast<long>(start), start);
    return result;
}

ZtReturn TLVByteStream::writeFromBuffer(WORD tag, WORD length, const void* value)
{
    const TLVHeader header = {tag, length};
    if (!header.isValid() || (length > 0 && !value))
        return ZtRProgrammingError;
    WORD written = 0;
    ZT_RETURN_IF_ERROR(writeBytes(sizeof header, written, &header));
    return length > 0 ? writeBytes(length, written, value) : ZtRNoError;
}

ZtReturn TLVByteStream::peek(WORD& tag, WORD& length)
{
    DWORD start = 0;
    ZT_RETURN_IF_ERROR(seekTo(CFile::current, 0, start));
    const ZtReturn result = readHeader(tag, length);
    const ZtReturn returned = seekTo(CFile::begin, static_cast<long>(start), start);
    return result != ZtRNoError ? result : returned;
}

ZtReturn TLVByteStream::skip()
{
    TLVHeader header = {};
    ZT_RETURN_IF_ERROR(peek(header.tag, header.length));
    DWORD position = 0;
    return seekTo(CFile::current, sizeof header + header.length, position);
}

ZtReturn TLVStream::close()
{
    m_stream.Reset();
    return ZtRNoError;
}

ZtReturn TLVStream::readBytes(WORD count, WORD& bytesRead, void* buffer)
{
    bytesRead = 0;
    if (!m_stream)
        return ZT_ERROR(FEInvalidFile);
    ULONG delivered = 0;
    ZT_RETURN_IF_ERROR(toReturn(m_stream->Read(buffer, count, &delivered)));
    bytesRead = static_cast<WORD>(delivered);
    return delivered < count ? ZT_ERROR(FEEndOfFile) : ZtRNoError;
}

ZtReturn TLVStream::seekTo(CFile::SeekPosition from, long offset, DWORD& newPosition)
{
    if (!m_stream)
        return ZT_ERROR(FEInvalidFile);
    ULARGE_INTEGER before = {};
    if (offset < 0)
        ZT_RETURN_IF_ERROR(toReturn(m_stream->Seek({}, STREAM_SEEK_CUR, &before)));
    ULARGE_INTEGER position = {};
    ZT_RETURN_IF_ERROR(
        toReturn(m_stream->Seek({.QuadPart = widenOffset(from, offset)}, from, &position)));

    // Some streams wrap around instead of refusing to move in front of their start.
    if (offset < 0 && position.HighPart != 0)
        m_stream->Seek({.QuadPart = static_cast<LONGLONG>(before.QuadPart)}, STREAM_SEEK_SET,
                       nullptr);
    return narrowPosition(position.QuadPart, newPosition);
}

ZtReturn TLVStream::writeBytes(WORD count, WORD& bytesWritten, const void* buffer)
{
    bytesWritten = 0;
    if (!m_stream)
        return ZT_ERROR(FEInvalidFile);
    ULONG written = 0;
    ZT_RETURN_IF_ERROR(toReturn(m_stream->Write(buffer, count, &written)));
    bytesWritten = static_cast<WORD>(written);
    return written < count ? ZT_ERROR(FEDiskFull) : ZtRNoError;
}

ZtReturn TLVFile::close()
{
    return m_file.close();
}

ZtReturn TLVFile::readBytes(WORD count, WORD& bytesRead, void* buffer)
{
    Int32u delivered = 0;
    const ZtReturn result = m_file.read(buffer, count, delivered);
    bytesRead = static_cast<WORD>(delivered);
    return result;
}

ZtReturn TLVFile::seekTo(CFile::SeekPosition from, long offset, DWORD& newPosition)
{
    if (!m_file.hasValidFileHandle())
        return ZT_ERROR(FEInvalidFile);
    // ZtFile's own seek only moves forward.
    return catchAsReturn([&] {
        return narrowPosition(m_file.getCFilePtr()->Seek(widenOffset(from, offset), from),
                              newPosition);
    });
}

ZtReturn TLVFile::writeBytes(WORD count, WORD& bytesWritten, const void* buffer)
{
    const ZtReturn result = m_file.write(buffer, count);
    bytesWritten = result == ZtRNoError ? count : 0;
    return result;
}

ZtReturn TLVFile::open(const wchar_t* path, UINT openFlags)
{
    return m_file.open(path, openFlags);
}

} // namespace ZtLib300
