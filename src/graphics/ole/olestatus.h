#pragma once

#include <ztlib/ztresult.h>

/// Success for a status that is one; otherwise records the code for it as an error, and yields
/// that.
#define ZT_ERROR_FROM_STATUS(status) ::ZtLib300::errorFromStatus(status, __LINE__, __FILE__)

namespace ZtLib300 {

inline ZtReturn errorFromStatus(HRESULT status, Int32u line, const char* file)
{
    if (SUCCEEDED(status))
        return ZtRNoError;
    return ZtRStoreError(ZtErrorChain::ZtReturnFromScode(status), line, file, ZtRNoError, L"");
}

} // namespace ZtLib300
