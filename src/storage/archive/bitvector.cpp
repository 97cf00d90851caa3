#include <ztlib/ztrecordarchive.h>

#include <algorithm>

namespace ZtLib300 {

void ClearBit(BYTE* bits, Int16u bit)
{
    bits[bit / 8] &= ~(1 << bit % 8);
}

void SetBitsInVector(BYTE* bits, Int32u startBit, Int32u endBit)
{
    if (startBit > endBit)
        return;
    BYTE* const first = bits + startBit / 8;
    BYTE* const last = bits + endBit / 8;
    const auto fromStart = static_cast<BYTE>(0xFF << startBit % 8);
    const auto upToEnd = static_cast<BYTE>(0xFF >> (7 - endBit % 8));

    if (first == last) {
        *first |= fromStart & upToEnd;
    } else {
        *first |= fromStart;
        std::fill(first + 1, last, BYTE{0xFF});
        *last |= upToEnd;
    }
}

} // namespace ZtLib300
