#pragma once

#include <afx.h>

#include <cstdlib>
#include <utility>

namespace afx::detail {

/// Replaces one of CWinApp's heap strings with a copy of `text`, or with null.
inline void replaceHeapString(LPCTSTR& member, LPCTSTR text)
{
    LPCTSTR copy = text ? _tcsdup(text) : nullptr;
    if (text && !copy)
        AfxThrowMemoryException();
    std::free(const_cast<LPTSTR>(std::exchange(member, copy)));
}

} // namespace afx::detail
