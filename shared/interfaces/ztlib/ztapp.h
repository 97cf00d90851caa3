#pragma once

#include <ztlib/zthelp.h>
#include <ztlib/ztmodule.h>

#include <set>

namespace ZtLib300 {

class ZTLIB_API ZtCommandLineInfo : public CCommandLineInfo {
public:
    ZtCommandLineInfo();
    ~ZtCommandLineInfo() override;
};

/// The base of an executable host's application object: the module, with a main window, shell file
/// types, help, GDI+ and power management. Every document of its templates must be a ZtDoc.
class ZTLIB_API ZtApp : public ZtModule {
public:
    ~ZtApp() override;

    /// The application object; NULL when the host has none or it is a plain ZtModule.
    static ZtApp* GetApp();

    /// Starts the module and OLE, has the main window made, registers the file types, reads the
    /// help settings and shows the window.
    BOOL InitInstance() override;
    /// The message loop, with GDI+ running.
    int Run() override;

    /// ZtMDIFrameWnd calls this when a system setting or a printer has changed.
    virtual void onSettingChange(DWORD flag, const ZtString& section);
    /// NULL fails InitInstance.
    virtual CWnd* createMainWindow() = 0;
    /// A hook that only the host calls.
    virtual Int16s processCmdLine();
    virtual BOOL needRegisterShellFileTypes() const;
    /// TRUE has the print and print-to verbs registered.
    virtual Int16s canPrintFromShell() const;

    /// As ParseCommandLine, but an empty command line asks for nothing except the splash screen.
    void parseCommandLine(ZtCommandLineInfo& info);

    /// Registers the templates' file types with the shell; `compat` adds their icons and print
    /// verbs. An extension that belongs to another type stays with it. Failures are ignored.
    void RegisterShellFileTypes(BOOL compat = FALSE);

    /// See ZtHelpManager::showHelp.
    DWORD showHelp(CWnd* parent, DWORD command, DWORD_PTR data);

    /// The answer to PBT_APMQUERYSUSPEND: TRUE once every document has agreed and is prepared, else
    /// BROADCAST_QUERY_DENY.
    LRESULT handlePowerQuerySuspend(Int16s uiAllowed);
    void resumeFromSuspend();
    Int16s areAllDocumentsAvailableOffline(const CDocument* except = nullptr) const;

protected:
    explicit ZtApp(const wchar_t* helpRegKey = nullptr);

    void registerShellFileTypes();

    /// Asks the documents until one refuses. `saveFirst` tells whether any is to be saved.
    Int16s canGoToSleep(Int16s uiAllowed, Int16s& saveFirst);
    /// Stops at the first failure. `saveFirst` applies to each document unless its own answer to
    /// the preceding canGoToSleep was not to save.
    ZtReturn preparePowerSuspend(Int16s saveFirst);

    DECLARE_MESSAGE_MAP()

private:
    void loadHelpSettings();

    ZtHelpManager m_helpManager;
    std::set<const CDocument*> m_notToBeSaved;
};

} // namespace ZtLib300
