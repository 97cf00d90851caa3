#pragma once

#include <atltypes.h>
#include <mfc/base.h>

#include <commdlg.h>

/// The state of one print job, which a view's printing operations share.
struct CPrintInfo {
    /// The maximum of a document whose length is not known. Such a job prints one page, unless
    /// OnPrepareDC keeps `m_bContinuePrinting` set.
    static constexpr UINT unknownLastPage = 0xFFFF;

    void SetMaxPage(UINT page) { m_pd.nMaxPage = static_cast<WORD>(page); }
    UINT GetMaxPage() const { return m_pd.nMaxPage; }
    UINT GetFromPage() const { return m_pd.Flags & PD_PAGENUMS ? m_pd.nFromPage : m_pd.nMinPage; }
    UINT GetToPage() const { return m_pd.Flags & PD_PAGENUMS ? m_pd.nToPage : m_pd.nMaxPage; }

    /// What the print dialog is given and answers. OnPreparePrinting leaves the printer in `hDC`.
    PRINTDLG m_pd = defaults();
    /// Print on the application's printer without asking.
    BOOL m_bDirect = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    /// The printable area of the page, in logical units.
    CRect m_rectDraw;
    LPVOID m_lpUserData = nullptr;

private:
    static PRINTDLG defaults()
    {
        PRINTDLG dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.Flags = PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE;
        dialog.nMinPage = 1;
        dialog.nMaxPage = unknownLastPage;
        return dialog;
    }
};
