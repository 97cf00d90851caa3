/*
 * Draws with CDC16 on small in-memory surfaces and checks the result by the bounds of the ink, by
 * single pixels or by the returned rectangle. Most cases are tables of flags, each drawn on a
 * fresh surface so that nothing carries over from the case before.
 */
#include "support/surface.h"

#include <ztlib/dc16.h>

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

/// Each colour is its own index.
constexpr COLORREF numbered[CDC16::colourCount] = {0, 1, 2, 3, 4, 5, 6, 7};

/// The colours along the diagonal of a surface, as digits; '.' for white.
std::string diagonal(const Surface& dc, int length)
{
    std::string digits;
    // White is tested first, as it would not fit into one digit.
    for (int i = 0; i < length; ++i)
        digits += dc.GetPixel(i, i) == White ? '.' : static_cast<char>('0' + dc.GetPixel(i, i));
    return digits;
}

} // namespace

TEST(Dc16, DrawsLinesAlongTheSides)
{
    const CRect rect(10, 10, 20, 20);
    // The lines include the far coordinate: the left one covers y from 10 to 20, hence a bottom of
    // 21, and the right one lies at x = 20. Without corners a side loses a pixel at either end,
    // which gives 11 to 20.
    const std::pair<UINT, CRect> cases[] = {
        {CDC16::lineLeft, {10, 10, 11, 21}},
        {CDC16::lineLeft | CDC16::lineNoCorners, {10, 11, 11, 20}},
        {CDC16::lineRight, {20, 10, 21, 21}},
        {CDC16::lineTop | CDC16::lineNoCorners, {11, 10, 20, 11}},
        {CDC16::lineBottom, {10, 20, 21, 21}},
        {CDC16::lineTop | CDC16::lineDiagonal | CDC16::lineNoCorners, {10, 10, 21, 20}},
    };
    for (const auto& [flags, expected] : cases) {
        Surface dc(30, 30);
        CDC16(&dc).DrawLine(&rect, Red, flags);
        EXPECT_EQ(dc.ink(), expected) << std::hex << flags;
    }
}

TEST(Dc16, DrawsEdgesInItsOwnColours)
{
    const struct {
        UINT edges;
        UINT flags;
        const char* diagonal;
        int shrunk;
    } cases[] = {
        {EDGE_RAISED, BF_RECT, ".23...45.", 2},
        {EDGE_SUNKEN, BF_RECT | CDC16::edgeFillPressed, ".5411132.", 2},
        {BDR_RAISEDOUTER, BF_RECT | CDC16::edgeFrame | CDC16::edgeFillFace, ".7200057.", 3},
        {EDGE_RAISED, BF_TOPLEFT | CDC16::edgeBlack, ".00......", 2},
    };
    // A raised edge reads 2 3 at the upper left and 4 5 at the lower right; a sunken one reads 5 4
    // and 3 2, around a filling of 1. DrawEdge also moves the rectangle inwards, so its left side
    // goes from 0 to 2, or to 3 with a frame.
    for (const auto& expected : cases) {
        Surface dc(9, 9);
        CRect rect(0, 0, 8, 8);
        EXPECT_TRUE(CDC16(&dc, numbered).DrawEdge(&rect, expected.edges, expected.flags));
        EXPECT_EQ(diagonal(dc, 9), expected.diagonal);
        EXPECT_EQ(rect.left, expected.shrunk);
    }
}

