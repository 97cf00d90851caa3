/*
 * Converts text between UTF-16 and UTF-8 in both directions with one loop, convertText. It
 * alternates between copyAscii, which moves runs of ASCII sixteen characters at a time, and
 * convertCharacter, which handles a single other character; overloads on the source type choose
 * the direction. On return the caller's cursors stand behind the last character converted, so
 * after a failure they mark the first one that was not. The strict flag affects only how
 * surrogates are treated.
 */
#include <ztlib/ztutf.h>

#include <emmintrin.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t firstSupplementary = 0x10000;
constexpr char32_t lastCodePoint = 0x10FFFF;

constexpr bool isSurrogate(char32_t code)
{
    // Unsigned subtraction tests both ends at once: 0xD7FF wraps round to 0xFFFFFFFF and fails the
    // comparison.
    return code - firstHighSurrogate < 0x800;
}

constexpr bool isLowSurrogate(char32_t code)
{
    return code - firstLowSurrogate < 0x400;
}

constexpr BYTE continuation(char32_t code, int shift)
{
    // For U+20AC, shift 6 gives 0x82 and shift 0 gives 0xAC; with the lead byte 0xE2 that is the
    // whole sequence.
    return static_cast<BYTE>(0x80 | (code >> shift & 0x3F));
}

/// The six bits of a continuation byte; more than six when it is not one.
constexpr char32_t payload(BYTE byte)
{
    // 0x80 to 0xBF become 0 to 0x3F, while 0x41 becomes 0xC1 and 0xC3 becomes 0x43. Payloads can
    // therefore be ORed and checked with one comparison against 0x40.
    return byte ^ 0x80u;
}

/// How many bytes a lead byte announces, including forms that are no longer legal.
constexpr ptrdiff_t announcedLength(BYTE lead)
{
    // A stray continuation byte also counts as 1. decode knows no sequences of length 1, 5 or 6
    // and reports them as ill-formed.
    return lead < 0xC0   ? 1
           : lead < 0xE0 ? 2
           : lead < 0xF0 ? 3
           : lead < 0xF8 ? 4
           : lead < 0xFC ? 5
                         : 6;
}

constexpr ptrdiff_t vectorLength = sizeof(__m128i);

__m128i loadVector(const void* address)
{
    return _mm_loadu_si128(static_cast<const __m128i*>(address));
}

void storeVector(void* address, __m128i value)
{
    _mm_storeu_si128(static_cast<__m128i*>(address), value);
}

/// Each copies the run of ASCII that the source starts with, or as much of it as `limit` allows,
/// and returns its length.
ptrdiff_t copyAscii(const wchar_t* source, BYTE* target, ptrdiff_t limit)
{
    ptrdiff_t done = 0;
    for (; limit - done >= vectorLength; done += vectorLength) {
        const __m128i first = loadVector(source + done);
        const __m128i second = loadVector(source + done + vectorLength / 2);
        // Keeps the bits above the low seven of all sixteen units; a single unit of 0x80 or more
        // makes its lane nonzero and ends the loop.
        const __m128i high = _mm_andnot_si128(_mm_set1_epi16(0x7F), _mm_or_si128(first, second));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) != 0xFFFF)
            break;
        // Packing saturates, but every unit is below 0x80 here, so the values pass unchanged.
        storeVector(target + done, _mm_packus_epi16(first, second));
    }
    // Handles the last few units as well as the ASCII that precedes the unit which stopped the
    // vector loop.
    for (; done < limit && source[done] < 0x80; ++done)
        target[done] = static_cast<BYTE>(source[done]);
    return done;
}

