/*
 * Holds three process-wide locale settings and translates between language ids and letter codes
 * with the help of Windows. The settings are independent atomics in which 0 means unset, so a
 * getter looks up the user's default at the time of the call. Ids become codes through readCode,
 * and the texts are kept in a shared map under a lock. Three-letter codes are found by comparing
 * them with readCode's answer for one system locale after another.
 */
#include <kelvane/kelvane.h>

#include <array>
#include <atomic>
#include <map>
#include <mutex>

namespace {

using LanguageCode = std::array<wchar_t, 4>;

std::atomic<LCID> productLocale;
std::atomic<LCID> processLocale;
std::atomic<LCID> viewingLocale;

std::mutex codesLock;
std::map<LANGID, LanguageCode> codes; // Callers keep pointers into it, so it only grows.

LCID orUserDefault(LCID locale)
{
    return locale != 0 ? locale : GetUserDefaultLCID();
}

bool readCode(LCID locale, LanguageCode& code)
{
    // The system answers ZZZ for a language that has no abbreviation.
    return GetLocaleInfoW(locale, LOCALE_SABBREVLANGNAME | LOCALE_NOUSEROVERRIDE, code.data(),
                          static_cast<int>(code.size())) != 0 &&
           std::wcscmp(code.data(), L"ZZZ") != 0;
}

/// 0 for a name that has no id of its own.
LCID localeOfName(const wchar_t* name)
{
    const LCID locale = LocaleNameToLCID(name, 0);
    // A name without an id of its own yields 0x1000, whose primary language is neutral, just like
    // the 0 of a failure. A bare language gets its default sublanguage: 0x0007 becomes 0x0407.
    return PRIMARYLANGID(locale) == LANG_NEUTRAL ? 0 : ConvertDefaultLocale(locale);
}

struct CodeSearch {
    const wchar_t* code;
    LCID found = 0;
};

BOOL CALLBACK tryLocale(LPWSTR name, DWORD /*flags*/, LPARAM parameter)
{
    auto& search = *reinterpret_cast<CodeSearch*>(parameter);
    const LCID locale = localeOfName(name);
    LanguageCode code{};
    if (locale != 0 && readCode(locale, code) &&
        CompareStringOrdinal(code.data(), -1, search.code, -1, TRUE) == CSTR_EQUAL)
        search.found = LANGIDFROMLCID(locale);
    // FALSE ends the enumeration, so the first match wins.
    return search.found == 0;
}

} // namespace

LCID GetProductLocale()
{
    return orUserDefault(productLocale);
}

LCID GetProcessLocale()
{
    return orUserDefault(processLocale);
}

LCID GetPreferredViewingLocale()
{
    return orUserDefault(viewingLocale);
}

void SetProductLocale(LCID locale)
{
    productLocale = locale;
}

void SetProcessLocale(LCID locale)
{
    processLocale = locale;
}

void SetPreferredViewingLocale(LCID locale)
{
    viewingLocale = locale;
}

LCID GetLocaleInvariant()
{
    return LOCALE_INVARIANT;
}

const wchar_t* RMLangIDToLangCode(DWORD id)
{
    const LANGID language = LANGIDFROMLCID(id);
    LanguageCode code{};
    if (PRIMARYLANGID(language) == LANG_NEUTRAL || !readCode(ConvertDefaultLocale(language), code))
        return nullptr;

    try {
        const std::lock_guard lock(codesLock);
        // If the language is there already, its old entry stays, so pointers handed out before
        // remain valid. Map nodes do not move when others are added.
        return codes.try_emplace(language, code).first->second.data();
    } catch (...) {
        // Out of memory. What `new` throws is up to the host.
        return nullptr;
    }
}

LCID RMLangCodeToLCID(const wchar_t* code)
{
    // lstrlenW gives 0 for NULL, which then ends as unknown, like any length but 2 and 3.
    const int length = lstrlenW(code);
    if (length == 2)
        return localeOfName(code);

    CodeSearch search{code};
    if (length == 3)
        EnumSystemLocalesEx(tryLocale, LOCALE_WINDOWS, reinterpret_cast<LPARAM>(&search), nullptr);
    return search.found;
}
