// The one way in which calls reach either chart library.
#pragma once

#include "bindings/chart/guardedcall.h"

#include <win/guards.h>
#include <ztlib/syncobjs.h>
#include <ztlib/ztmodule.h>

#include <type_traits>

namespace ZtLib300 {

/// Locks as ZtConditionalLock does (in thread-safe mode, or without a module), but straight on the
/// critical section. Every call into a chart library takes it, so its own calls must be few.
class EntryLock {
public:
    explicit EntryLock(CCriticalSection& lock) : m_held(locksAct() ? &lock.m_sect : nullptr)
    {
        if (m_held)
            ::EnterCriticalSection(m_held);
    }
    ~EntryLock()
    {
        if (m_held)
            ::LeaveCriticalSection(m_held);
    }
    EntryLock(const EntryLock&) = delete;
    EntryLock& operator=(const EntryLock&) = delete;

private:
    static bool locksAct()
    {
        // ZtModule::GetModule, without a call of its own.
        const auto* module = static_cast<const ZtModule*>(AfxGetApp());
        return !module || module->inThreadSafeMode();
    }

    CRITICAL_SECTION* m_held;
};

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
        const EntryLock lock(m_lock);
        const bool found = resolve(function);
        const auto target = [&] {
            return reinterpret_cast<Result (*)(Arguments...)>(function.address);
        };

        if constexpr (std::is_void_v<Result>) {
            if constexpr (callsInRegisters<Result, Arguments...>) {
                if (found)
                    callGuarded<void>(function.name, nullptr, function.address, arguments...);
            } else if (found) {
                runGuarded(function.name, [&] { target()(arguments...); });
            }
        } else {
            Result result{};
            if constexpr (Kind::failure != 0)
                result = Kind::failure;
            if constexpr (callsInRegisters<Result, Arguments...>) {
                if (found)
                    callGuarded(function.name, &result, function.address, arguments...);
            } else if (found) {
                runGuarded(function.name, [&] { result = target()(arguments...); });
            }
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
