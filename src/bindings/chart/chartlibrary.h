// The one way in which calls reach either chart library.
#pragma once

#include "bindings/chart/guardedcall.h"

#include <win/guards.h>
#include <ztlib/syncobjs.h>

#include <type_traits>

namespace ZtLib300 {

/// A function of a chart library, looked up on its first use after each load.
struct ChartFunction {
    const char* name;
    void (*address)() = nullptr;
    unsigned load = 0;
};

class ChartLibrary {
public:
    explicit constexpr ChartLibrary(CCriticalSection& lock) : m_lock(lock) {}

    /// Sends the calls to `module`, or makes them fail for null. Forgets every function found so
    /// far. The caller holds the lock.
    void attach(HMODULE module)
    {
        m_module = module;
        ++m_load;
    }

    /// Whether the function is there. A missing one is looked for again each time.
    bool resolve(ChartFunction& function) const
    {
        if (!function.address || function.load != m_load) {
            function.address = win::procAddress<void (*)()>(m_module, function.name);
            function.load = m_load;
        }
        return function.address != nullptr;
    }

    /// Calls the function as one that takes exactly these types. `Kind` is a ChartResult.
    template <class Kind, class... Arguments>
    typename Kind::Type call(ChartFunction& function, Arguments... arguments) const
    {
        using Result = typename Kind::Type;
        const ZtConditionalLock lock(&m_lock);
        const bool found = resolve(function);
        const auto target = reinterpret_cast<Result (*)(Arguments...)>(function.address);

        if constexpr (std::is_void_v<Result>) {
            if (found)
                runGuarded(function.name, [&] { target(arguments...); });
        } else {
            Result result{};
            if constexpr (Kind::failure != 0)
                result = Kind::failure;
            if (found)
                runGuarded(function.name, [&] { result = target(arguments...); });
            return result;
        }
    }

private:
    CCriticalSection& m_lock;
    HMODULE m_module = nullptr;
    unsigned m_load = 0;
};

extern ChartLibrary chartEngine;
extern ChartLibrary chartDialogs;

} // namespace ZtLib300
