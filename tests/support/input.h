// Real mouse and keyboard input, through the system's queue.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace zttest {

enum class Button { Left, Middle, Right };

/// A sequence of input events. Points are in screen coordinates.
class Input {
public:
    Input& moveTo(POINT point);
    Input& down(Button button = Button::Left);
    Input& up(Button button = Button::Left);
    /// Two clicks in one sequence are a double click; those of different sequences never are.
    Input& click(Button button = Button::Left) { return down(button).up(button); }
    /// Positive notches turn the wheel away from the user.
    Input& wheel(int notches);

    Input& keyDown(WORD key);
    Input& keyUp(WORD key);
    Input& key(WORD key) { return keyDown(key).keyUp(key); }
    Input& text(std::wstring_view text);

    /// For play: runs `action` on this thread once the events before it have been handled.
    Input& then(std::function<void()> action);

    /// Queues all events at once, for a message loop that the caller is about to enter.
    void queue() const;

    /// Queues all events at once and pumps them. Successive mouse moves merge into one.
    void send() const;

    /// Feeds the events one by one while pumping, each when the one before has been handled. This
    /// drives tracking loops and menus, which do not return until a later event.
    void play() const;

private:
    struct Event {
        INPUT input;
        std::function<void()> action;
    };

    Input& add(const INPUT& input);

    std::vector<Event> m_events;
};

/// A point of the client area of `window`, in screen coordinates.
POINT toScreen(HWND window, POINT clientPoint);

/// The centre of `window`, in screen coordinates.
POINT centreOf(HWND window);

/// Lets go of every key and mouse button that the system holds down, and returns those that were
/// held. Input that a program injects outlives it: the next program on the same desktop would see
/// a button or key that nobody released.
std::vector<WORD> releaseHeldInput();

/// Puts the pointer in the middle of the screen, where a new desktop has it. A test that moves it
/// to where the last program left it would otherwise see no movement at all.
void centrePointer();

/// Shows the top-level window of `window`, brings it to the front and gives `window` the focus.
void activate(HWND window);

// These send and pump. Points are in the client coordinates of `window`; `modifiers` are keys such
// as VK_CONTROL to hold meanwhile.
using Modifiers = std::initializer_list<WORD>;
void click(HWND window);
void click(HWND window, POINT point, Modifiers modifiers = {}, Button button = Button::Left);
void doubleClick(HWND window, POINT point);
void drag(HWND window, POINT from, POINT to, Modifiers modifiers = {});
void pressKey(WORD key, Modifiers modifiers = {});
void typeText(std::wstring_view text);

} // namespace zttest
