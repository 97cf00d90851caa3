// The application's choice of printer.

#include <afxwin.h>

#include <win/guards.h>

namespace {

HDC openPrinter(HGLOBAL devNames, HGLOBAL devMode)
{
    const win::LockedGlobal<DEVNAMES> names(devNames);
    const win::LockedGlobal<DEVMODE> mode(devMode);
    // Without names there is no device to open. A missing mode is fine: CreateDC then uses the
    // driver's defaults.
    if (!names)
        return nullptr;
    // The offsets in DEVNAMES count characters from the start of the block, not bytes.
    const auto* texts = reinterpret_cast<LPCTSTR>(names.get());
    return ::CreateDC(nullptr, texts + names->wDeviceOffset, nullptr, mode.get());
}

} // namespace

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* dialog)
{
    // Only the first successful call asks the system for its default printer, without showing a
    // dialog. The blocks then belong to the application, whose destructor frees them; the dialog
    // merely borrows them.
    if (!m_hDevNames) {
        PRINTDLG defaults{.lStructSize = sizeof(PRINTDLG), .Flags = PD_RETURNDEFAULT};
        if (!::PrintDlg(&defaults))
            return FALSE;
        m_hDevMode = defaults.hDevMode;
        m_hDevNames = defaults.hDevNames;
    }
    dialog->hDevMode = m_hDevMode;
    dialog->hDevNames = m_hDevNames;
    return TRUE;
}

BOOL CWinApp::DoPrintDialog(PRINTDLG& dialog)
{
    // Without a default printer the dialog can still be shown; only a request for the defaults
    // fails.
    const bool hasPrinter = GetPrinterDeviceDefaults(&dialog);
    if (dialog.Flags & PD_RETURNDEFAULT) {
        dialog.hDC = hasPrinter ? openPrinter(m_hDevNames, m_hDevMode) : nullptr;
        return dialog.hDC != nullptr;
    }

    dialog.hwndOwner = CWnd::GetSafeOwner()->GetSafeHwnd();
    const BOOL accepted = ::PrintDlg(&dialog);
    // The dialog may have replaced the blocks, even when it was cancelled.
    m_hDevMode = dialog.hDevMode;
    m_hDevNames = dialog.hDevNames;
    return accepted;
}

void CWinApp::OnFilePrintSetup()
{
    PRINTDLG setup{.lStructSize = sizeof(PRINTDLG), .Flags = PD_PRINTSETUP};
    DoPrintDialog(setup);
}
