/*
 * Checks that text is measured in the printer's units whatever the zoom, so that lines break on
 * screen where they break on paper. The tests compare ports that have a printer behind them with a
 * bare screen port, then go on to very long runs, failing system calls and the handling of fonts.
 * Several swap a system function for one that fails, or look at the font selected in the device,
 * since correct results alone would not show what the port did.
 */
#include "graphics/page.h"
#include "support/files.h"
#include "support/imports.h"
#include "support/memory.h"

#include <algorithm>

using namespace ZtLib300;
using namespace zttest;

namespace {

using Measuring = PageTest;

constexpr std::wstring_view paragraph =
    L"Quarterly figures will follow in full, with minor illustrations, when all twelve regional "
    L"offices have filed their final returns; until then, treat every amount as an estimate.";

std::vector<int> lineLengths(ZtPort& port, int width)
{
    std::vector<int> lengths;
    // The step removes the line just stored, so it relies on the push_back at the end of the body.
    for (std::wstring_view rest = paragraph; !rest.empty(); rest.remove_prefix(lengths.back())) {
        int used = 0;
        const int fit = port.getNumFittingCharacters(rest.data(), rest.size(), width, used);
        // A fit of zero would never shorten the rest and the loop would not end, so it gives up
        // with an empty list.
        if (fit <= 0)
            return {};
        // The width reported while breaking must equal that of the same characters measured alone.
        EXPECT_EQ(used, port.getTextExtent(rest.data(), fit).cx);
        lengths.push_back(fit);
    }
    return lengths;
}

} // namespace

TEST_F(Measuring, AParagraphBreaksAlikeAtEveryZoomAndOnPaper)
{
    constexpr int column = 2400;
    CDC paperDC;
    ASSERT_TRUE(printer->createDC(paperDC));
    ZtPort paper(paperDC);
    paper.setForPrinter(TRUE);
    paper.selectFont(font(170), 0);
    const std::vector<int> onPaper = lineLengths(paper, column);
    // Also rules out the empty list that stands for failure, so the comparisons below cannot pass
    // on two failures.
    ASSERT_GT(onPaper.size(), 4u);

    for (const WORD percent : {50, 100, 400})
        EXPECT_EQ(lineLengths(*view(percent, font(170)), column), onPaper) << percent;

    // The counterpart: with no printer behind it, a port at half size measures with its own device
    // and breaks the lines elsewhere.
    ZtPort screenOnly(surface, 50, 100);
    screenOnly.selectFont(font(170), 0);
    EXPECT_NE(lineLengths(screenOnly, column), onPaper);
}

TEST_F(Measuring, HappensOnTheLastPortOfAChain)
{
    const auto middle = view(100, font(200));
    Surface other(4, 4);
    ZtPort outer(other, 1, 3);
    // The outer port's scale of 1 to 3 and the middle port's smaller font must not affect the
    // result; only the font selected on the outer port counts. Ten digits give 10 * 0.556 * 480,
    // about 2670 twips.
    outer.setAttributePort(*middle);
    outer.selectFont(font(480), 0);

    // Ten digits of 0.556 em each.
    EXPECT_NEAR(outer.getTextExtent(L"0123456789").cx, 2670, 12);
    EXPECT_EQ(outer.getTextExtent(L"0").cy, font(480)->getHeight());
}

