#include "support/files.h"
#include "support/host.h"
#include "support/imports.h"
#include "support/messagewindow.h"

#include <gtest/gtest.h>
#include <ztlib/ztsystem.h>

#include <shellapi.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

ZtString commandInterpreter()
{
    return _wgetenv(L"ComSpec");
}

/// -1 when no WM_QUIT waits.
int takeQuitCode()
{
    MSG message{};
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)
               ? static_cast<int>(message.wParam)
               : -1;
}

TEST(Waiting, DispatchesMessagesAndKeepsTheQuit)
{
    CEvent done;
    const MessageWindow window([&](UINT, LPARAM) { done.SetEvent(); });
    PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 7, 0);
    PostMessageW(window.handle(), WM_APP, 0, 0);

    EXPECT_TRUE(WaitWithMessageLoop(done));
    EXPECT_EQ(takeQuitCode(), 7);
    EXPECT_FALSE(WaitWithMessageLoop(nullptr));
}

TEST(Programs, AreAwaited)
{
    const TestHost host;
    const auto output = tempFolder() / L"output.txt";
    const ZtString arguments = L"/c echo ran>\"" + ZtString(output.c_str()) + L'"';

    EXPECT_FALSE(RunAndWaitForProgram(L"missing.exe", L"", SW_HIDE, TRUE));
    EXPECT_FALSE(
        RunAndWaitForProgram(commandInterpreter(), arguments + ZtString(L' ', 517), SW_HIDE, TRUE));
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_TRUE(RunAndWaitForProgram(commandInterpreter(), arguments, SW_HIDE, TRUE));
    EXPECT_EQ(readText(output), "ran\r\n");

    PostQuitMessage(5);
    EXPECT_TRUE(RunAndWaitForProgram(commandInterpreter(), L"/c exit", SW_HIDE, TRUE));
    EXPECT_EQ(takeQuitCode(), 5);
}

TEST(Programs, RunByTheShellGiveTheirExitCode)
{
    DWORD exitCode = 0;
    EXPECT_TRUE(
        RunShellCommand(FALSE, nullptr, commandInterpreter(), L"/c exit 7", SW_HIDE, exitCode));
    EXPECT_FALSE(RunShellCommand(FALSE, nullptr, L"missing.exe", nullptr, SW_HIDE, exitCode));
    EXPECT_EQ(exitCode, 7U);
}

TEST(Programs, AreElevatedOnRequestAndMayLeaveNoProcess)
{
    const ReplacedImport shell(ShellExecuteExW, [](SHELLEXECUTEINFOW* command) -> BOOL {
        return lstrcmpW(command->lpVerb, L"runas") == 0;
    });
    DWORD exitCode = 1;
    EXPECT_FALSE(RunShellCommand(FALSE, nullptr, L"setup.exe", nullptr, SW_HIDE, exitCode));
    EXPECT_TRUE(RunShellCommand(TRUE, nullptr, L"setup.exe", nullptr, SW_HIDE, exitCode));
    EXPECT_EQ(exitCode, 0U);
}

} // namespace
