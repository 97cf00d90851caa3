#pragma once

#include <afx.h>
#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// Writes events to the Windows event log, or to a text file when it is given a file name. A file
/// that has outgrown its limit is renamed to end in the first free number from 00 to 99, and begun
/// afresh. Not thread-safe.
class ZTLIB_API CEventLogger {
public:
    static constexpr DWORD DEFAULT_MAXFILE_SIZE = 1'024'000;
    static constexpr const wchar_t* defaultFileName = L"event.log";

    /// On a system without an event log, no name means `defaultFileName` in the temporary folder.
    explicit CEventLogger(const wchar_t* diskFileName = nullptr,
                          DWORD maxFileSize = DEFAULT_MAXFILE_SIZE);
    CEventLogger(const CEventLogger&) = delete;
    CEventLogger& operator=(const CEventLogger&) = delete;
    ~CEventLogger();

    /// The names matter to the Windows event log only. A text file is continued at its end.
    BOOL openSource(const wchar_t* uncServerName, const wchar_t* sourceName);
    BOOL closeSource();

    /// A text file takes each string as a line: "date, time, type, category, text". FALSE when
    /// nothing is open, as after a rotation for which no name was free, or when writing fails.
    BOOL reportEvent(WORD type, WORD category, WORD numStrings, const char** strings, DWORD eventId,
                     void* userSid, DWORD dataSize, void* rawData);

    /// Reports the text as information. Meant for a text file.
    BOOL writeStrToLog(const wchar_t* text);

    /// Registers the file that holds the messages of an event source. Failures are ignored.
    static void SetEventSourceName(const wchar_t* sourceName, const wchar_t* messageFile);

private:
    bool useDiskFile() const { return !m_diskFileName.IsEmpty(); }
    bool isFileOpen() const { return m_diskLogFile.m_hFile != CFile::hFileNull; }
    BOOL openFile();
    void closeFile();
    static ZtString formatString(WORD type, WORD category, const ZtString& text);
    void trimLog();

    HANDLE m_eventSource = nullptr;
    CStdioFile m_diskLogFile;
    ZtString m_diskFileName;
    DWORD m_maxFileSize;
};

} // namespace ZtLib300
