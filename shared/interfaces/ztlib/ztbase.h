// The export macro and the elementary types of every interface of the library.
#pragma once

#include <windows.h>

#ifdef ZTLIB_BUILDING
#define ZTLIB_API __declspec(dllexport)
#else
#define ZTLIB_API __declspec(dllimport)
#endif

/// Makes a character or string literal of the library's character type.
#define _N(literal) L##literal

namespace ZtLib300 {

/// Also the type of the library's truth values: TRUE is 1 and FALSE is 0.
using Int16s = short;
using Int16u = unsigned short;
/// The 32-bit types are those behind LONG and DWORD, so pointers to them mix with the Windows API.
using Int32s = long;
using Int32u = unsigned long;

inline constexpr Int16s MinInt16s = -0x8000;
inline constexpr Int16s MaxInt16s = 0x7FFF;
inline constexpr Int16u MaxInt16u = 0xFFFF;
inline constexpr Int32s MaxInt32s = 0x7FFFFFFF;
inline constexpr Int32u MaxInt32u = 0xFFFFFFFF;

/// The unit of all text: one UTF-16 code unit.
using NCHAR = wchar_t;

/// A result code: 0 for success, otherwise one of <ztlib/ztcodes.h> or a code of the host. Every
/// code is also the id of its message in the resource library.
using ZtReturn = Int32u;

} // namespace ZtLib300
