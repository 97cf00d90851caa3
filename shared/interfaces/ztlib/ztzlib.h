// A thin layer over zlib that works in steps on buffers of up to 65,535 bytes.
#pragma once

#include <ztlib/ztbase.h>

struct z_stream_s;

namespace ZtLib300 {

using ZtZlibStream = z_stream_s*;

enum ZtZlibResult : Int16s {
    /// There is more to do.
    ZtZlibOK = 0,
    ZtZlibStreamEnd = 1,
    ZtZlibError = 2,
};

/// `level` is 0 to 9, or -1 for zlib's default. On failure `stream` is null; otherwise it must be
/// given to the matching end function.
ZTLIB_API ZtZlibResult ZtZlibDeflateInit(ZtZlibStream& stream, Int16s level);
ZTLIB_API ZtZlibResult ZtZlibInflateInit(ZtZlibStream& stream);

/// A step lowers `inCount` and `outRoom` by what it used. The stream keeps its place in a buffer
/// and takes the next one only when that is used up; until then the caller must hand back the very
/// count that it received. `finish` says that this input is the last.
ZTLIB_API ZtZlibResult ZtZlibDeflate(ZtZlibStream stream, Int16s finish, const BYTE* input,
                                     Int16u& inCount, BYTE* output, Int16u& outRoom);
ZTLIB_API ZtZlibResult ZtZlibInflate(ZtZlibStream stream, const BYTE* input, Int16u& inCount,
                                     BYTE* output, Int16u& outRoom);

/// Both free the stream, whatever they return.
ZTLIB_API ZtZlibResult ZtZlibDeflateEnd(ZtZlibStream stream);
ZTLIB_API ZtZlibResult ZtZlibInflateEnd(ZtZlibStream stream);

ZTLIB_API ZtZlibResult ZtZlibGetTotals(ZtZlibStream stream, Int32u& totalIn, Int32u& totalOut);

} // namespace ZtLib300
