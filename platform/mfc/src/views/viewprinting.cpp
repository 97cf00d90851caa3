#include <afxwin.h>
#include <mfc/printinfo.h>

#include <win/guards.h>

BOOL CView::DoPreparePrinting(CPrintInfo* info)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return FALSE;

    PRINTDLG& dialog = info->m_pd;
    const CCommandLineInfo* request = app->m_pCmdInfo;
    if (request && request->m_nShellCommand == CCommandLineInfo::FilePrintTo) {
        dialog.hDC = ::CreateDC(nullptr, request->m_strPrinterName, nullptr, nullptr);
    } else {
        dialog.nFromPage = dialog.nMinPage;
        dialog.nToPage = dialog.nMaxPage;
        dialog.Flags |= PD_RETURNDC | (info->m_bDirect ? PD_RETURNDEFAULT : 0);
        if (!app->DoPrintDialog(dialog) && !info->m_bDirect)
            return FALSE;
    }

    if (!dialog.hDC)
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
    return dialog.hDC != nullptr;
}

BOOL CView::OnPreparePrinting(CPrintInfo* info)
{
    return DoPreparePrinting(info);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* dc, CPrintInfo*)
{
    OnDraw(dc);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnFilePrint()
{
    const MSG* message = GetCurrentMessage();
    CPrintInfo info;
    info.m_bDirect =
        (AfxGetApp() && AfxGetApp()->m_pCmdInfo) ||
        (message->message == WM_COMMAND && LOWORD(message->wParam) == ID_FILE_PRINT_DIRECT);
    CDC dc;
    if (!OnPreparePrinting(&info) || !dc.Attach(info.m_pd.hDC))
        return;
    dc.m_bPrinting = TRUE;

    OnBeginPrinting(&dc, &info);
    const bool printed = printPages(dc, info);
    const bool cancelled = ::GetLastError() == ERROR_CANCELLED;
    OnEndPrinting(&dc, &info);
    if (!printed && !cancelled)
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
}

bool CView::printPages(CDC& dc, CPrintInfo& info)
{
    const CWaitCursor wait;
    DOCINFO job{};
    job.cbSize = sizeof job;
    job.lpszDocName = m_pDocument ? m_pDocument->GetTitle().GetString() : AfxGetAppName();
    if (dc.StartDoc(&job) <= 0)
        return false;
    win::ScopeExit abort([&] { dc.AbortDoc(); });

    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= info.GetToPage();
         ++info.m_nCurPage) {
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&info.m_rectDraw);
        if (dc.StartPage() <= 0)
            return false;
        OnPrint(&dc, &info);
        if (dc.EndPage() <= 0)
            return false;
    }
    abort.dismiss();
    return dc.EndDoc() > 0;
}
