#pragma once

#include <ztlib/ztstring.h>

namespace ZtLib300 {

inline bool isPathSeparator(NCHAR ch)
{
    return ch == L'\\' || ch == L'/';
}

/// The folder, ready for a file name to be appended. The empty folder stays empty.
inline ZtString withFinalSeparator(ZtString folder, NCHAR separator)
{
    if (!folder.IsEmpty() && !isPathSeparator(folder[folder.GetLength() - 1]))
        folder += separator;
    return folder;
}

} // namespace ZtLib300
