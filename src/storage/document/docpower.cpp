// A document's part in a suspend of the machine, after which its file may be out of reach.
#include <ztlib/ztdoc.h>

#include <ztlib/ztalert.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztnetpath.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>
#include <ztlib/ztwindowmessages.h>
#include <ztres/documents.h>

#include <win/guards.h>

#include <shlobj.h>

namespace ZtLib300 {
namespace {

Int16u ask(WORD captionID, WORD questionID)
{
    return ZtAlert(captionID, questionID, MB_YESNO | MB_ICONQUESTION);
}

} // namespace

// The main document answers for the whole tree. The result says whether the machine may be
// suspended, and saveFirst, which starts as false, whether the user wants a save before that.
Int16s ZtDoc::canGoToSleep(Int16s uiAllowed, Int16s& saveFirst)
{
    if (!isMainDocument())
        return getMainDocument()->canGoToSleep(uiAllowed, saveFirst);

    saveFirst = FALSE;
    // The view is asked only when the first test has not already settled the matter; a nonzero
    // answer from it also means that the user must decide.
    const bool userMustDecide = (IsWindows2000() && IsModified() && hasFileOutOfReachOffline()) ||
                                sendToFirstView(ZTM_POWER_QUERY_SUSPEND);
    if (!userMustDecide)
        return TRUE;
    // If the user would have to decide but may not be asked, the suspend is refused.
    if (!uiAllowed || ask(IDS_ASK_SUSPEND_CAPTION, IDS_ASK_SUSPEND) == IDNO)
        return FALSE;
    // A "no" here still lets the machine sleep, only without a save.
    saveFirst = ask(IDS_ASK_SAVE_BEFORE_SUSPEND_CAPTION, IDS_ASK_SAVE_BEFORE_SUSPEND) == IDYES;
    return TRUE;
}

ZtReturn ZtDoc::preparePowerSuspend(Int16s saveAllowed)
{
    if (!isMainDocument())
        return getMainDocument()->preparePowerSuspend(saveAllowed);

    if (saveAllowed && IsModified() && hasFileOutOfReachOffline()) {
        setSaveReportWithoutPrompting(TRUE);
        const win::ScopeExit promptAgain([&] { setSaveReportWithoutPrompting(FALSE); });
        OnFileSave();
    }
    // Tested again and not carried over from above, because the save may have changed the file or
    // its path.
    if (hasFileOutOfReachOffline())
        ZT_RETURN_IF_ERROR(decompressAllStreams());

    sendToFirstView(ZTM_POWER_SUSPEND);
    setGoingToSleep(TRUE);
    return ZtRNoError;
}

void ZtDoc::resumeFromSuspend()
{
    if (!isMainDocument())
        return getMainDocument()->resumeFromSuspend();

    if (!reportFileExists() && !areAllStreamsDecompressed()) {
        ZtString text;
        text.loadMessage(IDS_FILE_MISSING_AFTER_RESUME);
        if (!m_strPathName.IsEmpty())
            text = m_strPathName + L": " + text;
        AfxMessageBox(text, MB_ICONEXCLAMATION, 0);
        sendToFirstView(ZTM_POWER_FILE_MISSING);
    }
    setGoingToSleep(FALSE);
}

void ZtDoc::setGoingToSleep(Int16s goingToSleep)
{
    m_goingToSleep = goingToSleep;
    // The main document carries the flag too, so setting it on a child marks two documents, but
    // not the other children.
    getMainDocument()->m_goingToSleep = goingToSleep;
}

Int16s ZtDoc::reportFileExists() const
{
    return ZtFile::Exists(m_strPathName);
}

// False for a document whose file does not exist, since a suspend cannot put that out of reach.
bool ZtDoc::hasFileOutOfReachOffline() const
{
    return reportFileExists() && !isReportFileAvailableOffline();
}

Int16s ZtDoc::isReportFileAvailableOffline() const
{
    // With no path there is no file that could be lost, so this counts as available.
    if (m_strPathName.IsEmpty())
        return TRUE;

    // The function is looked up at run time because the shell may not export it. The module has to
    // stay loaded until the call below has been made.
    const win::UniqueModule shell(::LoadLibraryW(L"shell32.dll"));
    ZT_ASSERT(shell);
    const auto query = win::procAddress<decltype(&::SHIsFileAvailableOffline)>(
        shell.get(), "SHIsFileAvailableOffline");
    if (!query) {
        ZtString networkPath;
        GetUNCPathName(networkPath, m_strPathName);
        // Without the shell's answer the path decides: a name whose network form starts with two
        // backslashes counts as unavailable, and one such as C:\Reports as available.
        return networkPath.Left(2) != L"\\\\";
    }

    DWORD status = 0;
    // A file with an incomplete offline copy counts as unavailable, and so does one for which the
    // call fails with anything but E_INVALIDARG.
    const HRESULT result = query(m_strPathName, &status);
    // The shell calls a local path an invalid argument.
    return result == E_INVALIDARG || (SUCCEEDED(result) && !(status & OFFLINE_STATUS_INCOMPLETE));
}

Int16s ZtDoc::areAllStreamsDecompressed() const
{
    return TRUE;
}

ZtReturn ZtDoc::decompressAllStreams()
{
    return ZtRNoError;
}

void ZtDoc::setSaveReportWithoutPrompting(Int16s) {}

} // namespace ZtLib300
