#pragma once

#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// As many digits as every double can carry.
inline constexpr int significantDigits = 15;

/// A finite magnitude as 0.`digits` times ten to the power `point`. Only zero starts with a 0.
struct DecimalDigits {
    ZtString digits;
    int point = 0;

    /// The exact value of the double, or the fewest digits that identify it. Zero has `point` 1.
    static DecimalDigits Exact(double value);
    static DecimalDigits Shortest(double value);

    /// Replaces all but the first `count` digits by zeros, rounding a tie away from zero. A carry
    /// out of the first digit puts a 1 in front.
    void roundTo(int count);

    /// `count` digits from index `first` on, with zeros for those outside `digits`.
    ZtString slice(int first, int count) const;
};

/// The name of an infinity or NaN, which the C run-times spell in different ways.
const wchar_t* nonFiniteText(double value);

} // namespace ZtLib300
