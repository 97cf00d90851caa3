/*
 * Checks drawn text by its pixels: where strokes begin, how far the ink reaches and which colours
 * appear. Positions are given in twips and compared with a screenshot, at 15 twips to a pixel at
 * 100 percent, so most expected numbers are that conversion worked out. The port tests cover zoom,
 * given widths, alignment, rotation, filling and clipping. The last test covers the plain
 * functions, which work in pixels on a device context without a port.
 */
#include "graphics/page.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

using Output = PageTest;

/// Where each stretch of inked columns begins.
std::vector<int> strokeStarts(const Screenshot& shot)
{
    std::vector<int> starts;
    bool inStroke = false;
    for (int x = 0; x < shot.width(); ++x) {
        // A column counts as inked when at least one of its pixels is not white.
        const bool inked = shot.count(White, CRect(x, 0, x + 1, shot.height())) < shot.height();
        if (inked && !inStroke)
            starts.push_back(x);
        inStroke = inked;
    }
    return starts;
}

std::vector<int> fromTheFirst(std::vector<int> positions)
{
    // Copied before the loop, which sets the front element itself to 0. Taking it off everywhere
    // removes the starting point and the blank space before the first glyph.
    const int first = positions.empty() ? 0 : positions.front();
    for (int& position : positions)
        position -= first;
    return positions;
}

} // namespace

TEST_F(Output, GlyphsSitAtTheRoundedPrinterPositions)
{
    const std::wstring bars(30, L'|');
    for (const WORD percent : {100, 137, 400}) {
        const auto port = view(percent, font(290));
        std::vector<long> edges(bars.size() + 1);
        port->getTextExtentExPoint(bars.c_str(), bars.size(), 0, nullptr, edges.data(), nullptr,
                                   FALSE);
        std::vector<int> expected;
        // Twips become pixels with one rounding for each position, so errors do not add up along
        // the line. At 137 percent, 1440 twips give 1440 * 96 * 137 / 144000 = 131.52, rounded to
        // 132.
        for (size_t i = 0; i < bars.size(); ++i)
            expected.push_back(MulDiv(edges[i], 96 * percent, 144'000));

        surface.clear();
        ASSERT_TRUE(port->drawString(150, 0, 0, anywhere, bars.c_str(), bars.size(), TA_LEFT));
        EXPECT_EQ(fromTheFirst(strokeStarts(surface.shot())), expected) << percent;
    }
}

TEST_F(Output, GivenWidthsAreKeptAcrossScriptsAndDirections)
{
    const auto port = view(100, font(240, L"DejaVu Sans"));
    // A digit, a letter with a separate accent, and two Hebrew letters, which change places.
    const wchar_t text[] = L"1l\x0323\x05D5\x05D5l";
    const long widths[] = {600, 900, 0, 300, 1500, 150};
    ASSERT_TRUE(port->drawString(150, 0, 0, anywhere, text, 6, TA_LEFT, widths));

    const std::vector<int> starts = fromTheFirst(strokeStarts(surface.shot()));
    // The widths are 40, 60, 0, 20 and 100 pixels, then 10. The Hebrew letters swap, so the one
    // 100 wide starts at 100, the other at 200 and the final letter at 220. The accent shares its
    // letter's columns and adds no stroke.
    const int expected[] = {0, 40, 100, 200, 220};
    ASSERT_EQ(starts.size(), std::size(expected)) << testing::PrintToString(starts);
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i], expected[i], 2) << i;
}

TEST_F(Output, IsAlignedAsAWholeOnThePrintersBaseline)
{
    LogicalFont* const large = font(480);
    const auto port = view(100, large);
    const TwipRect box{0, 300, 6000, 1800};
    const int widths[] = {40, 40, 40};
    const auto inkWith = [&](UINT align, long lineHeight) {
        surface.clear();
        EXPECT_TRUE(
            port->extTextOut(3000, box.top, 0, box, L"H1H", MaxInt32u, widths, align, lineHeight));
        return surface.ink();
    };

    const CRect plain = inkWith(TA_LEFT | TA_TOP, 600);
    EXPECT_NEAR(plain.bottom, (box.top + large->getAscent()) / 15.0, 1);
    EXPECT_EQ(inkWith(TA_RIGHT | TA_BOTTOM, 600), plain + CSize(-120, 60));
    // Here TA_BASELINE centres the line in the height of the box, which moves it by half the spare
    // room, 30 pixels.
    EXPECT_EQ(inkWith(TA_CENTER | TA_BASELINE, 600), plain + CSize(-60, 30));
    // With no line height, or one greater than the box, the text stays at the top.
    EXPECT_EQ(inkWith(TA_BOTTOM, 0), plain);
    EXPECT_EQ(inkWith(TA_BOTTOM, 2000), plain);
    // The port must not leave its own alignment set on the device.
    EXPECT_EQ(surface.GetTextAlign(), UINT{TA_LEFT});
}

