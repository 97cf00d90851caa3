/*
 * Checks how MFC message maps route messages, commands, notifications and exceptions to handlers.
 * A parent window with a base class and a child button append a line to one shared log, while
 * other handlers answer with distinct results, so that a test can tell which one ran. Tests send
 * messages to the parent or click the button, then take the log, which empties it for the next
 * step.
 */
#include "support/input.h"
#include "support/modal.h"

#include <afxwin.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The values after RangeLast count on from it: Locked is 0x8004, Unhandled 0x8005 and Failing
// 0x8006. Handlers and loops rely on these ids being adjacent.
enum : UINT { ButtonId = 100, RangeFirst = 0x8001, RangeLast = 0x8003, Locked, Unhandled, Failing };

UINT registeredMessage = 0;
std::vector<std::string> calls;

std::vector<std::string> takeCalls()
{
    return std::exchange(calls, {});
}

class Button : public CWnd {
public:
    bool keepsClicks = true;

private:
    // The result decides the routing: TRUE ends it at the button, FALSE passes the click on to the
    // parent.
    BOOL onClicked()
    {
        calls.push_back("button clicked");
        return keepsClicks;
    }
    void onReturn(NMHDR*, LRESULT* result) { *result = 11; }
    // A null brush means the button has no answer, and the request goes on to the parent's default
    // handling.
    HBRUSH CtlColor(CDC*, UINT kind)
    {
        return kind == CTLCOLOR_STATIC ? GetSysColorBrush(COLOR_INFOBK) : nullptr;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Button, CWnd)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &Button::onClicked)
    ON_NOTIFY_REFLECT(NM_RETURN, &Button::onReturn)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class BaseWindow : public CWnd {
protected:
    // CWnd's handler is not virtual, so it is the message map, searched from the derived class,
    // that prefers Window's version.
    void OnLButtonUp(UINT, CPoint) { calls.push_back("base"); }
    void OnMouseMove(UINT flags, CPoint point)
    {
        calls.push_back(std::to_string(flags) + " " + std::to_string(point.x) + " " +
                        std::to_string(point.y));
    }
    void onRange(UINT id) { calls.push_back("command " + std::to_string(id - RangeFirst)); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWindow, CWnd)
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_COMMAND_RANGE(RangeFirst, RangeLast, &BaseWindow::onRange)
END_MESSAGE_MAP()

class Window : public BaseWindow {
    void OnLButtonUp(UINT, CPoint) { calls.push_back("derived"); }
    LRESULT onRegistered(WPARAM a, LPARAM b) { return a * b; }
    void onButton() { calls.push_back("parent clicked"); }
    void onButtonNotify(NMHDR*, LRESULT* result) { *result = 22; }
    void onLocked() { calls.push_back("locked"); }
    void onFailing() { AfxThrowResourceException(); }
    // Disabling the item here also blocks the command itself, because MFC asks the update handler
    // before it runs a command.
    void onUpdateLocked(CCmdUI* item)
    {
        item->Enable(FALSE);
        item->SetCheck();
        item->SetText(L"Locked");
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Window, BaseWindow)
    ON_WM_LBUTTONUP()
    ON_REGISTERED_MESSAGE(registeredMessage, &Window::onRegistered)
    ON_BN_CLICKED(ButtonId, &Window::onButton)
    ON_NOTIFY(NM_RETURN, ButtonId, &Window::onButtonNotify)
    ON_NOTIFY(NM_OUTOFMEMORY, ButtonId, &Window::onButtonNotify)
    ON_COMMAND(Locked, &Window::onLocked)
    ON_UPDATE_COMMAND_UI(Locked, &Window::onUpdateLocked)
    ON_COMMAND(Failing, &Window::onFailing)
END_MESSAGE_MAP()

class MessageMap : public testing::Test {
protected:
    MessageMap()
    {
        window.CreateEx(0, nullptr, L"", WS_POPUP, CRect(50, 50, 150, 100), nullptr, 0);
        button.Create(WC_BUTTON, L"", WS_VISIBLE, CRect(0, 0, 100, 50), &window, ButtonId);
        // The log is global, so whatever creation or an earlier test left in it is dropped.
        calls.clear();
    }

    // Sends WM_NOTIFY the way the button would, naming it as the sender, which lets the parent
    // reflect it.
    LRESULT notify(UINT code)
    {
        NMHDR header{button, ButtonId, code};
        return window.SendMessage(WM_NOTIFY, ButtonId, reinterpret_cast<LPARAM>(&header));
    }

    CWinApp app;
    Window window;
    Button button;
};

TEST_F(MessageMap, FindsTheMostDerivedHandlerAndUnpacksTheMessage)
{
    window.SendMessage(WM_LBUTTONUP);
    // Coordinates travel as signed 16-bit halves, so -3 must not come out as 65533. MK_SHIFT is 4.
    window.SendMessage(WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(-3, 9));
    EXPECT_THAT(takeCalls(), ElementsAre("derived", "4 -3 9"));

    // WM_NULL is 0, and so is registeredMessage until it is assigned, yet the entry must not
    // match: a match would return 42.
    EXPECT_EQ(window.SendMessage(WM_NULL, 6, 7), 0);
    // The map holds the variable's address, so a value assigned after the map was built still
    // takes effect.
    registeredMessage = RegisterWindowMessage(L"MessageMapTest");
    EXPECT_EQ(window.SendMessage(registeredMessage, 6, 7), 42);
}

TEST_F(MessageMap, RunsOnlyEnabledCommandsWithinTheirRange)
{
    // Runs from 0x8000, just below the range, to 0x8005. The first and last have no handler, and
    // Locked has one but is disabled, which leaves the three ids in the range.
    for (UINT id = RangeFirst - 1; id <= Unhandled; ++id)
        window.SendMessage(WM_COMMAND, id);
    EXPECT_THAT(takeCalls(), ElementsAre("command 0", "command 1", "command 2"));

    // CBN_ERRSPACE is -1, the value MFC uses internally for CN_UPDATE_COMMAND_UI. This
    // notification from a control must neither run the command nor pass for an update request.
    window.SendMessage(WM_COMMAND, MAKEWPARAM(Locked, CBN_ERRSPACE),
                       reinterpret_cast<LPARAM>(button.m_hWnd));
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(MessageMap, UpdatesMenuItems)
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (const UINT id : {RangeFirst, Locked, Unhandled}) {
        // Each item starts in the state opposite to the expected one where it can: the handled
        // command is grayed, the others enabled.
        menu.AppendMenu(id == RangeFirst ? MF_GRAYED : MF_ENABLED, id, L"Item");
        CCmdUI item;
        item.m_pMenu = &menu;
        item.m_nIndex = menu.GetMenuItemCount() - 1;
        item.m_nID = id;
        // TRUE grays an item that has no command handler. An item with a handler but no update
        // entry is enabled.
        item.DoUpdate(&window, TRUE);
    }

    const auto state = [&](UINT id) {
        return menu.GetMenuState(id, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED);
    };
    EXPECT_EQ(state(RangeFirst), 0u);
    EXPECT_EQ(state(Locked), UINT{MF_GRAYED | MF_CHECKED});
    EXPECT_EQ(state(Unhandled), UINT{MF_GRAYED});
    CString text;
    menu.GetMenuString(Locked, text, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"Locked");
    // Finding out whether a handler exists must not run it.
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(MessageMap, AClickReachesTheControlAndThenPerhapsItsParent)
{
    zttest::activate(button);
    zttest::click(button);
    EXPECT_THAT(takeCalls(), ElementsAre("button clicked"));

    button.keepsClicks = false;
    zttest::click(button);
    EXPECT_THAT(takeCalls(), ElementsAre("button clicked", "parent clicked"));
}

TEST_F(MessageMap, ReflectsNotificationsAndColourRequests)
{
    // The parent has an entry for NM_RETURN as well, which would give 22, but the button is asked
    // first.
    EXPECT_EQ(notify(NM_RETURN), 11);
    // The button does not reflect this code, so the parent answers. NM_OUTOFMEMORY is also -1 and
    // must not be taken for an update request.
    EXPECT_EQ(notify(NM_OUTOFMEMORY), 22);

    const CClientDC dc(&button);
    const auto brushFor = [&](UINT message) {
        return reinterpret_cast<HBRUSH>(window.SendMessage(
            message, reinterpret_cast<WPARAM>(dc.m_hDC), reinterpret_cast<LPARAM>(button.m_hWnd)));
    };
    EXPECT_EQ(brushFor(WM_CTLCOLORSTATIC), GetSysColorBrush(COLOR_INFOBK));
    // The button returns null for an edit's colours, which leaves the system's window brush.
    EXPECT_EQ(brushFor(WM_CTLCOLOREDIT), GetSysColorBrush(COLOR_WINDOW));
}

TEST_F(MessageMap, ReportsAnExceptionFromAHandler)
{
    zttest::ModalScript script;
    script.expectMessageBox();
    // The exception is caught at the window procedure and shown in a message box; TRUE then
    // reports the command as handled.
    EXPECT_EQ(window.SendMessage(WM_COMMAND, Failing), TRUE);
    EXPECT_NE(script.boxes().at(0).text.find(L"resource"), std::wstring::npos);
}

} // namespace
