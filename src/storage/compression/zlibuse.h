// How the compressors use the zlib layer.
#pragma once

#include <ztlib/ztcodes.h>
#include <ztlib/ztzlib.h>

namespace ZtLib300 {

constexpr Int16s compressionLevel = 3;

/// Hosts know this one code for everything that goes wrong in zlib, damaged input included.
constexpr ZtReturn zlibFailure = ZtRMemoryFull;

inline ZtReturn toReturn(ZtZlibResult result)
{
    return result == ZtZlibError ? zlibFailure : ZtRNoError;
}

inline ZtReturn getTotalOutput(ZtZlibStream stream, Int32u& totalOut)
{
    Int32u totalIn = 0;
    return toReturn(ZtZlibGetTotals(stream, totalIn, totalOut));
}

} // namespace ZtLib300
