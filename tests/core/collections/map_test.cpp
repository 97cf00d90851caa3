#include <ztlib/ztmap.h>

#include "item.h"
#include "support/memory.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

using namespace ZtLib300;

namespace {

template <class Type>
Type numbered(int number)
{
    if constexpr (std::is_pointer_v<Type>)
        return reinterpret_cast<Type>(INT_PTR{number} * 16);
    else if constexpr (std::is_integral_v<Type>)
        return static_cast<Type>(number);
    else
        return std::to_wstring(number).c_str();
}

template <class MapType, class KeyType, class ValueType>
struct Kind {
    using Map = MapType;
    using Key = KeyType;
    using Value = ValueType;
};

using PtrToPtr = Kind<ZtMapPtrToPtr, const void*, void*>;
using WordToPtr = Kind<ZtMapWordToPtr, Int16u, void*>;
using StringToPtr = Kind<ZtMapStringToPtr, ZtString, void*>;
using ObToOb = Kind<ZtMapObToOb, ZtObject*, ZtObject*>;
using WordToOb = Kind<ZtMapWordToOb, Int16u, ZtObject*>;
using StringToOb = Kind<ZtMapStringToOb, ZtString, ZtObject*>;

template <class>
class AnyMap : public testing::Test {
};
using AllKinds = testing::Types<PtrToPtr, WordToPtr, StringToPtr, ObToOb, WordToOb, StringToOb,
                                Kind<ZtMapPtrToWord, const void*, Int16u>,
                                Kind<ZtMapStringToWord, ZtString, Int32s>,
                                Kind<ZtMapStringToString, ZtString, ZtString>>;
TYPED_TEST_SUITE(AnyMap, AllKinds);

TYPED_TEST(AnyMap, ReplacesRemovesCopiesAndWalks)
{
    const auto key = numbered<typename TypeParam::Key>;
    const auto value = numbered<typename TypeParam::Value>;
    typename TypeParam::Map map;
    {
        const auto first = std::pair(key(1), value(1));
        const auto failing = zttest::FailingAllocation::after(0);
        EXPECT_FALSE(map.add(first.first, first.second));
    }
    for (int number : {1, 2, 3})
        map.add(key(number), value(number));
    EXPECT_TRUE(map.add(key(2), value(7)));
    map.removeAt(key(1));
    map.removeAt(key(9));

    map = std::as_const(map);
    const auto copy = map;
    map.removeAll();
    auto found = value(5);
    EXPECT_FALSE(map.lookup(key(2), found));
    EXPECT_TRUE(found == value(5));
    EXPECT_TRUE(copy.lookup(key(2), found) && found == value(7));

    auto walked = key(0);
    POSITION position = copy.getStartPosition();
    for (int step = 0; step < 2; ++step) {
        copy.getNextAssoc(position, walked, found);
        EXPECT_TRUE(found == value(walked == key(2) ? 7 : 3));
    }
    EXPECT_EQ(zttest::thrownBy([&] { copy.getNextAssoc(position, walked, found); }),
              "CInvalidArgException");
}

template <class>
class PointerMap : public testing::Test {
};
using PointerKinds = testing::Types<PtrToPtr, WordToPtr, StringToPtr, ObToOb, WordToOb, StringToOb>;
TYPED_TEST_SUITE(PointerMap, PointerKinds);

TYPED_TEST(PointerMap, ReleasesItsValuesWhenAsked)
{
    const auto key = numbered<typename TypeParam::Key>;
    const zttest::AllocationCounter counter;
    typename TypeParam::Map map;
    map.add(key(0), nullptr);
    for (int number : {1, 2, 3}) {
        if constexpr (std::is_same_v<typename TypeParam::Value, void*>)
            map.add(key(number), ::operator new(100));
        else
            map.add(key(number), new Item);
    }

    for (int number : {0, 1, 9})
        map.deleteAt(key(number));
    EXPECT_EQ(map.size(), 2u);
    map.deleteAll();
    EXPECT_EQ(Item::alive, 0);
    EXPECT_EQ(counter.liveBytes(), 0);
}

TEST(PointerKeyedMap, CountsInSixteenBits)
{
    ZtMapPtrToPtr pointers;
    ZtMapPtrToWord words;
    for (int number = 1; number <= 65'537; ++number) {
        pointers.add(numbered<const void*>(number), nullptr);
        words.add(numbered<const void*>(number), 7);
    }
    EXPECT_EQ(pointers.size(), 1u);
    EXPECT_EQ(words.size(), 1u);
    Int16u found = 0;
    EXPECT_TRUE(words.lookup(numbered<const void*>(65'537), found) && found == 7);
}

TEST(StringMap, ForEachVisitsEverythingWhateverTheCallbackAnswers)
{
    ZtMapStringToWord map;
    map.setAt(L"a", 70'000);
    map.setAt(L"b", -1);
    Int32s sum = 0;
    map.forEach(
        [](void* item, void* total) -> Int16s {
            *static_cast<Int32s*>(total) += *static_cast<Int32s*>(item);
            return FALSE;
        },
        &sum);
    EXPECT_EQ(sum, 69'999);

    // The item is the value in the map itself.
    ZtMapStringToString texts;
    texts.setAt(L"k", L"old");
    texts.forEach(
        [](void* item, void*) -> Int16s {
            *static_cast<ZtString*>(item) = L"new";
            return TRUE;
        },
        nullptr);
    ZtString text;
    EXPECT_TRUE(texts.lookup(L"k", text));
    EXPECT_STREQ(text, L"new");
    EXPECT_EQ(texts.size(), 1u);
}

Int16s ascending(CObject* listed, CObject* added)
{
    return Item::keyOf(added) < Item::keyOf(listed);
}

using Keys = std::vector<Int32u>;

Keys listOf(const ZtIndexMapStringToOb& map)
{
    Keys keys;
    for (POSITION position = map.getSortedMap().GetHeadPosition(); position;)
        keys.push_back(Item::keyOf(map.getSortedMap().GetNext(position)));
    return keys;
}

TEST(IndexMap, ListsOneObjectForEachKeyInOrder)
{
    Item replaced(2);
    {
        ZtIndexMapStringToOb map(ascending);
        EXPECT_TRUE(map.add(L"b", &replaced));
        map.add(L"a", new Item(1));
        map.add(L"c", new Item(3));
        EXPECT_EQ(listOf(map), (Keys{1, 2, 3}));

        map.add(L"b", new Item(9));
        map.deleteAt(L"c");
        EXPECT_EQ(listOf(map), (Keys{1, 9}));

        map.setCompareFunc(nullptr);
        EXPECT_FALSE(map.add(L"d", new Item(4)));
        map.deleteAt(L"a");
        EXPECT_EQ(map.size(), 2u);
        EXPECT_EQ(listOf(map), Keys{9});
    }
    EXPECT_EQ(Item::alive, 1);
}

TEST(IndexMap, DeletesEachObjectOnce)
{
    {
        ZtIndexMapStringToOb map(ascending);
        map.setAt(L"unlisted", new Item(1));
        map.deleteAt(L"unlisted");
        EXPECT_EQ(map.size(), 0u);

        Item* twice = new Item(2);
        map.add(L"a", twice);
        EXPECT_FALSE(map.add(L"b", twice));
        map.add(L"c", twice);
        map.deleteAt(L"c");
        EXPECT_EQ(Item::alive, 1);

        Item* hidden = new Item(3);
        map.add(L"d", hidden);
        map.add(L"e", hidden);
        map.setAt(L"d", nullptr);
        map.deleteAt(L"e");
        EXPECT_EQ(listOf(map), Keys{2});
    }
    EXPECT_EQ(Item::alive, 0);
}

TEST(IndexMap, ACopyKeepsTheOrderAndDeletesOnlyItsOwnObjects)
{
    ZtIndexMapStringToOb map(ascending);
    for (Int32u key : {5, 1, 3})
        map.add(numbered<ZtString>(key), new Item(key));
    map = std::as_const(map);
    {
        ZtIndexMapStringToOb copy(map);
        copy.add(L"own", new Item(2));
        copy.deleteAt(L"3");
        EXPECT_EQ(listOf(copy), (Keys{1, 2, 5}));
    }
    EXPECT_EQ(Item::alive, 3);
    EXPECT_EQ(listOf(map), (Keys{1, 3, 5}));
}

} // namespace
