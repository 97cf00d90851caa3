#pragma once

/// Kelvane: the suite's locales, language codes and per-language resource libraries. Every function
/// may be called on any thread, and none throws.

#include <windows.h>

#ifdef kelvane_EXPORTS
#define KELVANE_API __declspec(dllexport)
#else
#define KELVANE_API __declspec(dllimport)
#endif

extern "C" {

/// The locales of the product, of the process's logs, and of the person viewing reports. Each is
/// the user's default locale until it is set, and again after it is set to 0.
KELVANE_API LCID GetProductLocale();
KELVANE_API LCID GetProcessLocale();
KELVANE_API LCID GetPreferredViewingLocale();
KELVANE_API void SetProductLocale(LCID locale);
KELVANE_API void SetProcessLocale(LCID locale);
KELVANE_API void SetPreferredViewingLocale(LCID locale);

/// The locale for comparisons that must not depend on a language.
KELVANE_API LCID GetLocaleInvariant();

/// The upper-case code of a language or locale id, such as DEU, or NULL. A bare primary language
/// stands for its default sublanguage. The text lives as long as the library.
KELVANE_API const wchar_t* RMLangIDToLangCode(DWORD id);

/// The locale of a three-letter code or of a two-letter ISO 639 code, in any case; 0 when unknown.
KELVANE_API LCID RMLangCodeToLCID(const wchar_t* code);

/// Opens a session on the resource libraries in the folder of `module`. In `pattern`, "%M" is the
/// module's file name without extension and "%L" a language code. For a locale its three-letter
/// code is tried and, if `allowFallback`, then its first two letters. `reserved` must be 0. NULL on
/// failure.
KELVANE_API HANDLE RMInitResMgrSession(HINSTANCE module, DWORD reserved, const wchar_t* pattern,
                                       BOOL allowFallback);

/// Ends a session, which no other thread may be using, and frees its libraries.
KELVANE_API void RMTermResMgrSession(HANDLE session);

/// The resource library of `locale`, which stays the session's; NULL when there is none.
KELVANE_API HINSTANCE RMGetResDLLInstance(HANDLE session, LCID locale);

/// Copies as much of a string as fits `size` units with its terminator, and returns the number of
/// characters copied. 0 leaves `text` unchanged.
KELVANE_API UINT RMLoadString(HANDLE session, UINT id, LCID language, wchar_t* text, UINT size);
}
