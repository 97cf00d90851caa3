#include "storage/tlv/record.h"

#include <ztlib/ztresult.h>

#include <cstring>

namespace ZtLib300 {

ZtReturn readThroughBuffer(TLVDescriptor& descriptor, WORD& tag, WORD& length, MemoryHandle& value)
{
    DWORD start = 0;
    win::UniqueMalloc<BYTE> bytes;
    ZT_RETURN_IF_ERROR(descriptor.readToBuffer(tag, length, *bytes.put()));
    if (length == 0)
        return ZtRNoError;
    if (!value.allocate(length)) {
        descriptor.seekTo(CFile::current, -static_cast<long>(sizeof(TLVHeader) + length), start);
        return ZtRMemoryFull;
    }
    std::memcpy(value.lock(), bytes.get(), length);
    value.unlock();
    return ZtRNoError;
}

ZtReturn TLVDescriptor::close()
{
    return ZtRNoError;
}

ZtReturn TLVDescriptor::readToHandle(WORD&, WORD&, MemoryHandle&)
{
    return ZtRNotImplemented;
}

ZtReturn TLVDescriptor::readToBuffer(WORD&, WORD&, BYTE*&)
{
    return ZtRNotImplemented;
}

ZtReturn TLVDescriptor::readBytes(WORD, WORD&, void*)
{
    return ZtRNotImplemented;
}

ZtReturn TLVDescriptor::writeFromBuffer(WORD, WORD, const void*)
{
    return ZtRNotImplemented;
}

ZtReturn TLVDescriptor::writeFromHandle(WORD tag, WORD length, MemoryHandle& value)
{
    if (length > (value.isNull() ? 0 : value.sizeOf()))
        return ZtRProgrammingError;
    const win::ScopeExit unlock([&] { value.unlock(); });
    return writeFromBuffer(tag, length, value.lock());
}

ZtReturn TLVDescriptor::seekToTag(WORD tag)
{
    for (;;) {
        TLVHeader next = {};
        ZT_RETURN_IF_ERROR(peek(next.tag, next.length));
        if (next.tag == tag)
            return ZtRNoError;
        ZT_RETURN_IF_ERROR(skip());
    }
}

ZtReturn TLVDescriptor::peek(WORD&, WORD&)
{
    return ZtRNotImplemented;
}

ZtReturn TLVDescriptor::skip()
{
    return ZtRNotImplemented;
}

} // namespace ZtLib300
