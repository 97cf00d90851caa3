// The idioms for raising, passing on and catching errors.
#pragma once

#include <ztlib/ztcodes.h>
#include <ztlib/zterror.h>

#include <type_traits>

/// Starts a new error chain at this source line, makes it the current error and yields `code`.
#define ZT_ERROR(code) ZT_ERROR_ARG(code, L"")

/// As ZT_ERROR, with a text that the message of `code` can show.
#define ZT_ERROR_ARG(code, argument) ZT_ERROR_OVER_ARG(code, ::ZtLib300::ZtRNoError, argument)

/// Pushes `code` on top of the chain of `previousCode`, which a callee has just returned.
#define ZT_ERROR_OVER(code, previousCode) ZT_ERROR_OVER_ARG(code, previousCode, L"")

#define ZT_ERROR_OVER_ARG(code, previousCode, argument) \
    ::ZtLib300::ZtRStoreError(code, __LINE__, __FILE__, previousCode, argument)

/// Returns from the calling function with the code of `expression` unless that is success.
#define ZT_RETURN_IF_ERROR(expression)                            \
    do {                                                          \
        if (const ::ZtLib300::ZtReturn ztFailure_ = (expression)) \
            return ztFailure_;                                    \
    } while (false)

/// Reports a broken expectation to the logger library, when one is enabled, and carries on.
/// `condition` is not evaluated otherwise, so it must have no side effect.
#define ZT_ASSERT(condition)                                            \
    do {                                                                \
        if (::ZtLib300::ZtAssertionsEnabled && !(condition))            \
            ::ZtLib300::ZtAssertFailed(__FILE__, __LINE__, #condition); \
    } while (false)

namespace ZtLib300 {

/// Runs `body`, which returns nothing or a result code. An MFC exception that it throws becomes the
/// current error, and its code the result.
template <class Body>
ZtReturn catchAsReturn(Body&& body)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return ZtRNoError;
        } else {
            static_assert(std::is_same_v<std::invoke_result_t<Body>, ZtReturn>);
            return body();
        }
    } catch (CException* exception) {
        const ZtReturn code = ZtRStoreException(exception);
        exception->Delete();
        return code;
    }
}

/// Runs `body` and tells whether it ended without an MFC exception. The current error is untouched.
template <class Body>
bool succeeds(Body&& body)
{
    try {
        body();
        return true;
    } catch (CException* exception) {
        exception->Delete();
        return false;
    }
}

} // namespace ZtLib300
