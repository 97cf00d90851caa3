#pragma once

#include <ole2.h>

#include <cstdarg>

namespace afx::detail {

/// Calls a member of `object` as CWnd::InvokeHelper describes it.
void invoke(IDispatch& object, DISPID id, WORD kind, VARTYPE resultType, void* result,
            const BYTE* parameterTypes, va_list values);

} // namespace afx::detail
