/*
 * Compares two parts of the library's text output with plain Windows calls: turning character
 * widths into device units, and measuring and drawing a line. The mapping sides work on the same
 * thousand generated widths. The drawing sides each build the same page, on which text is measured
 * with the printer's font and drawn on a screen surface.
 */
#include "support/compare.h"
#include "support/host.h"
#include "support/printer.h"
#include "support/surface.h"

#include <ztlib/ztfontmanager.h>
#include <ztlib/ztprinter.h>

#include <array>

using namespace ZtLib300;

namespace {

constexpr int runLength = 1000;
constexpr long runStart = 1440;
/// 96 pixels per inch at 137 %.
constexpr long xNum = 96 * 137;
// An inch has 1440 twips, and the 100 belongs to the percentage: position 1440 becomes 1440 *
// 13,152 / 144,000 = 131.52, which MulDiv rounds to 132.
constexpr long xDen = 1440 * 100;

std::array<long, runLength> sampleWidths()
{
    std::array<long, runLength> widths;
    // Gives uneven widths from 60 to 199 twips: for i = 4, 148 % 140 is 8 and the width 68.
    for (int i = 0; i < runLength; ++i)
        widths[i] = 60 + i * 37 % 140;
    return widths;
}

void mapWithTransform(benchmark::State& state)
{
    const auto twips = sampleWidths();
    std::array<int, runLength> device;
    ZtTransform transform;
    transform.setParams(xNum, xDen, xNum, xDen);
    for (auto _ : state) {
        transform.mapXNoOffset(twips.data(), device.data(), runLength, true, runStart);
        benchmark::DoNotOptimize(device);
    }
}

void mapWithMulDiv(benchmark::State& state)
{
    const auto twips = sampleWidths();
    std::array<int, runLength> device;
    for (auto _ : state) {
        long position = runStart;
        int previous = MulDiv(position, xNum, xDen);
        for (int i = 0; i < runLength; ++i) {
            position += twips[i];
            // Rounds the absolute position and takes the width as the difference of two edges, so
            // rounding errors don't add up along the run. The first width of 60 twips ends at
            // 1500, which maps to 137, so it gets 137 - 132 = 5 pixels.
            const int edge = MulDiv(position, xNum, xDen);
            device[i] = edge - std::exchange(previous, edge);
        }
        benchmark::DoNotOptimize(device);
    }
}

constexpr std::wstring_view line =
    L"Quarterly total for the northern region: 1,250,400.75 (estimated)";
constexpr int lineLength = static_cast<int>(line.size());

/// A screen port and the printer's port, with the same font selected in both.
struct Page {
    Page()
    {
        view.setAttributePort(printer.getICPort());
        view.selectFont(fonts.findFont(L"Liberation Sans", swiss, variablePitch, 200, FALSE, FALSE,
                                       FALSE, FW_NORMAL),
                        0);
        // Whatever the port sets up for its first measurement happens here, outside the timed
        // loop.
        view.getTextExtent(L"x");
    }

    // The members are built in this order and destroyed in reverse: the font manager needs the
    // printer, and the port needs the surface.
    zttest::BareHost host;
    zttest::TestPrinter installed;
    DefaultPrinter printer;
    FontManager fonts{&printer};
    zttest::Surface surface{600, 40};
    ZtPort view{surface};
};

void drawWithPort(benchmark::State& state)
{
    Page page;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            page.view.drawString(150, 150, 0, {0, 0, 9000, 600}, line.data(), lineLength, TA_LEFT));
}

/// Measures on the printer, rounds the positions, and shapes and draws item by item. It can take
/// one glyph for each character and one direction for granted, which the port cannot.
void drawWithPlatformCalls(benchmark::State& state)
{
    Page page;
    const HDC measuring = *page.view.getAttributeDC();
    const HDC screen = page.surface;
    // Kept for the whole loop, so that Uniscribe collects its data about the font once and not in
    // every iteration.
    SCRIPT_CACHE cache = nullptr;
    constexpr int room = 2 * lineLength;

    for (auto _ : state) {
        int edges[lineLength + 1] = {};
        SIZE size;
        // Fills the array from its second element with the distance from the start of the line to
        // the end of each character. The first element stays 0, so character n lies between
        // edges[n] and edges[n + 1].
        GetTextExtentExPointW(measuring, line.data(), lineLength, 0, nullptr, edges + 1, &size);
        // Converts from 600 units per inch to 96: an edge at 1000 moves to 160.
        for (int& edge : edges)
            edge = MulDiv(edge, 96, 600);
        TEXTMETRICW metrics;
        GetTextMetricsW(screen, &metrics);

        const SCRIPT_CONTROL control{};
        const SCRIPT_STATE start{};
        SCRIPT_ITEM items[room];
        int itemCount = 0;
        // ScriptItemize adds a closing item after the last one, hence the room - 1. Its position
        // is the length of the line, which lets the loop below read items[i + 1] for the last item
        // too.
        ScriptItemize(line.data(), lineLength, room - 1, &control, &start, items, &itemCount);
        for (int i = 0; i < itemCount; ++i) {
            const int first = items[i].iCharPos;
            WORD glyphs[room], clusters[room];
            SCRIPT_VISATTR attributes[room];
            int advances[room], glyphCount = 0;
            GOFFSET offsets[room];
            ABC total;
            ScriptShape(screen, &cache, line.data() + first, items[i + 1].iCharPos - first, room,
                        &items[i].a, glyphs, clusters, attributes, &glyphCount);
            ScriptPlace(screen, &cache, glyphs, glyphCount, attributes, &items[i].a, advances,
                        offsets, &total);
            // Replaces the screen font's advances with the rounded printer widths, taking glyph n
            // of an item for its character n.
            for (int glyph = 0; glyph < glyphCount; ++glyph)
                advances[glyph] = edges[first + glyph + 1] - edges[first + glyph];
            // The 150 twips of the other side are 10 pixels at 96 per inch. Subtracting the ascent
            // puts the baseline at 22.
            ScriptTextOut(screen, &cache, 10 + edges[first], 22 - metrics.tmAscent, 0, nullptr,
                          &items[i].a, nullptr, 0, glyphs, glyphCount, advances, nullptr, offsets);
        }
    }
    ScriptFreeCache(&cache);
}

} // namespace

ZT_COMPARE("drawing/map-widths", 1.0, mapWithTransform, mapWithMulDiv);
ZT_COMPARE("drawing/measure-and-draw-line", 1.3, drawWithPort, drawWithPlatformCalls);
