/*
 * Implements date, currency and variant values in the form OLE automation uses. A date is a count
 * of days from 30 December 1899 with the time of day as its fraction: SetDateTime encodes it, and
 * GetAsSystemTime decodes it for Format and the field readers. Dates and currency report bad
 * values through a status, whereas variants throw when a system call fails. Variant assignment and
 * conversion work on a separate value and swap it in.
 */
#include <mfc/olevalues.h>

#include "com/status.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>

namespace {

using namespace std::chrono;

constexpr sys_days dayZero = 1899y / December / 30;
constexpr int firstYear = 100;
constexpr int lastYear = 9999;
// Both limits are exclusive. The first valid day is -657434, and 18:00 on that day is -657434.75,
// so the lower limit has to be a whole day further down, at -657435.
constexpr DATE dayBeforeFirst = (sys_days(year(firstYear) / January / 1) - dayZero).count() - 1;
constexpr DATE dayAfterLast = (sys_days(year(lastYear + 1) / January / 1) - dayZero).count();
constexpr double secondsPerDay = 86400;
constexpr LONGLONG currencyScale = 10000;

bool within(int value, int first, int last)
{
    return value >= first && value <= last;
}

year_month_day dateOf(int yearNumber, unsigned monthNumber, unsigned dayNumber)
{
    return {year(yearNumber), month(monthNumber), day(dayNumber)};
}

// The C structure counts months from 0, years from 1900 and days of the year from 0, so 1 February
// 2000 becomes month 1, year 100, day 31.
std::tm toTm(const SYSTEMTIME& time)
{
    constexpr int tmBaseYear = 1900;
    const auto sinceNewYear =
        sys_days(dateOf(time.wYear, time.wMonth, time.wDay)) - sys_days(dateOf(time.wYear, 1, 1));
    return {.tm_sec = time.wSecond,
            .tm_min = time.wMinute,
            .tm_hour = time.wHour,
            .tm_mday = time.wDay,
            .tm_mon = time.wMonth - 1,
            .tm_year = time.wYear - tmBaseYear,
            .tm_wday = time.wDayOfWeek,
            .tm_yday = static_cast<int>(sinceNewYear.count()),
            .tm_isdst = 0};
}

} // namespace

COleDateTime COleDateTime::GetCurrentTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

COleDateTime::COleDateTime(const SYSTEMTIME& time)
    : COleDateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond)
{
}

// The status starts as invalid and changes only if both conversions succeed.
COleDateTime::COleDateTime(const FILETIME& time) : m_status(invalid)
{
    FILETIME local;
    SYSTEMTIME fields;
    if (FileTimeToLocalFileTime(&time, &local) && FileTimeToSystemTime(&local, &fields))
        *this = fields;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

// The system's own conversion rolls a day such as 30 February over instead of refusing it.
int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // The calendar types need not preserve out-of-range numbers, so the plain integers are checked
    // as well; date.ok() then catches days the month lacks, such as 30 February.
    const year_month_day date = dateOf(year, month, day);
    if (!within(year, firstYear, lastYear) || !within(month, 1, 12) || !within(day, 1, 31) ||
        !date.ok() || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        m_dt = 0;
        return m_status = invalid;
    }

    // Before day zero the time of day counts away from zero too.
    const auto dayNumber = static_cast<double>((sys_days(date) - dayZero).count());
    const seconds time = hours(hour) + minutes(minute) + seconds(second);
    // Six in the morning is 0.25 of a day: on 31 December 1899 the value is 1.25, on 29 December
    // 1899 it is -1.25.
    m_dt = dayNumber + std::copysign(time.count() / secondsPerDay, dayNumber);
    return m_status = valid;
}

BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& time) const
{
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (m_status != valid || !(m_dt > dayBeforeFirst && m_dt < dayAfterLast))
        return FALSE;

    double dayNumber = 0;
    // The whole part is cut towards zero and the fraction loses its sign, so -1.25 becomes day -1
    // at 06:00, the reverse of SetDateTime.
    const double fraction = std::abs(std::modf(m_dt, &dayNumber));
    // Rounding can reach a full 86400 seconds. Adding them before the date is split off carries
    // 23:59:59.9 over to midnight of the next day instead of giving an hour of 24.
    const sys_seconds moment =
        dayZero + days(std::lround(dayNumber)) + seconds(std::lround(fraction * secondsPerDay));
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss clock(moment - midnight);

    time = {.wYear = static_cast<WORD>(static_cast<int>(date.year())),
            .wMonth = static_cast<WORD>(static_cast<unsigned>(date.month())),
            .wDayOfWeek = static_cast<WORD>(weekday(midnight).c_encoding()),
            .wDay = static_cast<WORD>(static_cast<unsigned>(date.day())),
            .wHour = static_cast<WORD>(clock.hours().count()),
            .wMinute = static_cast<WORD>(clock.minutes().count()),
            .wSecond = static_cast<WORD>(clock.seconds().count()),
            .wMilliseconds = 0};
    return TRUE;
}

