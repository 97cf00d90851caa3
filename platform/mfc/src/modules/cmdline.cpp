/*
 * Splits the application's command line and collects the result in a CCommandLineInfo.
 * ParseCommandLine passes the arguments one by one to ParseParam, which sorts them into flags and
 * names and draws its conclusions at the last one.
 */
#include <afxwin.h>
#include <win/guards.h>

CCommandLineInfo::CCommandLineInfo() = default;
CCommandLineInfo::~CCommandLineInfo() = default;

void CCommandLineInfo::ParseParam(LPCTSTR parameter, BOOL isFlag, BOOL isLast)
{
    if (isFlag)
        parseFlag(parameter);
    else
        parseName(parameter);

    // Has to wait for the last argument, as flags may follow the file name. A lone file name turns
    // FileNew into FileOpen, while a print flag keeps its command.
    if (isLast) {
        if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
            m_nShellCommand = FileOpen;
        m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
    }
}

void CCommandLineInfo::parseFlag(LPCTSTR flag)
{
    // Case is ignored, and a flag that matches nothing is skipped without an error.
    const auto is = [flag](LPCTSTR name) { return _tcsicmp(flag, name) == 0; };
    if (is(L"p"))
        m_nShellCommand = FilePrint;
    else if (is(L"pt"))
        m_nShellCommand = FilePrintTo;
    else if (is(L"dde"))
        m_nShellCommand = FileDDE;
    else if (is(L"Embedding"))
        m_bRunEmbedded = TRUE;
    else if (is(L"Automation"))
        m_bRunAutomated = TRUE;
}

void CCommandLineInfo::parseName(LPCTSTR name)
{
    if (m_strFileName.IsEmpty()) {
        m_strFileName = name;
        return;
    }
    if (m_nShellCommand != FilePrintTo)
        return;
    // After the file, names fill printer, driver and port in that order, provided the pt flag came
    // before them.
    for (CString* field : {&m_strPrinterName, &m_strDriverName, &m_strPortName}) {
        if (field->IsEmpty()) {
            *field = name;
            return;
        }
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    // The system expects a program name in front, and splits that by other rules.
    int count = 0;
    const win::UniqueLocal<LPWSTR> arguments(
        ::CommandLineToArgvW(CString(L"program ") + m_lpCmdLine, &count));
    if (!arguments)
        AfxThrowMemoryException();

    // Index 0 is the added program name. With no arguments ParseParam is not called, so info keeps
    // its defaults.
    for (int i = 1; i < count; ++i) {
        LPCTSTR argument = arguments.get()[i];
        const bool isFlag = argument[0] == L'/' || argument[0] == L'-';
        info.ParseParam(isFlag ? argument + 1 : argument, isFlag, i == count - 1);
    }
}
