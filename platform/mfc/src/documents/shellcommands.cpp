// What the shell asks of the application, on the command line or by DDE.

#include <afxwin.h>

#include <win/guards.h>

#include <string_view>

namespace {

/// Reads [verb("first","second",...)] into `info`.
bool parseDdeCommand(std::wstring_view text, CCommandLineInfo& info)
{
    // A prefix is removed only when it matches, so a failed attempt leaves the text as it was for
    // the next verb in the chain below.
    const auto take = [&text](std::wstring_view expected) {
        const bool found = text.starts_with(expected);
        if (found)
            text.remove_prefix(expected.size());
        return found;
    };
    // Both quotes are consumed but left out of the value. From "a.txt","P" the opening quote goes
    // first, find returns 5, the value becomes a.txt, and ,"P" remains. A missing opening or
    // closing quote gives npos, and a value cannot itself contain a quote.
    const auto takeQuoted = [&](CString& value) {
        const size_t length = take(L"\"") ? text.find(L'"') : text.npos;
        if (length == text.npos)
            return false;
        value.SetString(text.data(), static_cast<int>(length));
        text.remove_prefix(length + 1);
        return true;
    };

    if (take(L"[open("))
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
    else if (take(L"[print("))
        info.m_nShellCommand = CCommandLineInfo::FilePrint;
    else if (take(L"[printto("))
        info.m_nShellCommand = CCommandLineInfo::FilePrintTo;
    else
        return false;

    if (!takeQuoted(info.m_strFileName))
        return false;
    if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo) {
        for (CString* value :
             {&info.m_strPrinterName, &info.m_strDriverName, &info.m_strPortName}) {
            if (!take(L",") || !takeQuoted(*value))
                return false;
        }
    }
    // The text must end right here, so a string that holds a second command is refused as a whole.
    return text == L")]";
}

size_t countDocuments(const CWinApp& app)
{
    size_t count = 0;
    for (POSITION templates = app.GetFirstDocTemplatePosition(); templates;) {
        const CDocTemplate* docTemplate = app.GetNextDocTemplate(templates);
        for (POSITION documents = docTemplate->GetFirstDocPosition(); documents; ++count)
            docTemplate->GetNextDoc(documents);
    }
    return count;
}

} // namespace

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        // Success means that a main window exists, whichever handler took the command.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // This is set before printForShell opens the document, so that a window shown with
        // m_nCmdShow stays hidden. The result is FALSE even after successful printing, which by
        // MFC custom makes InitInstance end the application.
        m_nCmdShow = SW_HIDE;
        printForShell(info);
        return FALSE;
    case CCommandLineInfo::FileDDE:
        m_startedForDde = true;
        m_nCmdShow = SW_HIDE;
        return TRUE;
    default:
        return TRUE;
    }
}

BOOL CWinApp::OnDDECommand(LPTSTR command)
{
    CCommandLineInfo info;
    if (!m_pMainWnd || !parseDdeCommand(command, info))
        return FALSE;

    // Reading the flag also clears it, so only the first command that parses can close an
    // application started for DDE. If that command opens a file, later print commands leave the
    // application running.
    const bool startedForThis = std::exchange(m_startedForDde, false);
    if (info.m_nShellCommand != CCommandLineInfo::FileOpen) {
        const bool printed = printForShell(info);
        // The window closes even if printing failed, since a hidden instance would otherwise
        // linger. Posting lets this command return its result first.
        if (startedForThis && !m_pMainWnd->IsWindowVisible())
            m_pMainWnd->PostMessage(WM_CLOSE);
        return printed;
    }

    m_pMainWnd->ShowWindow(m_pMainWnd->IsIconic() ? SW_RESTORE : SW_SHOW);
    m_pMainWnd->SetForegroundWindow();
    return OpenDocumentFile(info.m_strFileName) != nullptr;
}

/// Prints the file, and closes it again unless it was open before.
bool CWinApp::printForShell(CCommandLineInfo& info)
{
    // A higher count afterwards shows that the file was opened for this job. With two documents
    // open, a new file makes three and is closed again, while a file already open leaves the count
    // at two and stays.
    const size_t openBefore = countDocuments(*this);
    CDocument* document = OpenDocumentFile(info.m_strFileName);
    if (!document)
        return false;

    POSITION position = document->GetFirstViewPosition();
    CView* view = document->GetNextView(position);
    // While the print command runs, its handler can reach the printer, driver and port names
    // through m_pCmdInfo.
    const win::ScopedValue current(m_pCmdInfo, &info);
    const bool handled = view && view->OnCmdMsg(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr, nullptr);
    if (countDocuments(*this) > openBefore)
        document->OnCloseDocument();
    return handled;
}
