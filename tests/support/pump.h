#pragma once

#include <chrono>
#include <functional>

namespace zttest {

/// Generous, because it only runs out when a test is failing anyway.
inline constexpr std::chrono::milliseconds DefaultPatience{20'000};

/// Dispatches what is in the thread's queue as its message loop would, PreTranslateMessage
/// included. A WM_QUIT stays in the queue.
void pumpPending();

/// Dispatches messages until `condition` holds. False when the time runs out first.
[[nodiscard]] bool pumpUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds patience = DefaultPatience);

} // namespace zttest
