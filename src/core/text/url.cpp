/*
 * Percent-encodes text for URLs and form fields, and decodes it again. Encoding first converts the
 * text to bytes of the chosen charset, then decides byte by byte whether to keep or escape;
 * decoding gathers all the bytes before it converts them back. Both conversions are strict, so
 * text that does not fit the charset gives an error and an empty result.
 */
#include "core/text/codepage.h"
#include "core/text/heaptext.h"

#include <ztlib/ztpath.h>
#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>

namespace ZtLib300 {

namespace {

constexpr UINT codePageWindows1252 = 1252;
constexpr UINT codePageShiftJIS = 932;
constexpr std::string_view hexDigits = "0123456789ABCDEF";

UINT codePageOf(long charset)
{
    switch (charset) {
    case URLCharsetWindows1252:
        return codePageWindows1252;
    case URLCharsetShiftJIS:
        return codePageShiftJIS;
    default:
        ZT_ASSERT(charset == URLCharsetUTF8);
        return CP_UTF8;
    }
}

const wchar_t* punctuationKeptBy(long mode)
{
    switch (mode) {
    case URLModeWholeURL:
        // The percent sign is not in this set, so an escape that is already in the URL is escaped
        // again: %20 becomes %2520.
        return L"[]$-_.+!*'(),;/?:@&=#";
    case URLModeFormField:
        // The plus sign is left out because it stands for a space in this mode; a real plus
        // becomes %2B.
        return L".-*_";
    default:
        return L"";
    }
}

bool contains(const wchar_t* set, BYTE byte)
{
    // Bytes from 0x80 up belong to the charset's encoding and cannot be compared with wide
    // characters. wcschr also finds the terminator, so a zero byte counts as contained in any set,
    // and URLEncode therefore escapes it as %00.
    return byte < 0x80 && std::wcschr(set, byte);
}

bool isLetterOrDigit(BYTE byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9');
}

/// -1 for a byte that is no hexadecimal digit.
int hexValue(char byte)
{
    const char upper = byte >= 'a' && byte <= 'f' ? static_cast<char>(byte - 'a' + 'A') : byte;
    const size_t value = hexDigits.find(upper);
    return value == hexDigits.npos ? -1 : static_cast<int>(value);
}

/// Takes the two digits of an escape off the front of `rest`.
DecodingErrorType readEscape(std::wstring_view& rest, char& byte)
{
    int value = 0;
    for (int digit = 0; digit < 2; ++digit, rest.remove_prefix(1)) {
        if (rest.empty())
            return DecodingIncompleteEscape;
        const int nibble = hexValue(static_cast<char>(rest.front()));
        if (nibble < 0)
            return DecodingBadHexDigit;
        // For "4a" the value goes from 4 to 4 * 16 + 10 = 74, the letter J.
        value = value * 16 + nibble;
    }
    byte = static_cast<char>(value);
    return DecodingNoError;
}

DecodingErrorType decode(std::wstring_view rest, long mode, UINT codePage, ZtString& decoded)
{
    // Conversion waits until all bytes are there, since one character may take several escapes,
    // such as %C3%A9 in UTF-8.
    std::string bytes;
    while (!rest.empty()) {
        char byte = static_cast<char>(rest.front());
        rest.remove_prefix(1);
        // Tested before escapes are read, so a plus that comes from %2B stays a plus.
        if (byte == '+' && mode == URLModeFormField) {
            byte = ' ';
        } else if (byte == '%') {
            if (const DecodingErrorType error = readEscape(rest, byte))
                return error;
        }
        bytes += byte;
    }

    // The text ends at the first zero byte: "ab%00cd" decodes to "ab".
    const auto text = fromCodePageStrictly(bytes.substr(0, bytes.find('\0')), codePage);
    if (!text)
        return DecodingConversionFailed;
    decoded = *text;
    return DecodingNoError;
}

} // namespace

ZtString URLEncode(const ZtString& text, long mode, long charset, const ZtString& keepChars,
                   const ZtString& encodeChars, EncodingErrorType* error)
{
    const auto bytes = toCodePageStrictly(textView(text), codePageOf(charset));
    if (error)
        *error = bytes ? EncodingNoError : EncodingConversionFailed;
    if (!bytes)
        return {};

    ZtString encoded;
    for (const BYTE byte : *bytes) {
        // encodeChars wins over keepChars and the mode. A space listed there becomes %20 even in a
        // form field, not a plus.
        const bool forced = contains(encodeChars, byte);
        if (!forced && (isLetterOrDigit(byte) || contains(keepChars, byte) ||
                        contains(punctuationKeptBy(mode), byte))) {
            encoded += static_cast<wchar_t>(byte);
        } else if (!forced && byte == ' ' && mode == URLModeFormField) {
            encoded += L'+';
        } else {
            encoded += L'%';
            encoded += static_cast<wchar_t>(hexDigits[byte / 16]);
            encoded += static_cast<wchar_t>(hexDigits[byte % 16]);
        }
    }
    return encoded;
}

ZtString URLDecode(const ZtString& text, long mode, long charset, DecodingErrorType* error)
{
    // Decoding narrows each character to one byte, so the input has to be ASCII.
    ZT_ASSERT(IsBasicAsciiString(text));
    ZtString decoded;
    const DecodingErrorType result = decode(textView(text), mode, codePageOf(charset), decoded);
    if (error)
        *error = result;
    return decoded;
}

} // namespace ZtLib300
