#pragma once

#include <atltypes.h>
#include <mfc/base.h>

class CDC;
class CWnd;

/// The geometry of a rectangle with resize handles: where the handles are, what a point hits and
/// which edges a handle moves. A derived class draws it and runs the mouse loop.
class AFX_API CRectTracker {
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32
    };

    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft,
        hitTopRight,
        hitBottomRight,
        hitBottomLeft,
        hitTop,
        hitRight,
        hitBottom,
        hitLeft,
        hitMiddle
    };

    CRectTracker() = default;
    CRectTracker(LPCRECT rect, UINT style);
    CRectTracker(const CRectTracker&) = default;
    CRectTracker& operator=(const CRectTracker&) = default;

    /// The normalised rectangle with its border and outside handles.
    void GetTrueRect(LPRECT rect) const;
    /// A TrackerHit; only handles of the handle mask count.
    int HitTest(CPoint point) const;
    /// The handle that a hit is to the eye when the rectangle is inverted.
    int NormalizeHit(int handle) const;

    /// Moves the XOR feedback to `rect`, as `m_bErase` and `m_bFinalErase` direct.
    virtual void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* window) = 0;
    /// Keeps the edges that `handle` moves at the minimum size from their opposites.
    virtual void AdjustRect(int handle, LPRECT rect);
    virtual void OnChangedRect(const CRect& old);
    /// Bit n is set when handle n is shown.
    virtual UINT GetHandleMask() const;
    virtual ~CRectTracker();

    UINT m_nStyle = 0;
    CRect m_rect{0, 0, 0, 0};
    CSize m_sizeMin{2 * defaultHandleSize, 2 * defaultHandleSize};
    int m_nHandleSize = defaultHandleSize;

protected:
    /// Smaller than `m_nHandleSize` when inside handles would not fit. Null means `m_rect`.
    virtual int GetHandleSize(LPCRECT rect = nullptr) const;

    int HitTestHandles(CPoint point) const;
    void GetHandleRect(int handle, CRect* rect) const;
    /// Points at the coordinates of `m_rect` that `handle` moves (null for a direction in which it
    /// moves none) and gives their values, or the middle of the side in place of a missing one.
    void GetModifyPointers(int handle, LONG** x, LONG** y, LONG* valueX, LONG* valueY);

    BOOL m_bAllowInvert = FALSE;
    CRect m_rectLast{0, 0, 0, 0};
    CSize m_sizeLast{0, 0};
    BOOL m_bErase = FALSE;
    BOOL m_bFinalErase = FALSE;

private:
    static constexpr int defaultHandleSize = 4;
};
