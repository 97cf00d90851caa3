#include "support/parentwindow.h"

#include <afxcmn.h>

#include <gtest/gtest.h>

using namespace zttest;

namespace {

const CRect place(0, 0, 200, 200);

class MfcControls : public testing::Test {
protected:
    CWinApp app;
    ParentWindow parent;
};

/// Holds numbers in place of strings, the greatest first.
class NumberList : public CListBox {
public:
    void MeasureItem(LPMEASUREITEMSTRUCT item) override { item->itemHeight = 31; }
    void DrawItem(LPDRAWITEMSTRUCT item) override { drawn.push_back(item->itemData); }
    void DeleteItem(LPDELETEITEMSTRUCT item) override { deleted.push_back(item->itemData); }
    int CompareItem(LPCOMPAREITEMSTRUCT items) override
    {
        return items->itemData1 > items->itemData2 ? -1 : 1;
    }

    std::vector<ULONG_PTR> drawn;
    std::vector<ULONG_PTR> deleted;
};

TEST_F(MfcControls, AnOwnerDrawnListServesItself)
{
    NumberList list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_SORT, place, &parent, 1));
    for (const LPARAM number : {2, 3, 1})
        list.SendMessage(LB_ADDSTRING, 0, number);
    list.drawn.clear();
    list.RedrawWindow();
    list.DeleteString(1);

    EXPECT_EQ(list.GetItemHeight(0), 31);
    EXPECT_EQ(list.drawn, (std::vector<ULONG_PTR>{3, 2, 1}));
    EXPECT_EQ(list.deleted, std::vector<ULONG_PTR>{2});
}

TEST_F(MfcControls, ListBoxRangesGoEitherWay)
{
    CListBox list;
    ASSERT_TRUE(list.Create(LBS_MULTIPLESEL, place, &parent, 1));
    for (const wchar_t* text : {L"a", L"b", L"c", L"d", L"e"})
        list.AddString(text);

    list.SelItemRange(TRUE, 4, 0);
    list.SelItemRange(FALSE, 1, 2);
    list.SelItemRange(FALSE, 4, 4);
    std::vector<int> selected(5);
    selected.resize(list.GetSelItems(5, selected.data()));
    EXPECT_EQ(selected, (std::vector{0, 3}));

    CString text = L"stale";
    list.GetText(9, text);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(MfcControls, ListViewRowsKeepLongTextsAndData)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(LVS_REPORT, place, &parent, 1));
    list.InsertColumn(0, L"Name");
    list.InsertColumn(1, L"Address", LVCFMT_LEFT, 80, 1);
    const CString address(L'x', 3000);
    for (int row = 0; row < 2; ++row) {
        list.InsertItem(row, row ? L"second" : L"first", 0);
        list.SetItemText(row, 1, address);
        list.SetItemData(row, row);
    }

    list.SortItems([](LPARAM a, LPARAM b, LPARAM) { return static_cast<int>(b - a); }, 0);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_STREQ(list.GetItemText(list.GetNextItem(-1, LVNI_SELECTED), 0), L"first");
    EXPECT_EQ(list.GetItemData(0), 1u);
    EXPECT_STREQ(list.GetItemText(0, 1), address);
}

TEST_F(MfcControls, AnImageListIsFoundByItsHandle)
{
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_MASK, 0, 1));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(0, place, &parent, 1));
    EXPECT_EQ(tree.SetImageList(&images, TVSIL_NORMAL), nullptr);
    EXPECT_EQ(tree.SetImageList(nullptr, TVSIL_NORMAL), &images);
}

} // namespace
