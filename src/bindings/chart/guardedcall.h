#pragma once

#include <afx.h>

#include <cstdint>
#include <type_traits>
#include <utility>

/// Calls `function(context)`. False when that raised a C++ exception of Microsoft's compiler, which
/// no catch clause of this toolchain sees. The destructors of frames in between do not run then.
/// Every other exception passes.
extern "C" bool ztCallCatchingForeign(void (*function)(void*), void* context);

/// The same guard with no call in between, for a function of at most four arguments that all go in
/// registers. It is called as the function would be, with its arguments padded to four, then the
/// function and the flag that it sets when it catches. Declared here without its real type.
extern "C" void ztCallDirectCatchingForeign();

namespace ZtLib300 {

/// Notes in "event.log" that the named function has thrown.
void LogChartCallException(const char* functionName) noexcept;

/// Runs `body`. When it throws a C++ exception of any compiler, logs `name` and returns false.
template <class Body>
bool runGuarded(const char* name, Body body)
{
    try {
        if (ztCallCatchingForeign([](void* context) { (*static_cast<Body*>(context))(); }, &body))
            return true;
    } catch (CException* exception) {
        exception->Delete();
    } catch (...) {
    }
    LogChartCallException(name);
    return false;
}

template <std::size_t>
using RegisterPadding = std::intptr_t;

/// Whether a function of these types can go through ztCallDirectCatchingForeign.
template <class Result, class... Arguments>
inline constexpr bool callsInRegisters =
    sizeof...(Arguments) <= 4 && std::conjunction_v<std::is_scalar<Arguments>...> &&
    (std::is_void_v<Result> || std::is_scalar_v<Result>);

template <class Result, class... Arguments, std::size_t... Padding>
Result callDirect(std::index_sequence<Padding...>, void (*function)(), bool* caught,
                  Arguments... arguments)
{
    using Guarded = Result (*)(Arguments..., RegisterPadding<Padding>..., void (*)(), bool*);
    return reinterpret_cast<Guarded>(&ztCallDirectCatchingForeign)(
        arguments..., RegisterPadding<Padding>{}..., function, caught);
}

/// Calls `function` as one of these types and stores what it returns in `result`. When it throws a
/// C++ exception of any compiler, logs `name`, leaves `result` alone and returns false.
template <class Result, class... Arguments>
requires callsInRegisters<Result, Arguments...>
bool callGuarded(const char* name, Result* result, void (*function)(), Arguments... arguments)
{
    bool caught = false;
    try {
        using Padding = std::make_index_sequence<4 - sizeof...(Arguments)>;
        if constexpr (std::is_void_v<Result>) {
            callDirect<void>(Padding{}, function, &caught, arguments...);
        } else {
            const Result returned = callDirect<Result>(Padding{}, function, &caught, arguments...);
            if (!caught)
                *result = returned;
        }
    } catch (CException* exception) {
        exception->Delete();
        caught = true;
    } catch (...) {
        caught = true;
    }
    if (caught)
        LogChartCallException(name);
    return !caught;
}

} // namespace ZtLib300
