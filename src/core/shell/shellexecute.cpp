#include <ztlib/ztshellexecute.h>

#include "controls/links/approvaldialog.h"
#include "core/shell/launching.h"
#include "core/text/heaptext.h"

#include <ztlib/ztmodule.h>
#include <ztlib/ztresult.h>
#include <ztres/services.h>

#include <shellapi.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtShellExecute, ZtObject)

namespace {

constexpr std::wstring_view mailPrefix = L"mailto:";
constexpr std::wstring_view doubledMailPrefix = L"mailto:mailto:";
constexpr std::wstring_view filePrefix = L"file:///";

struct SafePrefix {
    std::wstring_view text;
    const NCHAR* scheme;
    const NCHAR* impliedStart;
};

constexpr SafePrefix safePrefixes[] = {
    {L"http:", L"http", L""},
    {mailPrefix, L"mailto", L""},
    {L"ftp:", L"ftp", L""},
    {L"www.", L"http", L"http://"},
};

const SafePrefix* safePrefixOf(const ZtString& target)
{
    const auto found = std::ranges::find_if(safePrefixes, [&](const SafePrefix& prefix) {
        return textView(target).starts_with(prefix.text);
    });
    return found == std::end(safePrefixes) ? nullptr : found;
}

ZtString cleaned(ZtString target)
{
    target.Trim();
    if (textView(target).starts_with(doubledMailPrefix) && textView(target) != doubledMailPrefix)
        target = target.Mid(mailPrefix.size());
    if (textView(target).starts_with(filePrefix))
        target = target.Mid(filePrefix.size());
    return target;
}

UINT messageForShellError(INT_PTR error)
{
    constexpr INT_PTR outOfResources = 0;
    constexpr std::pair<INT_PTR, UINT> messages[] = {
        {outOfResources, IDS_URL_NOMEMRES},
        {SE_ERR_FNF, IDS_URL_FNF},
        {SE_ERR_PNF, IDS_URL_PNF},
        {SE_ERR_ACCESSDENIED, IDS_URL_ACCESSDENIED},
        {SE_ERR_OOM, IDS_URL_OOM},
        {ERROR_BAD_FORMAT, IDS_URL_BAD_FORMAT},
        {SE_ERR_SHARE, IDS_URL_SHARE},
        {SE_ERR_ASSOCINCOMPLETE, IDS_URL_ASSOCINCOMPLETE},
        {SE_ERR_DDETIMEOUT, IDS_URL_DDETIMEOUT},
        {SE_ERR_DDEFAIL, IDS_URL_DDEFAIL},
        {SE_ERR_DDEBUSY, IDS_URL_DDEBUSY},
        {SE_ERR_NOASSOC, IDS_URL_NOASSOC},
        {SE_ERR_DLLNOTFOUND, IDS_URL_DLLNOTFOUND},
    };
    for (const auto& [value, message] : messages) {
        if (value == error)
            return message;
    }
    return IDS_URL_UNKNOWN;
}

} // namespace

ZtShellExecute::ZtShellExecute(ZtString target) : m_executeString(cleaned(std::move(target))) {}

Int16s ZtShellExecute::isSafeToExecute() const
{
    return !isLocalFile();
}

Int16s ZtShellExecute::isLocalFile() const
{
    return safePrefixOf(m_executeString) == nullptr;
}

ZtReturn ZtShellExecute::execute(Int16s& approvedAll, const NCHAR* parameters, int showCmd)
{
    if (!approvedAll && isSafeToExecute())
        return openWithSchemeHandler(parameters, showCmd) ? ZtRNoError : ZtRProgrammingError;
    if (!approvedAll && !askForApproval(approvedAll))
        return ZtRNoError;
    return doShellExecute(parameters, showCmd) || doCreateProcess() ? ZtRNoError
                                                                    : ZtRProgrammingError;
}

bool ZtShellExecute::askForApproval(Int16s& approvedAll) const
{
    ZT_ASSERT(!IsSilentMode());
    if (IsSilentMode())
        return false;

    const INT_PTR answer = ZtHyperlinkApprovalDialog(m_executeString).DoModal();
    approvedAll = answer == ZtHyperlinkApprovalDialog::YesToAll;
    return approvedAll || answer == IDYES;
}

// Left to judge for itself, the shell would take "www.x\..\a.exe" for the path of a program.
Int16s ZtShellExecute::openWithSchemeHandler(const NCHAR* parameters, int showCmd)
{
    const SafePrefix& prefix = *safePrefixOf(m_executeString);
    CString address = prefix.impliedStart + m_executeString;
    // A quotation mark would end the handler's argument, and what follows would be its options.
    address.Replace(L"\"", L"%22");

    SHELLEXECUTEINFOW command{sizeof command};
    command.fMask = SEE_MASK_CLASSNAME | SEE_MASK_FLAG_NO_UI;
    command.lpVerb = L"open";
    command.lpFile = address;
    command.lpParameters = parameters;
    command.nShow = showCmd;
    command.lpClass = prefix.scheme;
    const bool opened = ::ShellExecuteExW(&command);

    // Not every failure leaves its reason in the record.
    m_lastShellExecuteResult = shellResult(command.hInstApp);
    if (!opened && !command.hInstApp)
        m_lastShellExecuteResult = SE_ERR_NOASSOC;
    return opened;
}

Int16s ZtShellExecute::doShellExecute(const NCHAR* parameters, int showCmd)
{
    m_lastShellExecuteResult = shellResult(
        ::ShellExecuteW(nullptr, L"open", m_executeString, parameters, nullptr, showCmd));
    return m_lastShellExecuteResult > lastShellError;
}

Int16s ZtShellExecute::doCreateProcess() const
{
    return static_cast<bool>(startProcess(nullptr, m_executeString, SW_SHOWNORMAL));
}

void ZtShellExecute::showErrorMessage() const
{
    ZtString reason;
    reason.loadMessage(messageForShellError(m_lastShellExecuteResult),
                       static_cast<Int32s>(m_lastShellExecuteResult));
    ZT_ASSERT(!reason.IsEmpty());
    ZtString heading;
    heading.loadMessage(IDS_URL_NOHYPER);
    ZT_ASSERT(!heading.IsEmpty());
    AfxMessageBox(heading + L'\n' + m_executeString + L"\n\n" + reason, MB_ICONEXCLAMATION);
}

} // namespace ZtLib300
