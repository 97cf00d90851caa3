#include <ztlib/ztarray.h>

#include "item.h"
#include "support/memory.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

using namespace ZtLib300;
using zttest::FailingAllocation;
using zttest::thrownBy;

namespace {

template <class Array>
auto elementsOf(const Array& array)
{
    std::vector<std::remove_cvref_t<decltype(array[0])>> elements;
    for (Int32s index = 0; index < static_cast<Int32s>(array.size()); ++index)
        elements.push_back(array[index]);
    return elements;
}

using Pointers = std::vector<CObject*>;

TEST(ZtObArray, InsertsGrowsAndIgnoresBadIndexes)
{
    Item a, b;
    ZtObArray array;
    EXPECT_TRUE(array.insert(&a, -1));
    EXPECT_TRUE(array.insert(&b, 0));
    EXPECT_TRUE(array.addAt(&b, 9));
    EXPECT_TRUE(array.setAtGrow(&a, 4));
    EXPECT_FALSE(array.insert(&a, -2));
    EXPECT_FALSE(array.setAtGrow(&a, -1));
    EXPECT_FALSE(array.setSize(-1));
    array.setAt(&a, 5);
    array.removeAt(5);
    EXPECT_EQ(elementsOf(array), (Pointers{&b, &a, &b, nullptr, &a}));

    array.remove(&b);
    array.setSize(2);
    array.setSize(4);
    array = std::as_const(array);
    EXPECT_EQ(elementsOf(ZtObArray(array)), (Pointers{&a, &b, nullptr, nullptr}));
}

TEST(ZtObArray, AWriteOutsideTheArrayIsNeverReadBack)
{
    Item stray;
    ZtObArray array;
    ZtObjectList other;
    array[3] = &stray;
    EXPECT_EQ(other[0], nullptr);
    EXPECT_EQ(array[3], nullptr);
}

TEST(ZtObArray, DeletesOnlyWhenAskedAndLeavesNullsInPlace)
{
    ZtObjectArray array(1);
    for (Int32u key : {1, 2, 3})
        array.add(new Item(key));
    ZtObjectArray{array};
    array.deleteAt(0);
    array.detach(array[2], TRUE);
    EXPECT_EQ(array.size(), 3u);
    EXPECT_EQ(Item::alive, 2);

    array.removeAt(0);
    {
        const Item two(2), three(3);
        EXPECT_FALSE(array.hasMember(&two));
        EXPECT_EQ(array.findMember(&three), array[1]);
    }
    array.deleteAll();
    EXPECT_EQ(array.size(), 0u);
    EXPECT_EQ(Item::alive, 0);
}

TEST(ZtObArray, WithoutMemoryAddAnswersFalseAndInsertThrows)
{
    Item a;
    ZtObArray array(1);
    {
        const auto failing = FailingAllocation::after(0);
        EXPECT_FALSE(array.add(&a));
    }
    {
        const auto failing = FailingAllocation::after(0);
        EXPECT_EQ(thrownBy([&] { array.insert(&a, 0); }), "CMemoryException");
    }
    EXPECT_EQ(elementsOf(array), Pointers{nullptr});
}

template <class Array>
class ValueArray : public testing::Test {
protected:
    using Value = std::remove_cvref_t<decltype(Array()[0])>;

