// Dialog data exchange for numbers, with the library's own messages. On saving, a text or a value
// that does not pass is reported to the user and fails the exchange; on loading nothing is checked.
#pragma once

#include <ztlib/ztbase.h>

class CDataExchange;
class CString;

namespace ZtLib300 {

/// In the notation of the product locale, rounded to 3 decimals for a float and 7 for a double.
/// `fixed` shows all those decimals. Otherwise that many significant digits show or, where this
/// would take an exponent, the rounded value in full.
ZTLIB_API void DDX_FloatText(CDataExchange* exchange, int id, float& value, Int16s fixed);
ZTLIB_API void DDX_DoubleText(CDataExchange* exchange, int id, double& value, Int16s fixed);

// Each follows the exchange of the value that it checks. The bounds are inclusive.

ZTLIB_API void DDV_MinMaxShortText(CDataExchange* exchange, const short& value, short minimum,
                                   short maximum);
ZTLIB_API void DDV_MinMaxIntText(CDataExchange* exchange, const int& value, int minimum,
                                 int maximum);
ZTLIB_API void DDV_MinMaxUIntText(CDataExchange* exchange, const UINT& value, UINT minimum,
                                  UINT maximum);
ZTLIB_API void DDV_MinMaxLongText(CDataExchange* exchange, const long& value, long minimum,
                                  long maximum);
ZTLIB_API void DDV_MinIntText(CDataExchange* exchange, int value, int minimum);
ZTLIB_API void DDV_MaxCharsText(CDataExchange* exchange, const CString& value, int maximum);
ZTLIB_API void DDV_MinMaxFloatText(CDataExchange* exchange, const float& value, float minimum,
                                   float maximum);
/// The message writes the bounds as `locale` does; 0 is the thread's GetLocaleID.
ZTLIB_API void DDV_MinMaxDoubleText(CDataExchange* exchange, const double& value, double minimum,
                                    double maximum, ULONG locale = 0);

} // namespace ZtLib300
