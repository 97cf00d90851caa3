// CWnd::InvokeHelper with the dispatch types derived from the C++ types, so the two cannot differ.
#pragma once

#include <afxdisp.h>
#include <afxwin.h>

#include <type_traits>

namespace ZtLib300::TypedInvoke {

/// Only the types listed below can be passed or returned.
template <class T>
extern const BYTE parameterType;

// clang-format off
template <> inline constexpr BYTE parameterType<short> = VT_I2;
template <> inline constexpr BYTE parameterType<long> = VT_I4;
template <> inline constexpr BYTE parameterType<unsigned long> = VT_I4; // A colour.
template <> inline constexpr BYTE parameterType<BOOL> = VT_BOOL;
template <> inline constexpr BYTE parameterType<float> = VT_R4;
template <> inline constexpr BYTE parameterType<double> = VT_R8;
template <> inline constexpr BYTE parameterType<const wchar_t*> = VT_BSTR;
template <> inline constexpr BYTE parameterType<wchar_t*> = VT_BSTR;
template <> inline constexpr BYTE parameterType<IDispatch*> = VT_DISPATCH;
template <> inline constexpr BYTE parameterType<double*> = *VTS_PR8;
template <> inline constexpr BYTE parameterType<wchar_t**> = *VTS_PBSTR;
template <> inline constexpr BYTE parameterType<VARIANT*> = *VTS_PVARIANT;

template <class T> inline constexpr VARTYPE resultType = parameterType<T>;
template <> inline constexpr VARTYPE resultType<unsigned long> = VT_UI4;
template <> inline constexpr VARTYPE resultType<CString> = VT_BSTR;
// clang-format on

template <class Result, class... Arguments>
Result invoke(CWnd& control, DISPID id, WORD kind, Arguments... arguments)
{
    static constexpr BYTE types[] = {parameterType<Arguments>..., 0};
    if constexpr (std::is_void_v<Result>) {
        control.InvokeHelper(id, kind, VT_EMPTY, nullptr, types, arguments...);
    } else {
        Result result{};
        control.InvokeHelper(id, kind, resultType<Result>, &result, types, arguments...);
        return result;
    }
}

template <class Result = void>
Result call(CWnd& control, DISPID id, auto... arguments)
{
    return invoke<Result>(control, id, DISPATCH_METHOD, arguments...);
}

template <class Result>
Result get(CWnd& control, DISPID id, auto... indexes)
{
    return invoke<Result>(control, id, DISPATCH_PROPERTYGET, indexes...);
}

void put(CWnd& control, DISPID id, auto... indexesThenValue)
{
    invoke<void>(control, id, DISPATCH_PROPERTYPUT, indexesThenValue...);
}

/// A handle as a number. Windows keeps handles within 32 bits for this purpose.
inline long lowHalf(const void* handle)
{
    return static_cast<long>(reinterpret_cast<INT_PTR>(handle));
}

} // namespace ZtLib300::TypedInvoke
