#pragma once

/// Ledgerline: the suite's tracing library. A device appends entries to one file.

#include <memory>
#include <string>
#include <string_view>

#ifdef ledgerline_EXPORTS
#define LEDGERLINE_API __declspec(dllexport)
#else
#define LEDGERLINE_API __declspec(dllimport)
#endif

namespace Ledgerline400 {

struct LogFileConfig {
    std::wstring path;
};

namespace Admin {

/// The settings of a device.
struct State {
    LogFileConfig logFile;
};

/// Any thread may use a device at any time. Other devices and processes may write to the same file.
class LEDGERLINE_API Device {
public:
    explicit Device(const State& state);
    ~Device();

    /// Applies from the next entry on.
    void apply(const State& state);

    /// Appends the UTF-8 text as it is and in one piece. False when the file cannot be written; the
    /// next entry tries again.
    bool write(std::string_view entry) noexcept;

private:
    struct Output;

    std::unique_ptr<Output> m_output;
};

} // namespace Admin

} // namespace Ledgerline400
