#pragma once

#include "graphics/text/uniscribe.h"

#include <memory>
#include <vector>

namespace ZtLib300 {

/// A line of text in the font now in a device context, cut into runs of one script and direction
/// and shaped run by run.
///
/// Not every implementation of the engine honours given advances, rotation and alignment when it
/// lays out a whole string by itself. So it does that only for the runs that need a fallback font.
class ShapedLine {
public:
    /// `cache` belongs to the font in `dc`. `widths` has one advance for each character, or is null
    /// for the font's own. All arguments must outlive the line.
    ShapedLine(HDC dc, SCRIPT_CACHE* cache, std::wstring_view text, const int* widths);

    /// Draws along the direction `rotation`, aligned as `align` says. False, with nothing drawn,
    /// when the text could not be shaped.
    bool draw(POINT at, WORD rotation, UINT align, UINT options, const RECT& rect) const;

private:
    struct Run {
        std::wstring_view text;
        const int* widths = nullptr;
        SCRIPT_ANALYSIS analysis{};
        std::vector<WORD> glyphs;
        std::vector<int> advances;
        std::vector<GOFFSET> offsets;
        /// In place of the glyphs when the font lacks some.
        std::unique_ptr<uniscribe::AnalysedString> fallback;
        int width = 0;
    };

    bool itemise(std::wstring_view text, const int* widths);
    bool shape(Run& run) const;
    bool lacksGlyphs(const Run& run) const;
    void fallBack(Run& run) const;
    bool drawRun(const Run& run, POINT at, UINT options, const RECT& rect) const;

    HDC m_dc;
    SCRIPT_CACHE* m_cache;
    const uniscribe::Api* m_engine = uniscribe::api();
    uniscribe::Settings m_settings = uniscribe::Settings::WithDigitSubstitution();
    /// From left to right.
    std::vector<Run> m_runs;
};

} // namespace ZtLib300
