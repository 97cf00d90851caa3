// The application's choice of printer.

#include <afxwin.h>

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* dialog)
{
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

void CWinApp::OnFilePrintSetup()
{
    PRINTDLG setup{.lStructSize = sizeof(PRINTDLG),
                   .hwndOwner = CWnd::GetSafeOwner()->GetSafeHwnd(),
                   .hDevMode = m_hDevMode,
                   .hDevNames = m_hDevNames,
                   .Flags = PD_PRINTSETUP};

    // The dialog may replace the blocks even when it is cancelled.
    ::PrintDlg(&setup);
    m_hDevMode = setup.hDevMode;
    m_hDevNames = setup.hDevNames;
}
