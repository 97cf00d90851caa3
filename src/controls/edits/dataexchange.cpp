/*
 * Supplies exchange and validation routines for MFC's DoDataExchange. One template carries float
 * and double values both ways, and the range checks act only while data is being saved, so a value
 * out of range can still be shown. A rejected entry brings up a message and then Fail, which
 * throws and so ends the whole exchange. Fail returns the focus to the control prepared last, so a
 * check belongs directly after the exchange of its own control.
 */
#include <ztlib/ztdataexchange.h>

#include <afxwin.h>
#include <kelvane/kelvane.h>
#include <win/guards.h>
#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>
#include <ztres/edits.h>

#include <climits>
#include <cmath>
#include <limits>

namespace ZtLib300 {

namespace {

template <class Real>
constexpr Int16s precisionOf = std::is_same_v<Real, float> ? 3 : 7;

// Halves go upwards, also below zero: to one decimal, 1.25 becomes 1.3 and -1.25 becomes -1.2.
// Infinities and NaN fail the comparison and come back unchanged.
double roundedTo(double value, int decimals)
{
    // From here on a double holds whole numbers only, and scaling it could but spoil it.
    constexpr double firstWithoutFraction = 0x1p52;
    // pow may miss the exact power of ten by a little, and rounding makes the factor whole.
    const double factor = std::round(std::pow(10.0, decimals));
    const double scaled = value * factor;
    return std::fabs(scaled) < firstWithoutFraction ? std::floor(scaled + 0.5) / factor : value;
}

CString numberText(double value, Int16s precision, Int16s fixed, LCID locale)
{
    const double rounded = roundedTo(value, precision);
    const auto print = [&](Int16s allDecimals) {
        const win::UniqueMalloc<NCHAR> text(
            FloatToStrLocalised(rounded, precision, allDecimals, locale));
        return CString(text.get());
    };

    CString text = print(fixed);
    // Infinities and NaN have no decimals to print, so they keep their first text.
    if (!std::isfinite(rounded) || text.Find(_N('e')) < 0)
        return text;

    // An exponent could not be read back.
    text = print(TRUE);
    int length = text.GetLength();
    // Printing all decimals puts a separator into the text, and there the loop stops before it can
    // reach zeros of the whole part.
    while (text[length - 1] == _N('0'))
        --length;
    // "20000000000.0000000" is cut back to its separator, which then goes too, leaving
    // "20000000000". After "1.5" the last character is a digit and stays.
    return text.Left(ZtIsDigit(text[length - 1]) ? length : length - 1);
}

template <class Real>
void exchangeReal(CDataExchange* exchange, int id, Real& value, Int16s fixed)
{
    const HWND control = exchange->PrepareEditCtrl(id);
    if (!exchange->m_bSaveAndValidate) {
        ::SetWindowText(control, numberText(value, precisionOf<Real>, fixed, GetProductLocale()));
        return;
    }

    CString text;
    exchange->m_pDlgWnd->GetDlgItemText(id, text);
    Int16s isNumber = FALSE;
    const double number = StrToFloatLocalised(text, &isNumber, FALSE, GetProductLocale());
    // The magnitude is tested before the cast, since a double beyond the range of float cannot be
    // converted: 1e39 is refused for a float and accepted for a double.
    if (!isNumber || std::fabs(number) > std::numeric_limits<Real>::max()) {
        AfxMessageBox(IDS_ENTER_NUMBER, MB_OK, IDS_ENTER_NUMBER);
        exchange->Fail();
    }
    // Fail has thrown for a bad entry, so the variable keeps its old value in that case.
    value = static_cast<Real>(number);
}

template <class... Limits>
void require(CDataExchange* exchange, bool passes, UINT messageId, Limits... limits)
{
    if (passes || !exchange->m_bSaveAndValidate)
        return;
    ZtString message;
    // The message takes signed 32-bit limits, so callers must pass bounds that fit.
    message.loadMessage(messageId, static_cast<Int32s>(limits)...);
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    exchange->Fail();
}

template <class Number>
bool isWithin(Number value, Number minimum, Number maximum)
{
    ZT_ASSERT(minimum <= maximum);
    // Both bounds are allowed values. NaN fails each comparison and thus counts as outside.
    return minimum <= value && value <= maximum;
}

template <class Real>
void requireRealWithin(CDataExchange* exchange, Real value, Real minimum, Real maximum, LCID locale)
{
    if (isWithin(value, minimum, maximum) || !exchange->m_bSaveAndValidate)
        return;
    CString message;
    // The bounds are printed with the same precision as the value in the control.
    AfxFormatString2(message, IDS_ENTER_NUMBER_RANGE,
                     numberText(minimum, precisionOf<Real>, FALSE, locale),
                     numberText(maximum, precisionOf<Real>, FALSE, locale));
    AfxMessageBox(message, MB_ICONEXCLAMATION, IDS_ENTER_NUMBER_RANGE);
    exchange->Fail();
}

} // namespace

void DDX_FloatText(CDataExchange* exchange, int id, float& value, Int16s fixed)
{
    exchangeReal(exchange, id, value, fixed);
}

void DDX_DoubleText(CDataExchange* exchange, int id, double& value, Int16s fixed)
{
    exchangeReal(exchange, id, value, fixed);
}

void DDV_MinMaxShortText(CDataExchange* exchange, const short& value, short minimum, short maximum)
{
    // A short widens to int without loss, so the check for int serves here too.
    DDV_MinMaxIntText(exchange, value, minimum, maximum);
}

void DDV_MinMaxIntText(CDataExchange* exchange, const int& value, int minimum, int maximum)
{
    require(exchange, isWithin(value, minimum, maximum), IDS_ENTER_INT_RANGE, minimum, maximum);
}

// A double holds each 32-bit whole number exactly, so the comparison stays exact when it is made
// on doubles.
void DDV_MinMaxUIntText(CDataExchange* exchange, const UINT& value, UINT minimum, UINT maximum)
{
    // The message for whole numbers would show a bound beyond the signed range as negative.
    if (maximum > INT_MAX)
        requireRealWithin<double>(exchange, value, minimum, maximum, 0);
    else
        require(exchange, isWithin(value, minimum, maximum), IDS_ENTER_INT_RANGE, minimum, maximum);
}

void DDV_MinMaxLongText(CDataExchange* exchange, const long& value, long minimum, long maximum)
{
    require(exchange, isWithin(value, minimum, maximum), IDS_ENTER_LONG_RANGE, minimum, maximum);
}

void DDV_MinIntText(CDataExchange* exchange, int value, int minimum)
{
    require(exchange, value >= minimum, IDS_ENTER_INT_MINIMUM, minimum);
}

void DDV_MaxCharsText(CDataExchange* exchange, const CString& value, int maximum)
{
    // A text of exactly the maximum length passes.
    require(exchange, value.GetLength() <= maximum, IDS_ENTER_FEWER_CHARACTERS, maximum);
}

void DDV_MinMaxFloatText(CDataExchange* exchange, const float& value, float minimum, float maximum)
{
    requireRealWithin(exchange, value, minimum, maximum, 0);
}

void DDV_MinMaxDoubleText(CDataExchange* exchange, const double& value, double minimum,
                          double maximum, ULONG locale)
{
    requireRealWithin(exchange, value, minimum, maximum, locale);
}

} // namespace ZtLib300
