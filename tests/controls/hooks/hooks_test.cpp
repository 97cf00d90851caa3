/*
 * Tests hooks that stack on a window's procedure, and a message box with an added check box. The
 * hook tests read the chain as a decimal number: the window answers 9, and each hook multiplies
 * the answer from below by ten and adds its digit, so the result shows which hooks ran and in what
 * order. The message box tests act as the user while Show blocks, or answer without any box at
 * all.
 */
#include "support/host.h"
#include "support/layout.h"
#include "support/screenshot.h"

#include <ztlib/subclasswnd.h>
#include <ztlib/ztcheckmessagebox.h>

#include <algorithm>
#include <thread>

using namespace ZtLib300;
using namespace zttest;

namespace {

/// Appends its digit to the answer of the chain below it.
class DigitHook : public CSubclassWnd {
public:
    explicit DigitHook(int digit) : m_digit(digit) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The hook takes itself off while its own message is still being handled; Default below
        // must reach the window even so.
        if (message == WM_APP + 1)
            HookWindow(nullptr);
        else if (message != WM_APP)
            return CSubclassWnd::WindowProc(message, wParam, lParam);
        return Default() * 10 + m_digit;
    }

private:
    int m_digit;
};

class Target : public CWnd {
public:
    Target() { CreateEx(0, nullptr, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return message >= WM_APP && message <= WM_APP + 1
                   ? 9
                   : CWnd::WindowProc(message, wParam, lParam);
    }
};

void unhookInEveryOrder()
{
    Target window;
    ASSERT_NE(window.m_hWnd, nullptr);
    // Read before any hook is on, to show later that the last one to go restored it.
    const LONG_PTR ownProcedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    // Sorted to begin with, so the loop covers all six orders of removal.
    std::string order = "123";
    do {
        DigitHook hooks[] = {DigitHook(1), DigitHook(2), DigitHook(3)};
        for (DigitHook& hook : hooks)
            hook.HookWindow(&window);
        std::string answer = "9123";
        // For the order "213" the answers are 9123, 913 and 93; removing the last hook is checked
        // through the window procedure instead.
        for (const char digit : order) {
            EXPECT_EQ(std::to_string(window.SendMessage(WM_APP)), answer);
            hooks[digit - '1'].HookWindow(nullptr);
            std::erase(answer, digit);
        }
        EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), ownProcedure);
    } while (std::ranges::next_permutation(order).found);
}

TEST(Hooks, ChainAndComeOffInAnyOrderOnSeveralThreadsAtOnce)
{
    const TestHost host;
    // Declared after the host, so the threads are joined before the host is destroyed.
    std::vector<std::jthread> threads;
    for (int index = 0; index < 4; ++index)
        threads.emplace_back(unhookInEveryOrder);
}

TEST(Hooks, ComeOffInsideAMessageAndWithTheirWindow)
{
    const TestHost host;
    Target window;
    DigitHook first(1), second(2);
    first.HookWindow(&window);
    // 9 * 10 + 1: the hook still adds its digit to the window's answer after unhooking itself.
    EXPECT_EQ(window.SendMessage(WM_APP + 1), 91);
    EXPECT_FALSE(first.IsHooked());

    first.HookWindow(&window);
    second.HookWindow(&window);
    // Neither hook is taken off by hand; the destruction of the window has to release both.
    DestroyWindow(window);
    EXPECT_FALSE(first.IsHooked() || second.IsHooked());
    EXPECT_EQ(window.m_hWnd, nullptr);
}

TEST(Hooks, AnExceptionStaysInsideTheWindowProcedure)
{
    struct Failing : CSubclassWnd {
        LRESULT WindowProc(UINT, WPARAM, LPARAM) override { AfxThrowUserException(); }
    } hook;
    const TestHost host;
    Target window;
    hook.HookWindow(&window);
    EXPECT_EQ(window.SendMessage(WM_APP), 0);
    // The window is declared last and so destroyed first; a hook left on would throw at its
    // closing messages too.
    hook.HookWindow(nullptr);
}

TEST(CheckMessageBox, ReturnsTheButtonAndTheCheckBox)
{
    const TestHost host;
    const wchar_t* label = L"Do not ask me this question again, whatever the report may be called";
    for (const wchar_t* caption : {L"Report", L""}) {
        MessageBoxWithCheckBox box(nullptr, caption);
        // The box starts unchecked with a caption and checked without one, so the click is tested
        // in both directions.
        const bool initially = *caption == 0;
        box.SetCheckBoxLabel(label);
        box.SetChecked(initially);

        ModalScript script;
        script.expectMessageBox(IDYES, [&](HWND dialog) {
            const HWND check = FindWindowExW(dialog, nullptr, WC_BUTTON, label);
            EXPECT_TRUE(textFits(check));
            // The check box belongs below the buttons and inside the frame, and the pair of
            // buttons stays centred to within 8 pixels.
            EXPECT_GE(rectOf(check).top, rectOf(dialog, IDYES).bottom);
            EXPECT_LT(rectOf(check).bottom, rectOf(dialog).bottom);
            EXPECT_NEAR((rectOf(dialog, IDYES) | rectOf(dialog, IDNO)).CenterPoint().x,
                        rectOf(dialog).CenterPoint().x, 8);
            click(check);
            EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), !initially);
            Screenshot::ofWindow(dialog).save("check-message-box");
        });
        EXPECT_EQ(box.Show(L"Save?", MB_YESNO | MB_ICONQUESTION), IDYES);
        // Read after the box has closed, so the state must have been kept from its check box.
        EXPECT_EQ(box.GetChecked(), !initially);
    }
}

TEST(CheckMessageBox, TakesNoOtherWindowWhenNoBoxAppears)
{
    struct Answering : TestHost {
        int DoMessageBox(LPCTSTR, UINT, UINT) override { return IDNO; }
    } host;
    MessageBoxWithCheckBox box;
    EXPECT_EQ(box.Show(L"Save?", MB_YESNO), IDNO);

    // Had Show left the object waiting for a window to open, it would attach itself to this one.
    const HWND other =
        CreateWindowW(WC_STATIC, L"", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(box.m_hWnd, nullptr);
    DestroyWindow(other);
}

} // namespace
