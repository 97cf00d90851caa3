#pragma once

/// Messages: string resources, with 16-bit ids, that are expanded with arguments.
///
/// In a template "%%" is a percent sign, and "%" with a number from 1 to 10 and a letter stands for
/// that argument: c a wchar_t, d a 16-bit integer, l a 32-bit integer, s a `const wchar_t*` (of a
/// ZtString pass getNativeString()). A template with k placeholders uses each of 1 to k once, in
/// any order.

#include <ztlib/ztbase.h>

#include <cstdarg>

namespace ZtLib300 {

/// The expanded message of the current resource library, which the caller frees with `free`. NULL
/// when there is no such message or its template is malformed.
ZTLIB_API wchar_t* LoadMessage(UINT id, ...);
ZTLIB_API wchar_t* LoadMessage(UINT id, va_list args);

/// The same from the resource library of `locale`, or from the current one if there is none.
ZTLIB_API wchar_t* LoadLocalizedMessage(UINT id, DWORD locale, ...);
ZTLIB_API wchar_t* LoadLocalizedMessage(UINT id, DWORD locale, va_list args);

/// The unexpanded string of the current resource library. FALSE when it is missing or empty.
ZTLIB_API BOOL LoadResourceString(WORD id, wchar_t* buffer, WORD bufferChars);

/// Never writes more than `outChars` units; an argument that does not fit is cut and ends in "...".
/// FALSE when the template is malformed.
ZTLIB_API Int16s ExpandMessageArgs(wchar_t* out, WORD outChars, const wchar_t* messageTemplate,
                                   va_list args);

} // namespace ZtLib300
