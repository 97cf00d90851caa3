// Owners and scope guards for Windows resources. None of them throws.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <type_traits>
#include <utility>

namespace win {

/// Sole owner of a handle or block, which it gives to `Close`. Null means empty.
template <class Handle, auto Close>
class Unique {
public:
    Unique() = default;
    explicit Unique(Handle handle) noexcept : m_handle(handle) {}
    Unique(Unique&& other) noexcept : m_handle(other.release()) {}
    ~Unique() { reset(); }

    Unique& operator=(Unique&& other) noexcept
    {
        reset(other.release());
        return *this;
    }

    explicit operator bool() const noexcept { return m_handle != nullptr; }
    Handle get() const noexcept { return m_handle; }
    Handle operator->() const noexcept { return m_handle; }

    /// Empties the owner and gives the address for an API to store a new handle in.
    Handle* put() noexcept
    {
        reset();
        return &m_handle;
    }

    /// Gives up ownership without closing.
    Handle release() noexcept { return std::exchange(m_handle, nullptr); }

    void reset(Handle handle = nullptr) noexcept
    {
        if (const Handle old = std::exchange(m_handle, handle))
            Close(old);
    }

private:
    Handle m_handle = nullptr;
};

/// An owner for the APIs that fail with INVALID_HANDLE_VALUE, which it takes as empty.
template <auto Close>
class UniqueValid : public Unique<HANDLE, Close> {
public:
    UniqueValid() = default;
    explicit UniqueValid(HANDLE handle) noexcept { reset(handle); }

    void reset(HANDLE handle = nullptr) noexcept
    {
        Unique<HANDLE, Close>::reset(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
    }
};

// The address of an imported function is no constant, so it cannot be a template argument itself.
namespace detail {
inline void closeHandle(HANDLE handle)
{
    ::CloseHandle(handle);
}
inline void closeFind(HANDLE find)
{
    ::FindClose(find);
}
inline void closeKey(HKEY key)
{
    ::RegCloseKey(key);
}
inline void freeModule(HMODULE module)
{
    ::FreeLibrary(module);
}
inline void freeGlobal(HGLOBAL block)
{
    ::GlobalFree(block);
}
inline void freeLocal(void* block)
{
    ::LocalFree(block);
}
inline void freeHeap(void* block)
{
    std::free(block);
}
inline void deleteGdiObject(HGDIOBJ object)
{
    ::DeleteObject(object);
}
inline void deleteDC(HDC dc)
{
    ::DeleteDC(dc);
}
inline void deleteMetaFile(HMETAFILE metafile)
{
    ::DeleteMetaFile(metafile);
}
inline void deleteEnhMetaFile(HENHMETAFILE metafile)
{
    ::DeleteEnhMetaFile(metafile);
}
inline void destroyIcon(HICON icon)
{
    ::DestroyIcon(icon);
}
inline void destroyMenu(HMENU menu)
{
    ::DestroyMenu(menu);
}
inline void removeHook(HHOOK hook)
{
    ::UnhookWindowsHookEx(hook);
}
} // namespace detail

using UniqueHandle = Unique<HANDLE, detail::closeHandle>;
using UniqueFile = UniqueValid<detail::closeHandle>;
using UniqueFind = UniqueValid<detail::closeFind>;
using UniqueRegKey = Unique<HKEY, detail::closeKey>;
using UniqueModule = Unique<HMODULE, detail::freeModule>;
using UniqueGlobal = Unique<HGLOBAL, detail::freeGlobal>;
using UniqueDC = Unique<HDC, detail::deleteDC>;
using UniqueMetaFile = Unique<HMETAFILE, detail::deleteMetaFile>;
using UniqueEnhMetaFile = Unique<HENHMETAFILE, detail::deleteEnhMetaFile>;
using UniqueIcon = Unique<HICON, detail::destroyIcon>;
using UniqueMenu = Unique<HMENU, detail::destroyMenu>;
using UniqueHook = Unique<HHOOK, detail::removeHook>;
template <class Handle>
using UniqueGdi = Unique<Handle, detail::deleteGdiObject>;
template <class T>
using UniqueMalloc = Unique<T*, detail::freeHeap>;
template <class T>
using UniqueLocal = Unique<T*, detail::freeLocal>;

/// Base of the guards that are tied to one scope.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

/// The device context of a window's client area, or of the screen for a null window.
class WindowDC : Pinned {
public:
    explicit WindowDC(HWND window = nullptr) noexcept : m_window(window), m_dc(::GetDC(window)) {}
    ~WindowDC()
    {
        if (m_dc)
            ::ReleaseDC(m_window, m_dc);
    }

    explicit operator bool() const noexcept { return m_dc != nullptr; }
    HDC get() const noexcept { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

/// Keeps a pen, brush, font or bitmap selected. Declare it after the owner of the object.
class SelectedObject : Pinned {
public:
    SelectedObject(HDC dc, HGDIOBJ object) noexcept
        : m_dc(dc), m_previous(object ? ::SelectObject(dc, object) : nullptr)
    {
    }
    ~SelectedObject()
    {
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
    }

    explicit operator bool() const noexcept { return m_previous != nullptr; }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

/// Restores the whole state of a device context.
class SavedDC : Pinned {
public:
    explicit SavedDC(HDC dc) noexcept : m_dc(dc), m_level(::SaveDC(dc)) {}
    ~SavedDC()
    {
        if (m_level)
            ::RestoreDC(m_dc, m_level);
    }

private:
    HDC m_dc;
    int m_level;
};

/// Keeps a global memory block locked. Empty when the handle is null or cannot be locked.
template <class T = BYTE>
class LockedGlobal : Pinned {
public:
    explicit LockedGlobal(HGLOBAL block) noexcept
        : m_block(block), m_data(block ? static_cast<T*>(::GlobalLock(block)) : nullptr)
    {
    }
    ~LockedGlobal()
    {
        if (m_data)
            ::GlobalUnlock(m_block);
    }

    explicit operator bool() const noexcept { return m_data != nullptr; }
    T* get() const noexcept { return m_data; }
    T* operator->() const noexcept { return m_data; }

    /// The size of the block in bytes.
    SIZE_T size() const noexcept { return m_data ? ::GlobalSize(m_block) : 0; }

private:
    HGLOBAL m_block;
    T* m_data;
};

/// Runs an action, which must not throw, at the end of the scope. For a roll-back, dismiss the
/// guard once the operation has succeeded.
template <class Action>
class [[nodiscard]] ScopeExit : Pinned {
public:
    explicit ScopeExit(Action action) noexcept : m_action(std::move(action)) {}
    ~ScopeExit()
    {
        if (m_armed)
            m_action();
    }

    void dismiss() noexcept { m_armed = false; }

private:
    Action m_action;
    bool m_armed = true;
};

/// Gives a variable another value until the end of the scope.
template <class T>
class [[nodiscard]] ScopedValue : Pinned {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_previous(std::exchange(variable, std::move(value)))
    {
    }
    ~ScopedValue() { m_variable = std::move(m_previous); }

private:
    T& m_variable;
    T m_previous;
};

/// The export `name` of `module` as a function pointer; null when either is missing.
template <class FunctionPointer>
FunctionPointer procAddress(HMODULE module, const char* name) noexcept
{
    const FARPROC address = module ? ::GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<FunctionPointer>(reinterpret_cast<void (*)()>(address));
}

} // namespace win
