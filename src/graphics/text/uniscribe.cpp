/*
 * Loads the Uniscribe library, binds its functions into one table and builds simple text output on
 * top. bindEngine() runs once, inside api(), and later code reaches the engine through that
 * pointer, which is null when binding failed. AnalysedString wraps the analysis of a whole string,
 * and the Zt functions create one per call to draw or measure. The user's digit settings are
 * recorded once, under a lock, and applied to new Settings on request.
 */
#include "graphics/text/uniscribe.h"

#include "core/registry/textvalue.h"

#include <ztlib/ztport.h>
#include <ztlib/ztregkey.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsettings.h>

#include <afxmt.h>

#include <shlobj.h>

#include <optional>

namespace ZtLib300 {

namespace {

constexpr NCHAR engineName[] = L"usp10.dll";

/// Empty when the value is missing or is no text.
ZtString machineSetting(const NCHAR* key, const NCHAR* name)
{
    return readTextValue(HKEY_LOCAL_MACHINE, key, name).value_or(L"");
}

HINSTANCE loadFrom(ZtString folder, const NCHAR* subfolder)
{
    if (folder.IsEmpty())
        return nullptr;
    if (folder[folder.GetLength() - 1] != L'\\')
        folder += L'\\';
    return ::LoadLibraryW(folder + subfolder + engineName);
}

/// The engine stays loaded for good: fonts and ports may free their caches as late as at exit.
std::optional<uniscribe::Api> bindEngine()
{
    // `module` keeps ownership until every function is found; only then does release() give it up,
    // so that the pointers in the table stay valid.
    win::UniqueModule module(LoadUniscribe());
    uniscribe::Api api;
#define ZT_UNISCRIBE_BIND(name)                                                  \
    if (!(api.name = win::procAddress<decltype(api.name)>(module.get(), #name))) \
        return std::nullopt;
    ZT_UNISCRIBE_FUNCTIONS(ZT_UNISCRIBE_BIND)
#undef ZT_UNISCRIBE_BIND
    module.release();
    return api;
}

// Guards recordedDigits, which is shared by all threads.
CCriticalSection digitLock;
std::optional<SCRIPT_DIGITSUBSTITUTE> recordedDigits;

std::optional<SCRIPT_DIGITSUBSTITUTE> usersDigits(const uniscribe::Api& engine)
{
    const CSingleLock lock(&digitLock, TRUE);
    SCRIPT_DIGITSUBSTITUTE digits{};
    // A failed recording is not stored, so the next call tries again.
    if (!recordedDigits &&
        SUCCEEDED(engine.ScriptRecordDigitSubstitution(LOCALE_USER_DEFAULT, &digits)))
        recordedDigits = digits;
    return recordedDigits;
}

uniscribe::AnalysedString analyseTabbed(HDC dc, const NCHAR* text, int count, int tabCount,
                                        const int* tabStops)
{
    // The engine counts stops in quarters of this many device units.
    constexpr int deviceUnitScale = 4;
    SCRIPT_TABDEF tabs{tabCount, deviceUnitScale, const_cast<int*>(tabStops), 0};
    // A null text or a count of 0 or less becomes an empty view, for which no analysis is made:
    // the size is then (0, 0) and nothing is drawn.
    const std::wstring_view view = text && count > 0 ? std::wstring_view(text, count) : L"";
    return {dc, view, SSA_TAB, {}, nullptr, &tabs};
}

} // namespace

// Tries the folders named in the registry first, then the common files folder, and last the bare
// name, which leaves the search to Windows. The first copy that loads wins.
HINSTANCE LoadUniscribe()
{
    if (const HINSTANCE engine = loadFrom(machineSetting(ZtSharedKey, L"BINDIR"), L""))
        return engine;
    if (const HINSTANCE engine = loadFrom(
            machineSetting(L"Software\\Microsoft\\Shared Tools", L"SharedFilesDir"), L"Office10\\"))
        return engine;

    ZtString commonFiles;
    GetSpecialFolder(CSIDL_PROGRAM_FILES_COMMON, commonFiles);
    if (const HINSTANCE engine = loadFrom(commonFiles, L"Microsoft Shared\\Office10\\"))
        return engine;
    return ::LoadLibraryW(engineName);
}

Int16s ZtTextOut(HDC dc, int x, int y, const NCHAR* text, const RECT* clip, UINT options)
{
    // The null test must come first, because the conversion to a view reads the text up to its
    // terminator.
    return text && uniscribe::AnalysedString(dc, text, 0).draw({x, y}, options, clip);
}

// Returns the width of the text even if drawing fails, or 0 if the analysis did. The unnamed
// parameter has no effect.
long ZtTabbedTextOut(HDC dc, int x, int y, const NCHAR* text, int count, int tabCount,
                     const int* tabStops, int, UINT options)
{
    const auto line = analyseTabbed(dc, text, count, tabCount, tabStops);
    line.draw({x, y}, options, nullptr);
    return line.size().cx;
}

SIZE ZtGetTabbedTextExtent(HDC dc, const NCHAR* text, int count, int tabCount, const int* tabStops)
{
    return analyseTabbed(dc, text, count, tabCount, tabStops).size();
}

namespace uniscribe {

const Api* api()
{
    // The static is initialised once, even with several threads calling. A failure is kept as
    // well, so a missing engine is not searched for again.
    static const std::optional<Api> engine = bindEngine();
    return engine ? &*engine : nullptr;
}

void freeCache(SCRIPT_CACHE& cache)
{
    // `cache` is tested before api(), since the latter would load the engine.
    if (cache && api()) {
        const HRESULT status = api()->ScriptFreeCache(&cache);
        ZT_ASSERT(SUCCEEDED(status));
    }
    cache = nullptr;
}

Settings Settings::WithDigitSubstitution()
{
    Settings settings;
    if (const Api* const engine = api()) {
        if (const auto digits = usersDigits(*engine))
            engine->ScriptApplyDigitSubstitution(&*digits, &settings.control, &settings.state);
    }
    return settings;
}

AnalysedString::AnalysedString(HDC dc, std::wstring_view text, DWORD extraFlags, Settings settings,
                               const int* widths, SCRIPT_TABDEF* tabs)
{
    constexpr int unicodeText = -1;
    const int count = static_cast<int>(text.size());
    SCRIPT_STRING_ANALYSIS analysis = nullptr;
    // When one of these conditions fails, m_analysis stays null, the state that the other members
    // test for.
    if (count > 0 && api() &&
        SUCCEEDED(api()->ScriptStringAnalyse(
            dc, text.data(), count, glyphCapacity(count), unicodeText,
            SSA_GLYPHS | SSA_FALLBACK | SSA_LINK | extraFlags, 0, &settings.control,
            &settings.state, widths, tabs, nullptr, &analysis)))
        m_analysis = analysis;
}

AnalysedString::~AnalysedString()
{
    // A non-null analysis proves that api() succeeded before, so its result needs no test here or
    // below.
    if (m_analysis)
        api()->ScriptStringFree(&m_analysis);
}

SIZE AnalysedString::size() const
{
    const SIZE* const size = m_analysis ? api()->ScriptString_pSize(m_analysis) : nullptr;
    // The engine's pointer refers to data of the analysis, so the caller gets a copy that can
    // outlive it.
    return size ? *size : SIZE{};
}

bool AnalysedString::draw(POINT at, UINT options, const RECT* rect) const
{
    return m_analysis &&
           SUCCEEDED(api()->ScriptStringOut(m_analysis, at.x, at.y, options, rect, 0, 0, FALSE));
}

} // namespace uniscribe

} // namespace ZtLib300
