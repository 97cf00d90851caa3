#include <ztlib/ztlog.h>

#include "core/logging/appending.h"
#include "core/text/codepage.h"
#include "core/text/heaptext.h"
#include "core/text/separators.h"

#include <ledgerline/ledgerline.h>
#include <ztlib/regvaluebase.h>
#include <ztlib/syncobjs.h>
#include <ztlib/ztpath.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

constexpr NCHAR logExtension[] = L".log";
constexpr int logExtensionLength = std::size(logExtension) - 1;

CString systemTempFolder()
{
    NCHAR folder[MAX_PATH];
    const DWORD length = ::GetTempPathW(MAX_PATH, folder);
    return length > 0 && length < MAX_PATH ? folder : L"";
}

CString programName()
{
    NCHAR path[MAX_PATH + 1] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    NCHAR name[MAX_PATH] = {};
    FNSplit(path, nullptr, 0, nullptr, 0, name, std::size(name), nullptr, 0);
    return name;
}

CString logPathFrom(const CString& path, const CString& subName)
{
    const bool isLong = path.GetLength() > logExtensionLength;
    const CString stem = isLong && textView(path).ends_with(logExtension)
                             ? path.Left(path.GetLength() - logExtensionLength)
                             : path;
    if (!subName.IsEmpty())
        return stem + L'_' + subName + logExtension;
    return isLong ? stem + logExtension : path;
}

ZtString formatted(const NCHAR* format, va_list values)
{
    va_list copy;
    va_copy(copy, values);
    const win::ScopeExit endCopy([&] { va_end(copy); });
    ZtString text;
    text.FormatV(format, copy);
    return text;
}

bool hasText(const NCHAR* text)
{
    return !textView(text).empty();
}

} // namespace

ZtLog::ZtLog(const CString& name, const ZtString& subName, LoggingPosition position)
    : m_name(name), m_subName(subName), m_path(constructLogFileName(systemTempFolder())),
      m_position(position)
{
}

ZtLog::~ZtLog() = default;

void ZtLog::setLoggingEnabled(LoggingDestination destinations, Int16s enableOverride)
{
    m_destinations |= destinations;
    m_enableOverride = enableOverride;
}

void ZtLog::setLoggingDir(const CString& dir, BOOL construct)
{
    m_path = construct ? constructLogFileName(dir) : logPathFrom(dir, m_subName);
    m_headingWritten = false;
    if (m_device)
        m_device->apply({.logFile{m_path.GetString()}});
}

const NCHAR* ZtLog::getFileHeadings() const
{
    return L"";
}

const NCHAR* ZtLog::getFileFormatString() const
{
    return L"";
}

const NCHAR* ZtLog::getDebugWndFormatString() const
{
    return L"";
}

void ZtLog::loadLoggingOptions(const NCHAR* baseKey)
{
    const CString key = CString(baseKey) + L'\\' + m_name + L'.' + m_subName;
    ZtRegDWORD(HKEY_LOCAL_MACHINE, key, L"Destinations").get(&m_destinations);
    if (DWORD position = 0;
        ZtRegDWORD(HKEY_LOCAL_MACHINE, key, L"Position").get(&position) && position != 0)
        m_position = position;
    if (bool errorsOnly = false;
        ZtRegBoolean(HKEY_LOCAL_MACHINE, key, L"LogErrorsOnly").get(&errorsOnly))
        m_errorsOnly = errorsOnly;
}

CString ZtLog::constructLogFileName(const NCHAR* dir) const
{
    CString path = withFinalSeparator(dir, L'/');
    if (const CString program = programName(); !program.IsEmpty())
        path += program + L'.';
    path += m_name.IsEmpty() ? CString(L"unknown") : m_name;
    if (!m_subName.IsEmpty())
        path += L'.' + m_subName;
    return path + logExtension;
}

void ZtLog::writeLogEntry(void* placeholder, ...)
{
    va_list values;
    va_start(values, placeholder);
    succeeds([&] {
        if (isLoggingEnabled(debuggerDestination) && hasText(getDebugWndFormatString()))
            logToDebugWindow(formatted(getDebugWndFormatString(), values));
        if (isLoggingEnabled(fileDestination) && hasText(getFileFormatString()))
            logToLedgerline(formatted(getFileFormatString(), values));
    });
    va_end(values);
}

void ZtLog::logToDebugWindow(const ZtString& text) const
{
    if (isLoggingEnabled(debuggerDestination))
        ::OutputDebugStringW(text);
}

Ledgerline400::Admin::Device& ZtLog::device()
{
    using namespace Ledgerline400::Admin;
    if (!m_device)
        m_device = std::make_unique<Device>(State{.logFile{m_path.GetString()}});
    return *m_device;
}

void ZtLog::logToLedgerline(const ZtString& text)
{
    if (!isLoggingEnabled(fileDestination))
        return;

    const ZtConditionalLock lock(&m_csLock);
    const auto write = [this](const NCHAR* entry) {
        return device().write(toCodePage(textView(entry), CP_UTF8));
    };
    succeeds([&] {
        m_headingWritten = m_headingWritten || write(getFileHeadings());
        if (!m_headingWritten || !write(text))
            logToFile(text);
    });
}

void ZtLog::logToFile(const ZtString& text)
{
    if (!isLoggingEnabled(fileDestination))
        return;

    const ZtConditionalLock lock(&m_csLock);
    if (!m_headingWritten && hasText(getFileHeadings()))
        m_headingWritten = !appendToFile(m_path, getFileHeadings());

    const std::optional<AppendFailure> failure = appendToFile(m_path, text);
    if (!failure)
        return;
    succeeds([&] {
        CString note;
        note.Format(
            L"Unexpected failure in file operation [%s], errno is [%d], log entry string is [%s]\n",
            failure->operation, failure->errorNumber, text.GetString());
        appendToFile(m_path + L".FAILED", note);
    });
}

} // namespace ZtLib300
