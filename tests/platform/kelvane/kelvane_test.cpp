#include "fixtures/modules/german.h"

#include <gtest/gtest.h>
#include <kelvane/kelvane.h>
#include <win/guards.h>

namespace {

constexpr LCID english = 0x0409;
constexpr LCID german = 0x0407;
constexpr LCID austrian = 0x0C07;
constexpr LCID french = 0x040C;

TEST(Kelvane, LocalesAreSetApartAndDefaultToTheUsers)
{
    SetProductLocale(german);
    SetPreferredViewingLocale(french);
    EXPECT_EQ(GetProductLocale(), german);
    EXPECT_EQ(GetPreferredViewingLocale(), french);
    EXPECT_EQ(GetProcessLocale(), GetUserDefaultLCID());

    SetProcessLocale(austrian);
    SetProductLocale(0);
    EXPECT_EQ(GetProcessLocale(), austrian);
    EXPECT_EQ(GetProductLocale(), GetUserDefaultLCID());
}

TEST(Kelvane, ConvertsLanguageCodesInBothDirections)
{
    const std::pair<LCID, const wchar_t*> languages[] = {{english, L"ENU"},
                                                         {german, L"DEU"},
                                                         {austrian, L"DEA"},
                                                         {french, L"FRA"},
                                                         {0x0411, L"JPN"}};
    for (const auto& [locale, code] : languages) {
        EXPECT_STREQ(RMLangIDToLangCode(locale), code);
        EXPECT_EQ(RMLangCodeToLCID(code), locale);
    }

    EXPECT_STREQ(RMLangIDToLangCode(LANG_GERMAN), L"DEU");
    EXPECT_STREQ(RMLangIDToLangCode(MAKELCID(german, SORT_GERMAN_PHONE_BOOK)), L"DEU");
    EXPECT_EQ(RMLangCodeToLCID(L"deu"), german);
    EXPECT_EQ(RMLangCodeToLCID(L"fr"), french);

    EXPECT_EQ(RMLangIDToLangCode(0), nullptr);
    EXPECT_EQ(RMLangIDToLangCode(0x03FF), nullptr);
    for (const wchar_t* unknown : {L"qqq", L"qq", L"", static_cast<const wchar_t*>(nullptr)})
        EXPECT_EQ(RMLangCodeToLCID(unknown), 0U);
}

TEST(Kelvane, SessionFindsLibrariesBesideTheModule)
{
    const HINSTANCE program = GetModuleHandleW(nullptr);
    const HANDLE session = RMInitResMgrSession(program, 0, L"german_res_%L.dll", TRUE);
    const HANDLE strict = RMInitResMgrSession(program, 0, L"german_res_%L.dll", FALSE);
    const win::ScopeExit end([&] {
        RMTermResMgrSession(session);
        RMTermResMgrSession(strict);
    });

    EXPECT_NE(RMGetResDLLInstance(session, austrian), nullptr);
    EXPECT_EQ(RMGetResDLLInstance(session, austrian), RMGetResDLLInstance(session, austrian));
    EXPECT_EQ(RMGetResDLLInstance(session, french), nullptr);
    EXPECT_EQ(RMGetResDLLInstance(strict, german), nullptr);

    wchar_t text[] = L"unchanged";
    EXPECT_EQ(RMLoadString(session, IDS_GERMAN_MISSING, german, text, std::size(text)), 0U);
    EXPECT_EQ(RMLoadString(nullptr, IDS_GERMAN_CAPTION, german, text, std::size(text)), 0U);
    EXPECT_STREQ(text, L"unchanged");
    EXPECT_EQ(RMLoadString(session, IDS_GERMAN_CAPTION, german, text, 4), 3U);
    EXPECT_STREQ(text, L"Hin");
}

} // namespace
