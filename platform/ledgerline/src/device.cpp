/*
 * Appends log entries to a file that is opened only when an entry needs it. apply and write take
 * the same mutex, so a new state takes effect between two entries and never within one. A failed
 * opening leaves the handle empty, which makes the next entry try again.
 */
#include <ledgerline/ledgerline.h>

#include <win/guards.h>

#include <mutex>

namespace Ledgerline400::Admin {

namespace {

win::UniqueFile openForAppending(const std::wstring& path)
{
    // With no right but to append, every write lands at the end, whoever else is writing.
    return win::UniqueFile(::CreateFileW(path.c_str(), FILE_APPEND_DATA,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

} // namespace

struct Device::Output {
    std::mutex mutex;
    State state;
    win::UniqueFile file; ///< Opened by the first entry.
};

Device::Device(const State& state) : m_output(std::make_unique<Output>())
{
    m_output->state = state;
}

Device::~Device() = default;

void Device::apply(const State& state)
{
    const std::lock_guard lock(m_output->mutex);
    m_output->state = state;
    // Closing is enough: the next write finds no file and opens the path just stored.
    m_output->file.reset();
}

bool Device::write(std::string_view entry) noexcept
{
    const std::lock_guard lock(m_output->mutex);
    win::UniqueFile& file = m_output->file;
    if (!file)
        file = openForAppending(m_output->state.logFile.path);

    DWORD written = 0;
    // An entry that was written only in part counts as a failure.
    return file &&
           ::WriteFile(file.get(), entry.data(), static_cast<DWORD>(entry.size()), &written,
                       nullptr) &&
           written == entry.size();
}

} // namespace Ledgerline400::Admin
