// Resources from whichever library holds them.
#pragma once

#include <afxwin.h>
#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// Empty when there is no such string.
inline ZtString resourceText(UINT id)
{
    ZtString text;
    text.loadString(id);
    return text;
}

/// Null when there is no such icon. The icon is shared.
inline HICON resourceIcon(int id)
{
    const LPCWSTR name = MAKEINTRESOURCE(id);
    return ::LoadIcon(AfxFindResourceHandle(name, RT_GROUP_ICON), name);
}

/// Null when there is no such cursor. The cursor is shared.
inline HCURSOR loadCursor(LPCWSTR name)
{
    return ::LoadCursor(AfxFindResourceHandle(name, RT_GROUP_CURSOR), name);
}

inline HCURSOR loadCursor(UINT id)
{
    return loadCursor(MAKEINTRESOURCE(id));
}

} // namespace ZtLib300
