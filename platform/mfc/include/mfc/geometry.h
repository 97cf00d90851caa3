#pragma once

#include <mfc/base.h>

#include <utility>

/// A width and a height; interchangeable with SIZE.
class CSize : public tagSIZE {
public:
    constexpr CSize() noexcept : tagSIZE{0, 0} {}
    constexpr CSize(int width, int height) noexcept : tagSIZE{width, height} {}
    constexpr CSize(SIZE size) noexcept : tagSIZE{size} {}
    constexpr CSize(POINT point) noexcept : tagSIZE{point.x, point.y} {}

    void SetSize(int width, int height) noexcept { *this = {width, height}; }

    void operator+=(SIZE size) noexcept { *this = *this + size; }
    void operator-=(SIZE size) noexcept { *this = *this - size; }
    constexpr CSize operator+(SIZE size) const noexcept { return {cx + size.cx, cy + size.cy}; }
    constexpr CSize operator-(SIZE size) const noexcept { return {cx - size.cx, cy - size.cy}; }
    constexpr CSize operator-() const noexcept { return {-cx, -cy}; }
};

/// A position; interchangeable with POINT.
class CPoint : public tagPOINT {
public:
    constexpr CPoint() noexcept : tagPOINT{0, 0} {}
    constexpr CPoint(int initX, int initY) noexcept : tagPOINT{initX, initY} {}
    constexpr CPoint(POINT point) noexcept : tagPOINT{point} {}
    constexpr CPoint(SIZE size) noexcept : tagPOINT{size.cx, size.cy} {}
    /// Unpacks the two signed 16-bit coordinates of a mouse message.
    constexpr CPoint(LPARAM packed) noexcept
        : tagPOINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))}
    {
    }

    void Offset(int dx, int dy) noexcept { *this = {x + dx, y + dy}; }
    void Offset(POINT by) noexcept { Offset(by.x, by.y); }
    void Offset(SIZE by) noexcept { Offset(by.cx, by.cy); }

    void operator+=(SIZE by) noexcept { Offset(by); }
    void operator+=(POINT by) noexcept { Offset(by); }
    void operator-=(SIZE by) noexcept { Offset(-by.cx, -by.cy); }
    void operator-=(POINT by) noexcept { Offset(-by.x, -by.y); }
    constexpr CPoint operator+(SIZE by) const noexcept { return {x + by.cx, y + by.cy}; }
    constexpr CPoint operator+(POINT by) const noexcept { return {x + by.x, y + by.y}; }
    constexpr CPoint operator-(SIZE by) const noexcept { return {x - by.cx, y - by.cy}; }
    constexpr CSize operator-(POINT from) const noexcept { return {x - from.x, y - from.y}; }
    constexpr CPoint operator-() const noexcept { return {-x, -y}; }
};

/// A rectangle whose right and bottom edges lie outside it; interchangeable with RECT.
class CRect : public tagRECT {
public:
    constexpr CRect() noexcept : tagRECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) noexcept : tagRECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) noexcept : tagRECT{rect} {}
    constexpr CRect(LPCRECT rect) noexcept : tagRECT{*rect} {}
    constexpr CRect(POINT at, SIZE size) noexcept
        : tagRECT{at.x, at.y, at.x + size.cx, at.y + size.cy}
    {
    }
    constexpr CRect(POINT topLeft, POINT bottomRight) noexcept
        : tagRECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}
    {
    }

    operator LPRECT() noexcept { return this; }
    operator LPCRECT() const noexcept { return this; }

    constexpr int Width() const noexcept { return right - left; }
    constexpr int Height() const noexcept { return bottom - top; }
    constexpr CSize Size() const noexcept { return {Width(), Height()}; }
    /// The corners are copies: assigning to one does not move the rectangle.
    constexpr const CPoint TopLeft() const noexcept { return {left, top}; }
    constexpr const CPoint BottomRight() const noexcept { return {right, bottom}; }
    constexpr CPoint CenterPoint() const noexcept
    {
        return {(left + right) / 2, (top + bottom) / 2};
    }

    constexpr BOOL IsRectEmpty() const noexcept { return right <= left || bottom <= top; }
    constexpr BOOL PtInRect(POINT point) const noexcept
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    void SetRect(int l, int t, int r, int b) noexcept { *this = {l, t, r, b}; }
    void SetRect(POINT topLeft, POINT bottomRight) noexcept { *this = {topLeft, bottomRight}; }
    void SetRectEmpty() noexcept { *this = {}; }

    void InflateRect(int l, int t, int r, int b) noexcept
    {
        SetRect(left - l, top - t, right + r, bottom + b);
    }
    void InflateRect(int dx, int dy) noexcept { InflateRect(dx, dy, dx, dy); }
    void InflateRect(SIZE by) noexcept { InflateRect(by.cx, by.cy); }
    void DeflateRect(int l, int t, int r, int b) noexcept { InflateRect(-l, -t, -r, -b); }
    void DeflateRect(int dx, int dy) noexcept { InflateRect(-dx, -dy); }
    void DeflateRect(SIZE by) noexcept { InflateRect(-by.cx, -by.cy); }

    void OffsetRect(int dx, int dy) noexcept { InflateRect(-dx, -dy, dx, dy); }
    void OffsetRect(POINT by) noexcept { OffsetRect(by.x, by.y); }
    void OffsetRect(SIZE by) noexcept { OffsetRect(by.cx, by.cy); }
    void MoveToX(int x) noexcept { OffsetRect(x - left, 0); }
    void MoveToY(int y) noexcept { OffsetRect(0, y - top); }
    void MoveToXY(int x, int y) noexcept { OffsetRect(x - left, y - top); }
    void MoveToXY(POINT point) noexcept { MoveToXY(point.x, point.y); }

    /// Swaps edges so that neither the width nor the height is negative.
    void NormalizeRect() noexcept
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }

    /// These replace this rectangle and return whether the result is non-empty.
    BOOL IntersectRect(LPCRECT a, LPCRECT b) noexcept { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(LPCRECT a, LPCRECT b) noexcept { return ::UnionRect(this, a, b); }
    BOOL SubtractRect(LPCRECT a, LPCRECT b) noexcept { return ::SubtractRect(this, a, b); }

    void operator+=(POINT by) noexcept { OffsetRect(by); }
    void operator+=(SIZE by) noexcept { OffsetRect(by); }
    void operator-=(POINT by) noexcept { OffsetRect(-by.x, -by.y); }
    void operator-=(SIZE by) noexcept { OffsetRect(-by.cx, -by.cy); }
    void operator&=(const RECT& other) noexcept { IntersectRect(this, &other); }
    void operator|=(const RECT& other) noexcept { UnionRect(this, &other); }

    CRect operator+(POINT by) const noexcept { return {TopLeft() + by, Size()}; }
    CRect operator+(SIZE by) const noexcept { return {TopLeft() + by, Size()}; }
    CRect operator-(POINT by) const noexcept { return *this + -CPoint(by); }
    CRect operator-(SIZE by) const noexcept { return *this + -CSize(by); }
    CRect operator&(const RECT& other) const noexcept
    {
        CRect common(*this);
        common &= other;
        return common;
    }
    CRect operator|(const RECT& other) const noexcept
    {
        CRect bounds(*this);
        bounds |= other;
        return bounds;
    }
};

constexpr bool operator==(const SIZE& a, const SIZE& b) noexcept
{
    return a.cx == b.cx && a.cy == b.cy;
}

constexpr bool operator==(const POINT& a, const POINT& b) noexcept
{
    return a.x == b.x && a.y == b.y;
}

constexpr bool operator==(const RECT& a, const RECT& b) noexcept
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
