#pragma once

#include <ztlib/ztbase.h>

namespace ZtLib300 {

/// Quotes and unquotes text; a quote inside quoted text is written twice. No pointer passed in may
/// be NULL. The caller frees the texts that come back with `free`.
class ZTLIB_API ZtQuoteStringConverter {
public:
    explicit ZtQuoteStringConverter(wchar_t quote) : m_quote(quote) {}

    wchar_t getQuote() const { return m_quote; }
    void setQuote(wchar_t quote) { m_quote = quote; }

    /// Always TRUE.
    int addQuotes(const wchar_t* pszSrc, wchar_t** ppszDest) const;
    /// FALSE, with `*ppszDest` untouched, unless the text lies between two quotes.
    int removeQuotes(const wchar_t* pszSrc, wchar_t** ppszDest) const;

    /// Copies the quoted token at the start of the text, quotes and all, and points past it. On
    /// FALSE the outputs are NULL.
    int extractQuotedString(const wchar_t* pszSrc, wchar_t** ppszDest,
                            const wchar_t** ppszNextSrc) const;

    /// Takes the first item of a list like `a="1";b="2"` and points at the next. The value keeps
    /// its quotes. On FALSE the outputs are NULL.
    int parseParameters(const wchar_t* pszSrc, wchar_t** ppszKey, wchar_t** value,
                        const wchar_t** ppszNextSrc) const;

protected:
    int countQuotes(const wchar_t* text) const;
    /// Points `*end` past the closing quote; FALSE when the text starts with no closed token.
    int parseToQuotedStringEnd(const wchar_t* pszSrc, const wchar_t** end) const;
    /// Copies everything before the first '=' and points past that.
    int extractKey(const wchar_t* pszSrc, wchar_t** ppszKey, const wchar_t** ppszNextSrc) const;

private:
    wchar_t m_quote;
};

} // namespace ZtLib300
