#pragma once

#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// The full form of `path`, of any length; `path` itself when it has none.
ZtString fullPathOf(const wchar_t* path);

} // namespace ZtLib300
