// Conversion between UTF-16 and UTF-8, buffer to buffer.
#pragma once

#include <ztlib/ztbase.h>

namespace ZtLib300 {

/// Strict conversion refuses a surrogate that is not part of a pair. Lenient conversion takes it
/// as a character of three bytes. Every value other than 0 is lenient.
enum ZtConversionFlags : Int32u { ZtStrictConversion = 0, ZtLenientConversion = 1 };

enum ZtConversionResult : Int32u {
    ZtConversionOK = 0,
    /// The source ends inside a UTF-8 sequence.
    ZtSourceExhausted = 1,
    /// The target has no room for the next character.
    ZtTargetExhausted = 2,
    ZtSourceIllegal = 3,
};

/// Both convert whole characters and leave each cursor behind the last of them. Neither adds a
/// terminator. A high surrogate at the very end of the source is taken alone even when strict.
ZTLIB_API ZtConversionResult ZtConvertUTF16ToUTF8(const wchar_t** source, const wchar_t* sourceEnd,
                                                  BYTE** target, BYTE* targetEnd, Int32u flags);
ZTLIB_API ZtConversionResult ZtConvertUTF8ToUTF16(const BYTE** source, const BYTE* sourceEnd,
                                                  wchar_t** target, wchar_t* targetEnd,
                                                  Int32u flags);

} // namespace ZtLib300
