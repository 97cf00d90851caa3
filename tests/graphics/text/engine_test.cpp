// What the library asks of the script engine where Wine's own would show no effect.

#include "fixtures/uniscribe/recorder.h"
#include "graphics/page.h"
#include "support/files.h"
#include "support/imports.h"

#include <gmock/gmock.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr DWORD usualFlags = SSA_GLYPHS | SSA_FALLBACK | SSA_LINK;

void setEngineFolder(const std::wstring& folder)
{
    // The size is in bytes and includes the terminating null, as REG_SZ data requires.
    ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE,
                              L"Software\\Orvane Pellmark\\Suite Vantor 4.0\\Shared", L"BINDIR",
                              REG_SZ, folder.c_str(), (folder.size() + 1) * sizeof(wchar_t)),
              ERROR_SUCCESS);
}

// The constructor points the suite's folder at the recording engine before a test draws anything;
// calls() then reads back what that engine was asked to do.
class Engine : public PageTest {
protected:
    Engine() { setEngineFolder(programFolder() / "uniscribe"); }

    static const EngineCalls& calls()
    {
        const win::UniqueModule engine(LoadUniscribe());
        return win::procAddress<RecordedCalls>(engine.get(), "recordedCalls")();
    }
};

// At namespace scope because the replacement for LoadLibraryW below captures nothing and can only
// reach such variables.
std::vector<std::wstring> attempts;

} // namespace

TEST_F(Engine, GetsTheUsersDigitsWhichAreReadOnce)
{
    const auto port = view(100, font(240));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(port->drawString(0, 0, 0, anywhere, L"123", 3, TA_LEFT));
    EXPECT_TRUE(calls().itemisedWithDigits);
    // Two draws, but a single reading of the user's digit settings. The plain ZtTextOut below goes
    // without them.
    EXPECT_EQ(calls().digitRecordings, 1);

    ASSERT_TRUE(ZtTextOut(surface, 0, 0, L"456", nullptr, 0));
    EXPECT_FALSE(calls().analysedWithDigits);
    EXPECT_EQ(calls().flags, usualFlags);
}

TEST_F(Engine, FindsAFallbackFontForJustTheRunThatNeedsOne)
{
    // In twips, 15 to a pixel at this zoom. The string literal below is split because the final c
    // would otherwise be read as part of the hex escape.
    const long widths[] = {150, 150, 450, 600, 150};
    ASSERT_TRUE(view(100, font(240))
                    ->drawString(1500, 0, 0, anywhere,
                                 L"ab\x65E5\x672C"
                                 L"c",
                                 5, TA_LEFT, widths));

    EXPECT_STREQ(calls().text, L"\x65E5\x672C");
    // Only the two characters in the middle are passed on: 450 / 15 = 30 and 600 / 15 = 40. The
    // zero shows that no third width came along.
    EXPECT_THAT(std::vector(calls().widths, calls().widths + 3), testing::ElementsAre(30, 40, 0));
    EXPECT_EQ(calls().flags, usualFlags);
    EXPECT_TRUE(calls().analysedWithDigits);
    // The run starts after the first two letters: (1500 + 150 + 150) / 15 = 120.
    EXPECT_EQ(calls().drawnAt.x, 120);
}

TEST(EngineOnWindows95, LaysOutAndClipsTheWholeText)
{
    const auto windows95 = pretendWindows95();
    setEngineFolder(programFolder() / "uniscribe");
    Surface surface(200, 40);
    ZtPort port(surface);
    long edges[2];
    int width = 0;
    // Measuring reports failure on this system, while the drawing below still succeeds.
    EXPECT_EQ(port.getNumFittingCharacters(L"a", 1, 1000, width), -1);
    EXPECT_FALSE(port.getTextExtentExPoint(L"a", 1, 0, nullptr, edges, nullptr, FALSE));

    ASSERT_TRUE(port.drawString(0, 0, 0, {0, 0, 300, 600}, L"MMMMMMMM", 8, TA_LEFT));
    // The rectangle ends at 300 twips, or pixel 20, so ink stops near column 19 although the text
    // is longer.
    EXPECT_NEAR(surface.ink().right, 19, 1);
    // This area, pixels 100 to 120, lies outside that rectangle, so the clipping must be gone
    // after the draw.
    EXPECT_TRUE(port.isRectVisible({1500, 0, 1800, 300}));
    const win::UniqueModule engine(LoadUniscribe());
    EXPECT_EQ(win::procAddress<RecordedCalls>(engine.get(), "recordedCalls")().flags,
              usualFlags | SSA_METAFILE);
}

TEST(EngineSearch, GoesFromTheSuitesFolderToTheSystemAndMayFindNothing)
{
    // This part of the registry is the machine's real one.
    const wchar_t tools[] = L"Software\\Microsoft\\Shared Tools";
    const wchar_t shared[] = L"C:\\Shared\\";
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, tools, L"SharedFilesDir", REG_SZ, shared, sizeof shared);
    // Deletes the value again even if the test ends early.
    const win::ScopeExit restore(
        [&] { RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, tools, L"SharedFilesDir"); });
    setEngineFolder(L"C:\\Suite");
    const ReplacedImport nothingLoads(LoadLibraryW, [](const wchar_t* path) {
        attempts.push_back(path);
        return HMODULE{};
    });

    EXPECT_FALSE(ZtTextOut(Surface(8, 8), 0, 0, L"Text", nullptr, 0));
    // The exact list also fixes the order: the suite's folder, the registered shared folder, the
    // standard shared folder, then the bare name, which leaves the search to Windows.
    EXPECT_THAT(attempts,
                testing::ElementsAre(
                    L"C:\\Suite\\usp10.dll", L"C:\\Shared\\Office10\\usp10.dll",
                    L"C:\\Program Files\\Common Files\\Microsoft Shared\\Office10\\usp10.dll",
                    L"usp10.dll"));
}
