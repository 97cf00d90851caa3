/*
 * Compares a request to the library's server thread with a SendMessage to a window of another
 * thread, and a log event without a destination with one reading of the performance counter. The
 * two thread sides count the requests served and report an error if the count differs from the
 * number of iterations.
 */
#include "fixtures/services/pluginlibrary.h"
#include "support/compare.h"
#include "support/host.h"
#include "support/messagewindow.h"

#include <ztlib/ztdiagnostics.h>

#include <future>
#include <thread>

using namespace ZtLib300;
using namespace zttest;

namespace {

void requestServerThread(benchmark::State& state)
{
    TestHost host;
    host.becomeThreadSafe();
    ZtThreadSafeDLL::Init();
    PlugIn plugIn(L"never loaded");
    benchmark::IterationCount served = 0;
    for (auto _ : state) {
        plugIn.run([&] {
            // Adds 1 only if the work really runs in the server thread.
            served += PlugIn::IsInServerThread();
            return ZtRNoError;
        });
    }
    if (served != state.iterations())
        state.SkipWithError("The server thread was not reached.");
    ZtThreadSafeDLL::Uninit();
}

void sendToOtherThread(benchmark::State& state)
{
    std::promise<HWND> created;
    // Needs no atomic type: SendMessageW returns only after the other thread has handled the
    // message, so the two threads don't touch the counter at the same time.
    benchmark::IterationCount served = 0;
    const std::jthread receiver([&] {
        const MessageWindow window([&](UINT, LPARAM) { ++served; });
        created.set_value(window.handle());
        for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
            DispatchMessageW(&message);
    });
    const HWND window = created.get_future().get();
    for (auto _ : state)
        SendMessageW(window, WM_APP, 0, 0);
    if (served != state.iterations())
        state.SkipWithError("The other thread was not reached.");
    // GetMessageW returns 0 for this message, which ends the receiver's loop. Without it, the
    // destructor of the jthread would wait for ever.
    PostMessageW(window, WM_QUIT, 0, 0);
}

/// A whole event, in a host that has a log without a destination.
void logWhileOff(benchmark::State& state)
{
    const TestHost host;
    InitDiagnosticLogging(L"Bench");
    for (auto _ : state) {
        DiagnosticLogger event;
        event.InitDiagnosticLogger(ZT_HERE, L"Loading subreport documents", FALSE);
        event.addInformation(ZT_HERE, L"Number of subreports", DWORD{3});
    }
    ExitDiagnosticLogging();
}

void readPerformanceCounter(benchmark::State& state)
{
    LARGE_INTEGER now;
    for (auto _ : state) {
        QueryPerformanceCounter(&now);
        benchmark::DoNotOptimize(now);
    }
}

} // namespace

ZT_COMPARE("server thread/request", 2.0, requestServerThread, sendToOtherThread);
ZT_COMPARE("diagnostics/entry while off", 2.0, logWhileOff, readPerformanceCounter);
