// The calling thread's current error.

#include <win/com.h>
#include <ztlib/zterror.h>
#include <ztlib/ztmodule.h>

namespace ZtLib300 {

namespace {

/// The module, if it keeps the error of threads that have no state.
ZtModule* moduleKeepingErrors()
{
    ZtModule* module = ZtModule::GetModule();
    return module && !module->inThreadSafeMode() ? module : nullptr;
}

ZtString withComDescription(const ZtString& argument)
{
    // GetErrorInfo takes the error object away from the thread, so the description can be fetched
    // just once per failure.
    win::ComPtr<IErrorInfo> error;
    win::UniqueBstr description;
    if (GetErrorInfo(0, error.GetAddressOf()) == S_OK && error)
        error->GetDescription(description.put());

    const ZtString text = description.get();
    // Argument "a" and description "b" give "a :b".
    return argument.IsEmpty() ? text : ZtString(argument + L" :" + text);
}

} // namespace

ZtErrorChain GetZtErrorChain()
{
    // The state of the thread comes first, then the module; SetZtErrorChain must use the same
    // order, or errors would be stored in one place and sought in another. With neither, the chain
    // is empty.
    if (const ZT_THREAD_STATE* state = ZtGetThreadState())
        return state->getError();
    const ZtModule* module = moduleKeepingErrors();
    return module ? module->getError() : ZtErrorChain();
}

ZtErrorChain GetZtErrorChain(ZtReturn code)
{
    ZtErrorChain chain = GetZtErrorChain();
    // Makes the current error agree with the code, and so may change it. If the head is 7 and the
    // code is 9, a new link 9 goes in front of 7 and is stored. If the code is 7, nothing changes;
    // ZtRNoError clears the current error.
    if (chain.getCode() != code) {
        chain = code == ZtRNoError
                    ? nullptr
                    : ZtErrorInfo::NewErrorInfo(code, __LINE__, __FILE__, chain, nullptr);
        SetZtErrorChain(chain);
    }
    return chain;
}

ZtReturn SetZtErrorChain(const ZtErrorChain& chain)
{
    // With neither a thread state nor a module that keeps errors, the chain is dropped and the
    // caller gets just its code.
    if (ZT_THREAD_STATE* state = ZtGetThreadState())
        state->setError(chain);
    else if (ZtModule* module = moduleKeepingErrors())
        module->setError(chain);
    return chain.getCode();
}

ZtReturn ZtRStoreError(ZtReturn code, Int32u line, const char* file, const ZtErrorChain& prev,
                       const wchar_t* argument)
{
    SetZtErrorChain(ZtErrorInfo::NewErrorInfo(code, line, file, prev, argument));
    // The code asked for, which may differ from the stored head: without memory for a link,
    // NewErrorInfo falls back on an existing one.
    return code;
}

ZtReturn ZtRStoreError(ZtReturn code, const ZtErrorChain& prev, const wchar_t* argument)
{
    return ZtRStoreError(code, 0, nullptr, prev, argument);
}

ZtReturn ZtRStoreError(ZtReturn code, Int32u line, const char* file, ZtReturn previousCode,
                       const wchar_t* argument)
{
    // The lookup first brings the current error in line with previousCode, so the new link stands
    // on a chain that begins with that code. ZtRNoError there starts a fresh chain.
    return ZtRStoreError(code, line, file, GetZtErrorChain(previousCode), argument);
}

ZtReturn ZtRStoreError(ZtReturn code, ZtReturn previousCode, const wchar_t* argument)
{
    return ZtRStoreError(code, GetZtErrorChain(previousCode), argument);
}

ZtReturn GetCOMError(ZtReturn code, Int32u line, const char* file, ZtReturn previousCode,
                     const ZtString& argument)
{
    // The combined text is a temporary that lives until the call returns; the new link keeps its
    // own string.
    return ZtRStoreError(code, line, file, previousCode, withComDescription(argument));
}

ZtReturn GetCOMError(ZtReturn code, ZtReturn previousCode, const ZtString& argument)
{
    return ZtRStoreError(code, previousCode, withComDescription(argument));
}

ZtReturn GetCOMError(ZtReturn code, Int32u line, const char* file, const ZtErrorChain& prev,
                     const ZtString& argument)
{
    return ZtRStoreError(code, line, file, prev, withComDescription(argument));
}

ZtReturn GetCOMError(ZtReturn code, const ZtErrorChain& prev, const ZtString& argument)
{
    return ZtRStoreError(code, prev, withComDescription(argument));
}

void ZtRIgnoreError()
{
    SetZtErrorChain(ZtErrorChain());
}

} // namespace ZtLib300
