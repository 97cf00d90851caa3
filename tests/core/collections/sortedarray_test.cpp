#include <ztlib/ztsortedarray.h>

#include "item.h"
#include "support/memory.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>

using namespace ZtLib300;

namespace {

constexpr Int32u fullBlock = 5064;

class SortedArray : public testing::Test {
protected:
    Item* item(Int32u key) { return &items.emplace_back(key); }

    void addEvenKeys(Int32u count)
    {
        for (Int32u n = 0; n < count; ++n)
            array.add(item(2 * n), TRUE);
    }

    std::pair<Int32u, Int32u> placeOf(Int32u key)
    {
        std::pair<Int32u, Int32u> place(9, 9);
        array.indexOf(item(key), place.first, place.second);
        return place;
    }

    static std::vector<Int32u> keysOf(const ZtSortedObArray& source)
    {
        std::vector<Int32u> keys;
        while (const ZtSortableObject* element = source[keys.size()])
            keys.push_back(element->getKey());
        return keys;
    }

    std::deque<Item> items;
    ZtSortedObArray array;
};

TEST_F(SortedArray, AgreesWithAMultisetUnderRandomEdits)
{
    // The narrow range makes runs of equal keys that span whole blocks.
    for (const Int32u range : {40'000u, 5u}) {
        array.removeAll();
        std::multiset<Int32u> expected;
        std::mt19937 random(range);
        for (int step = 0; step < 60'000; ++step) {
            const Int32u key = random() % range;
            const bool present = expected.contains(key);
            const bool growing = step < 36'000;
            Int32u index = 0;
            const ZtSortableObject* member = array.findMember(item(key), index);
            ASSERT_EQ(member != nullptr, present);
            ASSERT_TRUE(!member || (member == array[index] && member->getKey() == key));

            if (growing && step % 7 != 0) {
                const bool unique = step % 5 == 0;
                ASSERT_EQ(array.add(item(key), unique), !(unique && present));
                if (!(unique && present))
                    expected.insert(key);
            } else if (index < array.size()) {
                ASSERT_EQ(array[index]->getKey(), *expected.lower_bound(key));
                array.removeAt(index);
                expected.erase(expected.lower_bound(key));
            }
            if (step % 6000 == 5999) {
                array = std::as_const(array);
                ASSERT_EQ(keysOf(ZtSortedObArray(array)),
                          std::vector(expected.begin(), expected.end()));
            }
        }
    }
}

TEST_F(SortedArray, SplitsAFullBlockInHalfAndDropsAnEmptyOne)
{
    EXPECT_EQ(placeOf(1), std::pair(0ul, 0ul));
    addEvenKeys(fullBlock);
    EXPECT_EQ(placeOf(99'999), std::pair(0ul, fullBlock));
    addEvenKeys(fullBlock + 1);
    EXPECT_EQ(placeOf(99'999), std::pair(1ul, fullBlock / 2 + 1));

    Item* twin = item(fullBlock);
    array.add(twin, FALSE);
    EXPECT_EQ(array[fullBlock / 2], twin);

    for (Int32u n = 0; n < fullBlock / 2; ++n)
        array.removeAt(0);
    EXPECT_EQ(placeOf(99'999), std::pair(0ul, fullBlock / 2 + 2));
    EXPECT_EQ(array[array.size()], nullptr);
}

TEST_F(SortedArray, InsertRefusesOnlyThePlacesThatItTests)
{
    addEvenKeys(3);
    EXPECT_FALSE(array.insert(item(3), 1));
    EXPECT_TRUE(array.insert(item(1), 1));
    EXPECT_TRUE(array.insert(item(0), array.size()));

    array.removeAll();
    addEvenKeys(fullBlock);
    EXPECT_FALSE(array.insert(item(0), array.size()));
    EXPECT_TRUE(array.insert(item(99'999), array.size()));
    EXPECT_EQ(array[fullBlock]->getKey(), 99'999u);
}

TEST_F(SortedArray, LosesNothingWhenMemoryRunsOutInASplit)
{
    addEvenKeys(fullBlock);
    const auto before = keysOf(array);
    Item* last = item(99'999);
    for (size_t allowed = 0;; ++allowed) {
        ZtSortedObArray copy(array);
        const auto failing = zttest::FailingAllocation::after(allowed);
        if (zttest::thrownBy([&] { copy.add(last, FALSE); }).empty())
            break;
        ASSERT_EQ(keysOf(copy), before);
    }
}

TEST_F(SortedArray, DeletesItsObjectsWhenAsked)
{
    for (Int32u key : {2, 1, 3})
        array.add(new Item(key), FALSE);
    array.deleteAt(1);
    EXPECT_EQ(keysOf(array), std::vector<Int32u>({1, 3}));
    array.deleteAll();
    EXPECT_EQ(Item::alive, 0);
    EXPECT_EQ(array.size(), 0u);
}

TEST_F(SortedArray, ABlockInsertsBehindEqualsAndSearchesByUnsignedKey)
{
    ZtSortedSubArray block;
    for (Int32u key : {0x80000000, 5u, 1u})
        block.insertAt(item(key), -1);
    Item* second = item(1);
    block.insertSorted(second);
    EXPECT_EQ(block.indexOf(second), 1);

    Int32u index = 0;
    EXPECT_EQ(block.findByKey(0x80000000, index), &items.front());
    EXPECT_EQ(block.findByKey(4, index), nullptr);
    EXPECT_EQ(index, 2u);
}

} // namespace
