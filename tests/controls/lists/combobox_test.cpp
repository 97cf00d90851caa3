/*
 * Tests a combo box that fills itself from string resources, shows tooltips over its list, keeps a
 * horizontal extent and completes typed text, and then a colour dialog. The fixture puts the combo
 * box in a parent window that records and answers messages, and gives it the focus so that key
 * presses arrive there. The drop-down list is a window of its own, found through GetComboBoxInfo.
 * Tests of horizontal scrolling switch it on before creating the control.
 */
#include "support/host.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/parentwindow.h"
#include "support/pump.h"

#include <ztlib/ztcolourdialog.h>
#include <ztlib/ztcombobox.h>
#include <ztres/toolbars.h>

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr UINT comboId = 9;
constexpr const wchar_t* longText = L"An item that is a good deal wider than its list";

class ComboBox : public testing::Test {
protected:
    void create(DWORD style, std::initializer_list<const wchar_t*> items)
    {
        ASSERT_TRUE(combo.Create(WS_VISIBLE | style, CRect(10, 10, 110, 200), &parent, comboId));
        for (const wchar_t* item : items)
            combo.AddString(item);
        activate(combo);
    }

    HWND listWindow() const
    {
        COMBOBOXINFO info{sizeof info};
        GetComboBoxInfo(combo, &info);
        return info.hwndList;
    }

    void dropDown()
    {
        combo.ShowDropDown();
        // Paints the list at once; the pump then handles what opening it has left in the queue.
        UpdateWindow(listWindow());
        pumpPending();
    }

    TestHost host;
    ParentWindow parent;
    ZtAutoCompleteCombo combo;
};

TEST_F(ComboBox, IsFilledFromARunOfStrings)
{
    create(CBS_DROPDOWNLIST, {L"old"});
    EXPECT_TRUE(ZtComboBox::InitStrings(&parent, comboId, IDS_REDO_ACTIONS, 3));
    // Three rather than four, since filling replaces the old item.
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.FindStringExact(-1, L"Undo 1 Action"), 1);

    // A run that cannot be loaded is a failure, whereas a run of no strings succeeds and empties
    // the list.
    EXPECT_FALSE(combo.initStrings(MaxInt16u - 1, 2));
    EXPECT_TRUE(combo.initStrings(IDS_ZOOM_FILL, 0));
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_FALSE(ZtComboBox::InitStrings(&parent, comboId + 1, IDS_ZOOM_FILL, 2));
}

TEST_F(ComboBox, ItsListShowsTooltipsUntilItCloses)
{
    create(CBS_DROPDOWNLIST, {longText, L"b"});
    dropDown();
    // Finds only objects attached for good, with no temporary wrapper, so a result proves that the
    // combo box subclassed its list.
    auto* list = dynamic_cast<ZtListBox*>(CWnd::FromHandlePermanent(listWindow()));
    ASSERT_NE(list, nullptr);

    Input().moveTo(toScreen(*list, {20, 5})).send();
    // A tooltip appears after a delay, so messages have to be pumped until it does.
    EXPECT_TRUE(pumpUntil([&] { return list->getToolTips()->IsWindowVisible() != FALSE; }));
    combo.ShowDropDown(FALSE);
    EXPECT_FALSE(list->getToolTips()->IsWindowVisible());
}

TEST_F(ComboBox, AnOwnerDrawnListIsLeftAlone)
{
    create(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, {longText});
    dropDown();
    EXPECT_EQ(CWnd::FromHandlePermanent(listWindow()), nullptr);
}

TEST_F(ComboBox, ExtentFollowsTheWidestItem)
{
    combo.enableHScroll();
    create(CBS_DROPDOWNLIST | WS_HSCROLL, {L"short", longText, L"of middle width", L"a", L"b"});
    dropDown();
    const UINT widest = combo.GetHorizontalExtent();
    EXPECT_GT(widest, 200u);
    combo.ShowDropDown(FALSE);

    // Removes "short", which is not the widest item; the next deletion at index 0 removes the long
    // one, and the extent must shrink to that of the middle item.
    combo.DeleteString(0);
    EXPECT_EQ(combo.GetHorizontalExtent(), widest);
    combo.DeleteString(0);
    EXPECT_GT(combo.GetHorizontalExtent(), 50u);
    EXPECT_LT(combo.GetHorizontalExtent(), widest / 2);
    combo.ResetContent();
    EXPECT_EQ(combo.GetHorizontalExtent(), 0u);
}

TEST_F(ComboBox, AShortListGrowsToMakeRoomForTheScrollBar)
{
    combo.enableHScroll();
    create(CBS_DROPDOWNLIST | WS_HSCROLL, {longText});
    dropDown();
    CRect list;
    GetWindowRect(listWindow(), &list);
    // One item needs one row; the second row's height is the room for the scroll bar.
    EXPECT_GE(list.Height(), 2 * combo.GetItemHeight(0));
}

TEST_F(ComboBox, CompletesWhatIsTypedButNotWhatIsDeleted)
{
    create(CBS_DROPDOWN | CBS_AUTOHSCROLL, {L"cat", L"cow"});
    pressKey('C');
    pressKey('O');
    EXPECT_EQ(windowText(combo), L"cow");
    // Characters 2 to 3, the completed "w", are selected, so further typing would replace them.
    EXPECT_EQ(combo.GetEditSel(), static_cast<DWORD>(MAKELONG(2, 3)));

    // Deletes the selected "w"; completing again here would make it impossible to shorten the
    // text.
    pressKey(VK_BACK);
    EXPECT_EQ(windowText(combo), L"co");
    pressKey('X');
    pressKey('Y');
    EXPECT_EQ(windowText(combo), L"coxy");

    pressKey(VK_DOWN);
    EXPECT_TRUE(combo.GetDroppedState());
}

TEST_F(ComboBox, EnterTravelsUpUntilAWindowAnswers)
{
    ParentWindow owner;
    ParentWindow ownersOwner;
    // The combo box's owner is set below, which makes a chain of two windows for the message to
    // climb.
    owner.SetOwner(&ownersOwner);
    create(CBS_DROPDOWN, {});
    combo.SetOwner(&owner);

    pressKey(VK_RETURN);
    ASSERT_EQ(ownersOwner.count(ZTM_COMBO_ENTER), 1);
    EXPECT_EQ(ownersOwner.received.back().wParam, comboId);

    // The first Enter went unanswered and reached both windows. This answer stops the second one,
    // so the owner counts 2 and its own owner stays at 1.
    owner.answers[ZTM_COMBO_ENTER] = [](LPARAM) { return TRUE; };
    pressKey(VK_RETURN);
    EXPECT_EQ(owner.count(ZTM_COMBO_ENTER), 2);
    EXPECT_EQ(ownersOwner.count(ZTM_COMBO_ENTER), 1);
}

TEST(ColourDialog, StartsFromTheColourWithoutItsPaletteMark)
{
    const TestHost host;
    // PALETTERGB sets a flag in the high byte, which must be gone from the colour that the dialog
    // returns.
    ZtColourDialog dialog(PALETTERGB(255, 128, 0));
    ModalScript script;
    for (const int button : {IDOK, IDCANCEL}) {
        script.expectDialog([&, button](HWND window) {
            // The object is attached to the window while it is open and must let go once it
            // closes, or the second round could not reuse it.
            EXPECT_EQ(window, dialog.m_hWnd);
            click(GetDlgItem(window, button));
        });
        EXPECT_EQ(dialog.DoModal(), button);
        EXPECT_EQ(dialog.GetColor(), RGB(255, 128, 0));
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
}

} // namespace
