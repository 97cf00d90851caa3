/*
 * Starts a viewer for report files and ties its document, frame and view classes together. The
 * resource library is loaded first, then the base class starts up, and only then is the command
 * line carried out, which can open a document.
 */
#include "app.h"

#include "mainframe.h"
#include "reportview.h"
#include "resource.h"

#include <ztres/version.h>

using namespace ZtLib300;

BEGIN_MESSAGE_MAP(ViewerApp, ZtApp)
    ON_COMMAND(ID_FILE_OPEN, &ViewerApp::OnFileOpen)
END_MESSAGE_MAP()

BOOL ViewerApp::InitInstance()
{
    if (loadResourceDLL(ZTRES_PREFIX, ZTRES_VERSION, LANG_ENGLISH) != ZtRNoError) {
        AfxMessageBox(L"The resource library of ZtLib must lie beside the program.");
        return FALSE;
    }
    SetSilent(FALSE);
    SetRegistryKey(L"ZtLib Examples");

    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    return ZtApp::InitInstance() && ProcessShellCommand(commandLine);
}

short ViewerApp::registerDocTemplates()
{
    // The application takes over the template and deletes it at the end.
    AddDocTemplate(new CMultiDocTemplate(IDR_REPORT, RUNTIME_CLASS(Report),
                                         RUNTIME_CLASS(ReportFrame), RUNTIME_CLASS(ReportView)));
    return TRUE;
}

CWnd* ViewerApp::createMainWindow()
{
    // A frame deletes itself, also when it cannot be created.
    auto* const frame = new MainFrame;
    return frame->LoadFrame(IDR_MAINFRAME) ? frame : nullptr;
}

void ViewerApp::OnFileOpen()
{
    // An empty path means there is nothing to open, as after a cancelled dialog.
    if (const ZtString path = Report::AskForPath(true, nullptr); !path.IsEmpty())
        OpenDocumentFile(path);
}
