#pragma once

#include <ztlib/ztstring.h>

#include <optional>
#include <string>
#include <string_view>

namespace ZtLib300 {

/// Conversions that replace what they cannot convert.
std::string toCodePage(std::wstring_view text, UINT codePage);
ZtString fromCodePage(std::string_view bytes, UINT codePage);

/// Conversions that give nothing rather than a replacement or a look-alike.
std::optional<std::string> toCodePageStrictly(std::wstring_view text, UINT codePage);
std::optional<ZtString> fromCodePageStrictly(std::string_view bytes, UINT codePage);

} // namespace ZtLib300
