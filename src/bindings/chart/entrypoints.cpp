#include <ztlib/ztchart.h>

#include "bindings/chart/chartlibrary.h"

#include <ztlib/ztresult.h>

using namespace ZtLib300;

constexpr void* noPointer = nullptr;

/// The body of an entry point: calls the library's function of the same name.
#define FORWARD(library, Kind, ...)          \
    static ChartFunction function{__func__}; \
    return library.call<ChartResult::Kind>(function __VA_OPT__(, ) __VA_ARGS__)

// EACH(F, A, B) gives F(A, p2), F(B, p1), which names the parameters of a row of the table.
#define EACH1(F, T) F(T, p1)
#define EACH2(F, T, ...) F(T, p2), EACH1(F, __VA_ARGS__)
#define EACH3(F, T, ...) F(T, p3), EACH2(F, __VA_ARGS__)
#define EACH4(F, T, ...) F(T, p4), EACH3(F, __VA_ARGS__)
#define EACH5(F, T, ...) F(T, p5), EACH4(F, __VA_ARGS__)
#define EACH6(F, T, ...) F(T, p6), EACH5(F, __VA_ARGS__)
#define EACH7(F, T, ...) F(T, p7), EACH6(F, __VA_ARGS__)
#define EACH8(F, T, ...) F(T, p8), EACH7(F, __VA_ARGS__)
#define EACH9(F, T, ...) F(T, p9), EACH8(F, __VA_ARGS__)
#define EACH10(F, T, ...) F(T, p10), EACH9(F, __VA_ARGS__)
#define PICK_EACH(a, b, c, d, e, f, g, h, i, j, count, ...) EACH##count
#define EACH(F, ...) \
    __VA_OPT__(PICK_EACH(__VA_ARGS__, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)(F, __VA_ARGS__))
#define PARAMETER(Type, name) Type name
#define ARGUMENT(Type, name) name

#define DEFINE_ENTRY(library, Kind, name, ...)                 \
    ChartResult::Kind::Type name(EACH(PARAMETER, __VA_ARGS__)) \
    {                                                          \
        FORWARD(library, Kind, EACH(ARGUMENT, __VA_ARGS__));   \
    }

#define ZT_ENGINE_ENTRY(...) DEFINE_ENTRY(chartEngine, __VA_ARGS__)
#define ZT_DIALOG_ENTRY(...) DEFINE_ENTRY(chartDialogs, __VA_ARGS__)
#include <ztlib/ztchartentries.inl>

void TDGSetThreadLocaleID(int locale)
{
    static ChartFunction function{__func__};
    const ZtConditionalLock lock(&PGDLL::m_csLock);
    ZT_ASSERT(chartEngine.resolve(function));
    chartEngine.call<ChartResult::Void>(function, locale);
}

void ZtLib300::GetRamFileNameEx(_RamFile* file, ZtString* psFileName)
{
    ZT_ASSERT(psFileName != NULL);
    if (!psFileName)
        return;

    // The text is the engine's, so it is copied before another thread may call in.
    static ChartFunction function{"GetRamFileName"};
    const ZtConditionalLock lock(&PGDLL::m_csLock);
    if (chartEngine.resolve(function)) {
        const auto target = reinterpret_cast<const wchar_t* (*)(_RamFile*)>(function.address);
        runGuarded(function.name, [&] { *psFileName = target(file); });
    }
}

// The libraries take these 16-bit arguments in 32-bit slots.

short ZtLib300::StdFormat(double value, _AdvFormatStruct* format, short p3, wchar_t* text,
                          unsigned long long p5)
{
    FORWARD(chartEngine, Flag, value, format, int{p3}, text, p5);
}

void ZtLib300::SetDialogFont(const wchar_t* face, unsigned short size)
{
    FORWARD(chartDialogs, Void, face, int{size});
}

short OldSave_TIFFGraph(void* p1, unsigned int p2, short p3, short p4, char* p5)
{
    FORWARD(chartEngine, Status, p1, p2, int{p3}, int{p4}, p5);
}

void SetGraphGroupsColorOverride(void* p1, short p2)
{
    FORWARD(chartEngine, Void, p1, int{p2});
}

DEFINE_ENTRY(chartEngine, Flag, TDIReadPath, IOPATH*, void*, unsigned int)
DEFINE_ENTRY(chartEngine, Flag, TDIWritePath, IOPATH*, void*, unsigned int)
DEFINE_ENTRY(chartEngine, Status, InitExternalPtr, void*, wchar_t*)

int PromptChartTypesDialog(void* p1, void* p2, void* p3, int p4, void* p5, void*, int p7)
{
    FORWARD(chartDialogs, Answer, p1, p2, p3, p4, p5, noPointer, p7);
}

int PromptChartOptionsDialog(void* p1, void* p2, void* p3, void* p4, void* p5, int p6, void* p7,
                             void*, int p9)
{
    FORWARD(chartDialogs, Answer, p1, p2, p3, p4, p5, p6, p7, noPointer, p9);
}

int PromptDataAnalyzerDialog(void* p1, void* p2, void* p3, int p4, void* p5)
{
    FORWARD(chartDialogs, Answer, p1, p2, p3, p4, p5, noPointer);
}

int PromptSeriesOptionsDialog(void* p1, void* p2, void* p3, void* p4, void* p5, int p6, void* p7)
{
    FORWARD(chartDialogs, Answer, p1, p2, p3, p4, p5, p6, p7, noPointer);
}

int PromptTitleDialog(void* p1, void* p2, void* p3, void* p4, void* p5)
{
    FORWARD(chartDialogs, Answer, p1, p2, p3, p4, p5, noPointer);
}

int Prompt3DViewAnglePresetDialog(void* p1, void* p2, void* p3, void* p4)
{
    FORWARD(chartDialogs, Answer, p1, p2, p3, p4, noPointer);
}
