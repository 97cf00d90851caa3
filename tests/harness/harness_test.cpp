// Other tests prove things by what the harness does not see, so it has to be seen working.
#include "support/files.h"
#include "support/input.h"
#include "support/memory.h"
#include "support/modal.h"
#include "support/printer.h"
#include "support/process.h"
#include "support/pump.h"
#include "support/screenshot.h"

#include <gmock/gmock.h>

using namespace zttest;

TEST(Harness, RegistryAndTempFolderStartEmpty)
{
    EXPECT_TRUE(std::filesystem::is_empty(tempFolder()));

    win::UniqueRegKey key;
    EXPECT_NE(RegOpenKeyW(HKEY_LOCAL_MACHINE, L"Hardware", key.put()), ERROR_SUCCESS);
    EXPECT_NE(RegOpenKeyW(HKEY_CURRENT_USER, L"Environment", key.put()), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet", key.put()),
              ERROR_SUCCESS);
}

TEST(Harness, AHeldKeyOutlastsWhatTheDisplayReportsOfAnEarlierMove)
{
    const HWND edit = CreateWindowW(L"EDIT", L"", WS_POPUP | WS_VISIBLE, 50, 50, 200, 30, nullptr,
                                    nullptr, nullptr, nullptr);
    const win::ScopeExit destroy([&] { DestroyWindow(edit); });
    activate(edit);
    // The display's report of the move arrives while nothing is handled, as on a busy machine.
    Input().moveTo(centreOf(edit)).queue();
    Sleep(200);
    Input().keyDown(VK_SHIFT).send();
    static_cast<void>(pumpUntil([] { return false; }, std::chrono::milliseconds(300)));
    EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
    Input().keyUp(VK_SHIFT).send();
}

TEST(Harness, InputReachesARealWindowAndShowsInItsScreenshot)
{
    const HWND edit = CreateWindowW(L"EDIT", L"", WS_POPUP | WS_VISIBLE, 50, 50, 200, 30, nullptr,
                                    nullptr, nullptr, nullptr);
    const win::ScopeExit destroy([&] { DestroyWindow(edit); });
    activate(edit);
    typeText(L"abc");
    pressKey(VK_LEFT, {VK_SHIFT});
    typeText(L"\u00e9");
    EXPECT_EQ(windowText(edit), L"ab\u00e9");

    EXPECT_EQ(Screenshot::ofClient(edit).count(GetSysColor(COLOR_HIGHLIGHT)), 0);
    drag(edit, {150, 8}, {0, 8});
    EXPECT_GT(Screenshot::ofClient(edit).count(GetSysColor(COLOR_HIGHLIGHT)), 0);
}

TEST(Harness, ScriptAnswersNestedMessageBoxes)
{
    ModalScript script;
    script.expectMessageBox(
        IDNO, [](HWND box) { EXPECT_EQ(MessageBoxW(box, L"Inner", L"Second", MB_OK), IDOK); });
    script.expectMessageBox();

    EXPECT_EQ(MessageBoxW(nullptr, L"Outer", L"First", MB_YESNO), IDNO);
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[0].text, L"Outer");
    EXPECT_EQ(script.boxes()[1].caption, L"Second");
}

TEST(Harness, AllocationsAreCountedAndFailed)
{
    const AllocationCounter counter;
    std::vector<char>(1000).clear();
    EXPECT_EQ(counter.peakBytes(), 1000);
    EXPECT_EQ(counter.liveBytes(), 0);

    const auto failing = FailingAllocation::after(1);
    const std::vector<char> granted(10);
    EXPECT_ANY_THROW(std::vector<char>(10));
    EXPECT_TRUE(failing.happened());
}

TEST(Harness, GdiObjectsAreCounted)
{
    const int before = gdiObjectCount();
    win::UniqueGdi<HPEN> pen(CreatePen(PS_SOLID, 1, 0));
    EXPECT_EQ(gdiObjectCount(), before + 1);
    pen.reset();
    EXPECT_EQ(gdiObjectCount(), before);
}

TEST(Harness, PrinterWritesPostScriptThatGhostscriptReads)
{
    const TestPrinter printer;
    const win::UniqueDC dc(CreateDCW(nullptr, printer.name(), nullptr, nullptr));
    ASSERT_TRUE(dc);
    EXPECT_EQ(GetDeviceCaps(dc.get(), LOGPIXELSX), 600);

    const auto output = tempFolder() / "page.ps";
    const DOCINFOW job{sizeof job, L"Job", output.c_str()};
    ASSERT_GT(StartDocW(dc.get(), &job), 0);
    StartPage(dc.get());
    PatBlt(dc.get(), 450, 450, 600, 600, BLACKNESS);
    EndPage(dc.get());
    EndDoc(dc.get());

    const Outcome box = runTool("gs -q -dBATCH -dNOPAUSE -sDEVICE=bbox page.ps");
    EXPECT_THAT(box.output, testing::ContainsRegex("BoundingBox: 7\\d 64\\d 14\\d 72\\d"));
    EXPECT_EQ(runTool("exit 3").exitCode, 3);
    EXPECT_EQ(runProgram(L"cmd /c exit 4").exitCode, 4);
}
