#include <kelvane/kelvane.h>
#include <ztlib/ztsystem.h>
#include <ztlib/zttext.h>

#include <algorithm>
#include <atomic>

namespace ZtLib300 {

namespace {

struct LanguageAtom {
    Int16u primaryLangId;
    const wchar_t* name;
};

constexpr LanguageAtom languageAtoms[] = {
    {LANG_GERMAN, L"TNWLCID7"},      {LANG_ENGLISH, L"TNWLCID9"},  {LANG_SPANISH, L"TNWLCID10"},
    {LANG_FRENCH, L"TNWLCID12"},     {LANG_ITALIAN, L"TNWLCID16"}, {LANG_JAPANESE, L"TNWLCID17"},
    {LANG_PORTUGUESE, L"TNWLCID22"},
};

std::atomic<bool> anyThreadHasLocale;
thread_local LCID threadLocale;

const wchar_t* atomNameOf(Int16u primaryLangId)
{
    const auto* entry =
        std::ranges::find(languageAtoms, primaryLangId, &LanguageAtom::primaryLangId);
    return entry != std::end(languageAtoms) ? entry->name : nullptr;
}

LCID concreteLocale(LCID locale)
{
    if (locale == LOCALE_SYSTEM_DEFAULT)
        return GetSystemDefaultLCID();
    return locale == LOCALE_USER_DEFAULT ? GetUserDefaultLCID() : locale;
}

ZtString twoLetterName(LCID locale, LCTYPE type)
{
    ZtString name;
    GetLocaleInfoW(type, name, locale);
    return name.left(2);
}

} // namespace

DWORD GetLocaleID()
{
    return threadLocale != 0 ? threadLocale : LOCALE_USER_DEFAULT;
}

void SetLocaleID(DWORD lcid)
{
    if (lcid == LOCALE_USER_DEFAULT && !anyThreadHasLocale)
        return;
    anyThreadHasLocale = true;
    threadLocale = concreteLocale(lcid);
}

Int16s GetLocaleInfoW(DWORD type, ZtString& value)
{
    return GetLocaleInfoW(type, value, GetLocaleID());
}

Int16s GetLocaleInfoW(DWORD type, ZtString& value, DWORD lcid)
{
    const int size = ::GetLocaleInfoW(lcid, type, nullptr, 0);
    ZtString setting;
    wchar_t* buffer = size > 0 ? setting.getBuffer(size) : nullptr;
    if (!buffer || ::GetLocaleInfoW(lcid, type, buffer, size) == 0)
        return FALSE;

    setting.releaseBuffer();
    value = setting;
    return TRUE;
}

ZtString GetLocaleString(Int32u locale)
{
    const ZtString language = twoLetterName(locale, LOCALE_SISO639LANGNAME);
    const ZtString country = twoLetterName(locale, LOCALE_SISO3166CTRYNAME);
    return language + (language.IsEmpty() || country.IsEmpty() ? L"" : L"_") + country;
}

Int16s GetLangName(ZtString& code, DWORD langId)
{
    const wchar_t* name = RMLangIDToLangCode(concreteLocale(langId));
    if (name)
        code = name;
    return name != nullptr;
}

void SetGlobalLangID(Int16u primaryLangId)
{
    if (const wchar_t* name = atomNameOf(primaryLangId))
        GlobalAddAtomW(name);
}

void ClearGlobalLangID(Int16u primaryLangId)
{
    const wchar_t* name = atomNameOf(primaryLangId);
    if (const ATOM atom = name ? GlobalFindAtomW(name) : 0)
        GlobalDeleteAtom(atom);
}

Int16u GetGlobalLangID()
{
    for (const auto& [primaryLangId, name] : languageAtoms) {
        if (GlobalFindAtomW(name))
            return primaryLangId;
    }
    return 0;
}

} // namespace ZtLib300
