#include "storage/tlv/record.h"

#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

/// Reads the next record if it has `tag` and a length within the bounds, and copies what fits.
ZtReturn readExpected(TLVDescriptor* descriptor, WORD tag, WORD minimum, WORD maximum, void* buffer,
                      WORD bufferSize, WORD& length)
{
    TLVHeader next = {};
    ZT_RETURN_IF_ERROR(PeekTLV(descriptor, next.tag, next.length));
    if (next.tag != tag || next.length < minimum || next.length > maximum)
        return ZT_ERROR(FERecordNotFound);

    win::UniqueMalloc<BYTE> value;
    ZT_RETURN_IF_ERROR(ReadTLV(descriptor, next.tag, next.length, *value.put()));
    std::copy_n(value.get(), std::min(next.length, bufferSize), static_cast<BYTE*>(buffer));
    length = next.length;
    return ZtRNoError;
}

} // namespace

ZtReturn OpenTLVStream(IStorage* storage, const wchar_t* name, TLVDescriptor*& descriptor)
{
    descriptor = nullptr;
    win::ComPtr<IStream> stream;
    const HRESULT status = storage->OpenStream(name, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                                               stream.GetAddressOf());
    if (FAILED(status))
        return ZT_ERROR(FileErrorFromHRESULT(status));
    return catchAsReturn([&] { descriptor = new TLVStream(stream.Get()); });
}

ZtReturn OpenTLVFile(const wchar_t* path, UINT openFlags, TLVDescriptor*& descriptor)
{
    descriptor = nullptr;
    return catchAsReturn([&]() -> ZtReturn {
        auto file = std::make_unique<TLVFile>();
        ZT_RETURN_IF_ERROR(file->open(path, openFlags));
        descriptor = file.release();
        return ZtRNoError;
    });
}

ZtReturn OpenTLVBlock(MemoryHandle& block, TLVDescriptor*& descriptor)
{
    descriptor = nullptr;
    return catchAsReturn([&] { descriptor = new TLVMemory(block); });
}

ZtReturn CloseTLV(TLVDescriptor* descriptor)
{
    const std::unique_ptr<TLVDescriptor> owner(descriptor);
    return descriptor ? descriptor->close() : ZtRNoError;
}

ZtReturn ReadTLV(TLVDescriptor* descriptor, WORD& tag, WORD& length, BYTE*& value)
{
    return descriptor->readToBuffer(tag, length, value);
}

ZtReturn ReadTLV(TLVDescriptor* descriptor, WORD& tag, WORD& length, MemoryHandle& value)
{
    return descriptor->readToHandle(tag, length, value);
}

ZtReturn WriteTLV(TLVDescriptor* descriptor, WORD tag, WORD length, const void* value)
{
    return descriptor->writeFromBuffer(tag, length, value);
}

ZtReturn WriteTLV(TLVDescriptor* descriptor, WORD tag, WORD length, MemoryHandle& value)
{
    return descriptor->writeFromHandle(tag, length, value);
}

ZtReturn PeekTLV(TLVDescriptor* descriptor, WORD& tag, WORD& length)
{
    return descriptor->peek(tag, length);
}

ZtReturn SkipTLV(TLVDescriptor* descriptor)
{
    return descriptor->skip();
}

ZtReturn SeekTLV(TLVDescriptor* descriptor, WORD tag)
{
    return descriptor->seekToTag(tag);
}

ZtReturn SeekToTLV(TLVDescriptor* descriptor, CFile::SeekPosition from, long offset,
                   DWORD& newPosition)
{
    return descriptor->seekTo(from, offset, newPosition);
}

ZtReturn ReadBytesTLV(TLVDescriptor* descriptor, WORD count, WORD& bytesRead, void* buffer)
{
    return descriptor->readBytes(count, bytesRead, buffer);
}

ZtReturn ReadTLVRecord(TLVDescriptor* descriptor, WORD tag, void* buffer, WORD length)
{
    WORD storedLength = 0;
    return readExpected(descriptor, tag, length, MaxTLVLength, buffer, length, storedLength);
}

Int16s ReadTLVRecord(TLVDescriptor* descriptor, WORD tag, void* buffer, WORD bufferSize,
                     WORD& length)
{
    length = 0;
    const ZtErrorChain errorBefore = GetZtErrorChain();
    if (readExpected(descriptor, tag, 0, bufferSize, buffer, bufferSize, length) == ZtRNoError)
        return TRUE;
    SetZtErrorChain(errorBefore);
    return FALSE;
}

ZtReturn ReadTLVVariantRecord(TLVDescriptor* descriptor, WORD tag, void* buffer, WORD& length)
{
    return readExpected(descriptor, tag, 0, MaxTLVLength, buffer, length, length);
}

} // namespace ZtLib300
