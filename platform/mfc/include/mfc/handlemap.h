#pragma once

#include <mfc/base.h>

class CObject;

namespace afx::detail {

enum class HandleKind { Window, Menu, DeviceContext, GdiObject, ImageList };

/// Finds the object that wraps a Windows handle of one kind.
///
/// A permanent wrapper belongs to whoever attached it. Those of windows are known only to the
/// thread that attached them; the others to every thread, since any thread may release them.
/// A temporary wrapper is made on demand, belongs to the calling thread and lasts until that
/// thread is next idle.
class AFX_API HandleMap {
public:
    explicit constexpr HandleMap(HandleKind kind) : m_kind(kind) {}

    /// Makes `wrapper` the permanent wrapper of `handle`, in place of any earlier one.
    void attach(HANDLE handle, CObject* wrapper) const;

    /// Forgets `wrapper`; nothing happens unless it is the permanent wrapper of `handle`.
    void detach(HANDLE handle, const CObject* wrapper) const noexcept;

    /// The permanent wrapper, or null.
    CObject* permanent(HANDLE handle) const noexcept;

    /// The permanent wrapper, else a temporary one; null for a null handle. `bind` is a lambda
    /// without captures, `(Wrapper&, Handle)`, that stores the handle in a wrapper. It is called
    /// with a null handle before a temporary is deleted, so that the handle survives:
    ///
    ///     menus.fromHandle<CMenu>(handle, [](CMenu& menu, HMENU h) { menu.m_hMenu = h; });
    template <class Wrapper, class Handle, class Bind>
    Wrapper* fromHandle(Handle handle, Bind bind) const
    {
        if (!handle)
            return nullptr;
        if (CObject* known = permanent(handle))
            return static_cast<Wrapper*>(known);
        if (auto* temporary = static_cast<Wrapper*>(findTemporary(handle))) {
            // It may have been emptied since, and the handle given out again by the system.
            bind(*temporary, handle);
            return temporary;
        }

        auto* wrapper = new Wrapper;
        bind(*wrapper, handle);
        adoptTemporary(handle, wrapper, [](CObject* temporary) {
            Bind{}(*static_cast<Wrapper*>(temporary), Handle{});
            delete static_cast<Wrapper*>(temporary);
        });
        return wrapper;
    }

private:
    CObject* findTemporary(HANDLE handle) const;

    /// Owns `wrapper` from the call on, even if it throws.
    void adoptTemporary(HANDLE handle, CObject* wrapper, void (*discard)(CObject*)) const;

    HandleKind m_kind;
};

} // namespace afx::detail

/// Keeps the calling thread's temporary wrappers alive through idle time. Calls nest.
AFX_API void AfxLockTempMaps();

/// Undoes one lock; the last one deletes the temporary wrappers when `deleteTemporaries` is set.
/// Returns whether a lock remains.
AFX_API BOOL AfxUnlockTempMaps(BOOL deleteTemporaries = TRUE);
