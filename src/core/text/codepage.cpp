#include "core/text/codepage.h"

#include "core/text/heaptext.h"

#include <ztlib/zttext.h>

namespace ZtLib300 {

namespace {

std::optional<std::string> narrow(std::wstring_view text, UINT codePage, DWORD flags,
                                  BOOL* usedDefault)
{
    if (text.empty())
        return std::string();

    const auto convert = [&](char* buffer, int size) {
        return WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()),
                                   buffer, size, nullptr, usedDefault);
    };
    const int size = convert(nullptr, 0);
    std::string bytes(size, '\0');
    if (size == 0 || convert(bytes.data(), size) != size)
        return std::nullopt;
    return bytes;
}

std::optional<ZtString> widen(std::string_view bytes, UINT codePage, DWORD flags)
{
    ZtString text;
    if (bytes.empty())
        return text;

    // No code page yields more units than it was given bytes.
    const int size = static_cast<int>(bytes.size());
    const int length =
        MultiByteToWideChar(codePage, flags, bytes.data(), size, text.GetBuffer(size), size);
    if (length == 0)
        return std::nullopt;
    text.ReleaseBuffer(length);
    return text;
}

char* heapBytes(const wchar_t* text, UINT codePage)
{
    if (!text)
        return nullptr;
    const std::string bytes = toCodePage(text, codePage);
    return heapText(bytes.data(), bytes.size());
}

} // namespace

std::string toCodePage(std::wstring_view text, UINT codePage)
{
    return narrow(text, codePage, 0, nullptr).value_or(std::string());
}

ZtString fromCodePage(std::string_view bytes, UINT codePage)
{
    return widen(bytes, codePage, 0).value_or(ZtString());
}

std::optional<std::string> toCodePageStrictly(std::wstring_view text, UINT codePage)
{
    // UTF-8 accepts neither the best-fit flag nor the question about the default character.
    if (codePage == CP_UTF8)
        return narrow(text, codePage, WC_ERR_INVALID_CHARS, nullptr);

    BOOL usedDefault = FALSE;
    auto bytes = narrow(text, codePage, WC_NO_BEST_FIT_CHARS, &usedDefault);
    if (usedDefault)
        return std::nullopt;
    return bytes;
}

std::optional<ZtString> fromCodePageStrictly(std::string_view bytes, UINT codePage)
{
    return widen(bytes, codePage, MB_ERR_INVALID_CHARS);
}

wchar_t* MakeUnicode(const char* text)
{
    return text ? StrDup(fromCodePage(text, CP_ACP)) : nullptr;
}

char* MakeMBCS(const wchar_t* text)
{
    return heapBytes(text, CP_UTF8);
}

char* MakeMBCSFromANSI(const wchar_t* text)
{
    return heapBytes(text, CP_ACP);
}

} // namespace ZtLib300
