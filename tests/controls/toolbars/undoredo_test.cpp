/*
 * Drives the drop-down list of undo or redo actions with real mouse input while its modal loop
 * runs. Each test hands run a callback; run opens the dialog, stores its window handles, plays the
 * callback and keeps the number of chosen actions. The handles are therefore good only inside the
 * callback, and the result and count only after run returns.
 */
#include "support/host.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/parentwindow.h"
#include "support/screenshot.h"

#include <ztlib/ztundoredo.h>
#include <ztres/toolbars.h>

#include <gtest/gtest.h>

#include <string>

using namespace ZtLib300;
using namespace zttest;

namespace {

class UndoRedoList : public testing::Test {
protected:
    /// Opens the list with the button down, as a press on the toolbar button does.
    INT_PTR run(UINT command, int actions, std::function<void()> user)
    {
        ZtStringArray names;
        for (int index = 0; index < actions; ++index)
            names.add((L"Change the font of field " + std::to_wstring(index)).c_str());
        activate(parent);
        // The press lands 10 pixels above the list, so the release that follows the opening cannot
        // choose a row.
        Input().moveTo({position.x, position.y - 10}).down().send();

        // The script has to be ready before DoModal, which does not return until the dialog ends.
        ModalScript script;
        script.expectDialog([&](HWND window) {
            dialog = window;
            list = GetDlgItem(window, IDC_UNDO_REDO_LIST);
            Input().up().send();
            user();
        });
        ZtUndoRedoDlg dropDown(position, names, command, &parent);
        const INT_PTR result = dropDown.DoModal();
        count = dropDown.getSelectedItemCount();
        return result;
    }

    void moveToRow(int row, int x = 10)
    {
        // Rows count from the top of the visible part, not from the first item. With a height of
        // 16, row 2 gives y = 40, and row -1 gives -8, just above the list.
        const auto height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
        Input().moveTo(toScreen(list, {x, row * height + height / 2})).send();
    }

    void expectShown(int selected, const wchar_t* text)
    {
        EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), selected);
        // The item after the last selected one must be free. It has to exist, since LB_GETSEL
        // answers LB_ERR for an index out of range.
        EXPECT_EQ(SendMessage(list, LB_GETSEL, selected, 0), 0);
        EXPECT_EQ(windowText(GetDlgItem(dialog, IDCANCEL)), text);
    }

    TestHost host;
    ParentWindow parent;
    const CPoint position{100, 80};
    HWND dialog = nullptr;
    HWND list = nullptr;
    int count = -1;
};

TEST_F(UndoRedoList, FollowsADragThatLeavesAndComesBack)
{
    const INT_PTR result = run(ID_EDIT_UNDO, 8, [&] {
        EXPECT_EQ(CPoint(toScreen(dialog, {0, 0})), position);
        moveToRow(0);
        Input().down().send();
        expectShown(1, L"Undo 1 Action");
        moveToRow(5);
        moveToRow(2);
        expectShown(3, L"Undo 3 Actions");
        Screenshot::ofWindow(dialog).save("undo-list");
        moveToRow(2, 380);
        expectShown(0, L"Cancel");
        moveToRow(3);
        expectShown(4, L"Undo 4 Actions");
        Input().up().send();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(count, 4);
}

TEST_F(UndoRedoList, ScrollsAtItsEdgesAndCancelsOutside)
{
    const INT_PTR result = run(ID_EDIT_REDO, 40, [&] {
        const POINT below = centreOf(GetDlgItem(dialog, IDCANCEL));
        for (int step = 0; step < 3; ++step)
            Input().moveTo({below.x + step, below.y}).send();
        EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 3);
        moveToRow(-1);
        // The three moves below the list scrolled it to item 3, and the move above it scrolled
        // back to item 2, so the first visible row now stands for three actions.
        moveToRow(0);
        expectShown(3, L"Redo 3 Actions");
        moveToRow(0, 380);
        Input().click().send();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(count, 0);
}

TEST_F(UndoRedoList, AnEmptyListEndsOnCancelMode)
{
    const INT_PTR result = run(ID_EDIT_UNDO, 0, [&] {
        moveToRow(0);
        // expectShown does not fit here, because an empty list has no item 0 to ask about.
        EXPECT_EQ(windowText(GetDlgItem(dialog, IDCANCEL)), L"Cancel");
        SendMessage(dialog, WM_CANCELMODE, 0, 0);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
