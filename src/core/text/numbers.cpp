/*
 * Converts numbers to text and back, with either fixed separators or those of a locale. The plain
 * and localised variants differ only in the separators they pass to `printFloat` or `FloatParser`.
 * Returned texts come from `malloc` by way of `StrDup`, and the caller frees them.
 * `NormalizeNumber` rounds a double to 15 significant digits through `DecimalDigits`.
 */
#include "core/text/codepage.h"
#include "core/text/digits.h"
#include "core/text/heaptext.h"

#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>
#include <ztlib/zttext.h>

#include <charconv>
#include <cmath>

namespace ZtLib300 {

namespace {

wchar_t separatorOf(Int32u locale, LCTYPE type, wchar_t fallback)
{
    ZtString separator;
    // A locale of 0 stands for the one that `GetLocaleID` returns.
    GetLocaleInfoW(type, separator, locale != 0 ? locale : GetLocaleID());
    ZT_ASSERT(separator.GetLength() <= 1);
    return separator.IsEmpty() ? fallback : separator[0];
}

wchar_t* printFloat(double value, Int16s decimals, Int16s fixed, wchar_t decimalSeparator)
{
    if (!std::isfinite(value))
        return StrDup(nonFiniteText(value));

    ZtString text;
    // With `fixed`, `decimals` counts places after the point, otherwise significant digits: 1234.5
    // with 2 gives 1234.50 or 1.2e+03.
    text.Format(fixed ? L"%.*f" : L"%.*g", int{decimals}, value);

    // The C run-time prints the decimal point of whatever locale the host has given it.
    const int point = static_cast<int>(std::wcsspn(text, L"-+0123456789e"));
    // The first character that is no digit, sign or exponent is the decimal point. Without one,
    // `point` equals the length and nothing is replaced.
    if (point < text.GetLength())
        text.SetAt(point, decimalSeparator);
    return StrDup(text);
}

// Gathers all digits in `m_value` and a power of ten in `m_divisor`, so that 12.34 becomes 1234 /
// 100 with a single division at the end. The state is never reset, so an instance can parse one
// text only.
class FloatParser {
public:
    FloatParser(wchar_t decimalSeparator, wchar_t thousandsSeparator, bool allowThousands)
        : m_decimalSeparator(decimalSeparator), m_thousandsSeparator(thousandsSeparator),
          m_allowThousands(allowThousands)
    {
    }

    double parse(const wchar_t* text, Int16s* ok)
    {
        // Stops at the first unit refused, so "12x" returns 12 with `ok` set to 0. A text without
        // digits returns zero and is not accepted either.
        const bool accepted =
            std::ranges::all_of(textView(text), [this](wchar_t unit) { return accept(unit); });
        if (ok)
            *ok = accepted && m_sawDigit;
        const double magnitude = m_value / m_divisor;
        return m_sawMinus ? -magnitude : magnitude;
    }

private:
    bool accept(wchar_t unit)
    {
        // A minus sign, and white space that is not a separator, may only come before the first
        // digit, minus or decimal separator.
        const bool started = m_sawDigit || m_sawMinus || m_sawPoint;
        if (ZtIsDigit(unit)) {
            addDigit(unit - L'0');
            return true;
        }
        if (unit == L'-') {
            m_sawMinus = m_sawMinus || !started;
            return !started;
        }
        // A second decimal separator is refused.
        if (unit == m_decimalSeparator)
            return !std::exchange(m_sawPoint, true);
        // Tested before white space, so a locale that groups digits with a blank can have it
        // inside a number. Group lengths are not checked: "1,2,3" reads as 123.
        if (unit == m_thousandsSeparator)
            return m_allowThousands;
        return IsWhite(&unit) && !started;
    }

    void addDigit(int digit)
    {
        m_sawDigit = true;
        const double value = m_value * 10 + digit;
        const double divisor = m_sawPoint ? m_divisor * 10 : m_divisor;

        // Hundreds of decimals would overflow both terms, though they no longer change the result.
        if (m_sawPoint && (std::isinf(value) || std::isinf(divisor)))
            return;
        m_value = value;
        m_divisor = divisor;
    }

    wchar_t m_decimalSeparator;
    wchar_t m_thousandsSeparator;
    bool m_allowThousands;
    double m_value = 0;
    double m_divisor = 1;
    bool m_sawDigit = false;
    bool m_sawMinus = false;
    bool m_sawPoint = false;
};

} // namespace

wchar_t* IntToStr(Int16s value, Int16s width)
{
    ZtString text;
    // A negative `width` pads on the right instead of the left.
    text.Format(L"%*d", int{width}, int{value});
    return StrDup(text);
}

Int16s StrToInt(const wchar_t* text)
{
    return text ? static_cast<Int16s>(_wtoi(text)) : Int16s{0};
}

double NormalizeNumber(double value)
{
    // Zero keeps its sign this way, and infinities and NaN have no digits to round.
    if (value == 0 || !std::isfinite(value))
        return value;

    // Rounding in decimal needs no power of ten, which would overflow for the smallest values.
    DecimalDigits number = DecimalDigits::Shortest(value);
    number.roundTo(significantDigits);
    // 0.30000000000000004 has 17 digits, which become a 3 and 16 zeros, and this reads back as
    // 0.3.
    const std::string text =
        "0." + toCodePage(textView(number.digits), CP_UTF8) + 'e' + std::to_string(number.point);

    // The largest doubles would round up beyond the range; the conversion then leaves them alone.
    double magnitude = std::fabs(value);
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The digits carry no sign, so it is taken from `value`.
    return std::copysign(magnitude, value);
}

wchar_t* FloatToStr(double value, Int16s decimals, Int16s fixed)
{
    return printFloat(value, decimals, fixed, L'.');
}

wchar_t* FloatToStrLocalised(double value, Int16s decimals, Int16s fixed, Int32u locale)
{
    return printFloat(value, decimals, fixed, separatorOf(locale, LOCALE_SDECIMAL, L'.'));
}

double StrToFloat(const wchar_t* text, Int16s* ok, Int16s allowThousands)
{
    return FloatParser(L'.', L',', allowThousands).parse(text, ok);
}

double StrToFloatLocalised(const wchar_t* text, Int16s* ok, Int16s allowThousands, Int32u locale)
{
    return FloatParser(separatorOf(locale, LOCALE_SDECIMAL, L'.'),
                       separatorOf(locale, LOCALE_STHOUSAND, L','), allowThousands)
        .parse(text, ok);
}

} // namespace ZtLib300
