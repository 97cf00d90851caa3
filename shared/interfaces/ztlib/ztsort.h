#pragma once

#include <ztlib/ztbase.h>

namespace ZtLib300 {

/// Negative, 0 or positive as `a` sorts before, with or after `b`. It must not change the array.
using ZtContextCompare = int (*)(const void* a, const void* b, ULONGLONG context);

/// Sorts `count` elements of `width` bytes in place, in O(n log n) time whatever their order. Not
/// stable. `context` is handed to every call of `compare`.
ZTLIB_API void qsortplus(void* base, UINT count, UINT width, ZtContextCompare compare,
                         ULONGLONG context);

} // namespace ZtLib300
