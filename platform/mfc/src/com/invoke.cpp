#include "com/invoke.h"

#include "com/status.h"

#include <mfc/dispatch.h>

#include <cstring>
#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(COleDispatchException, CException)

BOOL COleDispatchException::GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    if (!buffer || size == 0)
        return FALSE;
    ::lstrcpynW(buffer, m_strDescription, static_cast<int>(size));
    return !m_strDescription.IsEmpty();
}

namespace afx::detail {
namespace {

constexpr BYTE pointerMark = 0x40;

/// The arguments of one call in IDispatch's order, the last first.
class Arguments {
public:
    Arguments(const BYTE* types, va_list values)
        : m_values(types ? std::strlen(reinterpret_cast<const char*>(types)) : 0)
    {
        for (auto value = m_values.rbegin(); value != m_values.rend(); ++value)
            *value = take(*types++, values);
    }

    DISPPARAMS parameters(WORD kind)
    {
        const bool isPut = (kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
        return {m_values.data(), isPut ? &m_valueName : nullptr, static_cast<UINT>(m_values.size()),
                isPut ? 1u : 0u};
    }

private:
    VARIANTARG take(BYTE type, va_list& values)
    {
        VARIANTARG argument{};
        argument.vt = type;
        if (type & pointerMark) {
            argument.vt = static_cast<VARTYPE>(VT_BYREF | (type & ~pointerMark));
            argument.byref = va_arg(values, void*);
            return argument;
        }

        switch (type) {
        case VT_I2:
            argument.iVal = static_cast<short>(va_arg(values, int));
            break;
        case VT_I4:
        case VT_UI4:
            argument.lVal = va_arg(values, long);
            break;
        case VT_R4:
            argument.fltVal = static_cast<float>(va_arg(values, double));
            break;
        case VT_R8:
            argument.dblVal = va_arg(values, double);
            break;
        case VT_BOOL:
            argument.boolVal = va_arg(values, BOOL) ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        case VT_BSTR:
            argument.bstrVal = keepText(va_arg(values, LPCWSTR));
            break;
        case VT_DISPATCH:
            argument.pdispVal = va_arg(values, IDispatch*);
            break;
        default:
            AfxThrowInvalidArgException();
        }
        return argument;
    }

    BSTR keepText(LPCWSTR text)
    {
        win::UniqueBstr copy(::SysAllocString(text));
        if (text && !copy)
            AfxThrowMemoryException();
        return m_texts.emplace_back(std::move(copy)).get();
    }

    std::vector<VARIANTARG> m_values;
    std::vector<win::UniqueBstr> m_texts;
    DISPID m_valueName = DISPID_PROPERTYPUT;
};

bool isInt32(VARTYPE type)
{
    return type == VT_I4 || type == VT_UI4;
}

void deliver(VARIANT& value, VARTYPE type, void* result)
{
    // Colours come signed from some objects and unsigned from others, with the top bit in use.
    if (value.vt != type && !(isInt32(value.vt) && isInt32(type)))
        throwIfFailed(::VariantChangeType(&value, &value, 0, type));

    switch (type) {
    case VT_I2:
        *static_cast<short*>(result) = value.iVal;
        break;
    case VT_I4:
    case VT_UI4:
        *static_cast<long*>(result) = value.lVal;
        break;
    case VT_R4:
        *static_cast<float*>(result) = value.fltVal;
        break;
    case VT_R8:
        *static_cast<double*>(result) = value.dblVal;
        break;
    case VT_BOOL:
        *static_cast<BOOL*>(result) = value.boolVal != VARIANT_FALSE;
        break;
    case VT_BSTR:
        *static_cast<CString*>(result) =
            CString(value.bstrVal, static_cast<int>(::SysStringLen(value.bstrVal)));
        break;
    case VT_DISPATCH:
        *static_cast<IDispatch**>(result) = std::exchange(value.pdispVal, nullptr);
        break;
    default:
        AfxThrowInvalidArgException();
    }
}

[[noreturn]] void throwDispatchError(EXCEPINFO& error)
{
    if (error.pfnDeferredFillIn)
        error.pfnDeferredFillIn(&error);
    const win::UniqueBstr source(error.bstrSource);
    const win::UniqueBstr description(error.bstrDescription);
    const win::UniqueBstr helpFile(error.bstrHelpFile);

    auto exception = std::make_unique<COleDispatchException>();
    exception->m_wCode = error.wCode;
    exception->m_scError = error.scode;
    exception->m_strSource = source.get();
    exception->m_strDescription = description.get();
    exception->m_strHelpFile = helpFile.get();
    exception->m_dwHelpContext = error.dwHelpContext;
    throw exception.release();
}

} // namespace

void invoke(IDispatch& object, DISPID id, WORD kind, VARTYPE resultType, void* result,
            const BYTE* parameterTypes, va_list values)
{
    Arguments arguments(parameterTypes, values);
    DISPPARAMS parameters = arguments.parameters(kind);
    const bool wantsResult = resultType != VT_EMPTY;

    VARIANT value{};
    const win::ScopeExit clearValue([&] { ::VariantClear(&value); });
    EXCEPINFO error{};
    UINT badArgument = 0;
    const HRESULT status = object.Invoke(id, IID_NULL, LOCALE_NEUTRAL, kind, &parameters,
                                         wantsResult ? &value : nullptr, &error, &badArgument);
    if (status == DISP_E_EXCEPTION)
        throwDispatchError(error);
    throwIfFailed(status);
    if (wantsResult)
        deliver(value, resultType, result);
}

} // namespace afx::detail
