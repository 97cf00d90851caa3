#pragma once

#include <win/guards.h>

#include <filesystem>
#include <string>

namespace zttest {

struct Outcome {
    int exitCode = -1;
    std::string output; ///< Standard output and standard error together.
};

/// A Windows program started by a test, and killed if it outlives this object. A bare program name
/// is found beside the test program.
class ChildProcess {
public:
    explicit ChildProcess(std::wstring commandLine);
    ~ChildProcess();

    HANDLE handle() const { return m_process.get(); }
    bool hasEnded() const;
    void kill();

    /// Pumps messages until the program has ended. One that takes too long fails the test.
    Outcome wait();

private:
    std::filesystem::path m_outputPath;
    win::UniqueHandle m_process;
};

inline Outcome runProgram(std::wstring commandLine)
{
    return ChildProcess(std::move(commandLine)).wait();
}

/// Runs a shell command on the Linux side of Wine, in tempFolder(), so that an outside tool can
/// read or write files there by their bare names. Python is /usr/bin/python3.
Outcome runTool(const std::string& command);

/// The name by which the Linux side knows a file.
std::string unixPath(const std::filesystem::path& path);

} // namespace zttest
