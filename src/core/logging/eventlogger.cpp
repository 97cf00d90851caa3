#include <ztlib/zteventlogger.h>

#include "core/text/codepage.h"

#include <afxdisp.h>
#include <win/guards.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>

#include <cstdlib>
#include <span>
#include <string>

namespace ZtLib300 {
namespace {

constexpr UINT rotatedNameCount = 100;
constexpr wchar_t applicationLogKey[] =
    L"System\\CurrentControlSet\\Services\\EventLog\\Application\\";

std::string toAnsi(const wchar_t* text)
{
    return toCodePage(text ? text : L"", CP_THREAD_ACP);
}

ZtString defaultPath()
{
    const wchar_t* folder = ::_wgetenv(L"TEMP");
    if (!folder || !*folder)
        return CEventLogger::defaultFileName;
    return CString(folder) + L"\\" + CEventLogger::defaultFileName;
}

} // namespace

CEventLogger::CEventLogger(const wchar_t* diskFileName, DWORD maxFileSize)
    : m_diskFileName(diskFileName), m_maxFileSize(maxFileSize)
{
    if (!useDiskFile() && !IsWindowsNT())
        m_diskFileName = defaultPath();
}

CEventLogger::~CEventLogger()
{
    closeSource();
}

BOOL CEventLogger::openSource(const wchar_t* uncServerName, const wchar_t* sourceName)
{
    closeSource();
    if (useDiskFile())
        return openFile();

    const std::string server = toAnsi(uncServerName);
    const std::string source = toAnsi(sourceName);
    m_eventSource = ::RegisterEventSourceA(uncServerName ? server.c_str() : nullptr,
                                           sourceName ? source.c_str() : nullptr);
    return m_eventSource != nullptr;
}

BOOL CEventLogger::closeSource()
{
    if (useDiskFile()) {
        closeFile();
        return TRUE;
    }
    return m_eventSource && ::DeregisterEventSource(std::exchange(m_eventSource, nullptr));
}

BOOL CEventLogger::openFile()
{
    if (!m_diskLogFile.Open(m_diskFileName,
                            CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate))
        return FALSE;
    if (!succeeds([&] { m_diskLogFile.SeekToEnd(); }))
        closeFile();
    return isFileOpen();
}

void CEventLogger::closeFile()
{
    if (isFileOpen() && !succeeds([&] { m_diskLogFile.Close(); }))
        m_diskLogFile.Abort();
}

BOOL CEventLogger::reportEvent(WORD type, WORD category, WORD numStrings, const char** strings,
                               DWORD eventId, void* userSid, DWORD dataSize, void* rawData)
{
    if (!useDiskFile()) {
        return m_eventSource && ::ReportEventA(m_eventSource, type, category, eventId, userSid,
                                               numStrings, dataSize, strings, rawData);
    }

    return isFileOpen() && succeeds([&] {
               for (const char* text : std::span(strings, numStrings))
                   m_diskLogFile.WriteString(formatString(type, category, text));
               trimLog();
           });
}

BOOL CEventLogger::writeStrToLog(const wchar_t* text)
{
    ZT_ASSERT(useDiskFile());
    const std::string ansi = toAnsi(text);
    const char* strings[] = {ansi.c_str()};
    return reportEvent(EVENTLOG_INFORMATION_TYPE, 0, 1, strings, 0, nullptr, 0, nullptr);
}

ZtString CEventLogger::formatString(WORD type, WORD category, const ZtString& text)
{
    CString fields;
    fields.Format(L"%d, %d, %s\n", type, category, text.GetString());
    return COleDateTime::GetCurrentTime().Format(L"%x, %X, ") + fields;
}

void CEventLogger::trimLog()
{
    if (m_diskLogFile.GetLength() <= m_maxFileSize)
        return;

    closeFile();
    CString newFileName = m_diskFileName;
    ZT_ASSERT(newFileName.GetLength() > 3);
    const CString stem = newFileName.Left(newFileName.GetLength() - 2);
    for (UINT number = 0; number < rotatedNameCount; ++number) {
        newFileName.Format(L"%s%0.2u", stem.GetString(), number);
        if (succeeds([&] { CFile::Rename(m_diskFileName, newFileName); })) {
            openFile();
            return;
        }
    }
}

void CEventLogger::SetEventSourceName(const wchar_t* sourceName, const wchar_t* messageFile)
{
    if (!IsWindowsNT() || !sourceName || !messageFile)
        return;

    win::UniqueRegKey key;
    if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, CString(applicationLogKey) + sourceName, 0, nullptr,
                          0, KEY_READ | KEY_WRITE, nullptr, key.put(), nullptr) != ERROR_SUCCESS)
        return;
    const auto size = static_cast<DWORD>((::lstrlenW(messageFile) + 1) * sizeof(wchar_t));
    ::RegSetValueExW(key.get(), L"EventMessageFile", 0, REG_SZ,
                     reinterpret_cast<const BYTE*>(messageFile), size);
}

} // namespace ZtLib300
