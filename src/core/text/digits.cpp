/*
 * Breaks a double into decimal digits and a power of ten, so that rounding can be done on text
 * without floating-point error. `Exact` and `Shortest` differ only in the precision they hand to
 * `digitsOf`, which reads the scientific form written by `to_chars`. The sign is dropped, so a
 * caller has to restore it.
 */
#include "core/text/digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace ZtLib300 {

namespace {

/// No double has more significant digits in its exact expansion.
constexpr int maxExactDigits = 767;

template <class... Precision>
DecimalDigits digitsOf(double value, Precision... precision)
{
    // The last byte is withheld from `to_chars`, so the text stays terminated.
    char buffer[maxExactDigits + sizeof ".e+308"] = {};
    std::to_chars(buffer, std::end(buffer) - 1, std::fabs(value), std::chars_format::scientific,
                  precision...);

    const std::string_view text(buffer);
    const size_t exponent = text.find('e');
    // Zero may be printed as "0e+00". The search then finds nothing and npos + 1 wraps to 0, so
    // the loop below asks for one digit at least.
    const size_t significant = text.find_last_not_of('0', exponent - 1) + 1;

    // One is added because the point moves in front of the first digit: 1250 is printed as
    // 1.25e+03 and becomes 0.125 times ten to the power 4.
    DecimalDigits number{{}, std::atoi(buffer + exponent + 1) + 1};
    for (const char digit : text.substr(0, std::max<size_t>(significant, 1))) {
        if (digit != '.')
            number.digits += static_cast<wchar_t>(digit);
    }
    return number;
}

} // namespace

DecimalDigits DecimalDigits::Exact(double value)
{
    // The precision counts only the digits after the first.
    return digitsOf(value, maxExactDigits - 1);
}

DecimalDigits DecimalDigits::Shortest(double value)
{
    return digitsOf(value);
}

void DecimalDigits::roundTo(int count)
{
    const int length = digits.GetLength();
    if (count >= length)
        return;

    // Read before the fill below overwrites this digit with a zero.
    bool carry = count >= 0 && digits[count] >= L'5';
    wchar_t* buffer = digits.GetBuffer();
    std::fill(buffer + std::max(count, 0), buffer + length, L'0');
    // A nine passes the carry on: 996 rounded to 2 digits becomes 990, then 900, then 000, and the
    // 1 put in front makes it 1000.
    for (int i = count - 1; carry && i >= 0; --i) {
        carry = buffer[i] == L'9';
        buffer[i] = carry ? L'0' : static_cast<wchar_t>(buffer[i] + 1);
    }
    digits.ReleaseBuffer(length);

    if (carry) {
        digits.Insert(0, L'1');
        ++point;
    }
}

ZtString DecimalDigits::slice(int first, int count) const
{
    ZtString text;
    for (int i = first; i < first + count; ++i)
        text += i >= 0 && i < digits.GetLength() ? digits[i] : L'0';
    return text;
}

const wchar_t* nonFiniteText(double value)
{
    return std::isnan(value) ? L"nan" : value < 0 ? L"-inf" : L"inf";
}

} // namespace ZtLib300
