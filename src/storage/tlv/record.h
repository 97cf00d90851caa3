#pragma once

#include <ztlib/tlv.h>

namespace ZtLib300 {

/// A record's header, laid out as it is stored.
struct TLVHeader {
    WORD tag;
    WORD length;

    bool isValid() const { return tag != 0 && length <= MaxTLVLength; }
};
static_assert(sizeof(TLVHeader) == 4);

/// `readToHandle` for any carrier that has `readToBuffer`.
ZtReturn readThroughBuffer(TLVDescriptor& descriptor, WORD& tag, WORD& length, MemoryHandle& value);

} // namespace ZtLib300
