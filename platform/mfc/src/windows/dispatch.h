#pragma once

#include <mfc/handlemap.h>

namespace afx::detail {

inline constexpr HandleMap windowMap(HandleKind::Window);

/// The harmless answer to a message whose handler threw.
LRESULT answerAfterException(const MSG& message);

} // namespace afx::detail
