/*
 * Compares filling and searching a CMap with the same work on std::unordered_map, using a million
 * keys that also serve as values. Each iteration starts with an empty map and destroys it, so
 * allocating and freeing are timed too.
 */
#include <afxtempl.h>

#include "support/compare.h"

#include <algorithm>
#include <random>
#include <unordered_map>

namespace {

std::vector<DWORD> millionKeys()
{
    std::vector<DWORD> keys(1'000'000);
    // The fixed seed gives both sides the same keys.
    std::ranges::generate(keys, std::mt19937(1));
    return keys;
}

void layerMap(benchmark::State& state)
{
    const auto keys = millionKeys();
    for (auto _ : state) {
        CMap<DWORD, DWORD, DWORD, DWORD> map;
        for (const DWORD key : keys)
            map.SetAt(key, key);
        for (const DWORD key : keys) {
            DWORD value = 0;
            map.Lookup(key, value);
            benchmark::DoNotOptimize(value);
        }
    }
}

void standardMap(benchmark::State& state)
{
    const auto keys = millionKeys();
    for (auto _ : state) {
        std::unordered_map<DWORD, DWORD> map;
        for (const DWORD key : keys)
            map[key] = key;
        for (const DWORD key : keys)
            benchmark::DoNotOptimize(map.find(key)->second);
    }
}

ZT_COMPARE("mfc/map insert and look-up", 1.3, layerMap, standardMap);

} // namespace
