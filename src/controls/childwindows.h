// Measuring and moving the controls of a dialog.
#pragma once

#include <atltypes.h>

#include <vector>

namespace ZtLib300 {

/// In screen coordinates; empty for a missing window.
inline CRect windowRectOf(HWND window)
{
    CRect rect(0, 0, 0, 0);
    ::GetWindowRect(window, &rect);
    return rect;
}

inline CRect clientRectOf(HWND window)
{
    CRect rect(0, 0, 0, 0);
    ::GetClientRect(window, &rect);
    return rect;
}

inline CRect screenToClient(HWND window, CRect rect)
{
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

/// In the client coordinates of the parent.
inline CRect rectInParent(HWND child)
{
    return screenToClient(::GetParent(child), windowRectOf(child));
}

/// Moves a child, if there is one, to the right.
inline void shiftChild(HWND child, int distance)
{
    if (!child)
        return;
    const CRect rect = rectInParent(child);
    ::MoveWindow(child, rect.left + distance, rect.top, rect.Width(), rect.Height(), TRUE);
}

/// Whether a child shows when its parent does.
inline bool isShownWithParent(HWND child)
{
    return child && (::GetWindowLong(child, GWL_STYLE) & WS_VISIBLE);
}

inline bool hasWindowClass(HWND window, const wchar_t* className)
{
    wchar_t name[32] = {};
    ::GetClassName(window, name, std::size(name));
    return _wcsicmp(name, className) == 0;
}

/// The direct children, in z-order.
inline std::vector<HWND> childrenOf(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

} // namespace ZtLib300
