#pragma once

#include <afxwin.h>

namespace ZtLib300 {

/// From whichever resource library holds it; null when none does. The cursor is shared.
inline HCURSOR loadCursor(LPCWSTR name)
{
    return ::LoadCursor(AfxFindResourceHandle(name, RT_GROUP_CURSOR), name);
}

inline HCURSOR loadCursor(UINT id)
{
    return loadCursor(MAKEINTRESOURCE(id));
}

} // namespace ZtLib300
