#include <ztlib/ztdiagnostics.h>

#include <ztlib/ztmodule.h>
#include <ztlib/ztregkey.h>
#include <ztlib/ztresult.h>

#include <cstring>
#include <cwchar>
#include <limits>

namespace ZtLib300 {

namespace {

constexpr NCHAR noFile[] = L"N/A";
constexpr int noLine = -1;

DiagnosticLog* moduleLog()
{
    const ZtModule* module = ZtModule::GetModule();
    return module ? module->getDiagnosticLog() : nullptr;
}

} // namespace

DiagnosticLog::DiagnosticLog(const NCHAR* applicationName)
    : ZtLog(applicationName, L"Diagnostics", atEnd)
{
}

void DiagnosticLog::loadOptions()
{
    loadLoggingOptions(CString(ZtProductKey) + L"\\Logging");
}

const NCHAR* DiagnosticLog::getFileHeadings() const
{
    return L"FileName,LineNumber,Event,Data,Value\n";
}

const NCHAR* DiagnosticLog::getFileFormatString() const
{
    return L"%s:%d,%s,%s,\"%s\"\n";
}

const NCHAR* DiagnosticLog::getDebugWndFormatString() const
{
    return L"%s:%d\t Event: %-35s %-30s: %s\n";
}

/// The functions below cannot be the module's friends themselves, since hosts import them.
struct DiagnosticLogSlot {
    static DiagnosticLog*& Of(ZtModule& module) { return module.m_diagnosticLog; }
};

void InitDiagnosticLogging(const NCHAR* applicationName)
{
    ZtModule* theModule = ZtModule::GetModule();
    ZT_ASSERT(theModule);
    if (!theModule)
        return;
    DiagnosticLog*& log = DiagnosticLogSlot::Of(*theModule);
    if (!log)
        log = new DiagnosticLog(applicationName);
    log->loadOptions();
}

void ExitDiagnosticLogging()
{
    if (ZtModule* module = ZtModule::GetModule())
        delete std::exchange(DiagnosticLogSlot::Of(*module), nullptr);
}

Int16s EnableDiagnosticLogging(const ZtString& dir, BOOL construct)
{
    if (DiagnosticLog* log = moduleLog()) {
        log->setLoggingDir(dir, construct);
        log->setLoggingEnabled(ZtLog::allDestinations, FALSE);
    }
    return TRUE;
}

DiagnosticLogger::DiagnosticLogger() : m_log(moduleLog())
{
    if (isLoggingEnabled())
        m_timer.emplace();
}

DiagnosticLogger::~DiagnosticLogger()
{
    if (m_started && isLoggingEnabled() && m_log->logAtEnd())
        addInformation(noFile, noLine, L"Elapsed Time", m_timer->stop());
}

void DiagnosticLogger::InitDiagnosticLogger(const NCHAR* file, int line, const NCHAR* event,
                                            Int16s isError)
{
    beginEvent(event, isError);
    m_started = isLoggingEnabled();
    if (m_started && !m_timer)
        m_timer.emplace();
    if (!m_started || !m_log->logAtStart())
        return;

    NCHAR now[16] = {};
    ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, nullptr, L"HH':'mm':'ss", now, std::size(now));
    writeLogEntry(file, line, L"Start Time", now);
}

void DiagnosticLogger::InitDiagnosticLogger(const NCHAR* file, int line, const NCHAR* event,
                                            const NCHAR* data, const NCHAR* value)
{
    beginEvent(event, false);
    addInformation(file, line, data, value);
}

void DiagnosticLogger::InitDiagnosticLogger(const NCHAR* file, int line, const NCHAR* event,
                                            const NCHAR* data, Int16s flag)
{
    beginEvent(event, false);
    addInformation(file, line, data, flag);
}

void DiagnosticLogger::addInformation(const NCHAR* file, int line, const NCHAR* name,
                                      const NCHAR* value)
{
    writeLogEntry(file, line, name, value);
}

void DiagnosticLogger::addInformation(const NCHAR* file, int line, const NCHAR* name,
                                      ULONGLONG value)
{
    if (!isWanted())
        return;
    NCHAR digits[std::numeric_limits<ULONGLONG>::digits10 + 2];
    writeLogEntry(file, line, name, _ui64tow(value, digits, 10));
}

void DiagnosticLogger::addInformation(const NCHAR* file, int line, const NCHAR* name, DWORD value)
{
    addInformation(file, line, name, ULONGLONG{value});
}

void DiagnosticLogger::addInformation(const NCHAR* file, int line, const NCHAR* name, WORD value)
{
    addInformation(file, line, name, ULONGLONG{value});
}

void DiagnosticLogger::addInformation(const NCHAR* file, int line, const NCHAR* name, Int16s flag)
{
    writeLogEntry(file, line, name, flag == TRUE ? L"TRUE" : L"FALSE");
}

void DiagnosticLogger::stop(const NCHAR* file, int line, const NCHAR* data)
{
    writeLogEntry(file, line, L"STOP", data);
    m_started = false;
}

void DiagnosticLogger::beginEvent(const NCHAR* event, bool isError)
{
    m_isError = isError;
    m_started = false;
    if (!m_log)
        return;

    const NCHAR* const name = event ? event : L"";
    const size_t size = (std::wcslen(name) + 1) * sizeof(NCHAR);
    m_isEventLong = size > sizeof m_shortEvent;
    if (m_isEventLong)
        succeeds([&] { m_longEvent = name; });
    else
        std::memcpy(m_shortEvent, name, size);
}

bool DiagnosticLogger::isWanted() const
{
    return isLoggingEnabled() && (m_isError || !m_log->logErrorsOnly());
}

void DiagnosticLogger::writeLogEntry(const NCHAR* file, int line, const NCHAR* data,
                                     const NCHAR* value)
{
    if (!isWanted())
        return;
    const NCHAR* const event = m_isEventLong ? m_longEvent.GetString() : m_shortEvent;
    m_log->writeLogEntry(nullptr, file, line, event, data, value);
}

} // namespace ZtLib300
