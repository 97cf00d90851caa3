/*
 * Runs the same three tests on both modeless dialog classes, with an owner that records each
 * ZTM_DESTROY_OWNED_WINDOW it receives. A tool is created under that owner, then hidden,
 * confirmed, closed or destroyed. Afterwards the number of farewells and the owner's enabled state
 * show whether it has cleaned up after itself.
 */
#include "fixtures/dialogs/counting.h"
#include "fixtures/dialogs/profilehost.h"
#include "support/layout.h"
#include "support/pump.h"

#include <ztlib/ztresizedialog.h>
#include <ztlib/ztwindowmessages.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class Owner : public CFrameWnd {
public:
    Owner() { Create(nullptr, L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)); }
    // Destroys the window while the object is still an Owner; in the base class destructor the
    // overrides here would no longer be called.
    ~Owner() override { DestroyWindow(); }

    std::vector<std::pair<WPARAM, LPARAM>> farewells;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == ZTM_DESTROY_OWNED_WINDOW)
            farewells.emplace_back(wParam, lParam);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    // Keeps CFrameWnd from deleting the object, which is a member of the fixture.
    void PostNcDestroy() override {}
};

template <class Base>
class Modeless : public testing::Test {
protected:
    struct Tool : Counting<Base> {
        using Counting<Base>::Counting;
        // Ends with the tool, so a weak pointer to it reveals the deletion without touching the
        // tool.
        std::shared_ptr<int> life = std::make_shared<int>();
    };

    HostWithProfile host;
    Owner owner;
};

using Kinds = testing::Types<ZtModelessDialog, ZtResizeModelessDialog>;
TYPED_TEST_SUITE(Modeless, Kinds);

TYPED_TEST(Modeless, FollowsItsOwnerTellsItTwiceAndDeletesItself)
{
    // Not deleted here, because the dialog does that itself once its window is closed.
    auto* tool = new typename TestFixture::Tool(IDD_SIZABLE, &this->owner, TRUE, TRUE, FALSE);
    const std::weak_ptr life = tool->life;
    ASSERT_TRUE(tool->Create());
    activate(*tool);
    pumpPending();

    activate(this->owner);
    tool->SendMessage(ZTM_SHOW_OWNED_WINDOW, FALSE);
    EXPECT_FALSE(tool->IsWindowVisible());
    tool->SendMessage(ZTM_SHOW_OWNED_WINDOW, TRUE);
    EXPECT_TRUE(tool->IsWindowVisible());
    // Showing the tool again must not take the activation away from the owner.
    EXPECT_EQ(GetActiveWindow(), this->owner.m_hWnd);

    // Built while the tool exists. Later its address is only compared as a number and never
    // followed.
    const std::pair<WPARAM, LPARAM> farewell(IDD_SIZABLE, reinterpret_cast<LPARAM>(tool));
    tool->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_TRUE(pumpUntil([&] { return life.expired(); }));
    EXPECT_EQ(this->owner.farewells, std::vector(2, farewell));
}

TYPED_TEST(Modeless, DisablesItsParentUntilValidInputIsConfirmed)
{
    typename TestFixture::Tool tool(IDD_SIZABLE, &this->owner, TRUE, FALSE, TRUE);
    bool finished = false;
    ModalScript script;
    script.expectDialog([&](HWND dialog) {
        EXPECT_FALSE(this->owner.IsWindowEnabled());
        tool.SendMessage(ZTM_SHOW_OWNED_WINDOW, FALSE);
        // While the tool keeps its parent disabled, it ignores the request to hide.
        EXPECT_TRUE(tool.IsWindowVisible());
        // The 77 is refused with the message box expected below, so the dialog must still be there
        // in the second round, when 7 closes it.
        for (const wchar_t* input : {L"77", L"7"}) {
            EXPECT_TRUE(IsWindow(dialog));
            retype(GetDlgItem(dialog, IDC_COUNT), input);
            click(GetDlgItem(dialog, IDOK));
        }
        finished = true;
    });
    script.expectMessageBox();
    ASSERT_TRUE(tool.Create());
    tool.ShowWindow(SW_SHOW);
    ASSERT_TRUE(pumpUntil([&] { return finished; }));

    EXPECT_EQ(tool.m_hWnd, nullptr);
    // The tool lives on the stack and outlasts its window, so the value can still be read.
    EXPECT_EQ(tool.count, 7);
    EXPECT_TRUE(this->owner.IsWindowEnabled());
    EXPECT_EQ(this->owner.farewells.size(), 1u);
}

TYPED_TEST(Modeless, LeavesItsParentEnabledAfterAFailureOrAnEarlyEnd)
{
    typename TestFixture::Tool absent(IDD_ABSENT, &this->owner, FALSE, TRUE, TRUE);
    EXPECT_FALSE(absent.Create());
    EXPECT_TRUE(this->owner.IsWindowEnabled());
    {
        // Leaves its scope with the window open, so the destructor has to enable the owner again.
        typename TestFixture::Tool tool(IDD_SIZABLE, &this->owner, FALSE, FALSE, TRUE);
        ASSERT_TRUE(tool.Create());
        EXPECT_FALSE(this->owner.IsWindowEnabled());
    }
    EXPECT_TRUE(this->owner.IsWindowEnabled());
    // The farewell comes from the tool that had a window; the one that failed to create sends
    // none.
    EXPECT_EQ(this->owner.farewells.size(), 1u);
}

} // namespace
