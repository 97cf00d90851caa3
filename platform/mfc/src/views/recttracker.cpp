#include <afxext.h>

#include <algorithm>
#include <array>

namespace {

/// Which side of the rectangle a handle is on, along one axis.
enum Side { low = -1, middle = 0, high = 1 };

struct HandlePlace {
    Side x;
    Side y;

    bool operator==(const HandlePlace&) const = default;
};

/// In the order of CRectTracker::TrackerHit.
constexpr std::array<HandlePlace, 8> handlePlaces{{{low, low},
                                                   {high, low},
                                                   {high, high},
                                                   {low, high},
                                                   {middle, low},
                                                   {high, middle},
                                                   {middle, high},
                                                   {low, middle}}};

constexpr UINT cornerHandles = 0x0F;

bool isHandle(int hit)
{
    return hit >= CRectTracker::hitTopLeft && hit <= CRectTracker::hitLeft;
}

LONG* edgeOn(Side side, LONG& lowEdge, LONG& highEdge)
{
    return side == low ? &lowEdge : side == high ? &highEdge : nullptr;
}

LONG handleStart(Side side, LONG lowEdge, LONG highEdge, int size)
{
    const LONG room = highEdge - lowEdge - size;
    return lowEdge + (side == low ? 0 : side == high ? room : room / 2);
}

void keepMinimum(Side side, LONG& lowEdge, LONG& highEdge, int minimum, bool allowInvert)
{
    const int length = highEdge - lowEdge;
    if (side == middle || (allowInvert ? std::abs(length) : length) >= minimum)
        return;
    const int wanted = allowInvert && length < 0 ? -minimum : minimum;
    if (side == low)
        lowEdge = highEdge - wanted;
    else
        highEdge = lowEdge + wanted;
}

CRect normalized(CRect rect)
{
    rect.NormalizeRect();
    return rect;
}

} // namespace

CRectTracker::CRectTracker(LPCRECT rect, UINT style) : m_nStyle(style), m_rect(rect) {}

CRectTracker::~CRectTracker() = default;

void CRectTracker::GetTrueRect(LPRECT rect) const
{
    int margin = m_nStyle & (solidLine | dottedLine) ? 1 : 0;
    if (m_nStyle & (resizeOutside | hatchedBorder))
        margin += GetHandleSize() - 1;
    *rect = normalized(m_rect);
    ::InflateRect(rect, margin, margin);
}

int CRectTracker::GetHandleSize(LPCRECT rect) const
{
    if (m_nStyle & resizeOutside)
        return m_nHandleSize;
    const CRect bounds = normalized(rect ? CRect(rect) : m_rect);
    return std::min({m_nHandleSize, bounds.Width() / 2, bounds.Height() / 2});
}

UINT CRectTracker::GetHandleMask() const
{
    // A side gets a handle when that leaves a gap to the corners' handles.
    const int needed = 3 * m_nHandleSize + defaultHandleSize;
    UINT mask = cornerHandles;
    if (std::abs(m_rect.Width()) > needed)
        mask |= 1 << hitTop | 1 << hitBottom;
    if (std::abs(m_rect.Height()) > needed)
        mask |= 1 << hitLeft | 1 << hitRight;
    return mask;
}

void CRectTracker::GetHandleRect(int handle, CRect* rect) const
{
    const int size = GetHandleSize();
    const int margin =
        (m_nStyle & (solidLine | dottedLine) ? 1 : 0) + (m_nStyle & resizeOutside ? size - 1 : 0);
    CRect bounds = normalized(m_rect);
    bounds.InflateRect(margin, margin);

    const HandlePlace place = handlePlaces.at(NormalizeHit(handle));
    *rect = CRect(CPoint(handleStart(place.x, bounds.left, bounds.right, size),
                         handleStart(place.y, bounds.top, bounds.bottom, size)),
                  CSize(size, size));
}

int CRectTracker::HitTestHandles(CPoint point) const
{
    CRect rect;
    GetTrueRect(rect);
    if (!rect.PtInRect(point))
        return hitNothing;

    const UINT mask = GetHandleMask();
    for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
        GetHandleRect(handle, &rect);
        if ((mask & (1u << handle)) && rect.PtInRect(point))
            return handle;
    }

    // Between outside handles there is nothing to grab unless a border is drawn there.
    rect = normalized(m_rect);
    if (m_nStyle & (solidLine | dottedLine))
        rect.InflateRect(1, 1);
    return (m_nStyle & hatchedBorder) || rect.PtInRect(point) ? hitMiddle : hitNothing;
}

int CRectTracker::HitTest(CPoint point) const
{
    const int hit = HitTestHandles(point);
    return isHandle(hit) && !(m_nStyle & (resizeInside | resizeOutside)) ? hitMiddle : hit;
}

int CRectTracker::NormalizeHit(int handle) const
{
    if (!isHandle(handle))
        return handle;
    HandlePlace place = handlePlaces[handle];
    if (m_rect.Width() < 0)
        place.x = static_cast<Side>(-place.x);
    if (m_rect.Height() < 0)
        place.y = static_cast<Side>(-place.y);
    return static_cast<int>(std::ranges::find(handlePlaces, place) - handlePlaces.begin());
}

void CRectTracker::GetModifyPointers(int handle, LONG** x, LONG** y, LONG* valueX, LONG* valueY)
{
    const HandlePlace place = handlePlaces.at(handle == hitMiddle ? hitTopLeft : handle);
    *x = edgeOn(place.x, m_rect.left, m_rect.right);
    *y = edgeOn(place.y, m_rect.top, m_rect.bottom);
    if (valueX)
        *valueX = *x ? **x : m_rect.CenterPoint().x;
    if (valueY)
        *valueY = *y ? **y : m_rect.CenterPoint().y;
}

void CRectTracker::AdjustRect(int handle, LPRECT rect)
{
    if (!isHandle(handle))
        return;
    const HandlePlace place = handlePlaces[handle];
    keepMinimum(place.x, rect->left, rect->right, m_sizeMin.cx, m_bAllowInvert);
    keepMinimum(place.y, rect->top, rect->bottom, m_sizeMin.cy, m_bAllowInvert);
}

void CRectTracker::OnChangedRect(const CRect&) {}
