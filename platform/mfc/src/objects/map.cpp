#include <afxtempl.h>

namespace {

bool isPrime(UINT number)
{
    for (ULONGLONG divisor = 2; divisor * divisor <= number; ++divisor) {
        if (number % divisor == 0)
            return false;
    }
    return number >= 2;
}

} // namespace

// FNV-1a, a code unit at a time.
UINT afx::detail::hashText(LPCWSTR text) noexcept
{
    constexpr UINT offsetBasis = 2166136261;
    constexpr UINT prime = 16777619;

    UINT hash = offsetBasis;
    for (; text && *text; ++text)
        hash = (hash ^ *text) * prime;
    return hash;
}

// With a prime number of buckets, aligned pointers and other evenly spaced keys spread well
// without being scrambled first.
UINT afx::detail::bucketCountFor(UINT minimum) noexcept
{
    while (!isPrime(minimum))
        ++minimum;
    return minimum;
}
