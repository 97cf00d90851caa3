/*
 * Drives a drag list box with real mouse and key input and compares which letters are selected, in
 * what order they stand and how many selection notices the parent got. The derived list supplies
 * the drag itself: it waits for the button to be released, then moves the selected letters to the
 * row under the pointer. Each test first calls create() with the list style it needs, since the
 * fixture's constructor makes no window. Notices pile up in the parent until takeNotices() counts
 * and clears them, so each count covers what happened since the last one.
 */
#include "support/host.h"
#include "support/input.h"
#include "support/parentwindow.h"

#include <ztlib/ztlistbox.h>

#include <gtest/gtest.h>

#include <string>

using namespace ZtLib300;
using namespace zttest;

namespace {

/// A host's list of letters, which moves the selected ones to where they are dropped.
class ReorderingList : public ZtDDListBox {
public:
    std::wstring letters(bool selectedOnly = false) const
    {
        std::wstring letters;
        for (int index = 0; index < GetCount(); ++index) {
            CString text;
            GetText(index, text);
            // GetSel gives LB_ERR, which is negative, on failure, so only a positive result counts
            // as selected.
            if (!selectedOnly || GetSel(index) > 0)
                letters += text.GetString();
        }
        return letters;
    }

    // `target` is an index into the list as it stands before the move. With a and c selected and
    // target 6 (g), deleting c lowers it to 5 and deleting a to 4, so the two go back in at 4 and
    // 5: bdefacghij.
    void moveSelectionBefore(int target)
    {
        const std::wstring moved = letters(true);
        // Going from the end keeps the indexes still to be visited valid while items are deleted.
        for (int index = GetCount() - 1; index >= 0; --index) {
            if (GetSel(index) > 0) {
                DeleteString(index);
                target -= index < target;
            }
        }
        for (const wchar_t letter : moved)
            SetSel(InsertString(target++, CString(letter, 1)));
    }

    int drags = 0;

private:
    // Blocks until a button release arrives, as the filter lets no other posted message through.
    // The release must therefore come from input that is already queued or still on its way.
    void beginDrag() override
    {
        ++drags;
        SetCapture();
        MSG release;
        GetMessage(&release, nullptr, WM_LBUTTONUP, WM_LBUTTONUP);
        endDrag();
        // MSG::pt is in screen coordinates, while indexFromPoint is given client ones.
        ScreenToClient(&release.pt);
        moveSelectionBefore(indexFromPoint(release.pt));
    }

    void endDrag() override { ReleaseCapture(); }
};

class DragListBox : public testing::Test {
protected:
    void create(DWORD style)
    {
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | style, CRect(0, 0, 100, 350), &parent, 5));
        for (const wchar_t letter : std::wstring(L"abcdefghij"))
            list.AddString(CString(letter, 1));
        activate(parent);
    }

    // Goes by row, not by content: once letters have moved, pointOf('e') is still the fifth row,
    // whatever stands there. Letters past j give a point below the last item.
    CPoint pointOf(wchar_t letter) { return {30, (letter - L'a') * list.GetItemHeight(0) + 5}; }
    std::wstring selection() const { return list.letters(true); }

    // The 5 is the control ID given to the list in create(), so notices from other controls or of
    // other kinds are not counted.
    int takeNotices()
    {
        const auto notices = std::ranges::count(parent.received, MAKEWPARAM(5, LBN_SELCHANGE),
                                                &ParentWindow::Received::wParam);
        parent.received.clear();
        return static_cast<int>(notices);
    }

    // Members are destroyed in reverse order: the list goes before its parent, and the host last.
    TestHost host;
    ParentWindow parent;
    ReorderingList list;
};

TEST_F(DragListBox, ClicksSelectToggleAndExtend)
{
    create(LBS_EXTENDEDSEL);
    click(list, pointOf('c'));
    click(list, pointOf('e'), {VK_SHIFT});
    EXPECT_EQ(selection(), L"cde");
    click(list, pointOf('h'), {VK_CONTROL});
    click(list, pointOf('d'), {VK_CONTROL});
    EXPECT_EQ(selection(), L"ceh");
    // The plain click on c set the anchor and the Ctrl+clicks are expected to leave it there, so
    // Shift+click on a selects a to c.
    click(list, pointOf('a'), {VK_SHIFT});
    EXPECT_EQ(selection(), L"abc");
    EXPECT_EQ(takeNotices(), 5);

    // Row 12 lies below the ten items, and a click there must neither change the selection nor
    // notify.
    click(list, pointOf('m'));
    EXPECT_EQ(selection(), L"abc");
    EXPECT_EQ(takeNotices(), 0);
    click(list, pointOf('b'));
    EXPECT_EQ(selection(), L"b");
}

