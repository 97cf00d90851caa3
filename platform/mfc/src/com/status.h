// The passage between COM statuses and exceptions, and between owners and raw interface pointers.
#pragma once

#include <mfc/exception.h>

#include <win/com.h>

#include <type_traits>

namespace afx::detail {

inline void throwIfFailed(HRESULT status)
{
    if (status == E_OUTOFMEMORY)
        AfxThrowMemoryException();
    if (FAILED(status))
        AfxThrowOleException(status);
}

/// Runs `body`, which returns nothing or a status, and turns an exception into a status.
template <class Body>
HRESULT asStatus(Body&& body)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (CException* exception) {
        const HRESULT status = COleException::Process(exception);
        exception->Delete();
        return status;
    }
}

using win::query;
using win::releaseAndClear;

} // namespace afx::detail

/// Defines the IUnknown of an interface part as that of the command target that holds it.
#define AFX_DELEGATE_IUNKNOWN(theClass, localClass)                            \
    ULONG theClass::X##localClass::AddRef()                                    \
    {                                                                          \
        METHOD_PROLOGUE_(theClass, localClass)                                 \
        return pThis->ExternalAddRef();                                        \
    }                                                                          \
    ULONG theClass::X##localClass::Release()                                   \
    {                                                                          \
        METHOD_PROLOGUE_(theClass, localClass)                                 \
        return pThis->ExternalRelease();                                       \
    }                                                                          \
    HRESULT theClass::X##localClass::QueryInterface(REFIID iid, void** object) \
    {                                                                          \
        METHOD_PROLOGUE_(theClass, localClass)                                 \
        return pThis->ExternalQueryInterface(&iid, object);                    \
    }
