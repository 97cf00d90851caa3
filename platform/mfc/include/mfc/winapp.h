#pragma once

#include <mfc/cmdline.h>
#include <mfc/doctemplate.h>
#include <mfc/winthread.h>

#include <commdlg.h>

#include <memory>
#include <vector>

/// The application object of a module state, from its construction to its destruction. It is ready
/// for use once constructed; the start-up code adds the command line and calls InitInstance.
class AFX_API CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)

public:
    /// Without a name, the string AFX_IDS_APP_TITLE or else the module's file name is used.
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;
    BOOL OnIdle(LONG count) override;

    /// Tells the user of the failure, too.
    LRESULT ProcessWndProcException(CException* exception, const MSG* message) override;

    /// Feeds the process's arguments to `info`.
    void ParseCommandLine(CCommandLineInfo& info);

    /// Registers the atoms under which the shell opens documents by DDE.
    void EnableShellOpen();

    /// Takes over a template that was made with `new`.
    void AddDocTemplate(CDocTemplate* docTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& position) const;

    /// Opens the file with the template that suits it best, or activates it when it is open
    /// already. Null after a failure, which has been reported to the user.
    virtual CDocument* OpenDocumentFile(LPCTSTR path);
    /// Lists the file among the shell's recent documents, provided EnableShellOpen was called.
    virtual void AddToRecentFileList(LPCTSTR path);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL endSession);
    void HideApplication();

    /// Shows the system's open or save dialog for the files of one template, or of all for null.
    /// `flags` are OFN_ flags. FALSE, with `fileName` unchanged, when the user cancels.
    BOOL DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL open,
                          CDocTemplate* docTemplate);

    /// Does what the command line asks for. FALSE when the application should end: the command
    /// failed, or it was to print a file.
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    /// Runs the shell's [open("file")], [print("file")] or
    /// [printto("file","printer","driver","port")]. FALSE for anything else and on failure.
    virtual BOOL OnDDECommand(LPTSTR command);

    // The profile: HKEY_CURRENT_USER\Software\<registry key>\<profile name> once SetRegistryKey was
    // called, else the file <profile name>. Writing a null entry or value deletes it.
    void SetRegistryKey(LPCTSTR registryKey);
    virtual UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
    virtual BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    virtual CString GetProfileString(LPCTSTR section, LPCTSTR entry,
                                     LPCTSTR defaultValue = nullptr);
    virtual BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);

    HCURSOR LoadCursor(LPCTSTR name) const;
    HCURSOR LoadCursor(UINT id) const { return LoadCursor(MAKEINTRESOURCE(id)); }
    HCURSOR LoadStandardCursor(LPCTSTR name) const { return ::LoadCursor(nullptr, name); }
    HICON LoadIcon(LPCTSTR name) const;
    HICON LoadIcon(UINT id) const { return LoadIcon(MAKEINTRESOURCE(id)); }

    /// Shows the box of AfxMessageBox.
    virtual int DoMessageBox(LPCTSTR prompt, UINT type, UINT promptId);

    /// 1 begins a wait, -1 ends one, 0 shows the hourglass again if one is still going on.
    virtual void DoWaitCursor(int code);

    /// Passes the request to the main window.
    virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);

    /// Gives the application's printer (at first the system's default) in `hDevMode` and
    /// `hDevNames`; the application keeps owning them. FALSE when there is no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* dialog);

    /// Runs the print dialog, or with PD_RETURNDEFAULT skips it, on the application's printer,
    /// which takes over the user's choice. The caller deletes `dialog.hDC`.
    BOOL DoPrintDialog(PRINTDLG& dialog);

    /// Opens a new document of the first template that has a `fileNewName`, or else of the first.
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    afx_msg void OnAppExit();

    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow = SW_SHOWNORMAL;

    // Heap strings: to replace one, free it and store a _tcsdup.
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszHelpFilePath = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;

    /// The shell command that is being carried out, or null.
    CCommandLineInfo* m_pCmdInfo = nullptr;

    ATOM m_atomApp = 0;
    ATOM m_atomSystemTopic = 0;

protected:
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    CString profileKeyPath(LPCTSTR section) const;
    bool printForShell(CCommandLineInfo& info);

    std::vector<std::unique_ptr<CDocTemplate>> m_docTemplates;
    /// Set while the main window is hidden because the shell started the application for DDE.
    bool m_startedForDde = false;
    TCHAR m_emptyCommandLine[1] = {};
    int m_waitCount = 0;
    HCURSOR m_cursorBeforeWait = nullptr;
};

/// Gives the current module state and its application object the arguments of WinMain.
AFX_API BOOL AfxWinInit(HINSTANCE instance, HINSTANCE previous, LPTSTR commandLine, int show);

/// Runs the application object from InitInstance to ExitInstance and returns its exit code.
/// The `mfc_exe` start-up code calls it.
AFX_API int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPTSTR commandLine, int show);

/// Show a message box under the application's name, owned by its active window. A `type` without
/// an icon gets the question mark if it offers Yes and No, else the exclamation mark.
AFX_API int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
AFX_API int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));

/// Load the string `formatId` and put the texts in place of its "%1" and "%2".
AFX_API void AfxFormatString1(CString& result, UINT formatId, LPCTSTR first);
AFX_API void AfxFormatString2(CString& result, UINT formatId, LPCTSTR first, LPCTSTR second);

/// The short (8.3) path of a module's file, or the long one when it has none.
AFX_API void AfxGetModuleShortFileName(HINSTANCE instance, CString& path);
