#include <ztlib/ztcolor.h>

#include <gtest/gtest.h>

using namespace ZtLib300;

TEST(HueSatValue, EveryColourSurvivesTheConversion)
{
    for (COLORREF colour = 0; colour <= 0xFFFFFF; colour += 251) {
        const ZtArgb argb = ZtArgb::Opaque(colour).withAlpha(colour % 256);
        ASSERT_EQ(ZtHueSatValue(argb).toArgb(), argb) << std::hex << colour;
    }
}

TEST(HueSatValue, ChangesStayInRange)
{
    ZtHueSatValue colour(RGB(255, 0, 0));
    EXPECT_TRUE(colour.isVivid());
    colour.rotateHue(-120);
    EXPECT_EQ(colour.getHue(), 240);
    EXPECT_EQ(colour.toColorRef(), RGB(0, 0, 255));

    colour.desaturate(0.5);
    colour.darken(0.75);
    EXPECT_TRUE(colour.isDark());
    EXPECT_EQ(colour.toColorRef(), RGB(32, 32, 64));
    colour.brighten(1);
    colour.saturate(0.5);
    EXPECT_EQ(colour.toColorRef(), RGB(64, 64, 255));

    colour.set(900, 2, -1, 3);
    EXPECT_EQ(colour.getHue(), 0);
    EXPECT_EQ(colour.toArgb(), (ZtArgb{255, 0, 0, 0}));
}

TEST(HueSatValue, SimilarityDoesNotWrapRoundTheCircle)
{
    EXPECT_TRUE(ZtHueSatValue(10, 1, 1).isSimilar({69, 0.6, 0.6}));
    EXPECT_FALSE(ZtHueSatValue(10, 1, 1).isSimilar({350, 1, 1}));
    EXPECT_FALSE(ZtHueSatValue(10, 1, 1).isSimilar({10, 0.5, 1}));
}

TEST(ColorPalette, TakesSelectionColoursFromTheSystem)
{
    const ZtColorPalette palette(std::vector<ZtArgb>(11, {9, 1, 2, 3}));
    EXPECT_EQ(palette.getColor(0), (ZtArgb{9, 1, 2, 3}));
    EXPECT_EQ(palette.getColor(7), ZtArgb::Opaque(GetSysColor(COLOR_HIGHLIGHT)).withAlpha(9));
    EXPECT_EQ(palette.getColor(10).toColorRef(), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(palette.getColor(11), ZtArgb{});
    EXPECT_EQ(palette.getColor(-1), ZtArgb{});
}
