/*
 * Passes failed assertions to a hook that can be set at run time, and drops them while none is
 * set.
 */
#include <ztlib/zterror.h>

namespace ZtLib300 {

namespace {

std::atomic<ZtAssertionHook> assertionHook;

} // namespace

std::atomic<bool> ZtAssertionsEnabled;

void ZtSetAssertionHook(ZtAssertionHook hook)
{
    assertionHook = hook;
    ZtAssertionsEnabled = hook != nullptr;
}

void ZtAssertFailed(const char* sourceFile, int line, const char* expression)
{
    // One copy serves both test and call, so clearing the hook meanwhile cannot make the call
    // null.
    const ZtAssertionHook hook = assertionHook;
    if (ZtAssertionsEnabled && hook)
        hook(sourceFile, line, expression);
}

} // namespace ZtLib300
