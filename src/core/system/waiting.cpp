#include "core/shell/launching.h"

#include <afxwin.h>
#include <win/guards.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>

#include <shellapi.h>

#include <optional>

namespace ZtLib300 {

namespace {

constexpr int maxCommandLineLength = 520;

enum class OnQuit { KeepWaiting, StopWaiting };

/// True when `object` was signalled.
bool dispatchUntilSignalled(HANDLE object, OnQuit onQuit)
{
    // Posted again any earlier, the quit message would come straight back to this loop.
    std::optional<int> exitCode;
    const win::ScopeExit repostQuit([&] {
        if (exitCode)
            PostQuitMessage(*exitCode);
    });

    for (;;) {
        const DWORD result =
            MsgWaitForMultipleObjectsEx(1, &object, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (result != WAIT_OBJECT_0 + 1) {
            ZT_ASSERT(result == WAIT_OBJECT_0);
            return result == WAIT_OBJECT_0;
        }

        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            if (message.message != WM_QUIT) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            } else {
                exitCode = static_cast<int>(message.wParam);
                if (onQuit == OnQuit::StopWaiting)
                    return false;
            }
            if (WaitForSingleObject(object, 0) == WAIT_OBJECT_0)
                return true;
        }
    }
}

} // namespace

int WaitWithMessageLoop(HANDLE object)
{
    return dispatchUntilSignalled(object, OnQuit::KeepWaiting);
}

int RunAndWaitForProgram(const wchar_t* program, const wchar_t* arguments, Int16u showCmd,
                         Int16s wait)
{
    const CWaitCursor waitCursor;
    const ZtString commandLine = L'"' + ZtString(program) + L"\" " + arguments;
    if (!program || commandLine.GetLength() > maxCommandLineLength)
        return FALSE;

    const win::UniqueHandle process = startProcess(program, commandLine, showCmd);
    if (!process)
        return FALSE;
    if (wait)
        dispatchUntilSignalled(process.get(), OnQuit::StopWaiting);
    return TRUE;
}

int RunShellCommand(int elevate, HWND parent, const wchar_t* file, const wchar_t* parameters,
                    int showCmd, DWORD& exitCode)
{
    SHELLEXECUTEINFOW command{sizeof command};
    command.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    command.hwnd = parent;
    command.lpVerb = elevate ? L"runas" : nullptr;
    command.lpFile = file;
    command.lpParameters = parameters;
    command.nShow = showCmd;
    if (!ShellExecuteExW(&command))
        return FALSE;

    // There is no process when the shell hands the file to a program that is already running.
    exitCode = 0;
    if (const win::UniqueHandle process{command.hProcess}) {
        WaitForSingleObject(process.get(), INFINITE);
        GetExitCodeProcess(process.get(), &exitCode);
    }
    return TRUE;
}

} // namespace ZtLib300
