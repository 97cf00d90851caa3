#pragma once

#include "fixtures/controls/toolbar.h"
#include "support/host.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/pump.h"
#include "support/screenshot.h"

#include <ztlib/zttoolbar.h>

#include <gtest/gtest.h>

namespace zttest {

/// A frame for bars, with the buttons of toolbar.rc: red | green | blue navy.
class BarTest : public testing::Test {
protected:
    class Frame : public CFrameWnd {
        void PostNcDestroy() override {}
    };

    BarTest()
    {
        EXPECT_TRUE(frame.Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                 CRect(20, 20, 660, 420)));
        activate(frame);
        // A list that dropped down under the pointer would select the item there.
        Input().moveTo(toScreen(frame, CPoint(600, 350))).send();
    }

    void create(ZtLib300::ZtToolBar& bar)
    {
        EXPECT_TRUE(bar.Create(&frame, AFX_IDW_TOOLBAR));
        EXPECT_TRUE(bar.LoadToolBar(IDR_SMALL_BAR));
        EXPECT_TRUE(bar.loadBitmaps(IDR_SMALL_BAR, IDB_LARGE_IMAGES));
        frame.RecalcLayout();
    }

    static CRect itemRect(const CToolBar& bar, int index)
    {
        CRect rect;
        bar.GetItemRect(index, &rect);
        return rect;
    }

    /// Expects `combo` to be centred on its placeholder.
    static void expectInPlace(const CToolBar& bar, const CWnd& combo)
    {
        CRect rect;
        combo.GetWindowRect(&rect);
        bar.ScreenToClient(&rect);
        const CRect place = itemRect(bar, bar.CommandToIndex(combo.GetDlgCtrlID()));
        EXPECT_EQ(rect.left, place.left);
        EXPECT_EQ(rect.right, place.right);
        EXPECT_NEAR(rect.CenterPoint().y, place.CenterPoint().y, 1);
    }

    /// Opens the list with the mouse and clicks on an item.
    static void pick(CComboBox& combo, const wchar_t* text)
    {
        COMBOBOXINFO info{sizeof info};
        GetComboBoxInfo(combo, &info);
        click(combo, CRect(info.rcButton).CenterPoint());
        ASSERT_TRUE(combo.GetDroppedState());

        const int index = combo.FindStringExact(-1, text);
        ASSERT_NE(index, CB_ERR);
        SendMessage(info.hwndList, LB_SETTOPINDEX, index, 0);
        CRect item;
        SendMessage(info.hwndList, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
        click(info.hwndList, item.CenterPoint());
    }

    /// Replaces the text of the combo's field as a user would.
    static void typeInto(CComboBox& combo, const wchar_t* text)
    {
        combo.SetFocus();
        combo.SetEditSel(0, -1);
        typeText(text);
    }

    TestHost host;
    Frame frame;
};

} // namespace zttest
