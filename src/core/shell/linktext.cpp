#include <ztlib/ztwinutil.h>

#include "core/text/heaptext.h"

#include <ztlib/zttext.h>

#include <cwctype>

namespace ZtLib300 {

namespace {

constexpr const NCHAR* safeSchemes[] = {L"http", L"https", L"ftp", L"mailto", L"news", L"file"};

/// Browsers drop tabs and line breaks anywhere in an address, and controls and blanks before it.
std::wstring asBrowsersRead(std::wstring_view text)
{
    const auto isPadding = [](NCHAR ch) { return ch <= L' ' || std::iswspace(ch); };
    std::wstring link(std::ranges::find_if_not(text, isPadding), text.end());
    std::erase_if(link, [](NCHAR ch) { return ch == L'\t' || ch == L'\r' || ch == L'\n'; });
    return link;
}

bool isSchemeCharacter(NCHAR ch)
{
    return ZtIsAlphaDigit(ch) || ch == L'+' || ch == L'-' || ch == L'.';
}

bool isHostAndPort(std::wstring_view beforeColon, std::wstring_view afterColon)
{
    const std::wstring_view port = afterColon.substr(0, afterColon.find_first_of(L"/?#"));
    return beforeColon.find(L'.') != beforeColon.npos && !port.empty() &&
           std::ranges::all_of(port, ZtIsDigit);
}

} // namespace

Int16s IsURLPathName(const CString& text)
{
    return textView(text).starts_with(L"http://");
}

Int16s IsURLPathNameWithHttps(const CString& text)
{
    return textView(text).starts_with(L"https://");
}

Int16s IsSafeURI(const ZtString& text)
{
    const std::wstring link = asBrowsersRead({text.GetString(), text.getNCHARCount()});
    const size_t colon = link.find(L':');
    const bool hasDriveLetter = colon == 1;
    if (colon == link.npos || hasDriveLetter)
        return TRUE;

    const std::wstring scheme = link.substr(0, colon);
    if (!std::ranges::all_of(scheme, isSchemeCharacter) ||
        isHostAndPort(scheme, link.substr(colon + 1)))
        return TRUE;
    return std::ranges::any_of(
        safeSchemes, [&](const NCHAR* safe) { return _wcsicmp(scheme.c_str(), safe) == 0; });
}

} // namespace ZtLib300
