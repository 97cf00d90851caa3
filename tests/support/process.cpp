/*
 * Starts programs for a test and collects their exit code and output through scratch files. A
 * ChildProcess has a process handle to watch, while runTool() watches a status file that its
 * script writes at the end. Both keep pumping messages as they wait, and record a test failure
 * when Patience runs out.
 */
#include "support/process.h"

#include "support/files.h"
#include "support/pump.h"

#include <gtest/gtest.h>

namespace zttest {
namespace {

// 4 * 20 s = 80 s.
constexpr auto Patience = 4 * DefaultPatience;

/// Beside the test's folder, so that a test can still expect that to be empty.
std::filesystem::path scratchFile(const char* kind)
{
    static int count = 0;
    return tempFolder() += '.' + std::to_string(++count) + '.' + kind;
}

std::string quoted(const std::filesystem::path& path)
{
    return '\'' + unixPath(path) + '\'';
}

} // namespace

ChildProcess::ChildProcess(std::wstring commandLine) : m_outputPath(scratchFile("output"))
{
    // The child can only write to this file if the handle is inheritable. Sharing lets wait() read
    // the file and the destructor delete it even while some process still has it open.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const win::UniqueFile output(CreateFileW(m_outputPath.c_str(), GENERIC_WRITE,
                                             FILE_SHARE_READ | FILE_SHARE_DELETE, &inherited,
                                             CREATE_ALWAYS, 0, nullptr));
    STARTUPINFOW startup{sizeof startup};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = output.get();
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer.
    EXPECT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               nullptr, &startup, &process))
        << "Cannot start " << toUtf8(commandLine);
    m_process.reset(process.hProcess);
    const win::UniqueHandle thread(process.hThread);
}

ChildProcess::~ChildProcess()
{
    // The program has to be gone before its output file is deleted.
    kill();
    DeleteFileW(m_outputPath.c_str());
}

bool ChildProcess::hasEnded() const
{
    // A failed wait also counts as ended, so a program that never started does not hold up wait()
    // or the destructor.
    return WaitForSingleObject(handle(), 0) != WAIT_TIMEOUT;
}

void ChildProcess::kill()
{
    // TerminateProcess returns before the process is gone, hence the wait.
    if (!hasEnded() && TerminateProcess(handle(), ERROR_PROCESS_ABORTED))
        WaitForSingleObject(handle(), INFINITE);
}

Outcome ChildProcess::wait()
{
    EXPECT_TRUE(pumpUntil([&] { return hasEnded(); }, Patience)) << "The program did not end.";
    // STILL_ACTIVE (259) is also what a program gets that is still running when the time is up.
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(handle(), &exitCode);
    return {static_cast<int>(exitCode), readText(m_outputPath)};
}

Outcome runTool(const std::string& command)
{
    // Wine starts a Linux program but gives no handle to wait on, so the script leaves word.
    const auto script = scratchFile("sh");
    const auto output = scratchFile("output");
    const auto status = scratchFile("status");
    writeFile(output, "");
    writeFile(status, "");
    // The parentheses confine an exit in the command to a subshell, so the status is still
    // written: "exit 3" leaves "3" and a line break. That line break shows that the number is
    // complete, and the output is finished before it.
    writeFile(script, "(cd " + quoted(tempFolder()) + " || exit\n" + command + "\n) </dev/null >" +
                          quoted(output) + " 2>&1\necho $? >" + quoted(status) + '\n');

    std::wstring commandLine = L"sh \"" + std::filesystem::path(unixPath(script)).native() + L'"';
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process) ||
        !pumpUntil([&] { return readText(status).ends_with('\n'); }, Patience)) {
        ADD_FAILURE() << "Cannot run " << command;
        return {};
    }
    return {std::stoi(readText(status)), readText(output)};
}

std::string unixPath(const std::filesystem::path& path)
{
    // Only Wine exports this function, so it is looked up at run time. The name it returns is on
    // the process heap, and is freed after the return value has been copied from it.
    const auto convert = win::procAddress<char* (*)(const wchar_t*)>(
        GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
    char* const name = convert ? convert(path.c_str()) : nullptr;
    if (!name)
        throw std::runtime_error("no Linux name for " + toUtf8(path.native()));
    const win::ScopeExit freeName([&] { HeapFree(GetProcessHeap(), 0, name); });
    return name;
}

} // namespace zttest
