#include <ztlib/ztcodepoint.h>
#include <ztlib/ztpath.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

struct Cursor {
    const wchar_t* text;
    const wchar_t* pattern;
};

/// Whether the escape at the cursor also stands for a backslash of the text.
bool escapeTakesBackslash(const Cursor& at)
{
    const wchar_t escaped = at.pattern[1];
    if (at.text[0] != L'\\' || escaped == L'*' || escaped == L'?')
        return false;
    return escaped != L'\\' || at.text[1] == L'\\';
}

/// Advances the cursor to the next unescaped star or the pattern's end; false on a mismatch.
bool matchUpToStar(Cursor& at)
{
    while (*at.pattern && *at.pattern != L'*') {
        const bool escaped = *at.pattern == L'\\';
        if (escaped) {
            at.text += escapeTakesBackslash(at);
            if (!*++at.pattern)
                break;
        }
        if (!*at.text)
            return false;

        const Cursor next{ZtCodePointNext(at.text), ZtCodePointNext(at.pattern)};
        const bool matchesAnything = !escaped && *at.pattern == L'?';
        if (!matchesAnything && !std::equal(at.pattern, next.pattern, at.text, next.text))
            return false;
        at = next;
    }
    return true;
}

// Of the places where the piece between two stars fits, the earliest leaves the most for the rest.
// So only the latest star ever needs to take more text.
bool matches(Cursor at)
{
    Cursor afterStar{};
    for (;;) {
        const bool matched = matchUpToStar(at);
        if (matched && *at.pattern == L'*') {
            if (!*++at.pattern)
                return true;
            afterStar = at;
        } else if (matched && !*at.text) {
            return true;
        } else if (afterStar.text && *afterStar.text) {
            afterStar.text = ZtCodePointNext(afterStar.text);
            at = afterStar;
        } else {
            return false;
        }
    }
}

} // namespace

Int16s MatchStringPattern(const wchar_t* text, const wchar_t* pattern, Int16s caseSensitive)
{
    if (caseSensitive)
        return matches({text ? text : L"", pattern ? pattern : L""});

    ZtString upperText = text;
    ZtString upperPattern = pattern;
    upperText.makeUpper();
    upperPattern.makeUpper();
    return matches({upperText, upperPattern});
}

} // namespace ZtLib300
