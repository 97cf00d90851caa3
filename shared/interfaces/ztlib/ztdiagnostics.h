#pragma once

/// The module's diagnostic log, and the bridge to the optional logger library.

#include <ztlib/zthirestimer.h>
#include <ztlib/ztlog.h>

#include <optional>

/// The first two arguments of a DiagnosticLogger's members.
#define ZT_HERE L"" __FILE__, __LINE__

namespace ZtLib300 {

/// A comma-separated log of events, in lines of the form  file:line,event,data,"value".
class ZTLIB_API DiagnosticLog : public ZtLog {
public:
    explicit DiagnosticLog(const NCHAR* applicationName);

    /// Reads the options from the "Logging" key of the product.
    void loadOptions();

protected:
    const NCHAR* getFileHeadings() const override;
    const NCHAR* getFileFormatString() const override;
    const NCHAR* getDebugWndFormatString() const override;
};

// These three belong to the host's start-up and shut-down, and do nothing without a module.

/// Gives the module its log unless it has one, and reads the log's options.
ZTLIB_API void InitDiagnosticLogging(const NCHAR* applicationName);
/// Deletes the log. No DiagnosticLogger may be left.
ZTLIB_API void ExitDiagnosticLogging();
/// Moves the log as ZtLog::setLoggingDir does and turns on every destination. Always TRUE.
ZTLIB_API Int16s EnableDiagnosticLogging(const ZtString& dir, BOOL construct);

/// One event of the diagnostic log, kept on the stack. It writes to the log that the module had
/// when it was made, and only while that is enabled. Nothing here throws.
class ZTLIB_API DiagnosticLogger : public ZtObject {
public:
    DiagnosticLogger();
    /// Writes the time since construction if a timed event is still running.
    ~DiagnosticLogger() override;

    Int16s isLoggingEnabled() const { return m_log && m_log->isLoggingEnabled(Int16s{FALSE}); }

    /// Starts a timed event. A log of errors only takes no entry of an event that is no error.
    void InitDiagnosticLogger(const NCHAR* file, int line, const NCHAR* event, Int16s isError);
    /// An untimed event with its first entry.
    void InitDiagnosticLogger(const NCHAR* file, int line, const NCHAR* event, const NCHAR* data,
                              const NCHAR* value);
    void InitDiagnosticLogger(const NCHAR* file, int line, const NCHAR* event, const NCHAR* data,
                              Int16s flag);

    void addInformation(const NCHAR* file, int line, const NCHAR* name, const NCHAR* value);
    void addInformation(const NCHAR* file, int line, const NCHAR* name, ULONGLONG value);
    void addInformation(const NCHAR* file, int line, const NCHAR* name, DWORD value);
    void addInformation(const NCHAR* file, int line, const NCHAR* name, WORD value);
    /// "TRUE" for 1 and "FALSE" for every other value.
    void addInformation(const NCHAR* file, int line, const NCHAR* name, Int16s flag);

    /// Ends the event with a "STOP" entry in place of its time.
    void stop(const NCHAR* file, int line, const NCHAR* data);

private:
    void beginEvent(const NCHAR* event, bool isError);
    bool isWanted() const;
    void writeLogEntry(const NCHAR* file, int line, const NCHAR* data, const NCHAR* value);

    DiagnosticLog* m_log;
    std::optional<ZtHiResTimer> m_timer; ///< Not started while logging is off.
    /// Logging may be switched on in mid-event, so the name is always kept. One of the usual length
    /// needs no allocation.
    NCHAR m_shortEvent[64] = {};
    ZtString m_longEvent;
    bool m_isEventLong = false;
    bool m_started = false;
    bool m_isError = false;
};

/// Loads tamlogger.dll from the product's "CommonFiles" folder and lets it decide whether
/// assertions are on. A negative `level` acts only if no attempt was made before. A failure leaves
/// the logger off. The host enables it before, and disables it after, the threads that log.
ZTLIB_API void EnableAssertAndRuntimeLoggingForZTLIB(int level, const char* applicationName);
ZTLIB_API void DisableAssertAndRuntimeLoggingForZTLIB();

/// The assertion hook: hands a failed check to the logger.
ZTLIB_API void ZtAssertToLogfile(const char* sourceFile, int line, const char* expression);
/// Report to the hook while assertions are on. A null class or object fails the second.
ZTLIB_API void ZtAssertNotNull(const void* pointer, const char* sourceFile, int line,
                               const char* expression);
ZTLIB_API void ZtAssertKindOf(const CRuntimeClass* runtimeClass, const CObject* object,
                              const char* sourceFile, int line, const char* expression);

/// The level of the library's own runtime information.
inline constexpr int ZtLibraryInfoLevel = 1;

/// Whether the logger is enabled and takes that level. It takes none above 31.
ZTLIB_API BOOL ZtShouldLogRuntimeInfo(int level);
ZTLIB_API void ZtRuntimeInfoToLogfile(const char* sourceFile, int line, const NCHAR* text,
                                      int level);

} // namespace ZtLib300