TEST(Dc16, FindsTheCellsOfAStrip)
{
    Surface strip(64, 32);
    const HBITMAP bitmap = strip.finish();
    CDC16 painter;
    CRect cell;

    // The strip has four cells of 16 pixels in a row, so index 6 is row 1, column 2, which starts
    // at (32, 16).
    painter.SetTiling(CDC16::cellByIndex, 16, 16, 6, 0);
    EXPECT_NE(painter.GetBitmapSize(bitmap, &cell, CDC16::cellBounds), 0);
    // Repeating the call without a new SetTiling returns 0 and leaves the rectangle as it was.
    EXPECT_EQ(painter.GetBitmapSize(bitmap, &cell, CDC16::cellBounds), 0);
    EXPECT_EQ(cell, CRect(32, 16, 48, 32));

    // A cell cannot be 0 pixels wide, nor 65 in a strip of 64. The refusal must not touch the
    // caller's rectangle.
    for (const Int16s impossibleWidth : {0, 65}) {
        painter.SetTiling(CDC16::cellByIndex, impossibleWidth, 16, 1, 0);
        EXPECT_EQ(painter.GetBitmapSize(bitmap, &cell, CDC16::bitmapSize), 0);
        EXPECT_EQ(cell, CRect(32, 16, 48, 32));
    }
    EXPECT_EQ(painter.DrawImage(&cell, bitmap, CDC16::imageBitmap), 0);
}

TEST(Dc16, DrawsACellInEveryStyle)
{
    // The second cell is green, with one red pixel at (1, 1) and a white one at (3, 3).
    Surface strip(8, 4);
    strip.FillSolidRect(4, 0, 4, 4, Green);
    strip.SetPixel(5, 1, Red);
    strip.SetPixel(7, 3, White);
    const HBITMAP bitmap = strip.finish();

    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Each row lists the diagonal of the drawn cell. An icon lets the blue ground show in place of
    // green. Embossing puts the shadow on the red pixel and the highlight one pixel further down
    // and right. The unknown style 7 draws nothing, yet DrawImage succeeds.
    const std::pair<UINT, std::array<COLORREF, 4>> cases[] = {
        {CDC16::imageBitmap, {Green, Red, Green, White}},
        {CDC16::imageIcon, {Blue, Red, Blue, highlight}},
        {CDC16::imageIcon | CDC16::imageSilhouette, {Blue, Black, Blue, Black}},
        {CDC16::imageBitmap | CDC16::imageSilhouette, {Black, Black, Black, Black}},
        {CDC16::imageIcon | CDC16::imageEmbossed, {Blue, shadow, highlight, Blue}},
        {CDC16::imageBitmap | CDC16::imageEmbossed, {Blue, Blue, Blue, Blue}},
        {7, {Blue, Blue, Blue, Blue}},
    };
    for (const auto& [flags, expected] : cases) {
        Surface dc(8, 8);
        dc.FillSolidRect(0, 0, 8, 8, Blue);
        CDC16 painter(&dc);
        // Row 0, column 1 selects the green cell, whose left side is at x = 4 in the strip.
        painter.SetTiling(CDC16::cellByRowAndColumn, 4, 4, 0, 1);
        CRect rect(2, 2, 6, 6);
        EXPECT_TRUE(painter.DrawImage(&rect, bitmap, flags));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dc.GetPixel(2 + i, 2 + i), expected[i])
                << "flags " << flags << ", pixel " << i;
        // FillSolidRect left blue as the background colour, and drawing has to put it back.
        EXPECT_EQ(dc.GetBkColor(), Blue);
    }
}

TEST(Dc16, PaintsADisabledImageWithTheBrushAndCutsAnImplausibleOne)
{
    Surface wide(2000, 1);
    wide.FillSolidRect(0, 0, 2000, 1, Black);
    Surface dc(40, 4);
    CBrush brush(Red);
    // Declared after the brush, so the brush is deselected before it is destroyed.
    const win::SelectedObject selected(dc, brush);
    const CRect rect(1, 1, 2, 2);

    CDC16(&dc).DrawBitmap(&rect, wide.finish(), FALSE, CDC16::disabledStyle);
    // The box is 17 by 2 pixels but holds 32 red ones, which fits two rows of 16, one shifted by a
    // pixel. Of the 2000 columns just 16 are drawn.
    EXPECT_EQ(dc.ink(), CRect(1, 1, 18, 3));
    EXPECT_EQ(dc.shot().count(Red), 32);
}
