#pragma once

#include <afxwin.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace zttest {

/// A visible window to put controls in. It records the commands, notifications and private
/// messages that it gets.
class ParentWindow : public CWnd {
public:
    struct Received {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    ParentWindow()
    {
        const LPCTSTR windowClass =
            AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_BTNFACE));
        CreateEx(0, windowClass, L"Parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40, 500,
                 400, nullptr, nullptr);
    }
    ~ParentWindow() override { DestroyWindow(); }

    int count(UINT message) const
    {
        return static_cast<int>(std::ranges::count(received, message, &Received::message));
    }

    /// Of WM_NOTIFY the code is kept as the lParam.
    std::vector<Received> received;
    /// What to do about a message, given its lParam.
    std::map<UINT, std::function<LRESULT(LPARAM)>> answers;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY)
            received.push_back(
                {message, wParam, static_cast<int>(reinterpret_cast<NMHDR*>(lParam)->code)});
        else if (message == WM_COMMAND || message >= WM_USER)
            received.push_back({message, wParam, lParam});

        const auto answer = answers.find(message);
        return answer != answers.end() ? answer->second(lParam)
                                       : CWnd::WindowProc(message, wParam, lParam);
    }
};

} // namespace zttest