ptrdiff_t copyAscii(const BYTE* source, wchar_t* target, ptrdiff_t limit)
{
    ptrdiff_t done = 0;
    for (; limit - done >= vectorLength; done += vectorLength) {
        const __m128i bytes = loadVector(source + done);
        // The mask collects the top bit of each byte, which is clear in ASCII.
        if (_mm_movemask_epi8(bytes) != 0)
            break;
        // Interleaving with zeros widens each byte to a little-endian unit with a zero high byte.
        storeVector(target + done, _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
        storeVector(target + done + vectorLength / 2,
                    _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
    }
    for (; done < limit && source[done] < 0x80; ++done)
        target[done] = source[done];
    return done;
}

/// Each converts one character that is not ASCII, or moves nothing and tells why.
inline ZtConversionResult convertCharacter(const wchar_t*& source, const wchar_t* sourceEnd,
                                           BYTE*& target, const BYTE* targetEnd, bool strict)
{
    char32_t code = *source;
    // ASCII never gets here, so two bytes are the shortest form: 0xE9 becomes C3 A9. Room is
    // checked before the first write in each branch, so a full target leaves both cursors unmoved.
    if (code < 0x800) {
        if (targetEnd - target < 2)
            return ZtTargetExhausted;
        *target++ = static_cast<BYTE>(0xC0 | code >> 6);
        *target++ = continuation(code, 0);
        ++source;
        return ZtConversionOK;
    }

    if (isSurrogate(code)) [[unlikely]] {
        const bool isHigh = !isLowSurrogate(code);
        const bool isLast = sourceEnd - source == 1;
        if (isHigh && !isLast && isLowSurrogate(source[1])) {
            if (targetEnd - target < 4)
                return ZtTargetExhausted;
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = firstSupplementary + ((code - firstHighSurrogate) << 10) +
                   (source[1] - firstLowSurrogate);
            *target++ = static_cast<BYTE>(0xF0 | code >> 18);
            *target++ = continuation(code, 12);
            *target++ = continuation(code, 6);
            *target++ = continuation(code, 0);
            source += 2;
            return ZtConversionOK;
        }
        if (strict && !(isHigh && isLast))
            return ZtSourceIllegal;
    }

    // Three bytes are the most a single unit can take, since the four-byte form uses up two units.
    // storeUtf8 sizes its buffer by this.
    if (targetEnd - target < 3)
        return ZtTargetExhausted;
    *target++ = static_cast<BYTE>(0xE0 | code >> 12);
    *target++ = continuation(code, 6);
    *target++ = continuation(code, 0);
    ++source;
    return ZtConversionOK;
}

/// The code point of a complete sequence; more than the last one when it is ill-formed.
inline char32_t decode(const BYTE* bytes, ptrdiff_t length)
{
    constexpr char32_t illFormed = lastCodePoint + 1;
    if (length == 2) {
        const char32_t low = payload(bytes[1]);
        const char32_t code = (bytes[0] & 0x1F) << 6 | low;
        // The lower bound rejects overlong forms: C1 81 would decode to 0x41, which belongs in one
        // byte.
        return low < 0x40 && code >= 0x80 ? code : illFormed;
    }
    if (length == 3) {
        const char32_t middle = payload(bytes[1]);
        const char32_t low = payload(bytes[2]);
        const char32_t code = (bytes[0] & 0x0F) << 12 | middle << 6 | low;
        return (middle | low) < 0x40 && code >= 0x800 ? code : illFormed;
    }
    if (length == 4) {
        const char32_t high = payload(bytes[1]);
        const char32_t middle = payload(bytes[2]);
        const char32_t low = payload(bytes[3]);
        const char32_t code = (bytes[0] & 0x07) << 18 | high << 12 | middle << 6 | low;
        // No upper bound is tested here. F4 90 80 80 yields 0x110000, which the caller rejects
        // along with the ill-formed marker.
        return (high | middle | low) < 0x40 && code >= firstSupplementary ? code : illFormed;
    }
    return illFormed;
}

inline ZtConversionResult convertCharacter(const BYTE*& source, const BYTE* sourceEnd,
                                           wchar_t*& target, const wchar_t* targetEnd, bool strict)
{
    const ptrdiff_t length = announcedLength(*source);
    // A sequence cut off by the end of the input leaves the cursor on its lead byte, so conversion
    // can resume there once the rest is available.
    if (sourceEnd - source < length)
        return ZtSourceExhausted;
    const char32_t code = decode(source, length);
    if (code > lastCodePoint)
        return ZtSourceIllegal;
    if (target >= targetEnd)
        return ZtTargetExhausted;

    if (code < firstSupplementary) {
        if (strict && isSurrogate(code))
            return ZtSourceIllegal;
        *target++ = static_cast<wchar_t>(code);
    } else {
        // Both units must fit, or neither is written. 0x1F600 splits into D83D and DE00; the
        // second half needs no subtraction because 0x10000 has no bits among the low ten.
        if (targetEnd - target < 2)
            return ZtTargetExhausted;
        *target++ = static_cast<wchar_t>(firstHighSurrogate + ((code - firstSupplementary) >> 10));
        *target++ = static_cast<wchar_t>(firstLowSurrogate + (code & 0x3FF));
    }
    source += length;
    return ZtConversionOK;
}

template <class From, class To>
ZtConversionResult convertText(const From*& sourceCursor, const From* sourceEnd, To*& targetCursor,
                               To* targetEnd, bool strict)
{
    // Local cursors stay in registers, which the caller's could not while bytes are being stored.
    const From* source = sourceCursor;
    To* target = targetCursor;
    ZtConversionResult result = ZtConversionOK;
    while (source < sourceEnd && result == ZtConversionOK) {
        if (*source >= 0x80) {
            result = convertCharacter(source, sourceEnd, target, targetEnd, strict);
        } else if (target >= targetEnd) {
            result = ZtTargetExhausted;
        } else {
            // ASCII takes one element on either side, so the smaller remainder bounds both. The
            // run is at least one long, as the current element is ASCII and the target has room,
            // so the loop always advances.
            const ptrdiff_t run =
                copyAscii(source, target, std::min(sourceEnd - source, targetEnd - target));
            source += run;
            target += run;
        }
    }
    sourceCursor = source;
    targetCursor = target;
    return result;
}

} // namespace

ZtConversionResult ZtConvertUTF16ToUTF8(const wchar_t** source, const wchar_t* sourceEnd,
                                        BYTE** target, BYTE* targetEnd, Int32u flags)
{
    // Any flag value other than ZtStrictConversion means lenient.
    return convertText(*source, sourceEnd, *target, targetEnd, flags == ZtStrictConversion);
}

ZtConversionResult ZtConvertUTF8ToUTF16(const BYTE** source, const BYTE* sourceEnd,
                                        wchar_t** target, wchar_t* targetEnd, Int32u flags)
{
    return convertText(*source, sourceEnd, *target, targetEnd, flags == ZtStrictConversion);
}

} // namespace ZtLib300
