/*
 * Provides an edit control for decimal numbers and, built on it, one for lengths that are shown in
 * inches or centimetres and exchanged as twips. A typed key has to pass two tests in OnChar:
 * IsFloatKey judges the character alone, and fitsAtSelection judges the place where it would land.
 * Typing, reading and writing all follow m_useLocalisedDecimalPoint, so they agree on the
 * separator.
 */
#include <ztlib/ztedit.h>

#include <kelvane/kelvane.h>
#include <win/guards.h>
#include <ztlib/twips.h>
#include <ztlib/ztsystem.h>
#include <ztlib/zttext.h>

#include <cmath>

namespace ZtLib300 {

namespace {

constexpr NCHAR fullStop = _N('.');
constexpr NCHAR minus = _N('-');

NCHAR decimalSeparator(Int16s localised)
{
    if (!localised)
        return fullStop;
    ZtString separator;
    GetLocaleInfoW(LOCALE_SDECIMAL, separator, GetProductLocale());
    ZT_ASSERT(separator.GetLength() == 1);
    // The rest of the code works with a single character, and a locale that yields none gets the
    // full stop.
    return separator.IsEmpty() ? fullStop : separator[0];
}

} // namespace

Int16s IsFloatKey(UINT character, Int16s allowNegative, Int16s localised)
{
    // A minus is left to IsIntegerKey, so that allowNegative decides about it whatever the
    // separator is.
    if (character != minus && character == decimalSeparator(localised))
        return TRUE;
    return IsIntegerKey(character, allowNegative);
}

BEGIN_MESSAGE_MAP(ZtFloatEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

ZtFloatEdit::ZtFloatEdit(Int16s allowNegative, Int16s useLocalisedDecimalPoint)
    : m_allowNegative(allowNegative), m_useLocalisedDecimalPoint(useLocalisedDecimalPoint)
{
}

void ZtFloatEdit::setRestrictDecimalsInput(Int16s restricted, WORD maxDecimals)
{
    m_restrictDecimals = restricted;
    m_maxDecimals = maxDecimals;
}

void ZtFloatEdit::setFloat(double value, WORD decimals)
{
    const auto digits = static_cast<Int16s>(decimals);
    const win::UniqueMalloc<NCHAR> text(
        m_useLocalisedDecimalPoint ? FloatToStrLocalised(value, digits, TRUE, GetProductLocale())
                                   : FloatToStr(value, digits, TRUE));
    SetWindowText(text.get());
}

// TRUE says only that there was text. Whether it formed a number is not reported, and an empty
// control gives FALSE and 0.
Int16s ZtFloatEdit::getFloat(double* value) const
{
    ZT_ASSERT(value);
    *value = 0;
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return FALSE;

    *value = m_useLocalisedDecimalPoint
                 ? StrToFloatLocalised(text, nullptr, FALSE, GetProductLocale())
                 : StrToFloat(text, nullptr, FALSE);
    return TRUE;
}

ZtString ZtFloatEdit::localise(ZtString text) const
{
    // Where the locale uses a comma, "1.5" becomes "1,5"; without localisation the text stays as
    // it is.
    text.Replace(fullStop, decimalSeparator(m_useLocalisedDecimalPoint));
    return text;
}

ZtString ZtFloatEdit::delocalise(ZtString text) const
{
    text.Replace(decimalSeparator(m_useLocalisedDecimalPoint), fullStop);
    return text;
}

void ZtFloatEdit::setNonlocalisedWindowText(ZtString text)
{
    SetWindowText(localise(std::move(text)));
}

void ZtFloatEdit::getNonlocalisedWindowText(ZtString& text) const
{
    GetWindowText(text);
    text = delocalise(text);
}

void ZtFloatEdit::OnChar(UINT character, UINT repeatCount, UINT flags)
{
    if (IsFloatKey(character, m_allowNegative, m_useLocalisedDecimalPoint) &&
        fitsAtSelection(character))
        CEdit::OnChar(character, repeatCount, flags);
}

bool ZtFloatEdit::fitsAtSelection(UINT character) const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    CString remaining;
    GetWindowText(remaining);
    // A typed character replaces the selection, so the tests look at the text without it.
    remaining.Delete(start, end - start);

    // Nothing may go in front of an existing minus, and a minus may go nowhere but the start.
    // Selecting all of "-5" and typing works, because no minus remains.
    if (start == 0 ? remaining.Find(minus) >= 0 : character == minus)
        return false;

    const NCHAR separator = decimalSeparator(m_useLocalisedDecimalPoint);
    const int point = remaining.Find(separator);
    if (point < 0)
        return true;

    // Backspace adds nothing, and a digit at or before the separator belongs to the whole part.
    const bool addsDecimal = character != _N('\b') && start == end && start > point;
    // With two decimals allowed, "1.25" is full, as 4 - 1 - 1 is 2. A 3 typed at the end is
    // refused, but one typed before the point gives "13.25".
    const bool full = m_restrictDecimals && remaining.GetLength() - point - 1 == m_maxDecimals;
    return character != separator && !(addsDecimal && full);
}

ZtTwipEdit::ZtTwipEdit() : ZtFloatEdit(FALSE, TRUE) {}

double ZtTwipEdit::twipsPerUnit() const
{
    return m_unitType == inches ? TwipsPerInch : TwipsPerCentimetre;
}

void ZtTwipEdit::setTwip(long twips, WORD decimals)
{
    setFloat(twips / twipsPerUnit(), decimals);
}

Int16s ZtTwipEdit::getTwip(long* twips) const
{
    ZT_ASSERT(twips);
    *twips = 0;
    double length = 0;
    if (!getFloat(&length))
        return FALSE;

    // Adding a half before cutting off the fraction rounds to the nearest twip: 566.93 becomes
    // 567.43 and then 567.
    const double rounded = std::trunc(length * twipsPerUnit() + 0.5);
    // The range is tested on the double, because converting a value too large for a long is
    // undefined. The caller then gets FALSE and 0.
    if (rounded < LONG_MIN || rounded > LONG_MAX)
        return FALSE;
    *twips = static_cast<long>(rounded);
    return TRUE;
}

} // namespace ZtLib300
