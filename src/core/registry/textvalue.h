#pragma once

#include <ztlib/ztstring.h>

#include <optional>
#include <string>

namespace ZtLib300 {

/// A REG_SZ value up to its first NUL; nothing when it is missing or of another type. `subkey` may
/// be null. No key is created.
inline std::optional<ZtString> readTextValue(HKEY key, const NCHAR* subkey, const NCHAR* name)
{
    DWORD size = 0;
    const auto read = [&](NCHAR* buffer) {
        return ::RegGetValueW(key, subkey, name, RRF_RT_REG_SZ | RRF_NOEXPAND, nullptr, buffer,
                              &size) == ERROR_SUCCESS;
    };
    if (!read(nullptr))
        return std::nullopt;
    std::wstring text(size / sizeof(NCHAR) + 1, L'\0');
    return read(text.data()) ? std::optional<ZtString>(text.c_str()) : std::nullopt;
}

} // namespace ZtLib300