TEST_F(Output, TurnsAboutTheGivenCentre)
{
    const wchar_t text[] = L"Row 12, left";
    const TwipPoint centre{3000, 3000};
    const TwipPoint origin{6000, 3750};
    const auto drawTurned = [&](WORD angle) {
        const ZtRotation rotation(origin, centre, angle);
        surface.clear();
        EXPECT_TRUE(view(100, font(400), angle)
                        ->drawString(2400, 2700, 0, anywhere, text, std::size(text) - 1, TA_LEFT,
                                     nullptr, angle ? &rotation : nullptr));
        const CRect ink = surface.ink();
        // Back to twips, so that the rotation can be applied to the measured ink.
        return TwipRect{ink.left * 15, ink.top * 15, ink.right * 15, ink.bottom * 15};
    };

    const TwipRect upright = drawTurned(0);
    // The upright ink, turned by calculation, must match the ink of turned text on each side,
    // within 30 twips or two pixels.
    for (const WORD angle : {90, 270}) {
        TwipRect expected;
        ZtRotation(origin, centre, angle).apply(upright, expected);
        const TwipRect turned = drawTurned(angle);
        for (const auto side :
             {&TwipRect::left, &TwipRect::top, &TwipRect::right, &TwipRect::bottom})
            EXPECT_NEAR(turned.*side, expected.*side, 30) << angle;
    }
}

TEST_F(Output, FillsAndClipsItsRectangleOnce)
{
    const auto port = view(100, font(480));
    port->setBkColor(Green);
    ASSERT_TRUE(port->drawString(300, 0, ETO_OPAQUE | ETO_CLIPPED, {150, 150, 1200, 600},
                                 L"HH 111111", 9, TA_LEFT));

    // The ink is exactly the filled rectangle, 150 / 15 = 10 to 1200 / 15 = 80 across. Text that
    // starts above it and runs past its right edge must not show outside.
    EXPECT_EQ(surface.ink(), CRect(10, 10, 80, 40));
    // Black pixels at the first letters show that the fill did not cover them again.
    EXPECT_GT(surface.shot().count(Black, CRect(20, 10, 40, 40)), 20);
}

TEST_F(Output, NothingToDrawIsNoFailureButAnOpenCountIs)
{
    const auto port = view(100, font(240));
    EXPECT_TRUE(port->extTextOut(0, 0, ETO_OPAQUE, anywhere, L"", MaxInt32u, nullptr, TA_LEFT, 0));
    EXPECT_TRUE(port->drawString(0, 0, 0, anywhere, nullptr, 3, TA_LEFT));
    // Only extTextOut accepts MaxInt32u for text that ends at its null; drawString needs a real
    // count.
    EXPECT_FALSE(port->drawString(0, 0, 0, anywhere, L"Text", MaxInt32u, TA_LEFT));
    EXPECT_TRUE(surface.ink().IsRectEmpty());
}

TEST_F(Output, TextTooSmallToSeeStaysSmall)
{
    // At 2 percent the font is about 0.2 pixels high. Rounded to 0, the height would make GDI
    // choose a default size, which is far larger than the limit below.
    const auto port = view(2, font(160));
    ASSERT_TRUE(port->drawString(7500, 7500, 0, anywhere, L"Hg", 2, TA_LEFT));
    EXPECT_LE(surface.ink().Height(), 3);
}

TEST_F(Output, LooksAlikeAtEveryZoom)
{
    const ZtString line =
        L"Total for 2024: 1,250.00 \x2014 \x05E9\x05DC\x05D5\x05DD, \x0416\x0443\x043A office";
    const long width = view(100, font(200, L"DejaVu Sans"))->getTextExtent(line).cx;
    // The surface is not cleared between rounds, so the ink's right edge is that of the widest
    // line so far. This works because the percentages rise.
    for (int top = 0; const WORD percent : {50, 100, 200, 250}) {
        const auto port = view(percent, font(200, L"DejaVu Sans"));
        // Turns a pixel row into twips at this zoom, so the lines land 30 pixels apart at each
        // scale.
        ASSERT_TRUE(port->drawString(0, top * 1500 / percent, 0, anywhere, line, line.GetLength(),
                                     TA_LEFT));
        EXPECT_NEAR(surface.ink().right, width * percent / 1500.0, 2) << percent;
        top += 30;
    }
    surface.shot().save("text-zooms");
}

TEST(PlainText, ExpandsTabsToPixelStops)
{
    Surface dc(200, 30);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    const int stops[] = {50, 120};

    const long width = ZtTabbedTextOut(dc, 10, 0, L"|\t|\t|", 5, 2, stops, 33, 0);
    // Stops count from the start of the text, so neither the 10 nor the 33 passed above moves
    // them.
    EXPECT_EQ(fromTheFirst(strokeStarts(dc.shot())), (std::vector{0, 50, 120}));
    // The width runs to the last stop at 120 plus the bar drawn there.
    EXPECT_EQ(width, 120 + dc.GetTextExtent(L"|").cx);
    EXPECT_EQ(ZtGetTabbedTextExtent(dc, L"|\t|\t|", 5, 2, stops).cx, width);
    EXPECT_EQ(ZtGetTabbedTextExtent(dc, L"", 0, 2, stops).cy, 0);

    dc.clear();
    const CRect clip(0, 0, 20, 30);
    EXPECT_TRUE(ZtTextOut(dc, 0, 0, L"MMMMMMMM", clip, ETO_CLIPPED));
    EXPECT_NEAR(dc.ink().right, 19, 1);
}
