#pragma once

#include <ztlib/twips.h>

#include <atltypes.h>

namespace ZtLib300 {

/// Maps twips to the units of one device, rounding as MulDiv does. It maps nothing sensibly
/// before setParams. The forward maps of single coordinates let MaxInt32s through unchanged.
class ZTLIB_API ZtTransform {
public:
    /// `xNum` device units make `xDen` twips. Every factor must be above 0.
    void setParams(long xNum, long xDen, long yNum, long yDen);
    void setParams(long xNum, long xDen, long yNum, long yDen, const TwipSize& offset);
    /// The offset is rounded to the device on its own, so that scrolling moves every position by
    /// the same number of pixels.
    void setOffset(const TwipSize& offset);

    int mapX(long x) const;
    int mapY(long y) const;
    int mapXNoOffset(long x) const;
    int mapYNoOffset(long y) const;
    long invertX(int x) const;
    long invertY(int y) const;
    long invertXNoOffset(int x) const;
    long invertYNoOffset(int y) const;

    /// Points and rectangles take the offset; sizes do not.
    CSize map(const TwipSize& size) const;
    CPoint map(const TwipPoint& point) const;
    void map(const TwipRect& rect, CRect& mapped) const;
    TwipSize invert(const CSize& size) const;
    TwipPoint invert(const CPoint& point) const;
    void invert(const CRect& rect, TwipRect& inverted) const;

    /// Maps `count` widths. A cumulative run begins at the coordinate `start` and rounds the edges
    /// between the widths instead of each width, so that errors do not add up along a line.
    void mapXNoOffset(const long* twips, int* device, int count, bool cumulative, long start) const;
    void mapYNoOffset(const long* twips, int* device, int count, bool cumulative, long start) const;
    void invertXNoOffset(const int* device, long* twips, int count) const;
    void invertYNoOffset(const int* device, long* twips, int count) const;

    bool operator==(const ZtTransform& other) const;

private:
    long m_xNum = 0;
    long m_xDen = 0;
    long m_yNum = 0;
    long m_yDen = 0;
    TwipSize m_offset;
    CSize m_devOffset;
};

/// A quarter turn of a drawing about `centre`, which lands on `origin`. The angle is 90 or 270
/// degrees counter-clockwise; with any other, points stay as they are and rectangles become null.
class ZTLIB_API ZtRotation {
public:
    ZtRotation() = default;
    ZtRotation(TwipPoint origin, TwipPoint centre, WORD rotation);

    WORD getRotation() const { return m_rotation; }

    /// A normalised rectangle stays normalised.
    void apply(long x, long y, long& rx, long& ry) const;
    void apply(TwipPoint point, TwipPoint& out) const;
    void apply(TwipRect rect, TwipRect& out) const;
    void invert(long rx, long ry, long& x, long& y) const;
    void invert(TwipPoint point, TwipPoint& out) const;
    void invert(TwipRect rect, TwipRect& out) const;

private:
    TwipPoint m_origin;
    TwipPoint m_centre;
    WORD m_rotation = 0;
};

} // namespace ZtLib300
