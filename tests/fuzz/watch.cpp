/*
 * Runs a patrol thread beside the thread that reads the inputs. begin stores each input under
 * m_mutex and in a mapped file, and the patrol thread checks once a second for a hang or a
 * vanished reader. On a crash the exception filter wakes the patrol thread through m_crashed and
 * waits for m_reported, so the report comes from an intact stack.
 */
#include "fuzz/watch.h"

#include <csignal>
#include <cstdio>

namespace zttest::fuzz {
namespace {

/// Far more than any input needs, even on a busy machine.
constexpr DWORD HangMilliseconds = 30'000;
constexpr DWORD PatrolMilliseconds = 1000;
// A longer input is cut in the trail only; report writes all of m_input.
constexpr DWORD TrailSize = 64 << 10;

/// What is written to the view reaches the file however the process ends, and costs no system call.
char* mapTrail(const std::string& name)
{
    const win::UniqueFile file(::CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                             CREATE_ALWAYS, 0, nullptr));
    const win::UniqueHandle mapping(
        ::CreateFileMappingW(file.get(), nullptr, PAGE_READWRITE, 0, TrailSize, nullptr));
    // The view keeps the mapping and the file alive, so both handles can close on return.
    void* const view = ::MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, 0);
    if (!view)
        throw std::runtime_error("cannot create " + name);
    return static_cast<char*>(view);
}

// Neither handler gets a context argument, so they find the object here.
Watch* current = nullptr;

} // namespace

// Must run on the thread that will read, because m_readingThread is opened for the constructing
// thread. The patrol thread is already running when the body starts.
Watch::Watch(std::string_view reader, uint32_t seed) : m_reader(reader), m_seed(seed)
{
    m_trail = mapTrail(m_reader + ".running");
    current = this;
    ::SetUnhandledExceptionFilter(onCrash);
    std::signal(SIGABRT, [](int) { current->fail("abort"); });
}

Watch::~Watch()
{
    std::signal(SIGABRT, SIG_DFL);
    ::SetUnhandledExceptionFilter(nullptr);
    ::SetEvent(m_stop.get());
    // Joined before the trail goes, since the patrol thread may itself be in report.
    m_thread.join();
    removeTrail();
}

// Unmaps first, because Windows does not delete a mapped file. The null pointer makes later calls
// of begin skip the trail.
void Watch::removeTrail()
{
    ::UnmapViewOfFile(std::exchange(m_trail, nullptr));
    ::DeleteFileA((m_reader + ".running").c_str());
}

void Watch::begin(uint32_t number, const Bytes& input)
{
    const std::lock_guard lock(m_mutex);
    m_number = number;
    m_input = input;
    if (m_trail) {
        // "7 300\n" takes 6 bytes and leaves 65530 for the input. Bytes of a longer earlier input
        // stay behind it, so the size matters.
        const int line = std::sprintf(m_trail, "%u %d\n", number, static_cast<int>(input.size()));
        std::copy_n(input.data(), std::min<size_t>(input.size(), TrailSize - line), m_trail + line);
    }
    m_startTime = ::GetTickCount64();
}

void Watch::fail(const std::string& finding)
{
    report(finding);
    ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
    // Keeps the promise of [[noreturn]], which TerminateProcess does not make to the compiler.
    std::_Exit(EXIT_FAILURE);
}

// The time limit lets the crash proceed even if report cannot, say because the crashed thread held
// m_mutex.
LONG WINAPI Watch::onCrash(EXCEPTION_POINTERS*)
{
    // This thread may be short of stack, so the other one reports. A backtrace follows.
    ::SignalObjectAndWait(current->m_crashed.get(), current->m_reported.get(), HangMilliseconds,
                          FALSE);
    return EXCEPTION_CONTINUE_SEARCH;
}

void Watch::report(const std::string& finding)
{
    const std::lock_guard lock(m_mutex);
    const std::string file =
        m_reader + '-' + std::to_string(m_seed) + '-' + std::to_string(m_number) + ".bin";
    std::printf("FINDING: %s in reader %s, seed %u, input %u, kept as %s\n", finding.c_str(),
                m_reader.c_str(), m_seed, m_number, file.c_str());
    writeFile(file, m_input);
    removeTrail();
}

void Watch::patrol()
{
    // A crash has the lower index, so it wins when both events are set.
    const HANDLE events[] = {m_crashed.get(), m_stop.get()};
    // The lock must be released before fail is called, as report takes the same non-recursive
    // mutex.
    const auto isOverdue = [this] {
        const std::lock_guard lock(m_mutex);
        return ::GetTickCount64() - m_startTime > HangMilliseconds;
    };
    DWORD woken = 0;
    while ((woken = ::WaitForMultipleObjects(std::size(events), events, FALSE,
                                             PatrolMilliseconds)) == WAIT_TIMEOUT) {
        if (isOverdue())
            fail("hang");
        // Wine ends a thread that overflows its stack without asking any handler.
        if (::WaitForSingleObject(m_readingThread.get(), 0) == WAIT_OBJECT_0)
            fail("crash of the thread");
    }
    if (woken == WAIT_OBJECT_0) {
        // Not fail: the crashed thread is waiting to go on with the system's own handling.
        report("crash");
        ::SetEvent(m_reported.get());
    }
}

} // namespace zttest::fuzz
