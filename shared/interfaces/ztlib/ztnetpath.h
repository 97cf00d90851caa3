#pragma once

#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// The form of `path` that other computers can use: through the share behind a network drive, or
/// through the first visible share of this computer that holds it. Otherwise `path` itself.
ZTLIB_API void GetUNCPathName(ZtString& unc, const ZtString& path);

} // namespace ZtLib300
