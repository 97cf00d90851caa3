/*
 * Checks the system family and the locale that each thread keeps for itself. Functions called
 * without a locale use the thread's own, so the test that sets one puts the user's default back.
 */
#include <gtest/gtest.h>
#include <ztlib/ztsystem.h>
#include <ztlib/zttext.h>

#include <thread>

using namespace ZtLib300;

namespace {

constexpr LCID german = 0x0407;

TEST(System, IsOfTheNTFamily)
{
    EXPECT_TRUE(IsWindowsNT());
    EXPECT_FALSE(IsWindows95() || IsWindows2000());
}

TEST(Locale, BelongsToTheThread)
{
    EXPECT_EQ(GetLocaleID(), LOCALE_USER_DEFAULT);
    SetLocaleID(german);
    std::jthread([] { EXPECT_EQ(GetLocaleID(), LOCALE_USER_DEFAULT); }).join();

    ZtString separator;
    EXPECT_TRUE(GetLocaleInfoW(LOCALE_SDECIMAL, separator));
    // An unknown locale makes the call fail and leaves the German comma in the string.
    EXPECT_FALSE(GetLocaleInfoW(LOCALE_SDECIMAL, separator, 0x7FFF));
    EXPECT_STREQ(separator, L",");

    SetLocaleID(LOCALE_USER_DEFAULT);
    // Once set, the default is reported as the actual id, whereas an untouched thread reports the
    // constant.
    EXPECT_EQ(GetLocaleID(), GetUserDefaultLCID());
}

TEST(Locale, HasACodeAndATag)
{
    ZtString code;
    ZtString userCode;
    EXPECT_TRUE(GetLangName(userCode, LOCALE_USER_DEFAULT));
    EXPECT_TRUE(GetLangName(code, GetUserDefaultLCID()));
    EXPECT_STREQ(userCode, code);
    EXPECT_TRUE(GetLangName(code, german));
    EXPECT_FALSE(GetLangName(code, 0x03FF));
    EXPECT_STREQ(code, L"DEU");

    EXPECT_STREQ(GetLocaleString(german), L"de_DE");
    EXPECT_STREQ(GetLocaleString(0x0464), L"fi_PH") << "three letters are cut to two";
    EXPECT_STREQ(GetLocaleString(0x7FFF), L"");
}

} // namespace
