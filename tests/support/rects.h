// Rectangles of windows, and rectangles in failure messages.
#pragma once

#include <atltypes.h>

#include <ostream>

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
         << ')';
}

namespace zttest {

/// In screen coordinates; empty when there is no such window.
inline CRect rectOf(HWND window)
{
    CRect rect(0, 0, 0, 0);
    GetWindowRect(window, &rect);
    return rect;
}

} // namespace zttest
