#pragma once

#include <ztlib/twips.h>

namespace ZtLib300 {

/// The device name under which GDI knows the screen.
inline constexpr NCHAR displayDriver[] = L"DISPLAY";

/// Makes the twip the logical unit of `dc`.
void setTwipMapping(HDC dc);

} // namespace ZtLib300
