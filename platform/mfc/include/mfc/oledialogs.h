// The system's OLE dialogs. Each DoModal answers IDOK, IDCANCEL, or IDABORT when it could not run.
#pragma once

#include <mfc/commondialog.h>
#include <mfc/oleclientitem.h>
#include <mfc/olelinkinfo.h>

#include <deque>
#include <vector>

class AFX_API COleDialog : public CCommonDialog {
    DECLARE_DYNAMIC(COleDialog)

public:
    explicit COleDialog(CWnd* pParentWnd) : CCommonDialog(pParentWnd) {}

    /// The OLEUI_ERR_... code behind an IDABORT.
    UINT GetLastError() const { return m_nLastError; }

protected:
    /// Runs a system dialog over the window that should own it, and translates its OLEUI_ result.
    INT_PTR run(const std::function<UINT(HWND owner)>& dialog);

private:
    UINT m_nLastError = 0;
};

class AFX_API COleInsertDialog : public COleDialog {
    DECLARE_DYNAMIC(COleInsertDialog)

public:
    enum Selection { createNewItem, insertFromFile, linkToFile };

    explicit COleInsertDialog(DWORD dwFlags = IOF_SELECTCREATENEW, CWnd* pParentWnd = nullptr);
    ~COleInsertDialog() override;

    INT_PTR DoModal() override;

    /// Fills the empty item as the user chose.
    BOOL CreateItem(COleClientItem* pItem);

    UINT GetSelectionType() const;
    REFCLSID GetClassID() const { return m_io.clsid; }
    CString GetPathName() const { return m_fileName; }
    DVASPECT GetDrawAspect() const;
    HGLOBAL GetIconicMetafile() const { return m_io.hMetaPict; }

    OLEUIINSERTOBJECTW m_io{};

private:
    UINT runAnsiForm();

    wchar_t m_fileName[MAX_PATH] = {};
};

class AFX_API COlePasteSpecialDialog : public COleDialog {
    DECLARE_DYNAMIC(COlePasteSpecialDialog)

public:
    enum Selection { pasteLink = 1, pasteNormal, pasteStatic, pasteOther };

    /// Without a data object the dialog works on the clipboard.
    explicit COlePasteSpecialDialog(DWORD dwFlags = PSF_SELECTPASTE,
                                    COleDataObject* pDataObject = nullptr,
                                    CWnd* pParentWnd = nullptr);
    ~COlePasteSpecialDialog() override;

    /// String `nFormatID` holds the name of the format, a line feed, and what pasting it gives.
    void AddFormat(UINT cf, DWORD tymed, UINT nFormatID, BOOL bEnableIcon, BOOL bLink);
    void AddFormat(const FORMATETC& formatEtc, LPCTSTR lpszFormat, LPCTSTR lpszResult, DWORD flags);

    /// Embedded objects, pictures and, if asked for, links.
    void AddStandardFormats(BOOL bEnableLink = TRUE);

    /// The flag that ties an entry to this link format. Throws when all link types are taken.
    OLEUIPASTEFLAG AddLinkEntry(UINT cf);

    INT_PTR DoModal() override;

    UINT GetSelectionType() const;
    int GetPasteIndex() const { return m_ps.nSelectedIndex; }
    DVASPECT GetDrawAspect() const;
    HGLOBAL GetIconicMetafile() const { return m_ps.hMetaPict; }

    OLEUIPASTESPECIALW m_ps{};

private:
    std::vector<OLEUIPASTEENTRYW> m_entries;
    std::deque<CString> m_texts;
    UINT m_linkTypes[PS_MAXLINKTYPES] = {};
};

class AFX_API COleConvertDialog : public COleDialog {
    DECLARE_DYNAMIC(COleConvertDialog)

public:
    enum Selection { noConversion, convertItem, activateAs };

    explicit COleConvertDialog(COleClientItem* pItem, DWORD dwFlags = CF_SELECTCONVERTTO,
                               CLSID* pClassID = nullptr, CWnd* pParentWnd = nullptr);
    ~COleConvertDialog() override;

    INT_PTR DoModal() override;

    /// Applies the user's choice to the item. A failure is reported to the user.
    BOOL DoConvert(COleClientItem* pItem);

    UINT GetSelectionType() const;
    REFCLSID GetClassID() const { return m_cv.clsidNew; }
    DVASPECT GetDrawAspect() const { return static_cast<DVASPECT>(m_cv.dvAspect); }
    HGLOBAL GetIconicMetafile() const { return m_cv.hMetaPict; }

    OLEUICONVERTW m_cv{};

private:
    bool changeClass(COleClientItem& item);
};

class AFX_API COleLinksDialog : public COleDialog {
    DECLARE_DYNAMIC(COleLinksDialog)

public:
    /// The link that `pView` has selected, if any, starts out selected in the dialog.
    COleLinksDialog(COleDocument* pDoc, CView* pView, DWORD dwFlags = 0,
                    CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;

    /// The dialog calls through lpOleUILinkContainer, which is m_xLinkInfo unless replaced.
    OLEUIEDITLINKSW m_el{};

protected:
    COleUILinkInfo m_xLinkInfo;
};

/// Brings links or embedded objects up to date, with a progress display.
class AFX_API COleUpdateDialog : public COleLinksDialog {
    DECLARE_DYNAMIC(COleUpdateDialog)

public:
    explicit COleUpdateDialog(COleDocument* pDoc, BOOL bUpdateLinks = TRUE,
                              BOOL bUpdateEmbeddings = FALSE, CWnd* pParentWnd = nullptr);

    /// IDCANCEL when there is nothing to update.
    INT_PTR DoModal() override;
};
