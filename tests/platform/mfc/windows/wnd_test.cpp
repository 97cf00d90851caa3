/*
 * Tests the life of CWnd objects and their link to window handles: creation and its failure,
 * self-deletion, subclassing, the creation hook, temporary wrappers and the offering of input to
 * parents. The recurring question is whether the handle maps and m_hWnd agree with the windows
 * that really exist. Handles are therefore saved before an object can go away, and the maps are
 * asked about them afterwards.
 */
#include "support/input.h"
#include "support/modal.h"
#include "support/rendezvous.h"

#include <afxpriv.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

BOOL createPopup(CWnd& window, LPCWSTR className = nullptr)
{
    return window.CreateEx(0, className, L"", WS_POPUP, CRect(50, 50, 250, 150), nullptr, 0);
}

// Deletes itself once its window is gone, so instances must come from new, and nothing may touch
// them after DestroyWindow. The deletions are counted in the caller's variable, which outlives the
// object.
class SelfOwned : public CWnd {
public:
    SelfOwned(int& deletions, int createResult = 0)
        : m_deletions(deletions), m_createResult(createResult)
    {
    }
    ~SelfOwned() override { ++m_deletions; }

private:
    void PostNcDestroy() override { delete this; }
    int OnCreate(LPCREATESTRUCT) { return m_createResult; }
    void OnTimer(UINT_PTR) { DestroyWindow(); }
    // DestroyWindow has deleted the object when it returns, so just its result is used. The
    // negation turns success into FALSE, "not handled", which makes MFC continue routing with the
    // object already gone.
    BOOL onDestroyAndDecline(UINT) { return !DestroyWindow(); }

    int& m_deletions;
    int m_createResult;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfOwned, CWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_COMMAND_EX(ID_FILE_CLOSE, &SelfOwned::onDestroyAndDecline)
END_MESSAGE_MAP()

TEST(Window, MayDestroyAndDeleteItselfInAHandler)
{
    // Three ways to the same end: OnTimer, the command handler, and the default handling of
    // WM_CLOSE. The command id passed as wParam matters to WM_COMMAND alone.
    for (const UINT message : {WM_TIMER, WM_COMMAND, WM_CLOSE}) {
        int deletions = 0;
        auto* window = new SelfOwned(deletions);
        ASSERT_TRUE(createPopup(*window));
        const HWND handle = *window;
        // The child's window dies with its parent while the C++ object lives on, so its handle
        // must be cleared.
        CWnd child;
        child.Create(nullptr, L"", 0, CRect(), window, 1);
        const HWND childHandle = child;

        SendMessage(handle, message, ID_FILE_CLOSE, 0);
        EXPECT_EQ(deletions, 1);
        EXPECT_FALSE(IsWindow(handle));
        EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
        EXPECT_EQ(CWnd::FromHandlePermanent(childHandle), nullptr);
        EXPECT_EQ(child.m_hWnd, nullptr);
    }
}

TEST(Window, IsCleanedUpOnceWhenCreationFails)
{
    int deletions = 0;
    // The -1 from OnCreate makes the system destroy the half-made window, and its final message
    // leads to PostNcDestroy.
    EXPECT_FALSE(createPopup(*new SelfOwned(deletions, -1)));
    EXPECT_EQ(deletions, 1);
    // Here no window ever existed to send a final message, so CreateEx itself has to call
    // PostNcDestroy, and once.
    EXPECT_FALSE(createPopup(*new SelfOwned(deletions), L"No such class"));
    EXPECT_EQ(deletions, 2);
}

TEST(Window, ThreadsThatRegisterOneClassAtOnceAllGetTheirWindows)
{
    constexpr int threadCount = 4;
    zttest::Barrier start(threadCount);
    const auto createWindows = [&] {
        // Each background colour makes a class of its own.
        for (INT_PTR colour = COLOR_SCROLLBAR; colour <= COLOR_INFOBK; ++colour) {
            // Lines the threads up before each colour, so that they race to register the same
            // class.
            start.arrive_and_wait();
            CWnd window;
            // A class brush may be a system colour plus 1; the addition keeps COLOR_SCROLLBAR,
            // which is 0, from meaning no brush.
            EXPECT_TRUE(createPopup(
                window, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(colour + 1))));
        }
    };
    // Declared after the barrier and the lambda, so the threads are joined before what they use is
    // destroyed.
    std::vector<std::jthread> threads;
    for (int index = 0; index < threadCount; ++index)
        threads.emplace_back(createWindows);
}

