#include "support/input.h"

#include "support/messagewindow.h"
#include "support/pump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zttest {
namespace {

INPUT mouseEvent(DWORD flags, POINT position = {}, DWORD data = 0)
{
    INPUT input{INPUT_MOUSE};
    input.mi = {position.x, position.y, data, flags};
    return input;
}

INPUT keyEvent(WORD key, DWORD flags)
{
    // Without this flag the cursor keys would be those of the numeric pad, which cancel Shift.
    if ((key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE)
        flags |= KEYEVENTF_EXTENDEDKEY;
    INPUT input{INPUT_KEYBOARD};
    input.ki = {key, static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), flags};
    return input;
}

INPUT characterEvent(wchar_t character, DWORD flags)
{
    INPUT input{INPUT_KEYBOARD};
    input.ki = {0, character, flags | KEYEVENTF_UNICODE};
    return input;
}

/// Absolute positions run from 0 to 65,535 across the screen; this aims at the middle of a pixel.
LONG normalise(LONG pixel, int screenMetric)
{
    return (pixel * 0x10000 + 0x8000) / GetSystemMetrics(screenMetric);
}

/// A time for mouse events that is too long after the last one for a double click.
DWORD nextSequenceTime()
{
    static DWORD last = 0;
    last = std::max(GetTickCount(), last + GetDoubleClickTime() + 1);
    return last;
}

/// When the pointer was last moved. Play moves it from a thread of its own.
std::atomic<std::chrono::steady_clock::time_point> lastMove;

void inject(INPUT input, DWORD time)
{
    if (input.type == INPUT_MOUSE)
        input.mi.time = time;
    EXPECT_EQ(SendInput(1, &input, sizeof input), 1u);
    if (input.type == INPUT_MOUSE && input.mi.dwFlags & MOUSEEVENTF_MOVE)
        lastMove = std::chrono::steady_clock::now();
}

/// Whether the events hold a key down for a while, rather than only typing characters.
bool holdsAKey(const auto& events)
{
    return std::ranges::any_of(events, [](const auto& event) {
        const INPUT& input = event.input;
        return input.type == INPUT_KEYBOARD && !(input.ki.dwFlags & KEYEVENTF_KEYUP) &&
               !(input.ki.dwFlags & KEYEVENTF_UNICODE);
    });
}

/// Handles what the display still has to report about earlier moves and activations, without
/// dispatching any message. After each warp of the pointer and each change of focus, the display
/// sends the state of its own keyboard, which knows nothing of injected keys: taken while a
/// sequence holds a key, that report lets go of the key. On a busy machine it can come late, into
/// the next sequence. Once the cursor has rested for a tenth of a second, asking for its position
/// asks the display, and the display answers after every event that it sent before.
void settleDisplay()
{
    using namespace std::chrono;
    const auto rest = duration_cast<milliseconds>(lastMove.load() + 150ms - steady_clock::now());
    if (rest > 0ms)
        Sleep(static_cast<DWORD>(rest.count()));
    POINT position;
    GetCursorPos(&position);
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
}

Input holding(Modifiers modifiers)
{
    Input input;
    for (const WORD modifier : modifiers)
        input.keyDown(modifier);
    return input;
}

Input& releasing(Input& input, Modifiers modifiers)
{
    for (const WORD modifier : modifiers)
        input.keyUp(modifier);
    return input;
}

} // namespace

Input& Input::add(const INPUT& input)
{
    m_events.push_back({input});
    return *this;
}

Input& Input::moveTo(POINT point)
{
    return add(mouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                          {normalise(point.x, SM_CXSCREEN), normalise(point.y, SM_CYSCREEN)}));
}

Input& Input::down(Button button)
{
    constexpr DWORD flags[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_RIGHTDOWN};
    return add(mouseEvent(flags[static_cast<int>(button)]));
}

Input& Input::up(Button button)
{
    constexpr DWORD flags[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_MIDDLEUP, MOUSEEVENTF_RIGHTUP};
    return add(mouseEvent(flags[static_cast<int>(button)]));
}

Input& Input::wheel(int notches)
{
    return add(mouseEvent(MOUSEEVENTF_WHEEL, {}, notches * WHEEL_DELTA));
}

Input& Input::keyDown(WORD key)
{
    return add(keyEvent(key, 0));
}

Input& Input::keyUp(WORD key)
{
    return add(keyEvent(key, KEYEVENTF_KEYUP));
}

Input& Input::text(std::wstring_view text)
{
    for (const wchar_t character : text)
        add(characterEvent(character, 0)).add(characterEvent(character, KEYEVENTF_KEYUP));
    return *this;
}

Input& Input::then(std::function<void()> action)
{
    m_events.push_back({{}, std::move(action)});
    return *this;
}

