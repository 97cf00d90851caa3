#pragma once

#include <win/guards.h>

#include <string>

namespace zttest {

inline constexpr LCID English = 0x0409;
inline constexpr LCID German = 0x0407;

/// Frees a text that the library has returned and gives a copy of it.
template <class Char>
std::basic_string<Char> take(Char* heapText)
{
    return win::UniqueMalloc<Char>(heapText).get();
}

} // namespace zttest
