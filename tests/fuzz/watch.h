#pragma once

#include "support/files.h"

#include <win/guards.h>

#include <mutex>
#include <thread>

namespace zttest::fuzz {

/// Knows which input is being read, and reports it when the process crashes, aborts or hangs. If
/// the process dies without a word, the file READER.running is left with the input's number and
/// size on its first line, and then the input. One exists at a time.
class Watch : win::Pinned {
public:
    Watch(std::string_view reader, uint32_t seed);
    ~Watch();

    void begin(uint32_t number, const Bytes& input);
    /// Removes the file, which another run of the same reader would need.
    void removeTrail();

    /// Prints the finding, keeps its input in the current folder and ends the process.
    [[noreturn]] void fail(const std::string& finding);

private:
    static LONG WINAPI onCrash(EXCEPTION_POINTERS*);
    void report(const std::string& finding);
    void patrol();

    const std::string m_reader;
    const uint32_t m_seed;
    std::mutex m_mutex;
    uint32_t m_number = 0;
    Bytes m_input;
    char* m_trail = nullptr;
    ULONGLONG m_startTime = ::GetTickCount64();
    const win::UniqueHandle m_stop{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    const win::UniqueHandle m_crashed{::CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    const win::UniqueHandle m_reported{::CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    const win::UniqueHandle m_readingThread{
        ::OpenThread(SYNCHRONIZE, FALSE, ::GetCurrentThreadId())};
    std::thread m_thread{&Watch::patrol, this};
};

} // namespace zttest::fuzz
