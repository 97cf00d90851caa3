#pragma once

#include <ztlib/ztdiagnostics.h>
#include <ztlib/ztresult.h>

/// Sends a printf-style line to the logger library. The arguments are evaluated only if it listens.
#define ZT_RUNTIME_INFO(...)                                                             \
    do {                                                                                 \
        if (ZtShouldLogRuntimeInfo(ZtLibraryInfoLevel)) {                                \
            succeeds([&] {                                                               \
                CString ztLine_;                                                         \
                ztLine_.Format(__VA_ARGS__);                                             \
                ZtRuntimeInfoToLogfile(__FILE__, __LINE__, ztLine_, ZtLibraryInfoLevel); \
            });                                                                          \
        }                                                                                \
    } while (false)
