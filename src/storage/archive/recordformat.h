// What the writer and the reader of records must agree on.
#pragma once

#include <ztlib/ztbase.h>

#include <cstdint>

namespace ZtLib300::record {

// A header begins with a big-endian word: these flags above the ten bits of a short type.
constexpr int lengthCodeShift = 14;
constexpr Int16u hasVersion = 0x2000;
constexpr Int16u enhancedStrings = 0x1000;
constexpr Int16u scrambled = 0x0800;
constexpr Int16u extendedType = 0x0400;
constexpr Int16u shortTypeMask = 0x03FF;

/// The two top bits of a header give the size of the length field, with 3 standing for 4.
constexpr Int16u lengthCodeOf(Int16u nLengthBytes)
{
    return nLengthBytes == 4 ? 3 : nLengthBytes;
}

constexpr Int16u nLengthBytesOf(Int16u lengthCode)
{
    return lengthCode == 3 ? 4 : lengthCode;
}

// The top bit of a compressed value says that it has its wider form.
constexpr BYTE wideShortMark = 0x80;
constexpr Int16u wideLongMark = 0x8000;

/// Strings must be shorter than this many bytes.
constexpr Int32u stringSizeLimit = Int32u{1} << 30;

/// Takes a value to its stored form, big-endian with every byte scrambled, or back from it.
template <class Unsigned>
Unsigned convert(Unsigned value, BYTE scramble)
{
    constexpr Unsigned everyByte = static_cast<Unsigned>(0x0101010101010101);
    if constexpr (sizeof value == 2)
        value = __builtin_bswap16(value);
    else if constexpr (sizeof value == 4)
        value = __builtin_bswap32(value);
    else if constexpr (sizeof value == 8)
        value = __builtin_bswap64(value);
    return static_cast<Unsigned>(value ^ everyByte * scramble);
}

inline void applyScramble(BYTE* bytes, Int32u n, BYTE scramble)
{
    if (scramble == 0)
        return;
    for (Int32u i = 0; i < n; ++i)
        bytes[i] ^= scramble;
}

} // namespace ZtLib300::record
