#pragma once

#include <win/guards.h>

#include <functional>

namespace zttest {

/// A message-only window that hands WM_APP and WM_TIMER to a function, in whichever message loop
/// its thread happens to be running.
class MessageWindow : win::Pinned {
public:
    using Handler = std::function<void(UINT message, LPARAM parameter)>;

    explicit MessageWindow(Handler handler)
        : m_handler(std::move(handler)),
          m_window(CreateWindowW(L"Message", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                 nullptr))
    {
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure));
    }
    ~MessageWindow() { DestroyWindow(m_window); }

    HWND handle() const { return m_window; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_APP && message != WM_TIMER)
            return DefWindowProcW(window, message, wParam, lParam);
        reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))
            ->m_handler(message, lParam);
        return 0;
    }

    Handler m_handler;
    HWND m_window;
};

} // namespace zttest
