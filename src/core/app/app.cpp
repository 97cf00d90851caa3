#include <ztlib/ztapp.h>

#include <afxdisp.h>
#include <ztlib/ztgdiplus.h>
#include <ztlib/ztwindowmessages.h>

#include <win/guards.h>

#include <shellapi.h>

namespace ZtLib300 {

ZtCommandLineInfo::ZtCommandLineInfo() = default;

ZtCommandLineInfo::~ZtCommandLineInfo() = default;

BEGIN_MESSAGE_MAP(ZtApp, ZtModule)
    ON_COMMAND(ID_FILE_NEW, &ZtApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &ZtApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, &ZtApp::OnFilePrintSetup)
END_MESSAGE_MAP()

ZtApp::ZtApp(const wchar_t* helpRegKey) : ZtModule(helpRegKey) {}

ZtApp::~ZtApp() = default;

ZtApp* ZtApp::GetApp()
{
    return dynamic_cast<ZtApp*>(AfxGetApp());
}

BOOL ZtApp::InitInstance()
{
    if (!ZtModule::InitInstance() || !AfxOleInit())
        return FALSE;
    m_pMainWnd = createMainWindow();
    if (!m_pMainWnd)
        return FALSE;

    ::DragAcceptFiles(m_pMainWnd->m_hWnd, TRUE);
    EnableShellOpen();
    if (needRegisterShellFileTypes())
        registerShellFileTypes();
    loadHelpSettings();

    m_pMainWnd->ShowWindow(m_nCmdShow);
    m_pMainWnd->UpdateWindow();
    wheelRollMessage = ::RegisterWindowMessageW(L"MSWHEEL_ROLLMSG");
    return TRUE;
}

int ZtApp::Run()
{
    initializeGdiPlus();
    const win::ScopeExit stopGdiPlus(destroyGdiPlus);
    return ZtModule::Run();
}

void ZtApp::onSettingChange(DWORD /*flag*/, const ZtString& /*section*/) {}

Int16s ZtApp::processCmdLine()
{
    return TRUE;
}

BOOL ZtApp::needRegisterShellFileTypes() const
{
    return TRUE;
}

Int16s ZtApp::canPrintFromShell() const
{
    return FALSE;
}

void ZtApp::parseCommandLine(ZtCommandLineInfo& info)
{
    ParseCommandLine(info);
    if (info.m_nShellCommand == CCommandLineInfo::FileNew)
        info.m_nShellCommand = CCommandLineInfo::FileNothing;
    info.m_bShowSplash = info.m_nShellCommand == CCommandLineInfo::FileNothing;
}

void ZtApp::loadHelpSettings()
{
    ZtHelpFormat format = noHelpFormat;
    ZtString directory;
    ZtString baseName;
    if (!getHelpInfo(format, directory, baseName))
        return;
    m_helpManager.setFormat(format);
    m_helpManager.setDirectory(directory);
    m_helpManager.setBaseName(baseName);
}

DWORD ZtApp::showHelp(CWnd* parent, DWORD command, DWORD_PTR data)
{
    return m_helpManager.showHelp(parent, command, data);
}

} // namespace ZtLib300
