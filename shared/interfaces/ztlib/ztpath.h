#pragma once

/// File paths, wildcard patterns and URL text. Buffer sizes count units and include the terminator.

#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// What FNSplit found in a path.
enum PathPart : Int16u {
    PathHasWildcards = 0x01,
    PathHasExtension = 0x02,
    PathHasFileName = 0x04,
    PathHasDirectory = 0x08,
    PathHasDrive = 0x10,
};

/// Splits a path into "C:", "\dir\", "name" and ".ext" and returns PathPart flags. Any buffer may
/// be NULL. A part is cut to its buffer and to 255 characters.
ZTLIB_API Int16u FNSplit(const wchar_t* path, wchar_t* drive, size_t driveSize, wchar_t* dir,
                         size_t dirSize, wchar_t* name, size_t nameSize, wchar_t* ext,
                         size_t extSize);
ZTLIB_API Int16u FNSplit(const ZtString& path, ZtString& drive, ZtString& dir, ZtString& name,
                         ZtString& ext);

/// Joins the parts, any of which may be NULL or empty, and adds missing separators. A path that
/// does not fit (MAX_PATH units for the string form) gives the empty text.
ZTLIB_API void FNMerge(wchar_t* dest, size_t destSize, const wchar_t* drive, const wchar_t* dir,
                       const wchar_t* name, const wchar_t* ext);
ZTLIB_API void FNMerge(ZtString& dest, const ZtString& drive, const ZtString& dir,
                       const ZtString& name, const ZtString& ext);

/// Whether both give the same full path, case and kind of slash aside. The files need not exist.
ZTLIB_API Int16s EquivalentFilePaths(const wchar_t* path1, const wchar_t* path2);

/// Matches the whole text: '*' is any run, '?' any code point, and '\' makes the next character
/// literal. So that paths match themselves, a '\' before an ordinary character may also stand for a
/// '\' of the text.
ZTLIB_API Int16s MatchStringPattern(const wchar_t* text, const wchar_t* pattern,
                                    Int16s caseSensitive);

enum URLMode : long {
    URLModeWholeURL,  ///< Keeps the punctuation that structures a URL.
    URLModeFormField, ///< Keeps ".-*_" and writes a space as '+'.
    URLModeStrict,    ///< Keeps only letters and digits. An unknown mode acts as this.
};

/// An unknown character set acts as UTF-8.
enum URLCharset : long { URLCharsetUTF8, URLCharsetWindows1252, URLCharsetShiftJIS };

enum EncodingErrorType { EncodingNoError, EncodingConversionFailed };

enum DecodingErrorType {
    DecodingNoError,
    DecodingConversionFailed,
    DecodingBadHexDigit,
    DecodingIncompleteEscape,
};

/// Percent-encodes the text's bytes in `charset`. `keepChars` adds to what the mode keeps, and
/// `encodeChars` overrides both. A failure gives the empty string; `error` may be NULL.
ZTLIB_API ZtString URLEncode(const ZtString& text, long mode, long charset,
                             const ZtString& keepChars, const ZtString& encodeChars,
                             EncodingErrorType* error);
/// `text` must be ASCII. An escaped zero byte ends the result.
ZTLIB_API ZtString URLDecode(const ZtString& text, long mode, long charset,
                             DecodingErrorType* error);

} // namespace ZtLib300
