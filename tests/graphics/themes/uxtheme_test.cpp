#include "support/imports.h"
#include "support/surface.h"

#include <ztlib/ztuxtheme.h>

#include <gtest/gtest.h>

#include <vssym32.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

const CRect button(4, 4, 84, 28);

void expectNoStyles()
{
    ZtUxTheme& styles = *ZtUxTheme::Instance();
    const HTHEME theme = reinterpret_cast<HTHEME>(1);
    Surface dc(88, 32);
    EXPECT_FALSE(styles.isAppThemed());
    EXPECT_EQ(styles.openThemeData(nullptr, L"Button"), nullptr);
    EXPECT_EQ(styles.drawThemeBackground(theme, dc, BP_PUSHBUTTON, PBS_NORMAL, button, nullptr),
              S_FALSE);
    EXPECT_EQ(styles.closeThemeData(theme), S_FALSE);
    EXPECT_TRUE(dc.ink().IsRectEmpty());
}

BOOL WINAPI notThemed()
{
    return FALSE;
}

} // namespace

TEST(UxTheme, DrawsWithTheVisualStyle)
{
    ZtUxTheme& styles = *ZtUxTheme::Instance();
    ASSERT_TRUE(styles.isAppThemed());
    const HTHEME theme = styles.openThemeData(nullptr, L"Button");
    ASSERT_NE(theme, nullptr);
    Surface dc(88, 32);
    Surface normal(88, 32);

    EXPECT_EQ(styles.drawThemeBackground(theme, dc, BP_PUSHBUTTON, PBS_PRESSED, button, nullptr),
              S_OK);
    EXPECT_EQ(styles.drawThemeBackground(theme, normal, BP_PUSHBUTTON, PBS_NORMAL, button, nullptr),
              S_OK);
    EXPECT_EQ(styles.closeThemeData(theme), S_OK);
    EXPECT_EQ(dc.ink() & button, dc.ink());
    EXPECT_NE(dc.GetPixel(button.CenterPoint()), White);
    // The style's own picture of each state, not one fill for all.
    EXPECT_FALSE(normal.ink().IsRectEmpty());
    EXPECT_NE(dc.GetPixel(button.CenterPoint()), normal.GetPixel(button.CenterPoint()));
    dc.shot().save("visual-style-button");
}

TEST(UxTheme, DoesNothingWhileStylesAreOff)
{
    const ReplacedImport stylesOff(GetProcAddress, [](HMODULE module, const char* name) {
        return std::string_view(name) == "IsAppThemed"
                   ? reinterpret_cast<FARPROC>(reinterpret_cast<void*>(notThemed))
                   : GetProcAddress(module, name);
    });
    expectNoStyles();
}

TEST(UxTheme, LooksForAMissingLibraryOnlyOnce)
{
    {
        const ReplacedImport missing(LoadLibraryW, [](const wchar_t*) { return HMODULE{}; });
        expectNoStyles();
    }
    expectNoStyles();
}
