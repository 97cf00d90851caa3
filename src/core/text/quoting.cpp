/*
 * Puts text between quote characters and takes it out again, with a quote inside the text written
 * twice. Results are `heapText` copies that the caller releases with `free`. `parseParameters`
 * reads one key and its quoted value through `extractKey` and `extractQuotedString`, then reports
 * where the next entry starts, so a list can be read in a loop. Extracted values keep their
 * quotes, which `removeQuotes` strips.
 */
#include <ztlib/ztquote.h>

#include "core/text/heaptext.h"

#include <ztlib/ztresult.h>

#include <string>

namespace ZtLib300 {

int ZtQuoteStringConverter::addQuotes(const wchar_t* pszSrc, wchar_t** ppszDest) const
{
    ZT_ASSERT(pszSrc && ppszDest);
    const std::wstring_view text = textView(pszSrc);

    std::wstring quoted;
    // Room for the doubled quotes and the outer two, so the text never has to grow.
    quoted.reserve(text.size() + countQuotes(pszSrc) + 2);
    quoted += m_quote;
    for (const wchar_t unit : text)
        quoted.append(unit == m_quote ? 2 : 1, unit);
    quoted += m_quote;

    *ppszDest = heapText(quoted);
    return TRUE;
}

int ZtQuoteStringConverter::removeQuotes(const wchar_t* pszSrc, wchar_t** ppszDest) const
{
    ZT_ASSERT(pszSrc && ppszDest);
    const std::wstring_view text = textView(pszSrc);
    // A single quote character must not serve as both the opening and the closing one. On FALSE
    // `*ppszDest` is left as it was.
    if (text.size() < 2 || text.front() != m_quote || text.back() != m_quote)
        return FALSE;

    std::wstring plain;
    for (size_t i = 1; i < text.size() - 1; ++i) {
        plain += text[i];
        // Skips the second quote of a double, so "a""b" becomes a"b. The look-ahead reaches the
        // closing quote at most.
        if (text[i] == m_quote && text[i + 1] == m_quote)
            ++i;
    }
    *ppszDest = heapText(plain);
    return TRUE;
}

int ZtQuoteStringConverter::extractQuotedString(const wchar_t* pszSrc, wchar_t** ppszDest,
                                                const wchar_t** ppszNextSrc) const
{
    ZT_ASSERT(pszSrc && ppszDest && ppszNextSrc);
    *ppszDest = nullptr;
    *ppszNextSrc = nullptr;

    const wchar_t* end = nullptr;
    if (!parseToQuotedStringEnd(pszSrc, &end))
        return FALSE;
    *ppszDest = heapText({pszSrc, end});
    *ppszNextSrc = end;
    return TRUE;
}

int ZtQuoteStringConverter::parseParameters(const wchar_t* pszSrc, wchar_t** ppszKey,
                                            wchar_t** value, const wchar_t** ppszNextSrc) const
{
    ZT_ASSERT(pszSrc && ppszKey && value && ppszNextSrc);
    *ppszKey = nullptr;
    *value = nullptr;
    *ppszNextSrc = nullptr;

    // Holds the key until the value has been read too, so a failure leaves both outputs NULL.
    win::UniqueMalloc<wchar_t> key;
    const wchar_t* next = nullptr;
    // From a="1";b="2" this takes the key a and the value "1" with its quotes, and the next entry
    // starts at b.
    if (!extractKey(pszSrc, key.put(), &next) || !extractQuotedString(next, value, &next))
        return FALSE;

    *ppszKey = key.release();
    *ppszNextSrc = *next == L';' ? next + 1 : next;
    return TRUE;
}

int ZtQuoteStringConverter::countQuotes(const wchar_t* text) const
{
    return static_cast<int>(std::ranges::count(textView(text), m_quote));
}

int ZtQuoteStringConverter::parseToQuotedStringEnd(const wchar_t* pszSrc, const wchar_t** end) const
{
    if (!textView(pszSrc).starts_with(m_quote))
        return FALSE;

    for (const wchar_t* position = pszSrc + 1; *position; ++position) {
        // Steps to the unit after the quote. If that is another quote, the two are a double and
        // the loop moves past both; otherwise `position` is already just behind the closing quote.
        if (*position == m_quote && *++position != m_quote) {
            *end = position;
            return TRUE;
        }
    }
    // The text ended before a closing quote.
    return FALSE;
}

int ZtQuoteStringConverter::extractKey(const wchar_t* pszSrc, wchar_t** ppszKey,
                                       const wchar_t** ppszNextSrc) const
{
    // The key is everything before the first equals sign, blanks included, and may be empty.
    const wchar_t* equals = pszSrc ? std::wcschr(pszSrc, L'=') : nullptr;
    *ppszKey = equals ? heapText({pszSrc, equals}) : nullptr;
    *ppszNextSrc = equals ? equals + 1 : nullptr;
    return equals != nullptr;
}

} // namespace ZtLib300
