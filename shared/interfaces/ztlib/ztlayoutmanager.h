#pragma once

#include <afxwin.h>
#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

/// Keeps the controls of a dialog anchored to its edges. `T` is the window class that derives from
/// it, and supplies `GetDlgItem`, `ScreenToClient` and a static `GetControlSizingInfos`.
template <class T>
class SimpleDialogLayoutManager {
public:
    /// A control anchored to the far edge alone moves with it; anchored to both, it stretches.
    enum Anchor : DWORD { anchorLeft = 1, anchorRight = 2, anchorTop = 4, anchorBottom = 8 };

    struct ControlSizingInfo {
        UINT id; ///< 0 ends a table.
        DWORD anchors;
    };

    /// Takes the window's present size as the one that the controls fit, and as its minimum.
    LRESULT Init()
    {
        m_currentSize = m_minimumSize = windowSize();
        m_initialised = true;
        return 0;
    }

    /// A window smaller than the minimum is laid out as if it had the minimum size.
    LRESULT OnSizeChanged()
    {
        if (!m_initialised)
            return 0;
        const CSize actual = windowSize();
        const CSize size(std::max(actual.cx, m_minimumSize.cx),
                         std::max(actual.cy, m_minimumSize.cy));
        if (actual.cx == 0 || actual.cy == 0 || size == m_currentSize)
            return 0;

        for (const ControlSizingInfo* info = T::GetControlSizingInfos(); info->id != 0; ++info)
            moveControl(*info, size - m_currentSize);
        m_currentSize = size;
        dialog().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        return 0;
    }

    LRESULT OnGetMinMaxInfo(UINT /*message*/, WPARAM, LPARAM lParam, BOOL& /*handled*/)
    {
        auto* const limits = reinterpret_cast<MINMAXINFO*>(lParam);
        ZT_ASSERT(limits != nullptr);
        if (limits)
            limits->ptMinTrackSize = {m_minimumSize.cx, m_minimumSize.cy};
        return 0;
    }

private:
    T& dialog() { return static_cast<T&>(*this); }

    CSize windowSize()
    {
        CRect rect(0, 0, 0, 0);
        dialog().GetWindowRect(&rect);
        return rect.Size();
    }

    void moveControl(const ControlSizingInfo& info, CSize growth)
    {
        const int dx = info.anchors & anchorRight ? growth.cx : 0;
        const int dy = info.anchors & anchorBottom ? growth.cy : 0;
        CWnd* const control = dialog().GetDlgItem(info.id);
        if (!control || (dx == 0 && dy == 0))
            return;

        CRect rect;
        control->GetWindowRect(&rect);
        dialog().ScreenToClient(&rect);
        rect.left += info.anchors & anchorLeft ? 0 : dx;
        rect.top += info.anchors & anchorTop ? 0 : dy;
        rect.right += dx;
        rect.bottom += dy;
        control->MoveWindow(&rect);
    }

    bool m_initialised = false;
    CSize m_currentSize{0, 0};
    CSize m_minimumSize{0, 0};
};

} // namespace ZtLib300
