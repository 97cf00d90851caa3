/*
 * Compares the library's collections with standard ones on the same work: appending a million
 * pointers, filling and searching a sorted collection, and filling and searching a map with string
 * keys. Each iteration builds its container anew and destroys it inside the timed loop, so freeing
 * the memory counts too. The random keys come from a generator seeded with 1, which gives both
 * sides of a pair the same sequence.
 */
#include <ztlib/ztmap.h>
#include <ztlib/ztsortedarray.h>

#include "support/compare.h"

#include <random>
#include <set>
#include <unordered_map>

using namespace ZtLib300;

namespace {

constexpr int million = 1'000'000;

void addToObArray(benchmark::State& state)
{
    ZtObject object;
    for (auto _ : state) {
        ZtObArray array;
        // Neither side reserves room first, so the growth of the storage is measured along with
        // the storing.
        for (int i = 0; i < million; ++i)
            array.add(&object);
        benchmark::DoNotOptimize(array[million - 1]);
    }
}

void addToVector(benchmark::State& state)
{
    ZtObject object;
    for (auto _ : state) {
        std::vector<CObject*> array;
        for (int i = 0; i < million; ++i)
            array.push_back(&object);
        benchmark::DoNotOptimize(array.data());
    }
}

// Orders items by an unsigned key. The casts are unchecked, so an Item may be compared with
// nothing but another Item.
struct Item : ZtSortableObject {
    Int16s sortsBefore(const ZtSortableObject& other) const override
    {
        return key < static_cast<const Item&>(other).key;
    }
    Int16s isEqual(const ZtObject& other) const override
    {
        return key == static_cast<const Item&>(other).key;
    }

    Int32u key = 0;
};

std::vector<Item> randomItems()
{
    std::vector<Item> items(million);
    std::mt19937 random(1);
    for (Item& item : items)
        item.key = random();
    return items;
}

void fillSortedArray(benchmark::State& state)
{
    auto items = randomItems();
    for (auto _ : state) {
        ZtSortedObArray array;
        // The containers are given addresses of the vector's elements, so the vector must not be
        // resized while they are in use.
        for (Item& item : items)
            array.add(&item, FALSE);
        for (const Item& item : items) {
            Int32u index = 0;
            benchmark::DoNotOptimize(array.findMember(&item, index));
        }
    }
}

void fillMultiset(benchmark::State& state)
{
    // Goes through the virtual sortsBefore instead of comparing the keys directly, so the multiset
    // pays for indirect calls as well.
    const auto before = [](const ZtSortableObject* a, const ZtSortableObject* b) {
        return a->sortsBefore(*b);
    };
    auto items = randomItems();
    for (auto _ : state) {
        // A million random 32-bit keys contain some duplicates, which a plain set would drop.
        std::multiset<const ZtSortableObject*, decltype(before)> set;
        for (const Item& item : items)
            set.insert(&item);
        for (const Item& item : items)
            benchmark::DoNotOptimize(*set.find(&item));
    }
}

template <class String>
std::vector<String> fieldNames()
{
    std::vector<String> names;
    std::mt19937 random(1);
    // Makes 200,000 names. They share the 12 characters of the prefix, so comparing two different
    // names has to get past those first.
    for (int i = 0; i < million / 5; ++i)
        names.emplace_back((L"Orders.Field" + std::to_wstring(random())).c_str());
    return names;
}

void fillStringMap(benchmark::State& state)
{
    const auto names = fieldNames<ZtString>();
    for (auto _ : state) {
        ZtMapStringToWord map;
        for (const ZtString& name : names)
            map.add(name, 1);
        for (const ZtString& name : names) {
            Int32s value = 0;
            map.lookup(name, value);
            benchmark::DoNotOptimize(value);
        }
    }
}

void fillUnorderedMap(benchmark::State& state)
{
    const auto names = fieldNames<std::wstring>();
    for (auto _ : state) {
        std::unordered_map<std::wstring, Int32s> map;
        for (const std::wstring& name : names)
            map[name] = 1;
        for (const std::wstring& name : names)
            benchmark::DoNotOptimize(map.find(name)->second);
    }
}

ZT_COMPARE("collections/object array add", 3.0, addToObArray, addToVector);
ZT_COMPARE("collections/sorted array insert and look-up", 1.5, fillSortedArray, fillMultiset);
ZT_COMPARE("collections/string map insert and look-up", 1.5, fillStringMap, fillUnorderedMap);

} // namespace