    static Value value(int number)
    {
        if constexpr (std::is_pointer_v<Value>)
            return reinterpret_cast<Value>(INT_PTR{number});
        else if constexpr (std::is_integral_v<Value>)
            return static_cast<Value>(number);
        else
            return Value(L'x', number);
    }
};

using ValueArrays =
    testing::Types<ZtStringArray, ZtWordArray, ZtDWordArray, ZtByteArray, ZtPtrArray>;
TYPED_TEST_SUITE(ValueArray, ValueArrays);

TYPED_TEST(ValueArray, InsertsFindsAndCopies)
{
    const auto v = TestFixture::value;
    TypeParam array(1);
    array.add(v(1));
    array.insert(v(2), -2);
    array.insert(v(3), 1);
    array.insert(v(3), 99);
    EXPECT_EQ(array.indexOf(v(3)), 1);
    EXPECT_FALSE(array.hasMember(v(4)));

    array = std::as_const(array);
    const TypeParam copy(array);
    array.removeAt(0);
    EXPECT_EQ(array.size(), 4u);
    EXPECT_TRUE(elementsOf(copy) == std::vector({v(0), v(3), v(1), v(2), v(3)}));
}

TYPED_TEST(ValueArray, ThrowsForABadIndexButNotForLackOfMemory)
{
    TypeParam array(2);
    EXPECT_EQ(thrownBy([&] { array[2]; }), "CInvalidArgException");
    EXPECT_EQ(thrownBy([&] { array.removeAt(-1); }), "CInvalidArgException");
    EXPECT_FALSE(array.setSize(-1));

    const auto value = TestFixture::value(1);
    const auto failing = FailingAllocation::after(0);
    EXPECT_FALSE(array.insert(value, 0));
    EXPECT_EQ(array.size(), 2u);
}

TEST(ZtStringArray, IgnoresCaseOnlyWhenAsked)
{
    ZtStringArray array(1);
    array.add(L"Total");
    EXPECT_EQ(array.indexOf(L"TOTAL", FALSE), 1);
    EXPECT_EQ(array.findMember(L"TOTAL"), -1);
    array.detach(L"TOTAL");
    EXPECT_TRUE(array.hasMember(L"Total", TRUE));
    array.detach(L"Total");
    EXPECT_EQ(array.size(), 1u);
}

TEST(ZtPtrArray, ReleasesItsBlocksAsRawMemory)
{
    const zttest::AllocationCounter counter;
    ZtPtrArray array(1);
    array.add(::operator new(100));
    array.add(::operator new(100));
    array.deleteAt(0);
    array.detach(array[1], TRUE);
    EXPECT_EQ(array.size(), 2u);
    array.deleteAll();
    EXPECT_EQ(counter.liveBytes(), 0);
}

TEST(ZtDWordPairArray, NeverKeepsHalfAPair)
{
    ZtDWordPairArray pairs;
    for (Int32u count = 0; count < 20; ++count) {
        for (size_t allowed = 0; pairs.size() == count; ++allowed) {
            const auto failing = FailingAllocation::after(allowed);
            const bool inserted = pairs.insertPair(0, count, count + 100);
            ASSERT_NE(inserted, failing.happened());
        }
    }
    pairs.removeAt(19);
    pairs.insertPair(-1, 0, 100);

    ASSERT_EQ(pairs.getNPairs(), 20u);
    Int32u first = 0;
    Int32u second = 0;
    for (Int32u n = 0; n < 20; ++n) {
        pairs.getNthPair(n, first, second);
        EXPECT_EQ(std::pair(first, second), std::pair(19 - n, 119 - n));
    }
    EXPECT_EQ(thrownBy([&] { pairs.getNthPair(20, first, second); }), "CInvalidArgException");
}

TEST(ZtDateArray, KeepsSignedDates)
{
    ZtDateArray dates;
    EXPECT_FALSE(dates.setSize(-1));
    ASSERT_TRUE(dates.setSize(2));
    dates.setAt(1, -1);
    EXPECT_EQ(elementsOf(dates), std::vector<Int32s>({0, -1}));
    EXPECT_EQ(thrownBy([&] { dates.getAt(2); }), "CInvalidArgException");
}

TEST(ZtBitArray, PacksFromTheLowBitAndShiftsOverlappingRanges)
{
    ZtBitArray bits;
    bits.setSize(10, 0);
    for (Int32s index : {0, 2, 3, 9})
        bits.setAt(index, TRUE);
    Int32s byteCount = 0;
    const BYTE* bytes = nullptr;
    std::as_const(bits).getData(&byteCount, &bytes);
    EXPECT_EQ(std::vector(bytes, bytes + byteCount), std::vector<BYTE>({0x0D, 0x02}));

    ZtBitArray shifted;
    shifted.set(bits);
    shifted.shiftData(0, 1, 4);
    EXPECT_EQ(elementsOf(shifted), std::vector<Int32s>({1, 1, 0, 1, 1, 0, 0, 0, 0, 1}));
    shifted.shiftData(2, 0, 8);
    EXPECT_EQ(elementsOf(shifted), std::vector<Int32s>({0, 1, 1, 0, 0, 0, 0, 1, 0, 1}));

    const BYTE one = 0xFF;
    bits.setData(1, &one);
    EXPECT_EQ(bits.size(), 10);
    EXPECT_EQ(thrownBy([&] { bits.getAt(9); }), "CInvalidArgException");
    EXPECT_EQ(thrownBy([&] { bits.setAt(-1, TRUE); }), "CInvalidArgException");
}

} // namespace
