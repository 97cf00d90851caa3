#include "designer.h"

#include <ztlib/ztwindowmessages.h>

#include "support/input.h"
#include "support/modal.h"
#include "support/pump.h"
#include "support/screenshot.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

using Frames = Designer;

TEST_F(Frames, ToolWindowsFollowActivationAndMinimising)
{
    ToolWindow firstTool, secondTool;
    const auto showing = [&] {
        return std::pair<bool, bool>(firstTool.IsWindowVisible(), secondTool.IsWindowVisible());
    };
    PageView& first = newView();
    first.openTool(firstTool);
    PageView& second = newView();
    second.openTool(secondTool);
    EXPECT_EQ(showing(), std::pair(false, true));
    Screenshot::ofWindow(*mainFrame).save("mdi_host");

    click(first, {10, 10});
    EXPECT_TRUE(first.isActiveView() && !second.isActiveView());
    EXPECT_EQ(showing(), std::pair(true, false));

    frameOf(first).SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_FALSE(firstTool.IsWindowVisible());
    frameOf(first).SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_EQ(showing(), std::pair(true, false));

    // The window that the user is working in is never hidden.
    firstTool.SetActiveWindow();
    first.SendMessage(ZTM_HIDE_ALL_OWNED_WINDOWS);
    EXPECT_TRUE(firstTool.IsWindowVisible());

    second.SendMessage(ZTM_DESTROY_OWNED_WINDOW, PageView::toolId);
    EXPECT_FALSE(second.lookupOwnedWindow(PageView::toolId));
    host.CloseAllDocuments(FALSE);
    EXPECT_FALSE(firstTool.m_hWnd);
    EXPECT_TRUE(secondTool.m_hWnd);
}

TEST_F(Frames, OneChildThatRefusesKeepsEverythingOpen)
{
    frameOf(newView()).ShowWindow(SW_MINIMIZE);
    PageFrame& stubborn = frameOf(newView());
    newView();
    const HWND window = *mainFrame;

    stubborn.refuses = true;
    pressKey(VK_F4, {VK_MENU});
    ASSERT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(mainFrame->canCloseChildren());
    EXPECT_EQ(mainFrame->getCountCMDIChildWnds(), 3);

    stubborn.refuses = false;
    pressKey(VK_F4, {VK_MENU});
    EXPECT_TRUE(pumpUntil([&] { return !IsWindow(window); }));
}

TEST_F(Frames, CaptionsNumberTheFramesOfOneDocument)
{
    PageView& view = newView();
    CDocument* document = view.GetDocument();
    document->SetTitle(L"Report");
    EXPECT_EQ(windowText(frameOf(view)), L"Report");

    mainFrame->SetTitleField(L"Studio");
    mainFrame->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    EXPECT_EQ(windowText(frameOf(view)), L"Report:1");
    EXPECT_EQ(windowText(*mainFrame->GetActiveFrame()), L"Report:2");
    EXPECT_EQ(windowText(*mainFrame), L"Studio - Report");

    document->SetTitle(CString(L'x', 300));
    EXPECT_EQ(windowText(frameOf(view)).size(), 255u);

    EXPECT_TRUE(view.closeView());
    POSITION position = document->GetFirstViewPosition();
    EXPECT_EQ(document->GetNextView(position), mainFrame->GetActiveFrame()->GetActiveView());
    EXPECT_FALSE(position);
}

TEST_F(Frames, FailingControlBarsFailTheMainFrame)
{
    auto* frame = new MainFrame;
    frame->barsFail = true;
    EXPECT_FALSE(frame->Create(nullptr, L"Second"));
}

} // namespace
