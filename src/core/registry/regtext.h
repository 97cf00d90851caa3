#pragma once

#include <ztlib/ztstring.h>

#include <cstring>

namespace ZtLib300 {

/// The text in registry data, which need be neither terminated nor aligned.
inline ZtString textOfRegistryData(const void* data, DWORD size)
{
    ZtString text;
    if (const int units = static_cast<int>(size / sizeof(wchar_t))) {
        wchar_t* buffer = text.GetBuffer(units);
        std::memcpy(buffer, data, units * sizeof(wchar_t));
        text.ReleaseBuffer(static_cast<int>(wcsnlen(buffer, units)));
    }
    return text;
}

/// The size of a REG_SZ that holds `text`.
inline DWORD registrySizeOf(const ZtString& text)
{
    return (text.getCharCount() + 1) * sizeof(wchar_t);
}

} // namespace ZtLib300
