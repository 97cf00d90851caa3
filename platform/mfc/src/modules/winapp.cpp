/*
 * Carries the application object from construction to exit. Its constructor derives the
 * application's names from the executable and registers it with the module state, where AfxWinMain
 * finds it, so the object must exist before AfxWinMain is called. AfxWinMain then stores the
 * start-up arguments, initialises and runs the application, and shuts OLE down last. The object
 * owns its name strings, printer blocks and atoms, and its destructor releases them.
 */
#include "modules/heapstring.h"

#include <afxwin.h>
#include <mfc/oleapp.h>

#include <win/guards.h>

using afx::detail::replaceHeapString;

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

namespace {

CString modulePath(HINSTANCE instance)
{
    CString path;
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        // A path that does not fit returns the capacity itself, so 260 out of 260 means another
        // try with 520. A failure returns 0 and yields an empty path.
        const DWORD length = ::GetModuleFileName(instance, path.GetBuffer(capacity), capacity);
        path.ReleaseBuffer(length);
        if (length < capacity)
            return path;
    }
}

CString withoutExtension(const CString& path)
{
    const int dot = path.ReverseFind(L'.');
    // Only a dot after the last backslash starts an extension: C:\v1.2\tool has its dot at 5 and
    // its backslash at 7, so it stays whole.
    return dot > path.ReverseFind(L'\\') ? path.Left(dot) : path;
}

} // namespace

