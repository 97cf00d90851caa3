/*
 * Compares calling an engine function through the library's entry point with calling it by address
 * inside a critical section. The first side writes the folder to the registry before it asks the
 * library to load the engine; the second loads the DLL from that folder itself.
 */
#include <ztlib/ztchart.h>

#include "support/compare.h"
#include "support/files.h"
#include "support/host.h"

#include <win/guards.h>
#include <ztlib/ztregkey.h>

using namespace ZtLib300;

namespace {

std::filesystem::path engineFolder()
{
    return zttest::programFolder() / "sparse_chart";
}

void throughEntryPoint(benchmark::State& state)
{
    const std::wstring folder = engineFolder();
    // The size is in bytes and includes the terminating null: a path of 10 characters gives (10 +
    // 1) * 2 = 22.
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, ZtProductKey, L"CommonFiles", REG_SZ, folder.c_str(),
                    static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
    zttest::TestHost host;
    host.becomeThreadSafe();
    if (!PGDLL::loadPGDLL())
        state.SkipWithError("The engine did not load");

    for (auto _ : state)
        benchmark::DoNotOptimize(IsObjectATextBox(7));
}

void directlyUnderALock(benchmark::State& state)
{
    const win::UniqueModule engine(LoadLibraryW((engineFolder() / "grelsdk80.dll").c_str()));
    const auto function = win::procAddress<short (*)(int)>(engine.get(), "IsObjectATextBox");
    CRITICAL_SECTION lock;
    InitializeCriticalSection(&lock);
    for (auto _ : state) {
        EnterCriticalSection(&lock);
        benchmark::DoNotOptimize(function(7));
        LeaveCriticalSection(&lock);
    }
    DeleteCriticalSection(&lock);
}

ZT_COMPARE("chart/entry point", 2.0, throughEntryPoint, directlyUnderALock);

} // namespace
