// The direct way into a log file.
#pragma once

#include <ztlib/ztstring.h>

#include <optional>

namespace ZtLib300 {

struct AppendFailure {
    const NCHAR* operation;
    int errorNumber; ///< The C run-time's, or 0.
};

/// Appends the text as UTF-8, creating the file if need be. Each step is tried for about 100 ms,
/// because another writer may hold the file for a moment. Gives nothing on success.
std::optional<AppendFailure> appendToFile(const NCHAR* path, const NCHAR* text);

} // namespace ZtLib300
