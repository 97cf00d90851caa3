#pragma once

#include <afx.h>

/// What CWinApp::ParseCommandLine found.
class AFX_API CCommandLineInfo : public CObject {
public:
    CCommandLineInfo();
    ~CCommandLineInfo() override;

    /// Takes one argument. A flag comes without its leading '/' or '-'.
    virtual void ParseParam(LPCTSTR parameter, BOOL isFlag, BOOL isLast);

    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, FileNothing = -1 };

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

private:
    void parseFlag(LPCTSTR flag);
    void parseName(LPCTSTR name);
};
