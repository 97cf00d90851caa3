/*
 * Exercises ZtPort, which maps twips to the units of a device context, by comparing its results
 * with hand-computed pixels. At 96 dots per inch a pixel is 15 twips, and magnification and origin
 * come on top. The tests cover mapping, the link between a port and a printer port, drawing,
 * clipping, drag feedback and the limits for huge rectangles.
 */
#include "support/imports.h"
#include "support/surface.h"

#include <ztlib/ztport.h>

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

TEST(Port, MapsByMagnificationOnTopOfTheMappingMode)
{
    Surface dc(8, 8);
    // One inch is 96 pixels, doubled to 192.
    EXPECT_EQ(ZtPort(dc, 2, 1).docPtToViewPt({1440, 0}).x, 192);
    // The origin is added before scaling: (1440 + 1440) / 15 / 2 = 96.
    EXPECT_EQ(ZtPort(dc, 1, 2, {0, 1440}).docPtToViewPt({0, 1440}).y, 96);

    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(2, 2);
    dc.SetViewportOrg(10, 0);
    const ZtPort port(dc);
    // Two logical units now make one device pixel, so an inch is 192 logical units. With TRUE the
    // result is in device pixels: 192 / 2 + 10 = 106.
    EXPECT_EQ(port.docPtToViewPt({1440, 0}).x, 192);
    EXPECT_EQ(port.docPtToViewPt({1440, 0}, TRUE).x, 106);
    TwipRect rect;
    port.viewRectToDocRect({10, 0, 106, 48}, rect, TRUE);
    EXPECT_EQ(rect, (TwipRect{0, 0, 1440, 720}));
}

TEST(Port, LetsGoOfAPrinterPortThatIsDestroyed)
{
    Surface screen(8, 8);
    Surface paper(8, 8);
    ZtPort first(screen);
    ZtPort second(screen);
    {
        ZtPort printer(paper);
        printer.setForPrinter(TRUE);
        first.setAttributePort(printer);
        second.setAttributePort(printer);
        // This temporary port dies before the printer port, which must not reach for it when it is
        // destroyed in turn.
        ZtPort(screen).setAttributePort(printer);
        EXPECT_EQ(first.getAttributeDC(), &paper);
    }
    // Ports that outlive their printer port fall back to their own device context.
    EXPECT_EQ(first.getAttributeDC(), &screen);
    EXPECT_EQ(second.getAttributePort(), nullptr);

    EXPECT_EQ(first.detach(), &screen);
    EXPECT_EQ(first.getPhysPageSize(), (TwipSize{1440, 1440}));
}

