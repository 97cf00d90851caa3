/*
 * Tests two kinds of tooltip: the control that asks its window for the tool under the mouse, and
 * the library's own tip that a caller switches on with a text. For the first, the test window
 * divides its area into bands, reports a tool for the upper two and passes text requests on to a
 * function that each test supplies. Mouse movement is real input, so the tests pump messages until
 * a tip appears or a time limit ends.
 */
#include <ztlib/zttooltip.h>

#include "support/host.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;
using namespace std::chrono_literals;

namespace {

/// Has a tool in each of its first two bands of 50 pixels.
class Bands : public CWnd {
public:
    Bands()
    {
        // At the screen's origin and without a border, the window's client coordinates equal
        // screen coordinates, so tests can aim the mouse at a band directly.
        CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0);
        activate(m_hWnd);
        tips.Create(this, TTS_ALWAYSTIP);
    }

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* tool) const override
    {
        // With 50 pixels to a band, y = 25 is tool 1 and y = 75 is tool 2, while y = 150 falls
        // into band 3 and has none.
        const int band = point.y / 50;
        if (band > 1)
            return -1;
        tool->hwnd = m_hWnd;
        tool->uId = band + 1;
        tool->uFlags = TTF_NOTBUTTON;
        tool->rect = {0, band * 50, 200, band * 50 + 50};
        // The control has no text of its own and asks for it by notification when it needs it,
        // which ends up in OnNeedText.
        tool->lpszText = LPSTR_TEXTCALLBACK;
        return tool->uId;
    }

    BOOL PreTranslateMessage(MSG* message) override
    {
        // The control has to see mouse and key messages before they are dispatched. Returning
        // FALSE lets them go on as usual.
        tips.FilterToolTipMessage(this, message);
        return FALSE;
    }

    ZtToolTipCtrl tips;
    // Has to be set before a tip can ask for its text, since calling an empty function throws.
    std::function<void(NMTTDISPINFOW&)> answer;

private:
    BOOL OnNeedText(UINT, NMHDR* header, LRESULT*)
    {
        answer(*reinterpret_cast<NMTTDISPINFOW*>(header));
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()
};

// Only the Unicode request has a handler here, so an ANSI one can be answered only if the library
// converts it.
BEGIN_MESSAGE_MAP(Bands, CWnd)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &Bands::OnNeedText)
END_MESSAGE_MAP()

class ToolTips : public testing::Test {
protected:
    TestHost host;
    Bands window;
};

TEST_F(ToolTips, TheControlKeepsOnlyTheToolUnderTheMouse)
{
    UINT_PTR asked = 0;
    window.answer = [&](NMTTDISPINFOW& request) {
        asked = request.hdr.idFrom;
        lstrcpyW(request.szText, L"first line\r\nsecond line");
    };
    EXPECT_EQ(window.tips.SendMessage(TTM_GETDELAYTIME, TTDT_AUTOPOP), 20000);

    for (const UINT_PTR tool : {1, 2}) {
        Input().moveTo({20, static_cast<LONG>(tool * 50 - 25)}).send();
        ASSERT_TRUE(pumpUntil([&] { return asked == tool && window.tips.IsWindowVisible(); }));
        // A count of 1 after moving to the second band means that the first band's tool has been
        // removed.
        EXPECT_EQ(window.tips.SendMessage(TTM_GETTOOLCOUNT), 1);
    }
    // A tooltip breaks lines only when it has a maximum width, so the two-line text depends on
    // this setting.
    EXPECT_EQ(window.tips.SendMessage(TTM_GETMAXTIPWIDTH), 2000);

    pressKey('A');
    EXPECT_FALSE(window.tips.IsWindowVisible());
    Input().moveTo({20, 150}).send();
    EXPECT_EQ(window.tips.SendMessage(TTM_GETTOOLCOUNT), 0);
}

