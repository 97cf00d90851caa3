// Small services for windows and controls.
#pragma once

#include <ztlib/ztbase.h>

class CBitmap;

namespace ZtLib300 {

/// Loads a 16-colour bitmap of the current resource library into the empty `bitmap`, with black,
/// the two greys and white replaced by the system's button colours.
ZTLIB_API Int16s LoadSysColorBitmap(const NCHAR* resourceName, CBitmap* bitmap);

} // namespace ZtLib300
