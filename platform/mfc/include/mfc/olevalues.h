#pragma once

#include <mfc/exception.h>

#include <oleauto.h>

/// An OLE date: days since 30 December 1899, with the time of day as the fraction. It covers the
/// years 100 to 9999 of the Gregorian calendar; anything else makes it invalid.
class AFX_API COleDateTime {
public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    /// The local time.
    static COleDateTime GetCurrentTime();

    COleDateTime() = default;
    COleDateTime(DATE date) : m_dt(date) {}
    COleDateTime(const SYSTEMTIME& time);
    /// Converts from UTC to local time.
    COleDateTime(const FILETIME& time);
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    /// Returns the new status, so 0 means that the fields name a real moment.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    operator DATE() const { return m_dt; }

    /// Rounds to the second. FALSE unless the value is valid.
    BOOL GetAsSystemTime(SYSTEMTIME& time) const;

    /// These give `error` unless the value is valid.
    int GetYear() const { return field(&SYSTEMTIME::wYear); }
    int GetMonth() const { return field(&SYSTEMTIME::wMonth); }
    int GetDay() const { return field(&SYSTEMTIME::wDay); }
    int GetHour() const { return field(&SYSTEMTIME::wHour); }
    int GetMinute() const { return field(&SYSTEMTIME::wMinute); }
    int GetSecond() const { return field(&SYSTEMTIME::wSecond); }

    /// Formats as `wcsftime` does; empty unless the value is valid.
    CString Format(LPCWSTR format) const;

    DATE m_dt = 0;
    DateTimeStatus m_status = valid;

private:
    int field(WORD SYSTEMTIME::*member) const;
};

/// An amount in ten-thousandths. Overflow and division by zero give an invalid amount.
class AFX_API COleCurrency {
public:
    enum CurrencyStatus { valid = 0, invalid = 1, null = 2 };

    COleCurrency() = default;
    COleCurrency(CURRENCY amount) : m_cur(amount) {}
    /// The fraction, in ten-thousandths, carries its own sign.
    COleCurrency(long units, long fractionalUnits);

    CurrencyStatus GetStatus() const { return m_status; }
    operator CURRENCY() const { return m_cur; }

    COleCurrency operator*(long factor) const;
    /// Cuts the quotient towards zero.
    COleCurrency operator/(long divisor) const;
    COleCurrency& operator*=(long factor) { return *this = *this * factor; }
    COleCurrency& operator/=(long divisor) { return *this = *this / divisor; }

    CURRENCY m_cur{};
    CurrencyStatus m_status = valid;
};

/// A VARIANT that owns its contents. Failures throw CMemoryException* or COleException*.
class AFX_API COleVariant : public tagVARIANT {
public:
    COleVariant() : tagVARIANT{} {}
    COleVariant(const VARIANT& source);
    COleVariant(const COleVariant& source) : COleVariant(static_cast<const VARIANT&>(source)) {}
    COleVariant(LPCWSTR text) : COleVariant(CString(text)) {}
    COleVariant(const CString& text);
    /// `type` is VT_I2 or VT_BOOL.
    COleVariant(short value, VARTYPE type = VT_I2);
    /// `type` is VT_I4, VT_ERROR or VT_BOOL.
    COleVariant(long value, VARTYPE type = VT_I4);
    COleVariant(double value);
    COleVariant(const COleCurrency& amount);
    COleVariant(const COleDateTime& value);
    ~COleVariant() { Clear(); }

    COleVariant& operator=(COleVariant source);

    void Clear() { VariantClear(this); }
    /// Converts `source`, or else its own value. On failure the value is unchanged.
    void ChangeType(VARTYPE type, const VARIANT* source = nullptr);
    /// Hands the contents to the caller and becomes empty.
    VARIANT Detach();

    operator const VARIANT*() const { return this; }
};
