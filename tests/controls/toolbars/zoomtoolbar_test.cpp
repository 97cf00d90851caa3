/*
 * Tests the zoom box of a toolbar against a real scroll view in a frame. A value typed or picked
 * in the box goes to the active view, and idle then carries the view's magnification and its
 * ability to zoom back to the box. Tests that change the view directly must therefore call idle
 * before they look at the box.
 */
#include "barfixture.h"

#include <ztlib/ztscrollview.h>
#include <ztlib/ztzoomtoolbar.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr UINT comboId = 300;

class PageView : public ZtScrollView {
public:
    short canZoom() override { return zoomable; }

    int percentage() const
    {
        // Both start at zero, so a call that fills in nothing gives -1 from MulDiv, which equals
        // none of the expected percentages. MulDiv also rounds: 2/3 gives 67.
        WORD numerator = 0;
        WORD denominator = 0;
        getMagnification(numerator, denominator);
        return MulDiv(numerator, 100, denominator);
    }

    bool zoomable = true;

private:
    void OnDraw(CDC*) override {}
    short allowOleActivation() override { return FALSE; }
    short getScrollSizes(TwipSize& total, TwipSize& page, TwipSize& line) override
    {
        // In twips, 1440 to the inch: a page of 8.5 by 11 inches that scrolls by an inch or a
        // tenth of one.
        total = TwipSize(12240, 15840);
        page = TwipSize(1440, 1440);
        line = TwipSize(144, 144);
        return TRUE;
    }
};

class ZoomToolBar : public BarTest {
protected:
    ZoomToolBar()
    {
        create(bar);
        EXPECT_TRUE(bar.createZoomCombo(4, comboId));
        combo = static_cast<CComboBox*>(bar.GetDlgItem(comboId));
        EXPECT_TRUE(view->Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 0, 0), &frame,
                                 AFX_IDW_PANE_FIRST));
        frame.RecalcLayout();
        frame.SetActiveView(view);
        view->OnInitialUpdate();
        idle();
    }

    void idle() { bar.OnUpdateCmdUI(&frame, FALSE); }

    ZtZoomToolBar bar;
    CComboBox* combo = nullptr;
    /// Deletes itself with its window.
    PageView* view = new PageView;
};

TEST_F(ZoomToolBar, TypedValuesAreLimitedAndApplied)
{
    EXPECT_EQ(windowText(*combo), L"100%");
    // The order matters: text that is no number keeps the 137 of the row before. 1000 and 10 are
    // out of range and end at the limits of 400 and 25.
    for (const auto& [typed, percentage] :
         {std::pair{L"150", 150}, {L"1000%", 400}, {L"10", 25}, {L"137%", 137}, {L"abc", 137}}) {
        typeInto(*combo, typed);
        // An idle update in the middle of typing must not put the old percentage back, or Return
        // would apply that.
        idle();
        pressKey(VK_RETURN);
        idle();
        EXPECT_EQ(view->percentage(), percentage) << typed;
        EXPECT_EQ(windowText(*combo), std::to_wstring(percentage) + L"%");
        EXPECT_EQ(GetFocus(), view->m_hWnd);
    }
}

TEST_F(ZoomToolBar, EscapeDropsWhatWasTyped)
{
    typeInto(*combo, L"300");
    pressKey(VK_ESCAPE);
    EXPECT_EQ(view->percentage(), 100);
    EXPECT_EQ(windowText(*combo), L"100%");
    EXPECT_EQ(GetFocus(), view->m_hWnd);
}

TEST_F(ZoomToolBar, PresetsAndFitModesAreChosenFromTheList)
{
    pick(*combo, L"200%");
    EXPECT_EQ(view->percentage(), 200);

    combo->SetFocus();
    pressKey(VK_DOWN);
    ASSERT_TRUE(combo->GetDroppedState());
    // Taken from the screen, because the open list is a window of its own that reaches beyond the
    // bar.
    Screenshot::ofDC(CClientDC(nullptr), CRect(20, 20, 320, 260)).save("zoombar");
    // One step down from 200% is 150%, as the presets descend.
    pressKey(VK_DOWN);
    pressKey(VK_RETURN);
    EXPECT_EQ(view->percentage(), 150);

    pick(*combo, L"Fill Window");
    const int pageWidth = view->percentage();
    pick(*combo, L"Whole Page");
    idle();
    EXPECT_LT(view->percentage(), pageWidth);
    EXPECT_EQ(windowText(*combo), std::to_wstring(view->percentage()) + L"%");
}

TEST_F(ZoomToolBar, IsEnabledOnlyForAViewThatZooms)
{
    view->zoomable = false;
    idle();
    EXPECT_FALSE(combo->IsWindowEnabled());
    view->zoomable = true;
    idle();
    EXPECT_TRUE(combo->IsWindowEnabled());
    EXPECT_EQ(windowText(*combo), L"100%");

    frame.SetActiveView(nullptr);
    idle();
    EXPECT_FALSE(combo->IsWindowEnabled());
}

TEST_F(ZoomToolBar, TheBoxFollowsLargeButtonsAndWrapping)
{
    expectInPlace(bar, *combo);
    bar.setLargeButtons(TRUE);
    frame.RecalcLayout();
    expectInPlace(bar, *combo);

    bar.CalcDynamicLayout(150, LM_HORZ | LM_COMMIT);
    EXPECT_EQ(itemRect(bar, 4).left, 0);
    expectInPlace(bar, *combo);

    // Positioning again must not add the entries a second time.
    bar.positionZoomCombos(4, comboId);
    EXPECT_EQ(combo->GetCount(), 10);
}

} // namespace