// An undecodable date gives the error value in place of the field.
int COleDateTime::field(WORD SYSTEMTIME::*member) const
{
    SYSTEMTIME time;
    return GetAsSystemTime(time) ? time.*member : int{error};
}

CString COleDateTime::Format(LPCWSTR format) const
{
    CString text;
    SYSTEMTIME time;
    if (!GetAsSystemTime(time))
        return text;

    constexpr int longestExpansion = 64;
    // wcsftime returns 0 if the result does not fit, which would leave the text empty, so each
    // unit of the format is given room for 64.
    const int size = (lstrlenW(format) + 1) * longestExpansion;
    const std::tm fields = toTm(time);
    const size_t length = std::wcsftime(text.GetBuffer(size), size, format, &fields);
    text.ReleaseBuffer(static_cast<int>(length));
    return text;
}

COleCurrency::COleCurrency(long units, long fractionalUnits)
{
    // Amounts are kept in ten-thousandths: 12 units and 3400 fractional units give 123400, that is
    // 12.34. The parts are simply added, so a negative amount needs both negative.
    m_cur.int64 = units * currencyScale + fractionalUnits;
}

COleCurrency COleCurrency::operator*(long factor) const
{
    COleCurrency product = *this;
    // An operand that is already invalid skips the multiplication and stays invalid; an overflow
    // makes the product invalid.
    if (m_status == valid && __builtin_mul_overflow(m_cur.int64, factor, &product.m_cur.int64))
        product.m_status = invalid;
    return product;
}

COleCurrency COleCurrency::operator/(long divisor) const
{
    COleCurrency quotient = *this;
    if (m_status != valid)
        return quotient;

    // Besides zero, dividing the smallest 64-bit value by -1 is refused, because the result does
    // not fit.
    if (divisor == 0 || (divisor == -1 && m_cur.int64 == LLONG_MIN))
        quotient.m_status = invalid;
    else
        quotient.m_cur.int64 /= divisor;
    return quotient;
}

COleVariant::COleVariant(const VARIANT& source) : COleVariant()
{
    // VariantCopy clears its target first, so the target must already be a valid empty variant;
    // the delegated constructor sees to that.
    afx::detail::throwIfFailed(VariantCopy(this, const_cast<VARIANT*>(&source)));
}

COleVariant::COleVariant(const CString& text) : COleVariant()
{
    // The string is allocated before the type is set, so if that throws the variant is still empty
    // rather than claiming a string it lacks.
    bstrVal = text.AllocSysString();
    vt = VT_BSTR;
}

COleVariant::COleVariant(short value, VARTYPE type) : COleVariant()
{
    vt = type;
    // Automation's true is -1, so a value of 1 must be changed. boolVal shares its storage with
    // iVal.
    iVal = type == VT_BOOL && value ? VARIANT_TRUE : value;
}

COleVariant::COleVariant(long value, VARTYPE type) : COleVariant()
{
    vt = type;
    if (type == VT_BOOL)
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    else
        lVal = value;
}

COleVariant::COleVariant(double value) : COleVariant()
{
    vt = VT_R8;
    dblVal = value;
}

COleVariant::COleVariant(const COleCurrency& amount) : COleVariant()
{
    vt = VT_CY;
    cyVal = amount;
}

COleVariant::COleVariant(const COleDateTime& value) : COleVariant()
{
    vt = VT_DATE;
    date = value;
}

COleVariant& COleVariant::operator=(COleVariant source)
{
    // The parameter is already a separate copy, so self-assignment works and the old value leaves
    // with it. Swapping as plain VARIANT exchanges the contents without calling this operator
    // again.
    std::swap<VARIANT>(*this, source);
    return *this;
}

void COleVariant::ChangeType(VARTYPE type, const VARIANT* source)
{
    // Converting into a temporary leaves the current value untouched if the conversion throws.
    // Without a source, the variant converts itself.
    COleVariant converted;
    afx::detail::throwIfFailed(
        VariantChangeType(&converted, const_cast<VARIANT*>(source ? source : this), 0, type));
    std::swap<VARIANT>(*this, converted);
}

VARIANT COleVariant::Detach()
{
    // The caller takes over whatever the variant owned and must clear it; this object is left
    // empty.
    return std::exchange<VARIANT>(*this, {});
}
