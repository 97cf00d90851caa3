/*
 * Checks the integer arithmetic that maps twips to device units and back, and the quarter turns of
 * ZtRotation. The rounding is compared with MulDiv over many random values; the other tests use
 * small numbers that can be worked out by hand, chosen so that a different order of rounding would
 * give another result.
 */
#include <ztlib/zttransform.h>

#include <gmock/gmock.h>

#include <random>

using namespace ZtLib300;
using testing::ElementsAre;

TEST(Transform, RoundsExactlyAsMulDivDoes)
{
    std::mt19937 random(1);
    // Shifting by 1 to 31 bits keeps the value non-negative and spreads it over all magnitudes.
    // The fixed seed repeats the same run.
    const auto anySize = [&] { return static_cast<long>(random() >> (1 + random() % 31)); };
    for (int i = 0; i < 100'000; ++i) {
        const long num = anySize() | 1;
        const long den = std::max(anySize(), 1L);
        const long value = (i % 2 ? 1 : -1) * (anySize() & ~(1L << 20));
        ZtTransform transform;
        // The vertical ratio is the horizontal one turned over, so invertY must give the same
        // result as mapX. That makes num a divisor too, so it must not be zero.
        transform.setParams(num, den, den, num);
        ASSERT_EQ(transform.mapX(value), MulDiv(value, num, den))
            << value << ' ' << num << ' ' << den;
        ASSERT_EQ(transform.invertY(value), MulDiv(value, num, den));
    }
    // Without parameters the result is -1, as MulDiv gives for a zero divisor.
    EXPECT_EQ(ZtTransform().mapXNoOffset(100), -1);
}

TEST(Transform, RoundsTheOffsetOnItsOwnAndLetsUnboundedCoordinatesThrough)
{
    ZtTransform transform;
    transform.setParams(96, 1440, 192, 1440, {7, 150});

    CRect mapped;
    transform.map({7, 15, MaxInt32s, MaxInt32s}, mapped);
    // The offset and the coordinate, 7 twips each, round to 0 separately; their sum of 14 would
    // round to 1. Vertically, 2 + 20 = 22.
    EXPECT_TRUE(mapped == CRect(0, 22, MaxInt32s, MaxInt32s));
    EXPECT_TRUE(transform.map(TwipSize{30, 15}) == CSize(2, 2));
    EXPECT_EQ(transform.invert(CPoint(1, 22)), (TwipPoint{15, 15}));

    const ZtTransform before = transform;
    transform.setParams(1, 1, 1, 1);
    // An omitted offset keeps the earlier one, 150 twips, now at a scale of 1 to 1.
    EXPECT_EQ(transform.mapY(0), 150);
    EXPECT_NE(transform, before);
}

TEST(Transform, ACumulativeRunRoundsEdgesInsteadOfWidths)
{
    ZtTransform transform;
    transform.setParams(96, 1440, 96, 1440, {1000, 1000});
    const long twips[] = {10, 10, 10};
    int device[3];

    transform.mapXNoOffset(twips, device, 3, false, 0);
    EXPECT_THAT(device, ElementsAre(1, 1, 1));
    transform.mapXNoOffset(twips, device, 3, true, 0);
    // The edges at 10, 20 and 30 twips round to 1, 1 and 2, so the widths add up to 2 pixels, not
    // 3.
    EXPECT_THAT(device, ElementsAre(1, 0, 1));
    transform.mapYNoOffset(twips, device, 3, true, -20);
    // Starting at -20, the edges fall on -1, -1, 0 and 1.
    EXPECT_THAT(device, ElementsAre(0, 1, 1));
}

TEST(Rotation, TurnsPointsAndKeepsRectanglesNormalised)
{
    const struct {
        WORD angle;
        TwipPoint point;
        // At 90 degrees (200, 110), which is 100 right of and 10 below the old origin, goes to 10
        // right of and 100 above the new one.
        TwipRect rect;
    } cases[] = {{90, {510, 400}, {500, 400, 550, 500}}, {270, {490, 600}, {450, 500, 500, 600}}};

    for (const auto& expected : cases) {
        const ZtRotation rotation({500, 500}, {100, 100}, expected.angle);
        TwipPoint point;
        TwipRect rect;
        rotation.apply(200, 110, point.x, point.y);
        rotation.apply({100, 100, 200, 150}, rect);
        EXPECT_EQ(point, expected.point);
        EXPECT_EQ(rect, expected.rect);

        // Results go into the variables that supplied the arguments, so nothing may be overwritten
        // before it is read.
        rotation.invert(point.x, point.y, point.x, point.y);
        rotation.invert(rect, rect);
        EXPECT_EQ(point, (TwipPoint{200, 110}));
        EXPECT_EQ(rect, (TwipRect{100, 100, 200, 150}));
    }
}

TEST(Rotation, AnyOtherAngleTurnsNothing)
{
    const ZtRotation rotation({5, 5}, {1, 1}, 180);
    TwipPoint point{7, 8};
    TwipRect rect{1, 2, 3, 4};
    rotation.apply({1, 2}, point);
    rotation.apply(rect, rect);
    // For an unsupported angle the point keeps its former value, but the rectangle becomes empty.
    EXPECT_EQ(point, (TwipPoint{7, 8}));
    EXPECT_EQ(rect, TwipRect{});
}

TEST(Screen, ConvertsBetweenTwipsAndPixels)
{
    // -23 / 15 is about -1.53 and rounds to -2.
    EXPECT_TRUE(TwipsToPixels(1440, -23) == CPoint(96, -2));
    EXPECT_EQ(PixelsToTwips(-5, 10), (TwipPoint{0, 150}));
    for (const WORD pixels : {0, 1, 5, 6})
        EXPECT_EQ(TwipsPerYPixel(pixels), pixels * 15);
}
