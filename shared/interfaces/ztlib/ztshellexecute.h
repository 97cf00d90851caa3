#pragma once

#include <ztlib/ztobject.h>
#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// Opens a link or file for the user, such as the target of a hyperlink in a report. The target
/// need not be trusted: without the user's approval it reaches only a web, mail or FTP handler.
class ZTLIB_API ZtShellExecute : public ZtObject {
    DECLARE_DYNAMIC(ZtShellExecute)

public:
    /// Drops white space around the target, a doubled "mailto:" and a leading "file:///".
    explicit ZtShellExecute(ZtString target);

    const ZtString& GetExecuteString() const { return m_executeString; }

    /// Whether the target begins with "http:", "mailto:", "ftp:" or "www.", in lower case.
    Int16s isSafeToExecute() const;

    /// Asks first unless the target is safe or `approvedAll` is set, which the answer "yes to all"
    /// does. A silent module cannot ask and so declines. An approved target that the shell cannot
    /// open is run as a command line. Returns 0 when it was opened or declined, else
    /// ZtRProgrammingError; no error is recorded.
    ZtReturn execute(Int16s& approvedAll, const NCHAR* parameters = nullptr,
                     int showCmd = SW_SHOWNORMAL);

    /// Tells the user why the shell could not open the target.
    void showErrorMessage() const;

private:
    Int16s isLocalFile() const;
    bool askForApproval(Int16s& approvedAll) const;
    Int16s openWithSchemeHandler(const NCHAR* parameters, int showCmd);
    Int16s doShellExecute(const NCHAR* parameters, int showCmd);
    Int16s doCreateProcess() const;

    ZtString m_executeString;
    INT_PTR m_lastShellExecuteResult = 0;
};

} // namespace ZtLib300
