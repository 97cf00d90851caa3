#pragma once

#include <afx.h>

/// Calls `function(context)`. False when that raised a C++ exception of Microsoft's compiler, which
/// no catch clause of this toolchain sees. The destructors of frames in between do not run then.
/// Every other exception passes.
extern "C" bool ztCallCatchingForeign(void (*function)(void*), void* context);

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

} // namespace ZtLib300
