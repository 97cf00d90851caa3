/*
 * Sorts an array in place with the caller's comparison, for elements whose size is known only at
 * run time. `Sorter` partitions large ranges, finishes small ones by selection, and falls back to
 * a heap once its allowance of partitions is used up. Elements are addressed by index and moved
 * only through `exchange`. Equal elements may change their order.
 */
#include <ztlib/ztsort.h>

#include <algorithm>
#include <bit>

namespace ZtLib300 {

namespace {

/// A quicksort that turns to heap sort for a range whose partitions keep coming out lopsided. The
/// standard sort cannot move elements whose size is known only at run time.
class Sorter {
public:
    Sorter(void* base, size_t width, ZtContextCompare compare, ULONGLONG context)
        : m_base(static_cast<BYTE*>(base)), m_width(width), m_compare(compare), m_context(context)
    {
    }

    // `end` is exclusive. The left part is sorted by recursion and the right one by the loop, and
    // both get a smaller allowance, which also limits the depth of the recursion.
    void sort(size_t begin, size_t end, size_t partitionsLeft)
    {
        for (; end - begin > smallRange; --partitionsLeft) {
            if (partitionsLeft == 0)
                return heapSort(begin, end);
            const size_t pivot = partition(begin, end);
            sort(begin, pivot, partitionsLeft - 1);
            begin = pivot + 1;
        }
        selectionSort(begin, end);
    }

private:
    static constexpr size_t smallRange = 8;

    BYTE* at(size_t index) const { return m_base + index * m_width; }
    int compare(size_t a, size_t b) const { return m_compare(at(a), at(b), m_context); }

    void exchange(size_t a, size_t b)
    {
        // `swap_ranges` needs ranges that do not overlap, so an element is not swapped with
        // itself.
        if (a != b)
            std::swap_ranges(at(a), at(a + 1), at(b));
    }

    /// Returns the final place of the pivot.
    size_t partition(size_t begin, size_t end)
    {
        // The middle element splits sorted input evenly. It waits at `begin`, which the scans
        // leave alone, until its place is known.
        exchange(begin, begin + (end - begin) / 2);

        // Both scans stop at elements equal to the pivot, which splits a run of them evenly.
        for (size_t up = begin, down = end;; exchange(up, down)) {
            do
                ++up;
            while (up < end && compare(up, begin) < 0);
            do
                --down;
            while (down > begin && compare(down, begin) > 0);

            if (up >= down) {
                // Nothing behind `down` is smaller than the pivot, and the element at `down` is
                // not larger, so it may move to the front.
                exchange(begin, down);
                return down;
            }
        }
    }

    void selectionSort(size_t begin, size_t end)
    {
        // Moves the largest element to the end and shortens the range. Empty ranges pass through
        // untouched.
        for (; end - begin > 1; --end) {
            size_t largest = begin;
            for (size_t i = begin + 1; i < end; ++i)
                largest = compare(i, largest) > 0 ? i : largest;
            exchange(largest, end - 1);
        }
    }

    void heapSort(size_t begin, size_t end)
    {
        size_t count = end - begin;
        // Starts at the last node that has a child: with 9 elements, nodes 3 to 0.
        for (size_t node = count / 2; node-- > 0;)
            siftDown(begin, count, node);
        // The root is the largest element and moves behind the shrinking heap.
        while (--count > 0) {
            exchange(begin, begin + count);
            siftDown(begin, count, 0);
        }
    }

    void siftDown(size_t heap, size_t count, size_t node)
    {
        for (size_t child = 2 * node + 1; child < count; child = 2 * node + 1) {
            // The larger child has to move up, or it would end below its smaller sibling.
            if (child + 1 < count && compare(heap + child + 1, heap + child) > 0)
                ++child;
            // The trees below are heaps already, so nothing further down can be out of order.
            if (compare(heap + child, heap + node) <= 0)
                return;
            exchange(heap + node, heap + child);
            node = child;
        }
    }

    BYTE* m_base;
    size_t m_width;
    ZtContextCompare m_compare;
    ULONGLONG m_context;
};

} // namespace

void qsortplus(void* base, UINT count, UINT width, ZtContextCompare compare, ULONGLONG context)
{
    // Allows about twice the partitions that even splits would need, such as 20 for 1000 elements.
    if (width != 0)
        Sorter(base, width, compare, context).sort(0, count, 2 * std::bit_width(count));
}

} // namespace ZtLib300
