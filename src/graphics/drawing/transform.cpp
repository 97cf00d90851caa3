/*
 * Converts between twips and device units, and turns points and rectangles by a quarter.
 * ZtTransform scales each axis by its own fraction and adds an offset that setOffset has already
 * converted to device units; the inverse subtracts that offset and swaps numerator and
 * denominator. The factors must therefore be set before anything is mapped, and must be positive
 * for both directions to work. ZtRotation uses one turning routine both ways, exchanging its two
 * reference points and the direction to undo a turn.
 */
#include <ztlib/zttransform.h>

#include <ztlib/ztresult.h>

#include <cstdint>

namespace ZtLib300 {

namespace {

/// MulDiv, without the call and the 64-bit division where the numbers are of the everyday kind.
inline int scale(long value, long num, long den)
{
    // Adding half the divisor rounds to the nearest: 100 * 96 / 1440 is 6.67, and (9600 + 720) /
    // 1440 gives 7.
    const std::int64_t rounded = std::int64_t{value} * num + den / 2;
    // The combined sign bit is clear only if neither number is negative. With a sum that fits 32
    // bits, the unsigned division is then exact. Other input goes to MulDiv, which rounds
    // negatives too and returns -1 on overflow or a zero divisor.
    if ((value | num) >= 0 && den > 0 && rounded <= MaxInt32s)
        return static_cast<std::uint32_t>(rounded) / static_cast<std::uint32_t>(den);
    return ::MulDiv(value, num, den);
}

/// Sums wrap round, since coordinates can come from a file and be anything.
constexpr long add(std::int64_t a, std::int64_t b)
{
    // Two 32-bit values cannot overflow a 64-bit sum; the wrapping happens in the cast.
    return static_cast<long>(a + b);
}

constexpr long subtract(std::int64_t a, std::int64_t b)
{
    return static_cast<long>(a - b);
}

int mapCoordinate(long twips, long num, long den, int offset)
{
    // MaxInt32s is kept as it is, neither scaled nor offset, so it still has the same value after
    // mapping.
    return twips == MaxInt32s ? MaxInt32s : add(scale(twips, num, den), offset);
}

template <class From, class To>
void scaleEach(const From* from, To* to, int count, long num, long den)
{
    for (int i = 0; i < count; ++i)
        to[i] = scale(from[i], num, den);
}

// Maps a run of widths. Scaled one by one, their rounding errors add up; in cumulative mode each
// result is the distance between two rounded edges, so the sum matches the rounded total. At a
// scale of 1/4, three widths of 10 give 3, 3, 3 separately, but edges at 3, 5, 8 and so widths of
// 3, 2, 3 cumulatively. The start matters, because it decides where the edges round.
void mapRun(const long* twips, int* device, int count, bool cumulative, long start, long num,
            long den)
{
    if (!cumulative)
        return scaleEach(twips, device, count, num, den);

    long position = start;
    int previousEdge = scale(start, num, den);
    for (int i = 0; i < count; ++i) {
        position = add(position, twips[i]);
        const int edge = scale(position, num, den);
        device[i] = subtract(edge, previousEdge);
        previousEdge = edge;
    }
}

constexpr bool isQuarterTurn(WORD angle)
{
    return angle == 90 || angle == 270;
}

// Takes the distance from one reference point, turns it and lays it off from the other. With y
// growing downward, a point 10 to the right of the first lands 10 above the second when turned
// counterclockwise, and 10 below it when turned clockwise.
TwipPoint turn(TwipPoint point, TwipPoint from, TwipPoint to, bool counterClockwise)
{
    const long dx = subtract(point.x, from.x);
    const long dy = subtract(point.y, from.y);
    return counterClockwise ? TwipPoint{add(to.x, dy), subtract(to.y, dx)}
                            : TwipPoint{subtract(to.x, dy), add(to.y, dx)};
}

TwipRect turn(const TwipRect& rect, TwipPoint from, TwipPoint to, bool counterClockwise)
{
    // These two opposite corners become the top left and bottom right after the turn, in an order
    // that depends on the direction, so the result stays normalized. Turned counterclockwise about
    // 0, 0, the rectangle 0, 0, 20, 10 becomes 0, -20, 10, 0.
    const TwipPoint a = turn(TwipPoint{rect.left, rect.bottom}, from, to, counterClockwise);
    const TwipPoint b = turn(TwipPoint{rect.right, rect.top}, from, to, counterClockwise);
    return counterClockwise ? TwipRect{b.x, b.y, a.x, a.y} : TwipRect{a.x, a.y, b.x, b.y};
}

} // namespace

void ZtTransform::setParams(long xNum, long xDen, long yNum, long yDen)
{
    setParams(xNum, xDen, yNum, yDen, m_offset);
}

void ZtTransform::setParams(long xNum, long xDen, long yNum, long yDen, const TwipSize& offset)
{
    ZT_ASSERT(xNum > 0 && xDen > 0 && yNum > 0 && yDen > 0);
    m_xNum = xNum;
    m_xDen = xDen;
    m_yNum = yNum;
    m_yDen = yDen;
    // This must come last, since the device offset is computed from the factors just stored. It is
    // also why new factors with an unchanged offset pass through here.
    setOffset(offset);
}

void ZtTransform::setOffset(const TwipSize& offset)
{
    m_offset = offset;
    // The offset is rounded once, apart from the coordinates, so changing it shifts a whole
    // drawing evenly without altering any device size.
    m_devOffset = CSize(scale(offset.cx, m_xNum, m_xDen), scale(offset.cy, m_yNum, m_yDen));
}

int ZtTransform::mapX(long x) const
{
    return mapCoordinate(x, m_xNum, m_xDen, m_devOffset.cx);
}

int ZtTransform::mapY(long y) const
{
    return mapCoordinate(y, m_yNum, m_yDen, m_devOffset.cy);
}

int ZtTransform::mapXNoOffset(long x) const
{
    return mapCoordinate(x, m_xNum, m_xDen, 0);
}

int ZtTransform::mapYNoOffset(long y) const
{
    return mapCoordinate(y, m_yNum, m_yDen, 0);
}

long ZtTransform::invertX(int x) const
{
    return invertXNoOffset(subtract(x, m_devOffset.cx));
}

long ZtTransform::invertY(int y) const
{
    return invertYNoOffset(subtract(y, m_devOffset.cy));
}

long ZtTransform::invertXNoOffset(int x) const
{
    return scale(x, m_xDen, m_xNum);
}

long ZtTransform::invertYNoOffset(int y) const
{
    return scale(y, m_yDen, m_yNum);
}

// Sizes are lengths and take no offset.
CSize ZtTransform::map(const TwipSize& size) const
{
    return {mapXNoOffset(size.cx), mapYNoOffset(size.cy)};
}

CPoint ZtTransform::map(const TwipPoint& point) const
{
    return {mapX(point.x), mapY(point.y)};
}

void ZtTransform::map(const TwipRect& rect, CRect& mapped) const
{
    // Each edge is rounded on its own, so the width can differ from the mapped size: at 1/4, edges
    // 10 and 20 map to 3 and 5, while a length of 10 maps to 3.
    mapped = {mapX(rect.left), mapY(rect.top), mapX(rect.right), mapY(rect.bottom)};
}

TwipSize ZtTransform::invert(const CSize& size) const
{
    return {invertXNoOffset(size.cx), invertYNoOffset(size.cy)};
}

TwipPoint ZtTransform::invert(const CPoint& point) const
{
    return {invertX(point.x), invertY(point.y)};
}

void ZtTransform::invert(const CRect& rect, TwipRect& inverted) const
{
    inverted = {invertX(rect.left), invertY(rect.top), invertX(rect.right), invertY(rect.bottom)};
}

void ZtTransform::mapXNoOffset(const long* twips, int* device, int count, bool cumulative,
                               long start) const
{
    mapRun(twips, device, count, cumulative, start, m_xNum, m_xDen);
}

void ZtTransform::mapYNoOffset(const long* twips, int* device, int count, bool cumulative,
                               long start) const
{
    mapRun(twips, device, count, cumulative, start, m_yNum, m_yDen);
}

void ZtTransform::invertXNoOffset(const int* device, long* twips, int count) const
{
    scaleEach(device, twips, count, m_xDen, m_xNum);
}

void ZtTransform::invertYNoOffset(const int* device, long* twips, int count) const
{
    scaleEach(device, twips, count, m_yDen, m_yNum);
}

bool ZtTransform::operator==(const ZtTransform& other) const
{
    // The fractions are compared by their parts, so 1/2 and 2/4 differ. The device offset is left
    // out because it follows from these fields.
    return m_xNum == other.m_xNum && m_xDen == other.m_xDen && m_yNum == other.m_yNum &&
           m_yDen == other.m_yDen && m_offset == other.m_offset;
}

ZtRotation::ZtRotation(TwipPoint origin, TwipPoint centre, WORD rotation)
    : m_origin(origin), m_centre(centre), m_rotation(rotation)
{
}

void ZtRotation::apply(long x, long y, long& rx, long& ry) const
{
    // Starting from the caller's values leaves them unchanged if the angle is not a quarter turn.
    TwipPoint out{rx, ry};
    apply(TwipPoint{x, y}, out);
    rx = out.x;
    ry = out.y;
}

void ZtRotation::apply(TwipPoint point, TwipPoint& out) const
{
    ZT_ASSERT(isQuarterTurn(m_rotation));
    if (isQuarterTurn(m_rotation))
        out = turn(point, m_centre, m_origin, m_rotation == 90);
}

void ZtRotation::apply(TwipRect rect, TwipRect& out) const
{
    ZT_ASSERT(isQuarterTurn(m_rotation));
    // Unlike the point version, an unsupported angle replaces the result with a default rectangle.
    out = isQuarterTurn(m_rotation) ? turn(rect, m_centre, m_origin, m_rotation == 90) : TwipRect{};
}

void ZtRotation::invert(long rx, long ry, long& x, long& y) const
{
    TwipPoint out{x, y};
    invert(TwipPoint{rx, ry}, out);
    x = out.x;
    y = out.y;
}

void ZtRotation::invert(TwipPoint point, TwipPoint& out) const
{
    ZT_ASSERT(isQuarterTurn(m_rotation));
    // Swapping the reference points and reversing the direction exactly undoes apply.
    if (isQuarterTurn(m_rotation))
        out = turn(point, m_origin, m_centre, m_rotation != 90);
}

void ZtRotation::invert(TwipRect rect, TwipRect& out) const
{
    ZT_ASSERT(isQuarterTurn(m_rotation));
    out = isQuarterTurn(m_rotation) ? turn(rect, m_origin, m_centre, m_rotation != 90) : TwipRect{};
}

} // namespace ZtLib300
