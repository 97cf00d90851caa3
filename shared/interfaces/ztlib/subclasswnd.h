#pragma once

#include <ztlib/ztbase.h>

#include <afxwin.h>

namespace ZtLib300 {

/// Sees the messages of a window before the window does. A window can have any number of hooks,
/// the newest first; they come off in any order, and by themselves when the window is destroyed.
/// A hook belongs to the thread of its window.
class ZTLIB_API CSubclassWnd : public CObject {
    DECLARE_DYNAMIC(CSubclassWnd)

public:
    CSubclassWnd();
    ~CSubclassWnd() override;

    /// Hooks an existing window, or unhooks for null. Always TRUE.
    BOOL HookWindow(CWnd* window);
    BOOL IsHooked() const { return m_hookedWindow != nullptr; }

    /// Passes the message down the chain, which ends at the window's own procedure.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    /// Passes the message being handled down the chain.
    LRESULT Default();

    CWnd* m_hookedWindow = nullptr;

private:
    static LRESULT CALLBACK hookProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static WNDPROC ownProcedureOf(HWND window);
    void unhook();

    /// Kept beside the object, which may be a temporary wrapper.
    HWND m_handle = nullptr;
    WNDPROC m_previousProcedure = nullptr;
    CSubclassWnd* m_nextHook = nullptr;
};

} // namespace ZtLib300
