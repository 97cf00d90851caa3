/*
 * Shapes one line of text with Uniscribe and draws it left-aligned, right-aligned or centred in
 * one of three directions. The constructor does all the shaping: itemise() cuts the text into runs
 * in visual order, shape() turns a run into positioned glyphs, and fallBack() takes over a run for
 * which that fails. Afterwards the runs no longer change, and draw() walks them from left to
 * right, moving a pen by the width of each. An empty list of runs stands for failure.
 */
#include "graphics/text/shapedline.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace ZtLib300 {

namespace {

/// The engine numbers the glyphs of a run in 16 bits.
constexpr int longestRun = 4096;
// Bounds the growing buffer in shape(): a full run starts with 4096 + 2048 + 1 = 6145 glyphs and
// may double to 12290, 24580 and 49160, but not to 98320.
constexpr int mostGlyphs = MaxInt16u;

/// Where the run that starts at `start` ends, within an item that ends at `itemEnd`.
int runEnd(std::wstring_view text, int start, int itemEnd)
{
    if (itemEnd - start <= longestRun)
        return itemEnd;
    const int end = start + longestRun;
    // When the cut would split a surrogate pair, the run ends one unit earlier and the whole pair
    // opens the next run. `end` is below `itemEnd` here, so the read stays inside the text.
    return IS_LOW_SURROGATE(text[end]) ? end - 1 : end;
}

/// Gives every cluster of glyphs the width of its characters. The difference goes behind the
/// cluster's rightmost glyph, so that marks stay on their base.
void fitAdvances(std::span<int> advances, std::span<const WORD> clusters, const int* widths,
                 bool rightToLeft)
{
    const int glyphCount = static_cast<int>(advances.size());
    // Each pass takes the characters that share one value in `clusters`. From left to right,
    // clusters {0, 0, 1} with widths {5, 6, 7} and three glyphs give glyph 0 the advance 5 + 6 =
    // 11. The second cluster owns glyphs 1 and 2, so glyph 2 gets 7 less the advance of glyph 1.
    for (size_t next = 0; next < clusters.size();) {
        const int glyph = clusters[next];
        int wanted = 0;
        for (; next < clusters.size() && clusters[next] == glyph; ++next)
            wanted += widths[next];

        // Glyphs are in visual order, so from right to left a cluster is named by its last one.
        const bool isLast = next == clusters.size();
        // From right to left, clusters {2, 2, 0} give glyphs 1 and 2 to the first cluster and
        // glyph 0 to the last.
        const int begin = !rightToLeft ? glyph : isLast ? 0 : clusters[next] + 1;
        const int end = rightToLeft ? glyph + 1 : isLast ? glyphCount : clusters[next];
        if (begin < end && end <= glyphCount)
            advances[end - 1] =
                wanted - std::reduce(advances.begin() + begin, advances.begin() + end - 1);
    }
}

// With y growing downwards, 90 leads up and 270 down; other rotations count as horizontal. A
// negative distance leads back, as draw() needs for alignment.
POINT advanced(POINT from, WORD rotation, int distance)
{
    if (rotation == 90)
        return {from.x, from.y - distance};
    if (rotation == 270)
        return {from.x, from.y + distance};
    return {from.x + distance, from.y};
}

} // namespace

ShapedLine::ShapedLine(HDC dc, SCRIPT_CACHE* cache, std::wstring_view text, const int* widths)
    : m_dc(dc), m_cache(cache)
{
    if (!m_engine || !itemise(text, widths))
        return;

    for (Run& run : m_runs) {
        if (!shape(run))
            fallBack(run);
        // Given widths decide even when a fallback font draws the run, so that the runs behind it
        // stay where the caller's layout has them.
        if (run.widths)
            run.width = std::reduce(run.widths, run.widths + run.text.size());
        else
            run.width = run.fallback ? run.fallback->size().cx
                                     : std::reduce(run.advances.begin(), run.advances.end());
    }
}

bool ShapedLine::itemise(std::wstring_view text, const int* widths)
{
    const int count = static_cast<int>(text.size());
    // At most an item for each character, and one more that marks the end.
    std::vector<SCRIPT_ITEM> items(count + 2);
    int itemCount = 0;
    if (FAILED(m_engine->ScriptItemize(text.data(), count, count + 1, &m_settings.control,
                                       &m_settings.state, items.data(), &itemCount)))
        return false;

    std::vector<Run> logical;
    std::vector<BYTE> levels;
    for (int i = 0; i < itemCount; ++i) {
        // For the last item this reads the end marker, which holds the length of the text.
        const int itemEnd = items[i + 1].iCharPos;
        for (int start = items[i].iCharPos, end; start < itemEnd; start = end) {
            end = runEnd(text, start, itemEnd);
            logical.push_back(
                {text.substr(start, end - start), widths ? widths + start : nullptr, items[i].a});
            // The pieces of a cut item share its level, so ScriptLayout also reverses the pieces
            // of a long right-to-left item.
            levels.push_back(items[i].a.s.uBidiLevel);
        }
    }

    std::vector<int> visualOrder(logical.size());
    if (FAILED(m_engine->ScriptLayout(static_cast<int>(levels.size()), levels.data(),
                                      visualOrder.data(), nullptr)))
        return false;
    m_runs.reserve(logical.size());
    // Each entry is the logical index of the next run from the left. No index occurs twice, so no
    // run is moved from twice.
    for (const int index : visualOrder)
        m_runs.push_back(std::move(logical[index]));
    return true;
}

