// The number formatting of ZtString.

#include "core/text/digits.h"

#include <ztlib/ztresult.h>
#include <ztlib/ztstring.h>

#include <cmath>

namespace ZtLib300 {

namespace {

// The widest field for 16-bit values; zero filling allows a tenth of it, 999. For 32-bit values
// the limits are 999 and 99.
constexpr Int16u maxWidth16 = 9999;
constexpr Int16u maxWidth32 = 999;

// A width over the limit returns FALSE before the text is touched. With width 4, -5 becomes "-005"
// when zero-filled and "  -5" otherwise.
Int16s formatInteger(ZtString& text, LONGLONG value, Int16s zeroFill, Int16u width, Int16u maxWidth)
{
    if (width > (zeroFill ? maxWidth / 10 : maxWidth))
        return FALSE;
    text.Format(zeroFill ? L"%0*I64d" : L"%*I64d", int{width}, value);
    return TRUE;
}

ZtString withDecimals(const DecimalDigits& number, const ZtString& whole, int first, int decimals)
{
    return decimals > 0 ? ZtString(whole + L'.' + number.slice(first, decimals)) : whole;
}

// `point` is the number of digits before the decimal point, so point + decimals digits are kept.
// For 1234.567 with 2 decimals, point is 4 and six digits remain, 123457: "1234" is the whole part
// and "57" the decimals.
ZtString fixedText(double value, int decimals)
{
    DecimalDigits number = DecimalDigits::Exact(value);
    number.roundTo(number.point + decimals);
    number.roundTo(significantDigits);

    if (number.point >= 1)
        return withDecimals(number, number.slice(0, number.point), number.point, decimals);
    // With point -2 the first digit stands in decimal place 1 + 2 = 3. Three decimals show it, as
    // in 0.004; with two the result is a bare "0" without decimals.
    const bool reachesLastPlace = 1 - number.point <= decimals;
    return withDecimals(number, L"0", number.point, reachesLastPlace ? decimals : 0);
}

ZtString scientificText(double value, int decimals)
{
    DecimalDigits number = DecimalDigits::Exact(value);
    // One digit stands before the decimal point, hence the extra one. 1234.5 with 2 decimals keeps
    // 123 and has point 4, which gives "1.23e+003".
    number.roundTo(decimals + 1);
    number.roundTo(significantDigits);

    ZtString text;
    text.Format(L"%se%+04d", withDecimals(number, number.slice(0, 1), 1, decimals),
                number.point - 1);
    return text;
}

/// `signOfNonFinite` tells whether an infinity still reports its sign in `negative`.
Int16s formatMagnitude(ZtString& text, ZtString (*format)(double, int), double value,
                       Int16s& negative, Int16u decimals, Int16s scaled, bool signOfNonFinite)
{
    return succeeds([&] {
        const bool finite = std::isfinite(value);
        // An unscaled value counts hundredths: 12345 is formatted as 123.45.
        text = finite ? format(scaled ? value : value / 100.0, decimals)
                      : ZtString(nonFiniteText(std::fabs(value)));
        // The sign is taken before rounding, so a small negative value is reported as negative
        // even if its text rounds to zero.
        if (finite || signOfNonFinite)
            negative = value < 0;
    });
}

} // namespace

Int16s ZtString::formatInt16u(Int16u value, Int16s zeroFill, Int16u width)
{
    return formatInteger(*this, value, zeroFill, width, maxWidth16);
}

Int16s ZtString::formatInt16s(Int16s value, Int16s zeroFill, Int16u width)
{
    return formatInteger(*this, value, zeroFill, width, maxWidth16);
}

// The value widens to LONGLONG without a sign, so 4294967295 does not print as -1.
Int16s ZtString::formatInt32u(Int32u value, Int16s zeroFill, Int16u width)
{
    return formatInteger(*this, value, zeroFill, width, maxWidth32);
}

Int16s ZtString::formatInt32s(Int32s value, Int16s zeroFill, Int16u width)
{
    return formatInteger(*this, value, zeroFill, width, maxWidth32);
}

// Both arguments are read and written, because a carry out of the first digit also moves the
// decimal point. They are assigned after the rounding, so an exception there leaves them as they
// were.
Int16s ZtString::RoundSignificantFigures(ZtString& digits, int& decimalPosition)
{
    return succeeds([&] {
        DecimalDigits number{digits, decimalPosition};
        number.roundTo(significantDigits);
        digits = number.digits;
        decimalPosition = number.point;
    });
}

Int16s ZtString::formatNumber(double value, Int16s& negative, Int16u decimals, Int16s scaled)
{
    return formatMagnitude(*this, fixedText, value, negative, decimals, scaled, true);
}

Int16s ZtString::formatScientificNumber(double value, Int16s& negative, Int16u decimals,
                                        Int16s scaled)
{
    return formatMagnitude(*this, scientificText, value, negative, decimals, scaled, false);
}

} // namespace ZtLib300