TEST_F(ToolTips, AnAnsiRequestIsAnsweredFromTheUnicodeOne)
{
    NMTTDISPINFOA request;
    const auto ask = [&](std::function<void(NMTTDISPINFOW&)> answer) {
        window.answer = answer;
        // Cleared for every request, so that no flag or pointer from the previous answer can pass
        // for a new one.
        request = {};
        request.hdr = {window.tips, 1, TTN_NEEDTEXTA};
        request.lpszText = request.szText;
        window.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&request));
    };

    // Longer than the 80 characters of szText, so the converted text must be held elsewhere and
    // reached through lpszText.
    std::wstring longText(200, L'x');
    ask([&](auto& wide) { wide.lpszText = longText.data(); });
    EXPECT_EQ(request.lpszText, std::string(200, 'x'));

    ask([](auto& wide) {
        lstrcpyW(wide.szText, L"short");
        wide.uFlags |= TTF_DI_SETITEM;
    });
    EXPECT_STREQ(request.lpszText, "short");
    EXPECT_EQ(request.uFlags, TTF_DI_SETITEM);

    // Here lpszText is a resource number and not an address. It has to be passed on with its
    // module unchanged, since converting it as text would read from address 42.
    ask([](auto& wide) {
        wide.hinst = AfxGetResourceHandle();
        wide.lpszText = MAKEINTRESOURCEW(42);
    });
    EXPECT_EQ(request.hinst, AfxGetResourceHandle());
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(request.lpszText), 42u);
}

TEST_F(ToolTips, TheOwnTipStaysInTheWorkAreaUntilThePointerLeavesOrTimeIsUp)
{
    CRect work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    // The pointer will be 10 pixels from the corner of the work area and the tip is larger than
    // that, so it has to be shifted to stay inside.
    window.MoveWindow(work.right - 200, work.bottom - 200, 200, 200);
    const CPoint corner = work.BottomRight() - CSize(10, 10);
    const CString text = L"A tip that is wider than ten pixels";
    ZtToolTip tip;
    ASSERT_TRUE(tip.Create(&window));
    const auto shown = [&] { return tip.IsWindowVisible(); };

    Input().moveTo(corner).send();
    ASSERT_TRUE(tip.Enable(TRUE, &window, &text));
    // Enabling the tip starts a delay and does not show it at once.
    EXPECT_FALSE(shown());
    ASSERT_TRUE(pumpUntil(shown));
    CRect place;
    tip.GetWindowRect(place);
    EXPECT_TRUE(place.BottomRight() == work.BottomRight());
    const Screenshot picture = Screenshot::ofClient(tip);
    picture.save("tooltip");
    EXPECT_GT(CRect(picture.inkBounds(GetSysColor(COLOR_INFOBK))).Width(), place.Width() - 8);
    // The pointer has not moved, so here it is the time limit that hides the tip.
    EXPECT_TRUE(pumpUntil(std::not_fn(shown)));

    // Without a new text the call still succeeds. The pointer then leaves the window before the
    // delay is over, and the tip must not appear at all.
    ASSERT_TRUE(tip.Enable(TRUE, &window));
    Input().moveTo({10, 10}).send();
    EXPECT_FALSE(pumpUntil(shown, 600ms));

    const CString empty;
    EXPECT_FALSE(tip.Enable(TRUE, &window, &empty));
    EXPECT_FALSE(tip.Enable(TRUE, nullptr, &text));
}

TEST_F(ToolTips, TheOwnTipGoesWithItsLastUser)
{
    auto* tip = new ZtToolTip;
    ASSERT_TRUE(tip->Create(&window));
    // Copied because after the last release the tip's own pointer is no longer used.
    const HWND handle = *tip;
    tip->usingTooltip()->usingTooltip();

    ASSERT_EQ(tip->notUsingTooltip(), tip);
    EXPECT_TRUE(IsWindow(handle));
    EXPECT_EQ(tip->notUsingTooltip(), nullptr);
    EXPECT_FALSE(IsWindow(handle));
}

} // namespace