void Input::queue() const
{
    if (holdsAKey(m_events))
        settleDisplay();
    const DWORD time = nextSequenceTime();
    for (const Event& event : m_events) {
        ASSERT_FALSE(event.action) << "Only play runs actions.";
        inject(event.input, time);
    }
}

void Input::send() const
{
    queue();
    pumpPending();
}

void Input::play() const
{
    // A timer message is only made when no input is waiting, so one proves that the last event has
    // been handled. A loop that takes nothing but input never delivers it: hence the time limit.
    constexpr std::chrono::milliseconds unprovenWait{2000};
    std::mutex lock;
    std::condition_variable progress;
    size_t announced = 0;
    size_t handled = 0;
    const MessageWindow probe([&](UINT message, LPARAM number) {
        if (message == WM_APP) {
            announced = number;
            SetTimer(probe.handle(), 1, USER_TIMER_MINIMUM, nullptr);
            return;
        }
        KillTimer(probe.handle(), 1);
        const size_t reached = announced;
        if (m_events[reached - 1].action)
            m_events[reached - 1].action();
        const std::scoped_lock guard(lock);
        handled = std::max(handled, reached);
        progress.notify_one();
    });

    if (holdsAKey(m_events))
        settleDisplay();
    std::atomic<bool> finished = false;
    const std::jthread player([&, time = nextSequenceTime()] {
        for (size_t number = 1; const Event& event : m_events) {
            if (!event.action)
                inject(event.input, time);
            PostMessageW(probe.handle(), WM_APP, 0, number);
            std::unique_lock guard(lock);
            progress.wait_for(guard, event.action ? DefaultPatience : unprovenWait,
                              [&] { return handled == number; });
            ++number;
        }
        finished = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return finished.load(); }, 4 * DefaultPatience));
    pumpPending();
}

std::vector<WORD> releaseHeldInput()
{
    std::vector<WORD> held;
    for (WORD key = 1; key < 0xFF; ++key) {
        if (!(GetAsyncKeyState(key) & 0x8000))
            continue;
        held.push_back(key);
        INPUT release;
        switch (key) {
        case VK_LBUTTON:
            release = mouseEvent(MOUSEEVENTF_LEFTUP);
            break;
        case VK_RBUTTON:
            release = mouseEvent(MOUSEEVENTF_RIGHTUP);
            break;
        case VK_MBUTTON:
            release = mouseEvent(MOUSEEVENTF_MIDDLEUP);
            break;
        case VK_XBUTTON1:
        case VK_XBUTTON2:
            release = mouseEvent(MOUSEEVENTF_XUP, {}, key == VK_XBUTTON1 ? XBUTTON1 : XBUTTON2);
            break;
        default:
            release = keyEvent(key, KEYEVENTF_KEYUP);
        }
        SendInput(1, &release, sizeof release);
    }
    // Nothing may act on the releases once the program has gone on to its next test.
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
    return held;
}

void centrePointer()
{
    Input().moveTo({GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2}).send();
}

POINT toScreen(HWND window, POINT clientPoint)
{
    ClientToScreen(window, &clientPoint);
    return clientPoint;
}

POINT centreOf(HWND window)
{
    RECT rect{};
    EXPECT_TRUE(GetWindowRect(window, &rect));
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void activate(HWND window)
{
    const HWND root = GetAncestor(window, GA_ROOT);
    // When another process's window (a script's console, say) took the keyboard focus, the
    // window system tells this process so with a focus-out that may still be queued here after
    // that process has ended. Handled after the claim below, it would hand the foreground to the
    // desktop for good; handled first, it finds the foreground elsewhere and leaves it alone.
    pumpPending();
    ShowWindow(root, SW_SHOW);
    SetForegroundWindow(root);
    EXPECT_TRUE(pumpUntil([&] { return GetForegroundWindow() == root; }));
    if (window != root)
        SetFocus(window);
    pumpPending();
}

void click(HWND window)
{
    Input().moveTo(centreOf(window)).click().send();
}

void click(HWND window, POINT point, Modifiers modifiers, Button button)
{
    releasing(holding(modifiers).moveTo(toScreen(window, point)).click(button), modifiers).send();
}

void doubleClick(HWND window, POINT point)
{
    Input().moveTo(toScreen(window, point)).click().click().send();
}

void drag(HWND window, POINT from, POINT to, Modifiers modifiers)
{
    const POINT halfway{(from.x + to.x) / 2, (from.y + to.y) / 2};
    Input input = holding(modifiers);
    input.moveTo(toScreen(window, from)).down();
    input.moveTo(toScreen(window, halfway)).moveTo(toScreen(window, to)).up();
    releasing(input, modifiers).play();
}

void pressKey(WORD key, Modifiers modifiers)
{
    releasing(holding(modifiers).key(key), modifiers).send();
}

void typeText(std::wstring_view text)
{
    Input().text(text).send();
}

} // namespace zttest
