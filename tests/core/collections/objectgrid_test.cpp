#include <ztlib/ztobjectgrid.h>

#include "item.h"

#include <gtest/gtest.h>

using namespace ZtLib300;

namespace {

/// The keys of the cells, a dot for an empty one, and a slash after each row.
std::string pictureOf(const ZtObjectGrid& grid)
{
    std::string picture;
    for (Int16u row = 0; row < grid.getNRows(); ++row) {
        for (Int16u col = 0; col < grid.getNCols(); ++col) {
            const ZtObject* cell = grid.getObject(row, col);
            picture += cell ? std::to_string(Item::keyOf(cell)) : ".";
        }
        picture += '/';
    }
    return picture;
}

TEST(ZtObjectGrid, MovesItsCellsWithRowsAndColumns)
{
    EXPECT_EQ(pictureOf(ZtObjectGrid()), "./");

    Item one(1), two(2), three(3);
    ZtObjectGrid grid(2, 2);
    grid.setObject(&three, 0, 0);
    grid.setObject(&one, 0, 0);
    grid.setObject(&two, 1, 1);
    grid.addCol(1);
    grid.addRow(0);
    grid.addRow(100);
    EXPECT_EQ(pictureOf(grid), ".../1../..2/.../");

    grid.setObject(&three, 2, 9);
    EXPECT_EQ(grid.getObject(2, 3), &three);
    grid.delRow(1);
    grid.delCol(0);
    EXPECT_EQ(pictureOf(grid), "../.2/../");
    EXPECT_EQ(Item::alive, 3);
}

TEST(ZtObjectGrid, PassesOverRowsThatDoNotExist)
{
    Item item;
    ZtObjectGrid grid(0, 3);
    grid.setObject(&item, 0, 0);
    grid.delRow(0);
    EXPECT_EQ(grid.getObject(0, 0), nullptr);
    EXPECT_EQ(grid.getNCols(), 0);
    EXPECT_TRUE(grid.addRow(0));
    EXPECT_EQ(pictureOf(grid), "/");
}

} // namespace
