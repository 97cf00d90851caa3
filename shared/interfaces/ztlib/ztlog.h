#pragma once

#include <afxmt.h>
#include <ztlib/ztobject.h>
#include <ztlib/ztstring.h>

#include <memory>

namespace Ledgerline400::Admin {
class Device;
}

namespace ZtLib300 {

/// A log that goes to a UTF-8 file, to the debugger or to both, in the formats of a subclass. It
/// starts without a destination, and never reports a failure.
///
/// In thread-safe mode any thread may write entries; the setters belong to the host's start-up.
class ZTLIB_API ZtLog : public ZtObject {
public:
    /// Flags.
    enum LoggingDestination : DWORD {
        noDestination = 0,
        fileDestination = 1,
        debuggerDestination = 2,
        allDestinations = 0xFFFFFFFF,
    };

    /// Flags: whether a timed event is logged when it starts and when it ends.
    enum LoggingPosition : DWORD { atStart = 1, atEnd = 2, atStartAndEnd = atStart | atEnd };

    /// The file is <program>.<name>.<subName>.log in the temporary folder.
    ZtLog(const CString& name, const ZtString& subName, LoggingPosition position);
    ~ZtLog() override;

    /// Whether there is any destination, unless that is overridden.
    Int16s isLoggingEnabled(Int16s valueWhenOverridden) const
    {
        return m_enableOverride ? valueWhenOverridden : m_destinations != noDestination;
    }
    /// Whether all of these destinations are set.
    Int16s isLoggingEnabled(LoggingDestination destinations) const
    {
        return (m_destinations & destinations) == destinations;
    }
    Int16s logAtStart() const { return (m_position & atStart) != 0; }
    Int16s logAtEnd() const { return (m_position & atEnd) != 0; }
    Int16s logErrorsOnly() const { return m_errorsOnly; }

    /// Adds to the destinations.
    virtual void setLoggingEnabled(LoggingDestination destinations, Int16s enableOverride);
    /// With `construct`, `dir` is the folder for a file of the usual name. Otherwise it is the path
    /// of the file, which is made to end in "_<subName>.log".
    virtual void setLoggingDir(const CString& dir, BOOL construct);

    /// The values after `placeholder`, which is ignored, fill both formats as for wide printf.
    void writeLogEntry(void* placeholder, ...);

protected:
    /// An empty text, the default, means no heading or no output of that kind.
    virtual const NCHAR* getFileHeadings() const;
    virtual const NCHAR* getFileFormatString() const;
    virtual const NCHAR* getDebugWndFormatString() const;

    /// Reads "Destinations", "Position" and "LogErrorsOnly" of the key <baseKey>\<name>.<subName>
    /// under HKEY_LOCAL_MACHINE. What is missing there stays as it is.
    void loadLoggingOptions(const NCHAR* baseKey);
    CString constructLogFileName(const NCHAR* dir) const;

    void logToDebugWindow(const ZtString& text) const;
    /// Writes through the tracing library, and takes to logToFile when that cannot.
    void logToLedgerline(const ZtString& text);
    /// Appends directly, trying for about 100 ms. After that it notes the failure and the text in
    /// the file of the same path with ".FAILED" added.
    void logToFile(const ZtString& text);

    CString m_name;
    ZtString m_subName;
    CString m_path;

private:
    Ledgerline400::Admin::Device& device();

    bool m_headingWritten = false;
    DWORD m_destinations = noDestination;
    DWORD m_position;
    Int16s m_errorsOnly = FALSE;
    Int16s m_enableOverride = FALSE;
    CCriticalSection m_csLock;
    std::unique_ptr<Ledgerline400::Admin::Device> m_device;
};

} // namespace ZtLib300
