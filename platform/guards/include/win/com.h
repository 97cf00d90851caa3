// Owners for COM resources, and IUnknown for objects that are not command targets.
#pragma once

#include <win/guards.h>

#include <ole2.h>
#include <wrl/client.h>

#include <atomic>

namespace win {

/// Holds one reference on an interface.
template <class Interface>
class ComPtr : public Microsoft::WRL::ComPtr<Interface> {
public:
    using Microsoft::WRL::ComPtr<Interface>::ComPtr;

    /// Takes over the caller's reference. MinGW-w64's own version adds another, and so leaks.
    void Attach(Interface* owned) noexcept { *this->ReleaseAndGetAddressOf() = owned; }
};

namespace detail {
inline void freeBstr(BSTR text)
{
    ::SysFreeString(text);
}
inline void freeTaskMemory(void* block)
{
    ::CoTaskMemFree(block);
}
} // namespace detail

using UniqueBstr = Unique<BSTR, detail::freeBstr>;
template <class T>
using UniqueCoTaskMem = Unique<T*, detail::freeTaskMemory>;

/// Takes over the reference that comes with `object`, which may be null.
template <class Interface>
ComPtr<Interface> adopt(Interface* object)
{
    ComPtr<Interface> owner;
    *owner.GetAddressOf() = object;
    return owner;
}

/// Empty when `object` is null or lacks the interface.
template <class Interface>
ComPtr<Interface> query(IUnknown* object)
{
    ComPtr<Interface> result;
    if (object)
        object->QueryInterface(IID_PPV_ARGS(result.GetAddressOf()));
    return result;
}

template <class Interface>
void releaseAndClear(Interface*& object)
{
    if (Interface* old = std::exchange(object, nullptr))
        old->Release();
}

/// Implements IUnknown for a heap object with the listed interfaces. The count starts at 1, which
/// belongs to the creator. To answer for the base of a listed interface, override QueryInterface.
template <class Primary, class... Others>
class ComObject : public Primary, public Others... {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = iid == IID_IUnknown ? static_cast<Primary*>(this) : nullptr;
        if (!*object && !(offer<Primary>(iid, object) || ... || offer<Others>(iid, object)))
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }

    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG remaining = --m_references;
        if (remaining == 0)
            delete this;
        return remaining;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    template <class Interface>
    bool offer(REFIID iid, void** object)
    {
        if (iid != __uuidof(Interface))
            return false;
        *object = static_cast<Interface*>(this);
        return true;
    }

    std::atomic<ULONG> m_references = 1;
};

/// Creates a ComObject and hands its first reference to the result.
template <class Object, class... Arguments>
ComPtr<Object> makeCom(Arguments&&... arguments)
{
    ComPtr<Object> object;
    object.Attach(new Object(std::forward<Arguments>(arguments)...));
    return object;
}

} // namespace win
