#include <gtest/gtest.h>
#include <ztlib/ztsort.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

using namespace ZtLib300;

namespace {

template <class T, class Compare>
void sortWith(std::vector<T>& elements, Compare compare)
{
    const auto forward = [](const void* a, const void* b, ULONGLONG context) -> int {
        return (*reinterpret_cast<Compare*>(context))(*static_cast<const T*>(a),
                                                      *static_cast<const T*>(b));
    };
    qsortplus(elements.data(), static_cast<UINT>(elements.size()), sizeof(T), forward,
              reinterpret_cast<ULONGLONG>(&compare));
}

TEST(Sort, AgreesWithTheStandardSortOnElementsOfOddWidth)
{
    using Element = std::array<BYTE, 3>;
    std::mt19937 random(1);
    for (const size_t count : {0, 1, 2, 8, 9, 10, 100, 3000}) {
        std::vector<Element> elements(count);
        for (Element& element : elements)
            std::ranges::generate(element, [&] { return static_cast<BYTE>(random() % 6); });
        std::vector<Element> expected = elements;
        std::ranges::sort(expected);

        sortWith(elements, [](const Element& a, const Element& b) { return (a > b) - (a < b); });
        EXPECT_EQ(elements, expected);
    }
}

TEST(Sort, NothingToSortCallsNoComparison)
{
    int values[] = {2, 1};
    int calls = 0;
    const auto counting = [](const void*, const void*, ULONGLONG context) -> int {
        return ++*reinterpret_cast<int*>(context), 0;
    };
    qsortplus(values, 1, sizeof(int), counting, reinterpret_cast<ULONGLONG>(&calls));
    qsortplus(values, 2, 0, counting, reinterpret_cast<ULONGLONG>(&calls));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(values[0], 2);
}

TEST(Sort, NoOrderMakesItQuadratic)
{
    constexpr int count = 4096;
    constexpr int generousLimit = 6 * count * 12;
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), 0);

    int comparisons = 0;
    sortWith(items, [&](int, int) { return ++comparisons, 0; });
    EXPECT_LT(comparisons, generousLimit);

    // An adversary fixes each value as late as it can, so that every pivot turns out the smallest.
    constexpr int undecided = count;
    std::vector<int> values(count, undecided);
    int decided = 0;
    int likelyPivot = 0;
    comparisons = 0;
    sortWith(items, [&](int a, int b) {
        ++comparisons;
        if (values[a] == undecided && values[b] == undecided)
            values[a == likelyPivot ? a : b] = decided++;
        if (values[a] == undecided || values[b] == undecided)
            likelyPivot = values[a] == undecided ? a : b;
        return values[a] - values[b];
    });
    EXPECT_LT(comparisons, generousLimit);
    EXPECT_TRUE(std::ranges::is_sorted(items, {}, [&](int item) { return values[item]; }));
}

} // namespace
