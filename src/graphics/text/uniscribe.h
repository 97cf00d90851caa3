// The complex-script engine, bound by name on first use.
#pragma once

#include <ztlib/ztbase.h>

#include <win/guards.h>

#include <usp10.h>

#include <string_view>

#define ZT_UNISCRIBE_FUNCTIONS(X)    \
    X(ScriptApplyDigitSubstitution)  \
    X(ScriptFreeCache)               \
    X(ScriptGetFontProperties)       \
    X(ScriptItemize)                 \
    X(ScriptLayout)                  \
    X(ScriptPlace)                   \
    X(ScriptRecordDigitSubstitution) \
    X(ScriptShape)                   \
    X(ScriptStringAnalyse)           \
    X(ScriptStringFree)              \
    X(ScriptStringOut)               \
    X(ScriptString_pSize)            \
    X(ScriptTextOut)

namespace ZtLib300::uniscribe {

struct Api {
#define ZT_UNISCRIBE_POINTER(name) decltype(&::name) name = nullptr;
    ZT_UNISCRIBE_FUNCTIONS(ZT_UNISCRIBE_POINTER)
#undef ZT_UNISCRIBE_POINTER
};

/// Null when the engine, or one of its functions, is missing.
const Api* api();

/// Empties `cache`. An empty one does not cause the engine to be loaded.
void freeCache(SCRIPT_CACHE& cache);

/// How the engine is to itemise a text.
struct Settings {
    /// With the user's national digits, as they were set at the first call.
    static Settings WithDigitSubstitution();

    SCRIPT_CONTROL control{};
    SCRIPT_STATE state{};
};

/// The size of glyph buffer that the engine recommends.
constexpr int glyphCapacity(int characters)
{
    return characters + characters / 2 + 1;
}

/// A text that the engine has laid out by itself, with fallback fonts, for the font now in `dc`.
class AnalysedString : win::Pinned {
public:
    /// `widths` has one advance for each character, or is null.
    AnalysedString(HDC dc, std::wstring_view text, DWORD extraFlags, Settings settings = {},
                   const int* widths = nullptr, SCRIPT_TABDEF* tabs = nullptr);
    ~AnalysedString();

    /// (0, 0), and false, when the analysis failed.
    SIZE size() const;
    bool draw(POINT at, UINT options, const RECT* rect) const;

private:
    SCRIPT_STRING_ANALYSIS m_analysis = nullptr;
};

} // namespace ZtLib300::uniscribe