class CapitalsEdit : public CWnd {
    // Passes the changed character to the edit's original procedure; the default implementation
    // would use the message as it arrived.
    void OnChar(UINT character, UINT, UINT) { DefWindowProc(WM_CHAR, towupper(character), 0); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CapitalsEdit, CWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

TEST(Window, SubclassesAndLetsGo)
{
    const HWND handle =
        CreateWindow(WC_EDIT, L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    CapitalsEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(handle));
    // The handle already has a permanent wrapper, and a second one is refused.
    EXPECT_FALSE(CWnd().SubclassWindow(handle));
    SendMessage(handle, WM_CHAR, L'a', 0);
    edit.UnsubclassWindow();
    SendMessage(handle, WM_CHAR, L'b', 0);
    // The a was typed while subclassed and became A; the b came after and stayed as it was.
    EXPECT_EQ(zttest::windowText(handle), L"Ab");

    // Attach enters the handle in the map without replacing the window procedure, so DestroyWindow
    // has to remove the entry without help from a final message.
    edit.Attach(handle);
    EXPECT_TRUE(edit.DestroyWindow());
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
}

TEST(Window, TheCreationHookCatchesAMessageBox)
{
    CWnd box;
    zttest::ModalScript script;
    script.expectMessageBox(IDOK, [&](HWND shown) { EXPECT_EQ(box.m_hWnd, shown); });

    // The next window this thread creates is attached to box, even though the system creates it.
    AfxHookWindowCreate(&box);
    EXPECT_EQ(AfxMessageBox(L"Hooked"), IDOK);
    // TRUE means the hook was used up by a window; FALSE would mean it was still waiting.
    EXPECT_TRUE(AfxUnhookWindowCreate());
    EXPECT_EQ(box.m_hWnd, nullptr);
}

TEST(Window, TemporaryWrappersLastUntilIdleAndSpareTheirWindows)
{
    CWinApp app;
    CWnd window;
    createPopup(window);
    // Handle maps belong to a thread, so another thread gets a temporary wrapper instead of the
    // permanent one.
    std::thread([&] { EXPECT_NE(CWnd::FromHandle(window), &window); }).join();
    EXPECT_EQ(CWnd::FromHandle(window), &window);

    // The owner marks the wrapper, whose address a successor might get as well.
    const HWND handle = window.UnsubclassWindow();
    CWnd* desktop = CWnd::GetDesktopWindow();
    CWnd::FromHandle(handle)->SetOwner(desktop);
    // While the maps are locked, the idle pass must keep temporary wrappers. FALSE below unlocks
    // them without deleting any.
    AfxLockTempMaps();
    app.OnIdle(1);
    AfxUnlockTempMaps(FALSE);
    EXPECT_EQ(CWnd::FromHandle(handle)->GetOwner(), desktop);

    app.OnIdle(1);
    // A new wrapper has lost the mark, and the window, being a popup without a parent, has no
    // other owner to report.
    EXPECT_EQ(CWnd::FromHandle(handle)->GetOwner(), nullptr);
    EXPECT_TRUE(DestroyWindow(handle));
}

class KeyTaker : public CWnd {
public:
    explicit KeyTaker(WPARAM key) : m_key(key) {}

    int keysOffered = 0;

private:
    // TRUE takes the key: it is neither translated into a character nor offered further up.
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message != WM_KEYDOWN)
            return FALSE;
        ++keysOffered;
        return message->wParam == m_key;
    }

    WPARAM m_key;
};

TEST(Window, InputIsOfferedFromTheFocusUpwardsUntilTaken)
{
    KeyTaker top('T');
    KeyTaker middle('M');
    CWnd edit;
    createPopup(top);
    middle.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 100, 50), &top, 1);
    edit.Create(WC_EDIT, L"", WS_VISIBLE, CRect(0, 0, 100, 20), &middle, 1);

    zttest::activate(edit);
    zttest::Input().key('M').key('T').key('E').send();
    // M stops at middle, T passes it and stops at top, and E passes both. That makes three offers
    // to middle, two to top, and a single character for the edit.
    EXPECT_EQ(middle.keysOffered, 3);
    EXPECT_EQ(top.keysOffered, 2);
    EXPECT_EQ(zttest::windowText(edit), L"e");
}

} // namespace