CWinApp::CWinApp(LPCTSTR appName)
    : m_hInstance(AfxGetInstanceHandle()), m_lpCmdLine(m_emptyCommandLine)
{
    // From C:\bin\tool.exe come the stem C:\bin\tool, the name "tool", the help file
    // C:\bin\tool.hlp and the profile "tool.ini".
    const CString stem = withoutExtension(modulePath(m_hInstance));
    const CString exeName = stem.Mid(stem.ReverseFind(L'\\') + 1);
    CString title(appName);
    // The title is the given name, else the string resource, else the name of the executable.
    if (!appName && !title.LoadString(AfxGetResourceHandle(), AFX_IDS_APP_TITLE))
        title = exeName;

    replaceHeapString(m_pszAppName, title);
    replaceHeapString(m_pszExeName, exeName);
    replaceHeapString(m_pszHelpFilePath, stem + L".hlp");
    replaceHeapString(m_pszProfileName, exeName + L".ini");

    m_hThread = ::GetCurrentThread();
    // AfxGetThread recognises the application's thread by this id, so the object must be
    // constructed on the thread that will run it.
    m_nThreadID = ::GetCurrentThreadId();
    m_pModuleState->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp()
{
    // Another application object may have registered since; its entry must stay.
    if (m_pModuleState->m_pCurrentWinApp == this)
        m_pModuleState->m_pCurrentWinApp = nullptr;

    // It is a pseudo-handle, which the base class must not close.
    m_hThread = nullptr;

    for (const ATOM atom : {m_atomApp, m_atomSystemTopic}) {
        if (atom)
            ::GlobalDeleteAtom(atom);
    }
    for (HGLOBAL block : {m_hDevMode, m_hDevNames}) {
        if (block)
            ::GlobalFree(block);
    }
    for (LPCTSTR* text :
         {&m_pszAppName, &m_pszExeName, &m_pszHelpFilePath, &m_pszProfileName, &m_pszRegistryKey})
        replaceHeapString(*text, nullptr);
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

BOOL CWinApp::OnIdle(LONG count)
{
    return CWinThread::OnIdle(count);
}

LRESULT CWinApp::ProcessWndProcException(CException* exception, const MSG* message)
{
    // A message box would only cause the same message, and the same failure, again.
    if (message->message == WM_CREATE || message->message == WM_PAINT)
        return CWinThread::ProcessWndProcException(exception, message);

    // A failed command counts as handled, so the result is 1 for WM_COMMAND and 0 for other
    // messages. A CUserException gets no box, since by convention the user has been told already.
    const bool isCommand = message->message == WM_COMMAND;
    if (!exception->IsKindOf(RUNTIME_CLASS(CUserException)))
        exception->ReportError(MB_ICONSTOP,
                               isCommand ? AFX_IDP_COMMAND_FAILURE : AFX_IDP_INTERNAL_FAILURE);
    return isCommand;
}

void CWinApp::EnableShellOpen()
{
    // A second call would add references to the global atoms, which the destructor releases only
    // once.
    if (m_atomApp)
        return;

    // The shell derives the DDE application name from the short path in the open command.
    CString path;
    AfxGetModuleShortFileName(m_hInstance, path);
    m_atomApp = ::GlobalAddAtom(withoutExtension(path).Mid(path.ReverseFind(L'\\') + 1));
    m_atomSystemTopic = ::GlobalAddAtom(L"system");
}

HCURSOR CWinApp::LoadCursor(LPCTSTR name) const
{
    // LoadCursor looks for the group resource, not the single images, so the search has to use the
    // group type too.
    return ::LoadCursor(AfxFindResourceHandle(name, RT_GROUP_CURSOR), name);
}

HICON CWinApp::LoadIcon(LPCTSTR name) const
{
    return ::LoadIcon(AfxFindResourceHandle(name, RT_GROUP_ICON), name);
}

void CWinApp::DoWaitCursor(int code)
{
    // An end without a beginning is ignored, so the count never drops below zero through unmatched
    // ends.
    if (code < 0 && m_waitCount == 0)
        return;

    // Waits nest. From 0, the first +1 saves the old cursor, a second leaves the saved one alone,
    // the first -1 shows the wait cursor again and the last restores the saved one. A code of 0
    // only shows the wait cursor again while a wait is on.
    m_waitCount += code;
    if (m_waitCount > 0) {
        HCURSOR previous = ::SetCursor(LoadStandardCursor(IDC_WAIT));
        if (code > 0 && m_waitCount == 1)
            m_cursorBeforeWait = previous;
    } else if (code < 0) {
        ::SetCursor(m_cursorBeforeWait);
    }
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command)
{
    if (CWnd* main = GetMainWnd())
        main->WinHelp(data, command);
}

void CWinApp::OnAppExit()
{
    // Asks the window to close, so its WM_CLOSE handler can still refuse.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL AfxWinInit(HINSTANCE instance, HINSTANCE /*previous*/, LPTSTR commandLine, int show)
{
    AFX_MODULE_STATE& state = *AfxGetModuleState();
    // Compared before the instance changes: a resource module that was chosen separately is kept,
    // and only one that matched the instance follows it.
    if (state.m_hCurrentResourceHandle == state.m_hCurrentInstanceHandle)
        state.m_hCurrentResourceHandle = instance;
    state.m_hCurrentInstanceHandle = instance;

    if (CWinApp* app = state.m_pCurrentWinApp) {
        app->m_hInstance = instance;
        app->m_nCmdShow = show;
        if (commandLine)
            app->m_lpCmdLine = commandLine;
    }
    return instance != nullptr;
}

int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPTSTR commandLine, int show)
{
    CWinApp* app = AfxGetApp();
    if (!app || !AfxWinInit(instance, previous, commandLine, show))
        return -1;

    // Runs after the return value is computed, so OLE is still available during ExitInstance.
    const win::ScopeExit stopOle(AfxOleTerm);
    // Run calls ExitInstance itself when the loop ends; only a failed InitInstance needs the call
    // below.
    if (app->InitInstance())
        return app->Run();

    if (app->m_pMainWnd)
        app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
}

void AfxGetModuleShortFileName(HINSTANCE instance, CString& path)
{
    const CString longPath = modulePath(instance);
    // With no buffer the result includes the terminator, while a successful copy returns the
    // length without it. Hence a good length is below the capacity; on failure the long path is
    // used.
    const DWORD capacity = ::GetShortPathName(longPath, nullptr, 0);
    const DWORD length = ::GetShortPathName(longPath, path.GetBuffer(capacity), capacity);
    if (length > 0 && length < capacity)
        path.ReleaseBuffer(length);
    else
        path = longPath;
}
