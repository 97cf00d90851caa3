#pragma once

#include <mfc/base.h>

#include <type_traits>

namespace afx::detail {

/// Converts between a message word and the number, pointer or handle that travels in it.
template <class To, class From>
To wordCast(From value)
{
    if constexpr (std::is_void_v<To>)
        return;
    else if constexpr (std::is_pointer_v<To> || std::is_pointer_v<From>)
        return reinterpret_cast<To>(value);
    else
        return static_cast<To>(value);
}

/// SendMessage with typed parameters and a typed result.
template <class Result, class W = WPARAM, class L = LPARAM>
Result sendTo(HWND control, UINT message, W wParam = 0, L lParam = 0)
{
    return wordCast<Result>(
        ::SendMessageW(control, message, wordCast<WPARAM>(wParam), wordCast<LPARAM>(lParam)));
}

} // namespace afx::detail