TEST(Port, DrawsShapesAndBitmapsWhereTheTwipsPutThem)
{
    Surface picture(4, 2);
    picture.FillSolidRect(0, 0, 4, 2, Red);
    CBitmap& bitmap = picture.finish();
    CBrush brush(Blue);
    const ZtRotation turn({300, 300}, {0, 0}, 90);

    Surface dc(100, 100);
    // Twice the size makes a pixel 7.5 twips, and the origin shifts x by 75 twips, or 10 pixels.
    // So x from 0 to 150 lands on 10 to 30.
    ZtPort port(dc, 2, 1, {75, 0});
    const std::pair<std::function<void()>, CRect> cases[] = {
        {[&] { port.rectangle(0, 75, 150, 300); }, {10, 10, 30, 40}},
        {[&] {
             port.fillRect({75, 0, 150, 15}, brush);
         },
         {20, 0, 30, 2}},
        {[&] {
             // The turn takes (75, 0) to (300, 225), which is pixel (50, 30) once the origin is
             // added.
             port.setPixel({75, 0}, Red, &turn);
         },
         {50, 30, 51, 31}},
        {[&] { port.moveTo(0, 75), port.lineTo(150, 75); }, {10, 10, 30, 11}},
        {[&] {
             // Unscaled, the picture keeps its 4 by 2 pixels whatever the magnification.
             port.drawUnscaledBitmap(&bitmap, {0, 75});
         },
         {10, 10, 14, 12}},
        {[&] {
             port.drawScaledBitmap(&bitmap, {150, 75}, {0, 75});
         },
         {10, 10, 30, 20}},
    };
    for (const auto& [draw, expected] : cases) {
        dc.clear();
        draw();
        EXPECT_EQ(dc.ink(), expected);
    }
    // moveTo returns the previous position in twips, here the end of the line drawn above.
    EXPECT_EQ(port.moveTo(0, 0), (TwipPoint{150, 75}));

    CBitmap empty;
    CPen noPen;
    EXPECT_FALSE(port.drawUnscaledBitmap(&empty, {}));
    port.selectStockObject(NULL_PEN);
    // A pen without a handle is answered with null, and the black stock pen replaces the null pen
    // selected just before.
    EXPECT_EQ(port.selectPen(&noPen), nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
}

TEST(Port, ClipsAndRestoresTheClipRegion)
{
    Surface dc(100, 100);
    dc.SetViewportOrg(-10, 0);
    ZtPort port(dc);
    CRgn whole;
    ASSERT_TRUE(port.getClipRgn(whole));

    EXPECT_EQ(port.intersectClipRect(300, 300, 600, 450), SIMPLEREGION);
    TwipRect visible;
    ASSERT_TRUE(port.getVisibleRect(visible));
    EXPECT_EQ(visible, (TwipRect{300, 300, 600, 450}));
    // The rectangle starts at 600, where the clip ends; the right edge is exclusive.
    EXPECT_FALSE(port.isRectVisible({600, 300, 900, 450}));

    ASSERT_TRUE(port.setClipRgn(whole));
    port.getVisibleRect(visible);
    // The viewport origin of -10 puts logical x 10 to 110 on the surface, which is 150 to 1650
    // twips.
    EXPECT_EQ(visible, (TwipRect{150, 0, 1650, 1500}));
}

TEST(Port, DragFeedbackLeavesNothingBehind)
{
    Surface dc(100, 100);
    ZtPort port(dc);
    const TwipRect first{150, 150, 600, 600};
    const TwipRect second{300, 165, 900, 900};

    port.drawDragRect(&first, nullptr);
    // The rectangle is 10 to 40 in pixels; the frame lies 3 pixels outside it on each side.
    EXPECT_EQ(dc.ink(), CRect(7, 7, 43, 43));
    EXPECT_EQ(dc.GetPixel(9, 9), RGB(0x3F, 0x3F, 0x3F));
    EXPECT_EQ(dc.GetPixel(10, 10), White);
    // The second argument is the rectangle drawn last, which is erased as the new one appears.
    // Passing the wrong one would leave marks behind.
    port.drawDragRect(&second, &first);
    port.drawDragRect(nullptr, nullptr);
    EXPECT_EQ(dc.ink(), CRect(17, 8, 63, 63));
    port.drawDragRect(nullptr, &second);
    EXPECT_TRUE(dc.ink().IsRectEmpty());
}

TEST(Port, LeavesHugeRectanglesAlone)
{
    Surface dc(8, 8);
    TwipRect rect{-900'000, 7, 900'000, 22};
    ZtPort(dc).limitRect(rect);
    EXPECT_EQ(rect, (TwipRect{-900'000, 7, 900'000, 22}));
}

TEST(Port, LimitsHugeRectanglesOnWindows95)
{
    const auto windows95 = pretendWindows95();
    Surface dc(8, 8);
    TwipPoint topLeft{-900'000, 7};
    TwipPoint bottomRight{900'000, 22};
    ZtPort(dc).limitRect(topLeft, bottomRight);
    // 480,000 twips are 32,000 pixels, which fits the 16-bit coordinates of Windows 95. The small
    // values move to whole pixels: 7 to 0 and 22 to 15.
    EXPECT_EQ(topLeft, (TwipPoint{-480'000, 0}));
    EXPECT_EQ(bottomRight, (TwipPoint{480'000, 15}));
}