bool ShapedLine::shape(Run& run) const
{
    const int count = static_cast<int>(run.text.size());
    std::vector<WORD> clusters(count);
    std::vector<SCRIPT_VISATTR> attributes;
    int glyphCount = 0;

    // "Out of memory" is the engine's way of asking for a larger glyph buffer.
    HRESULT status = E_OUTOFMEMORY;
    for (int capacity = uniscribe::glyphCapacity(count);
         status == E_OUTOFMEMORY && capacity <= mostGlyphs; capacity *= 2) {
        run.glyphs.resize(capacity);
        attributes.resize(capacity);
        status = m_engine->ScriptShape(m_dc, m_cache, run.text.data(), count, capacity,
                                       &run.analysis, run.glyphs.data(), clusters.data(),
                                       attributes.data(), &glyphCount);
    }
    if (FAILED(status) || glyphCount == 0)
        return false;
    // Must precede lacksGlyphs(): resize() zeroed the unused slots, which would pass for missing
    // characters in a font whose default glyph is 0.
    run.glyphs.resize(glyphCount);
    if (lacksGlyphs(run))
        return false;

    run.advances.resize(glyphCount);
    run.offsets.resize(glyphCount);
    ABC total;
    if (FAILED(m_engine->ScriptPlace(m_dc, m_cache, run.glyphs.data(), glyphCount,
                                     attributes.data(), &run.analysis, run.advances.data(),
                                     run.offsets.data(), &total)))
        return false;
    if (run.widths)
        fitAdvances(run.advances, clusters, run.widths, run.analysis.fRTL);
    return true;
}

bool ShapedLine::lacksGlyphs(const Run& run) const
{
    // For a device font the "glyphs" are the characters themselves.
    SCRIPT_FONTPROPERTIES font{sizeof font};
    // One default glyph sends the whole run to the fallback. If the font's properties can't be
    // read, the run counts as complete.
    return !run.analysis.fNoGlyphIndex &&
           SUCCEEDED(m_engine->ScriptGetFontProperties(m_dc, m_cache, &font)) &&
           std::ranges::find(run.glyphs, font.wgDefault) != run.glyphs.end();
}

void ShapedLine::fallBack(Run& run) const
{
    // The run is analysed again without its neighbours, so the direction that itemise() found for
    // it has to go along.
    run.fallback = std::make_unique<uniscribe::AnalysedString>(
        m_dc, run.text, run.analysis.fRTL ? SSA_RTL : 0, m_settings, run.widths);
}

bool ShapedLine::draw(POINT at, WORD rotation, UINT align, UINT options, const RECT& rect) const
{
    if (m_runs.empty())
        return false;

    int width = 0;
    for (const Run& run : m_runs)
        width += run.width;
    // TA_CENTER includes the bit of TA_RIGHT, so it also serves as the mask for horizontal
    // alignment.
    const UINT horizontal = align & TA_CENTER;
    if (align & TA_UPDATECP)
        ::GetCurrentPositionEx(m_dc, &at);
    // With a width of 100, centred text starts 50 units before `at` and right-aligned text 100
    // units before.
    const POINT start = advanced(at, rotation,
                                 horizontal == TA_CENTER  ? -width / 2
                                 : horizontal == TA_RIGHT ? -width
                                                          : 0);

    // Left to the runs, each would paint the background over its neighbours.
    if (options & ETO_OPAQUE)
        ::ExtTextOutW(m_dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);

    // `start` already allows for the horizontal alignment, so only the vertical one remains. With
    // TA_UPDATECP still set, GDI would ignore the pen and use the current position.
    const UINT previousAlign = ::SetTextAlign(m_dc, align & ~(TA_CENTER | TA_UPDATECP));
    bool drawn = true;
    POINT pen = start;
    for (const Run& run : m_runs) {
        // `&=` does not short-circuit, so the runs after a failed one are still drawn.
        drawn &= drawRun(run, pen, options & ETO_CLIPPED, rect);
        pen = advanced(pen, rotation, run.width);
    }
    ::SetTextAlign(m_dc, previousAlign);

    if ((align & TA_UPDATECP) && horizontal != TA_CENTER) {
        // Right-aligned text leaves the current position at its left end, so that the next text
        // continues leftwards.
        const POINT end = horizontal == TA_RIGHT ? start : pen;
        ::MoveToEx(m_dc, end.x, end.y, nullptr);
    }
    return drawn;
}

bool ShapedLine::drawRun(const Run& run, POINT at, UINT options, const RECT& rect) const
{
    // Tested first, because shape() may leave glyphs behind in a run that it gave up.
    if (run.fallback)
        return run.fallback->draw(at, options, &rect);
    return SUCCEEDED(m_engine->ScriptTextOut(
        m_dc, m_cache, at.x, at.y, options, &rect, &run.analysis, nullptr, 0, run.glyphs.data(),
        static_cast<int>(run.glyphs.size()), run.advances.data(), nullptr, run.offsets.data()));
}

} // namespace ZtLib300