TEST_F(Measuring, GivesEveryPositionOfAVeryLongRun)
{
    const auto port = view(100, font(240, L"Liberation Mono"));
    const std::wstring text(70'000, L'x');
    const int count = static_cast<int>(text.size());
    // One slot more than there are characters, for the total that the last argument TRUE adds at
    // the end.
    std::vector<long> values(count + 1, -1);
    int fit = 0;
    TwipSize size;

    // Each is 60 dots or 144 twips wide.
    ASSERT_TRUE(
        port->getTextExtentExPoint(text.c_str(), count, 5, &fit, values.data(), &size, FALSE));
    // The fit stops at 32767 dots, which is 546 characters, while the positions continue to the
    // end of the text.
    EXPECT_EQ(fit, 32767 / 60);
    EXPECT_EQ(values[0], 0);
    // With FALSE each value is the position where its character begins, so the last one lacks its
    // own width.
    EXPECT_EQ(values[count - 1], (count - 1) * 144);
    EXPECT_EQ(size.cx, count * 144);

    ASSERT_TRUE(
        port->getTextExtentExPoint(text.c_str(), count, 5, nullptr, values.data(), nullptr, TRUE));
    // With TRUE the values are single widths instead, followed by the total in the extra slot.
    EXPECT_EQ(std::ranges::count(values, 144), count);
    EXPECT_EQ(values[count], count * 144);

    // Starts so far left that just the last ten characters are visible. They end at 1440 twips, or
    // pixel 96.
    EXPECT_TRUE(
        port->drawString(-144 * (count - 10), 0, 0, anywhere, text.c_str(), count, TA_LEFT));
    EXPECT_NEAR(surface.ink().right, 95, 2);
}

TEST_F(Measuring, ReportsFailure)
{
    const auto port = view(100, font(240));
    long values[2];
    // Starts at 1 so that the check for 0 proves that a failed call resets it.
    int width = 1;
    EXPECT_FALSE(port->getTextExtentExPoint(L"a", 1, 0, nullptr, nullptr, nullptr, FALSE));
    EXPECT_EQ(ZtPort().getNumFittingCharacters(L"a", 1, 100, width), -1);
    EXPECT_EQ(width, 0);

    const ReplacedImport failing(
        GetTextExtentExPointW,
        [](HDC, LPCWSTR, int, int, int*, int*, SIZE*) -> BOOL { return FALSE; });
    EXPECT_FALSE(port->getTextExtentExPoint(L"a", 1, 0, nullptr, values, nullptr, FALSE));
    // Drawing needs the measured positions too, so it fails along with the measuring.
    EXPECT_FALSE(port->drawString(0, 0, 0, anywhere, L"a", 1, TA_LEFT));
}

TEST_F(Measuring, SelectingTheSameFontAgainLeavesTheDeviceAlone)
{
    const auto port = view(100, font(240));
    const HGDIOBJ marker = GetStockObject(ANSI_FIXED_FONT);
    // Selected behind the port's back. If the port selected its font again, the marker would be
    // gone.
    surface.SelectObject(marker);
    const ReplacedImport noFonts(CreateFontIndirectW, [](const LOGFONTW*) { return HFONT{}; });

    EXPECT_TRUE(port->selectFont(font(240), 0));
    EXPECT_EQ(GetCurrentObject(surface, OBJ_FONT), marker);

    // After a failure, drawing goes on in a stock font.
    EXPECT_FALSE(port->selectFont(font(240), 90));
    EXPECT_EQ(GetCurrentObject(surface, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_TRUE(port->drawString(0, 0, 0, anywhere, L"Text", 4, TA_LEFT));
    EXPECT_FALSE(surface.ink().IsRectEmpty());
}

TEST_F(Measuring, ThousandsOfDrawsAndFontChangesLeakNothing)
{
    LogicalFont* const choices[] = {font(200), font(240, L"Liberation Serif"), font(300)};
    const auto drawMany = [&](int count) {
        const auto port = view(150, choices[0]);
        for (int i = 0; i < count; ++i) {
            // With i % 3 and i % 2, six rounds meet each pairing of font and angle once.
            ASSERT_TRUE(port->selectFont(choices[i % 3], i % 2 ? 90 : 0));
            ASSERT_TRUE(port->drawString(300, 3000, 0, anywhere, L"Leak", 4, TA_LEFT));
        }
    };
    // Fills whatever is created once and kept, so the count is taken afterwards. As 2004 is a
    // multiple of 6, both runs also end on the same font and angle.
    drawMany(6);
    const int objects = gdiObjectCount();
    drawMany(2004);
    EXPECT_EQ(gdiObjectCount(), objects);
}

TEST_F(Measuring, APrinterPortTurnsACopyOfItsFontAndStartsEachPageWithoutOne)
{
    CDC paperDC;
    ASSERT_TRUE(printer->createDC(paperDC));
    ZtPort paper(paperDC);
    paper.setForPrinter(TRUE);
    LogicalFont* const body = font(240);
    const HGDIOBJ shared = body->getPrinterFont().m_hObject;

    ASSERT_TRUE(paper.selectFont(body, 0));
    EXPECT_EQ(GetCurrentObject(paperDC, OBJ_FONT), shared);

    ASSERT_TRUE(paper.selectFont(body, 90));
    const HGDIOBJ turned = GetCurrentObject(paperDC, OBJ_FONT);
    LOGFONTW turnedFont{};
    ASSERT_NE(turned, shared);
    ASSERT_TRUE(GetObjectW(turned, sizeof turnedFont, &turnedFont));
    // LOGFONT angles are in tenths of a degree.
    EXPECT_EQ(turnedFont.lfEscapement, 900);
    EXPECT_EQ(turnedFont.lfOrientation, 900);

    ASSERT_TRUE(paper.selectFont(body, 0));
    EXPECT_EQ(GetCurrentObject(paperDC, OBJ_FONT), shared);
    // The turned copy belongs to the port and is deleted once replaced. The shared font belongs to
    // the LogicalFont and must survive, as selecting it again shows.
    EXPECT_EQ(GetObjectType(turned), 0u);

    // A new page starts without a font of ours, so selecting the same one again is no shortcut.
    ASSERT_TRUE(paper.startDoc(L"Fonts", (tempFolder() / "fonts.ps").c_str()));
    ASSERT_TRUE(paper.startPage());
    EXPECT_EQ(GetCurrentObject(paperDC, OBJ_FONT), GetStockObject(DEVICE_DEFAULT_FONT));
    ASSERT_TRUE(paper.selectFont(body, 0));
    EXPECT_EQ(GetCurrentObject(paperDC, OBJ_FONT), shared);
    EXPECT_TRUE(paper.endPage());
    EXPECT_EQ(GetCurrentObject(paperDC, OBJ_FONT), GetStockObject(DEVICE_DEFAULT_FONT));
    EXPECT_TRUE(paper.endDoc(TRUE));
}
