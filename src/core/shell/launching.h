// Starting other programs.
#pragma once

#include <win/guards.h>
#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// The shell's results up to this one are error numbers.
inline constexpr INT_PTR lastShellError = 32;

inline INT_PTR shellResult(HINSTANCE result)
{
    return reinterpret_cast<INT_PTR>(result);
}

/// The new process, or none. Without a `program` the command line names it.
inline win::UniqueHandle startProcess(const wchar_t* program, ZtString commandLine, WORD showCmd)
{
    STARTUPINFOW startup{sizeof startup};
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = showCmd;

    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program, commandLine.GetBuffer(), nullptr, nullptr, FALSE,
                        NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &started))
        return {};
    CloseHandle(started.hThread);
    return win::UniqueHandle(started.hProcess);
}

} // namespace ZtLib300
