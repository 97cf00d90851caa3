/*
 * Measures what MFC adds to two frequent operations: handling a sent message, against a bare
 * window procedure, and finding the application object, against reading one thread-local value.
 * For the message, the handler sits in the lowest of six window classes while the window is of the
 * topmost, so its map is the last of the library's own to be looked at. Both windows are driven by
 * sendRepeatedly().
 */
#include "support/compare.h"

#include <afxwin.h>

namespace {

constexpr UINT SumMessage = WM_APP;

class Level0 : public CWnd {
    LRESULT onSum(WPARAM a, LPARAM b) { return a + b; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Level0, CWnd)
    ON_MESSAGE(SumMessage, &Level0::onSum)
END_MESSAGE_MAP()

// A class with handlers of its own, none of them the one that is looked for.
// clang-format off
#define DEFINE_LEVEL(Class, Base)                                                                  \
    class Class : public Base { DECLARE_MESSAGE_MAP() };                                           \
    BEGIN_MESSAGE_MAP(Class, Base)                                                                 \
        ON_WM_SIZE() ON_WM_TIMER() ON_WM_KEYDOWN() ON_WM_MOUSEMOVE() ON_WM_LBUTTONDOWN()           \
    END_MESSAGE_MAP()

DEFINE_LEVEL(Level1, Level0)
DEFINE_LEVEL(Level2, Level1)
DEFINE_LEVEL(Level3, Level2)
DEFINE_LEVEL(Level4, Level3)
DEFINE_LEVEL(Level5, Level4)
// clang-format on

LRESULT CALLBACK plainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == SumMessage ? wParam + lParam : DefWindowProc(window, message, wParam, lParam);
}

void sendRepeatedly(benchmark::State& state, HWND window)
{
    // Checks once, before the clock starts, that the sum of 2 and 3 comes back; DefWindowProc
    // would return something else.
    if (SendMessage(window, SumMessage, 2, 3) != 5)
        state.SkipWithError("The handler was not reached.");
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(window, SumMessage, 2, 3));
}

void sendThroughMessageMap(benchmark::State& state)
{
    Level5 window;
    // A popup without WS_VISIBLE stays hidden and needs no parent. The window belongs to this
    // thread, so SendMessage calls its procedure directly, without the queue.
    window.CreateEx(0, nullptr, L"", WS_POPUP, CRect(), nullptr, 0);
    sendRepeatedly(state, window);
}

void sendToPlainProcedure(benchmark::State& state)
{
    const WNDCLASS windowClass{.lpfnWndProc = plainProcedure, .lpszClassName = L"Plain"};
    RegisterClass(&windowClass);
    const HWND window =
        CreateWindow(L"Plain", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    sendRepeatedly(state, window);
    DestroyWindow(window);
}

void getApplication(benchmark::State& state)
{
    const CWinApp app;
    // Makes the state that holds `app` current until the function returns, when the previous one
    // is restored.
    AFX_MANAGE_STATE(app.m_pModuleState)
    for (auto _ : state)
        benchmark::DoNotOptimize(AfxGetApp());
}

void getThreadLocalValue(benchmark::State& state)
{
    // AfxGetApp() finds its state through thread-local data, so one such read is the least it
    // could cost.
    const DWORD slot = TlsAlloc();
    TlsSetValue(slot, &state);
    for (auto _ : state)
        benchmark::DoNotOptimize(TlsGetValue(slot));
    TlsFree(slot);
}

ZT_COMPARE("windows/send-message", 1.5, sendThroughMessageMap, sendToPlainProcedure);
ZT_COMPARE("windows/get-application", 3.0, getApplication, getThreadLocalValue);

} // namespace