TEST_F(DragListBox, AMultipleSelectionIsDraggedWhole)
{
    create(LBS_EXTENDEDSEL);
    click(list, pointOf('a'));
    click(list, pointOf('c'), {VK_CONTROL});
    drag(list, pointOf('a'), pointOf('g'));
    EXPECT_EQ(list.drags, 1);
    EXPECT_EQ(list.letters(), L"bdefacghij");
    EXPECT_EQ(selection(), L"ac");

    // Moving by three pixels is still a click, which reduces the selection to the item hit. The
    // fifth row now holds a, since the order is bdefacghij.
    drag(list, pointOf('e'), pointOf('e') + CSize(3, 3));
    EXPECT_EQ(list.drags, 1);
    EXPECT_EQ(selection(), L"a");

    pressKey(VK_DOWN, {VK_SHIFT});
    list.moveSelectionBefore(0);
    EXPECT_EQ(list.letters(), L"acbdefghij");
}

TEST_F(DragListBox, APressEndsWhenTheMouseIsTakenAway)
{
    create(LBS_EXTENDEDSEL);
    // Taking the capture while the list reports its change makes the list lose the mouse in the
    // middle of the press. Moving on to g afterwards must not be taken for a drag.
    parent.answers[WM_COMMAND] = [&](LPARAM) {
        parent.SetCapture();
        return 0;
    };
    click(list, pointOf('a'));
    ReleaseCapture();
    Input().moveTo(toScreen(list, pointOf('g'))).send();
    EXPECT_EQ(list.drags, 0);
}

TEST_F(DragListBox, KeysMoveAndExtendAMultipleSelection)
{
    const struct {
        WORD key;
        bool shift;
        const wchar_t* selected;
        // One notice is expected per key, except where the selection stays as it was, as with
        // Shift+Up on a.
        int notices = 1;
    } steps[] = {
        {VK_DOWN, true, L"bc"},     {VK_RIGHT, true, L"bcd"}, {VK_DOWN, true, L"bcde"},
        {VK_UP, true, L"bcd"},      {VK_DOWN, false, L"e"},   {VK_HOME, true, L"abcde"},
        {VK_END, true, L"efghij"},  {VK_PRIOR, false, L"a"},  {VK_UP, true, L"a", 0},
        {VK_HOME, true, L"a", 0},   {VK_UP, false, L""},      {VK_UP, true, L"a"},
        {VK_NEXT, true, L"abcdef"}, {VK_NEXT, false, L"j"},   {VK_PRIOR, true, L"efghij"},
        {VK_HOME, false, L"a"},     {VK_END, false, L"j"},
    };

    create(LBS_EXTENDEDSEL);
    click(list, pointOf('b'));
    takeNotices();
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step.shift ? pressKey(step.key, {VK_SHIFT}) : pressKey(step.key);
        EXPECT_EQ(selection(), step.selected);
        EXPECT_EQ(takeNotices(), step.notices);
    }
}

TEST_F(DragListBox, ArrowsWrapInASingleSelection)
{
    create(0);
    click(list, pointOf('a'));
    // Only the arrows wrap, from 0 up to 9 and from 9 down to 0. The page keys stop at the ends: 0
    // goes to 5, and 5 to 9 rather than 10.
    for (const auto& [key, selected] : {std::pair<WORD, int>{VK_UP, 9},
                                        {VK_DOWN, 0},
                                        {VK_NEXT, 5},
                                        {VK_NEXT, 9},
                                        {VK_PRIOR, 4},
                                        {VK_UP, 3},
                                        {VK_HOME, 0},
                                        {VK_END, 9}}) {
        pressKey(key);
        EXPECT_EQ(list.GetCurSel(), selected);
    }
}

} // namespace
