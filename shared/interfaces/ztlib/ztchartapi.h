// The functions of the chart engine and of its dialog library, under their own names.
//
// Load the library first (<ztlib/ztchart.h>). A call hands its arguments on under that library's
// lock. When the library is not loaded, lacks the function or throws, the call yields its failure
// value; an exception is also noted in "event.log" in the current folder.
#pragma once

#include <ztlib/ztbase.h>

// Structures of the engine, which only pass through.
struct IOPATH;
struct _RamFile;
struct _AdvFormatStruct;

namespace ZtLib300 {

class ZtString;

/// The engine's code for a fatal error.
inline constexpr short E00_FATAL_ERROR = 2;

/// The kinds of result, each with its failure value.
namespace ChartResult {

template <class T, int Failure = 0>
struct Kind {
    using Type = T;
    static constexpr int failure = Failure;
};

using Void = Kind<void>;
using Status = Kind<short, E00_FATAL_ERROR>;
using Answer = Kind<int, E00_FATAL_ERROR>;
using Flag = Kind<short>;
using Number = Kind<int>;
using Pointer = Kind<void*>;
using Real = Kind<double>;

} // namespace ChartResult

/// On failure the string is left as it was.
ZTLIB_API void GetRamFileNameEx(_RamFile* file, ZtString* psFileName);

/// Fails with 0.
ZTLIB_API short StdFormat(double, _AdvFormatStruct*, short, wchar_t*, unsigned long long);

ZTLIB_API void SetDialogFont(const wchar_t*, unsigned short);

} // namespace ZtLib300

// These fail with 0.
ZTLIB_API short TDIReadPath(IOPATH*, void*, unsigned int);
ZTLIB_API short TDIWritePath(IOPATH*, void*, unsigned int);

// From here on a result fails with E00_FATAL_ERROR, unless the table names another kind.
ZTLIB_API short InitExternalPtr(void*, wchar_t*);
ZTLIB_API short OldSave_TIFFGraph(void*, unsigned int, short, short, char*);
ZTLIB_API void SetGraphGroupsColorOverride(void*, short);

extern "C" {

ZTLIB_API void TDGSetThreadLocaleID(int locale);

// The dialog library gets a null pointer in place of `unused`, or else as one more argument.
ZTLIB_API int PromptChartTypesDialog(void*, void*, void*, int, void*, void* unused, int);
ZTLIB_API int PromptChartOptionsDialog(void*, void*, void*, void*, void*, int, void*, void* unused,
                                       int);
ZTLIB_API int PromptDataAnalyzerDialog(void*, void*, void*, int, void*);
ZTLIB_API int PromptSeriesOptionsDialog(void*, void*, void*, void*, void*, int, void*);
ZTLIB_API int PromptTitleDialog(void*, void*, void*, void*, void*);
ZTLIB_API int Prompt3DViewAnglePresetDialog(void*, void*, void*, void*);

#define ZT_ENGINE_ENTRY(Kind, name, ...) \
    ZTLIB_API ZtLib300::ChartResult::Kind::Type name(__VA_ARGS__);
#define ZT_DIALOG_ENTRY ZT_ENGINE_ENTRY
#include <ztlib/ztchartentries.inl>
#undef ZT_DIALOG_ENTRY
#undef ZT_ENGINE_ENTRY

} // extern "C"
