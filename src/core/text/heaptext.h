#pragma once

#include <afx.h>
#include <win/guards.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace ZtLib300 {

/// A terminated copy for a caller that frees it with `free`. Throws CMemoryException.
template <class Char>
Char* heapText(const Char* text, size_t length)
{
    auto* copy = static_cast<Char*>(std::malloc((length + 1) * sizeof(Char)));
    if (!copy)
        AfxThrowMemoryException();
    *std::copy_n(text, length, copy) = Char{};
    return copy;
}

inline wchar_t* heapText(std::wstring_view text)
{
    return heapText(text.data(), text.size());
}

/// The text up to its first NUL; empty for NULL.
inline std::wstring_view textView(const wchar_t* text)
{
    return text ? text : L"";
}

} // namespace ZtLib300
