/*
 * Tests the frame windows of the notes application: command routing, menu updates, captions,
 * activation, the layout around bars, modal state and scroll bars. Input is either played as real
 * keys and clicks, which need the right focus, or sent as commands that are finished on return.
 * Results are read back from the windows themselves and from the list of those who were offered
 * the relay command.
 */
#include "notes.h"

#include "support/input.h"
#include "support/modal.h"
#include "support/pump.h"
#include "support/rects.h"
#include "support/screenshot.h"

using namespace zttest;

namespace {

using Frames = Notes;

TEST_F(Frames, AnAcceleratorCommandTravelsFromTheViewToTheApplication)
{
    newNote();
    pumpPending();
    // The accelerator's command starts at the active view, so the key is pressed only once the
    // focus is known to be there.
    ASSERT_EQ(GetFocus(), activeView().m_hWnd);

    pressKey(VK_F5);

    // Each handler returns FALSE, which passes the command on to the next one. The document's
    // entry also shows that it was reached through its view.
    EXPECT_EQ(relayed, (std::vector<std::string>{"view", "document", "child frame", "main frame",
                                                 "application"}));
}

TEST_F(Frames, AnOpeningMenuIsUpdatedAndPromptsInTheStatusBar)
{
    NoteDocument& note = newNote();
    // The menu is fetched after the note is made, because the main frame shows a different menu
    // while a document is open.
    const HMENU menu = GetSubMenu(GetMenu(*frame), 0);
    const auto state = [&](UINT id) {
        return GetMenuState(menu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED);
    };
    const auto openMenu = [] { return Input().keyDown(VK_MENU).key('N').keyUp(VK_MENU); };

    CString prompt;
    // The prompt is captured in the middle of the sequence, since it lasts only while the menu is
    // open. The first Escape closes the popup and the second leaves the menu bar.
    openMenu()
        .then([&] { prompt = frame->statusBar.GetPaneText(0); })
        .key(VK_ESCAPE)
        .key(VK_ESCAPE)
        .play();
    EXPECT_STREQ(prompt, L"Passes the command on");
    EXPECT_STREQ(frame->statusBar.GetPaneText(0), L"Ready");
    // A handler alone enables the first item. The second is greyed by its update handler, as
    // switchedOn is false, and the third because it has no handler.
    EXPECT_EQ(state(ID_RELAY), 0u);
    EXPECT_EQ(state(ID_SWITCHED), MF_GRAYED);
    EXPECT_EQ(state(ID_UNHANDLED), MF_GRAYED);
    EXPECT_EQ(state(ID_VIEW_STATUS_BAR), MF_CHECKED);

    note.switchedOn = true;
    openMenu().key('S').play();
    EXPECT_STREQ(note.text, L"switched");

    // Panes are refreshed during idle processing, so the indicator shows the new text only after
    // this call.
    app.OnIdle(0);
    EXPECT_STREQ(frame->statusBar.GetPaneText(1), L"switched");
    Screenshot::ofWindow(*frame).save("mfc_mdi_frame");
}

TEST_F(Frames, CaptionsAndTheMenuFollowTheDocuments)
{
    const HMENU emptyMenu = GetMenu(*frame);
    newNote();
    CFrameWnd* first = frame->GetActiveFrame();
    EXPECT_NE(GetMenu(*frame), emptyMenu);
    EXPECT_EQ(windowText(*frame), L"Notes - Note1");

    // A second window on the same document makes both captions carry a number. Closing it removes
    // the number but keeps the document, which still has a view.
    command(ID_WINDOW_NEW);
    CFrameWnd* second = frame->GetActiveFrame();
    EXPECT_EQ(windowText(*first), L"Note1:1");
    EXPECT_EQ(windowText(*second), L"Note1:2");

    second->SendMessage(WM_CLOSE);
    EXPECT_EQ(windowText(*first), L"Note1");
    EXPECT_EQ(NoteDocument::alive, 1);

    // A new child takes over the maximized state of the active one, and the main caption then puts
    // the title in brackets.
    frame->MDIGetActive()->MDIMaximize();
    newNote();
    EXPECT_TRUE(frame->GetActiveFrame()->IsZoomed());
    EXPECT_EQ(windowText(*frame), L"Notes - [Note2]");

    command(ID_FILE_CLOSE);
    first->SendMessage(WM_CLOSE);
    EXPECT_EQ(NoteDocument::alive, 0);
    EXPECT_EQ(GetMenu(*frame), emptyMenu);
    EXPECT_EQ(windowText(*frame), L"Notes");
}

TEST_F(Frames, AClickActivatesTheViewOfAnotherChild)
{
    newNote();
    NoteView& first = activeView();
    newNote();
    // Side by side, the first view is uncovered and can receive the click.
    command(ID_WINDOW_TILE_VERT);

    click(first);

    EXPECT_EQ(&activeView(), &first);
    EXPECT_EQ(GetFocus(), first.m_hWnd);
}

TEST_F(Frames, BarsAndBorderSpaceAreKeptFreeOfTheClient)
{
    const CRect withBar = rectOf(frame->m_hWndMDIClient);
    const CRect bar = rectOf(frame->statusBar);
    EXPECT_EQ(withBar.bottom, bar.top);
    EXPECT_EQ(withBar.Width(), bar.Width());

    command(ID_VIEW_STATUS_BAR);
    EXPECT_EQ(rectOf(frame->m_hWndMDIClient).bottom, bar.bottom);

    // The rectangle holds a width for each side, not a position: 30 at the top and none elsewhere.
    CRect tools(0, 30, 0, 0);
    EXPECT_TRUE(frame->NegotiateBorderSpace(CFrameWnd::borderSet, tools));
    frame->RecalcLayout();
    EXPECT_EQ(rectOf(frame->m_hWndMDIClient).top, withBar.top + 30);
}

TEST_F(Frames, ModalStateNestsAndRestoresOnlyWhatItDisabled)
{
    // The first two windows are owned by the frame, and the stranger has no owner, so modal state
    // must not touch it.
    CWnd tool, disabledTool, stranger;
    tool.CreateEx(0, L"static", nullptr, WS_POPUP, CRect(), frame, 0);
    disabledTool.CreateEx(0, L"static", nullptr, WS_POPUP | WS_DISABLED, CRect(), frame, 0);
    stranger.CreateEx(0, L"static", nullptr, WS_POPUP, CRect(), nullptr, 0);

    frame->BeginModalState();
    frame->BeginModalState();
    frame->EndModalState();
    // Two begins and one end leave the state active, so the frame and its tool stay disabled.
    EXPECT_FALSE(frame->IsWindowEnabled() || tool.IsWindowEnabled());
    EXPECT_TRUE(stranger.IsWindowEnabled());

    frame->EndModalState();
    EXPECT_TRUE(frame->IsWindowEnabled() && tool.IsWindowEnabled());
    // It was disabled before the modal state began, so ending that state must not enable it.
    EXPECT_FALSE(disabledTool.IsWindowEnabled());
}

TEST_F(Frames, AScrollViewShowsJustTheBarsThatItNeeds)
{
    newNote();
    NoteView& view = activeView();
    CRect client;
    view.GetClientRect(client);
    const CSize room = client.Size();

    // One pixel too many in one direction brings both bars: the first bar takes room from the
    // other direction, which had fitted exactly. The last case repeats the first to show that the
    // bars go away again.
    const struct {
        CSize total;
        DWORD bars;
    } cases[] = {{room, 0},
                 {{10, 5000}, WS_VSCROLL},
                 {{5000, 10}, WS_HSCROLL},
                 {room + CSize(0, 1), WS_HSCROLL | WS_VSCROLL},
                 {room + CSize(1, 0), WS_HSCROLL | WS_VSCROLL},
                 {room, 0}};
    for (const auto& [total, bars] : cases) {
        view.SetScrollSizes(MM_TEXT, total);
        EXPECT_EQ(view.GetStyle() & (WS_HSCROLL | WS_VSCROLL), bars) << total.cx << 'x' << total.cy;
    }

    view.SetScrollSizes(MM_TEXT, CSize(10, 5000));
    view.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    view.SendMessage(WM_VSCROLL, SB_LINEUP);
    // By default a page is a tenth of the total and a line a tenth of a page: 5000 / 10 - 500 / 10
    // = 450.
    EXPECT_EQ(view.GetScrollPosition().y, 450);
    view.SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(view.GetScrollPosition().y, 5000 - room.cy);
    view.SetScrollSizes(MM_TEXT, CSize(10, 1000));
    // The old position lies beyond the end of the smaller total, so it is pulled back to the last
    // valid one.
    EXPECT_EQ(view.GetScrollPosition().y, 1000 - room.cy);
}

} // namespace
