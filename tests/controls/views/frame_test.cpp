/*
 * Tests how the MDI frames treat the windows around them: tool windows owned by a view, child
 * frames that refuse to close, and captions. Each test opens documents through the fixture and
 * then acts as a user would, by clicks, keys and system commands. Several steps destroy windows,
 * after which only handles or objects known to remain may be used.
 */
#include "designer.h"

#include <ztlib/ztdialog.h>
#include <ztlib/ztwindowmessages.h>

#include "fixtures/dialogs/forms.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/pump.h"
#include "support/screenshot.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

using Frames = Designer;

struct ToolWindow : ZtModelessDialog {
    explicit ToolWindow(PageView& view) : ZtModelessDialog(IDD_SIZABLE, &view, TRUE, FALSE, FALSE)
    {
        Create();
        // The main frame ends at 800, so a window placed at 820 does not cover any view.
        SetWindowPos(nullptr, 820, 0, 100, 100, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        view.registerOwnedWindow(getResourceID(), this);
        // Gives activation back to the main frame, so that a test starts with the tool window
        // inactive.
        activate(*view.GetTopLevelFrame());
    }
};

TEST_F(Frames, ToolWindowsFollowActivationAndMinimising)
{
    PageView& first = newView();
    ToolWindow firstTool(first);
    // Opening the second document activates its frame, which hides the tool window of the first
    // view.
    PageView& second = newView();
    ToolWindow secondTool(second);
    const auto showing = [&] {
        return std::pair<bool, bool>(firstTool.IsWindowVisible(), secondTool.IsWindowVisible());
    };
    EXPECT_EQ(showing(), std::pair(false, true));
    Screenshot::ofWindow(*mainFrame).save("mdi_host");

    // The first frame lies at 0, 0 and the second at 180, 60, so this point of the first view is
    // free to be clicked.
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

    EXPECT_EQ(second.lookupOwnedWindow(IDD_SIZABLE), &secondTool);
    // Cancelling must also end the registration with the view, though the dialog object is still
    // alive on the stack.
    secondTool.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(second.lookupOwnedWindow(IDD_SIZABLE));
    host.CloseAllDocuments(FALSE);
    // Closing the document destroyed the tool window along with its view. Only the C++ object is
    // left, with a null handle.
    EXPECT_FALSE(firstTool.m_hWnd);
}

TEST_F(Frames, OneChildThatRefusesKeepsEverythingOpen)
{
    // One child is minimised and one refuses, and the count further down shows that neither these
    // nor the third was closed.
    frameOf(newView()).ShowWindow(SW_MINIMIZE);
    PageFrame& stubborn = frameOf(newView());
    newView();
    // The handle is copied because the frame object is gone once the window closes, and asking it
    // then would read freed memory.
    const HWND window = *mainFrame;

    stubborn.refuses = true;
    pressKey(VK_F4, {VK_MENU});
    // This must stop the test on failure, as the next lines use mainFrame.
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
    // Opens a second frame on the same document. From then on both captions carry a number, while
    // the main window shows the title without one.
    mainFrame->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    EXPECT_EQ(windowText(frameOf(view)), L"Report:1");
    EXPECT_EQ(windowText(*mainFrame->GetActiveFrame()), L"Report:2");
    EXPECT_EQ(windowText(*mainFrame), L"Studio - Report");

    // A title of 300 characters must be cut, so that the whole caption has 255.
    document->SetTitle(CString(L'x', 300));
    EXPECT_EQ(windowText(frameOf(view)).size(), 255u);

    EXPECT_TRUE(view.closeView());
    // GetNextView moves the position on. It is null after one call, so exactly one view is left,
    // and that is the active one.
    POSITION position = document->GetFirstViewPosition();
    EXPECT_EQ(document->GetNextView(position), mainFrame->GetActiveFrame()->GetActiveView());
    EXPECT_FALSE(position);
}

TEST_F(Frames, FailingControlBarsFailTheMainFrame)
{
    auto* frame = new MainFrame;
    frame->barsFail = true;
    // The frame is not deleted here, since MFC destroys the object when its creation fails. It
    // must not be touched after this call.
    EXPECT_FALSE(frame->Create(nullptr, L"Second"));
}

} // namespace
