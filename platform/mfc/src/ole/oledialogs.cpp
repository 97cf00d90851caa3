// The dialogs that insert, convert and update objects.

#include <mfc/oledialogs.h>

#include "com/status.h"
#include "ole/transfer.h"

#include <afxwin.h>

using namespace afx::detail;

IMPLEMENT_DYNAMIC(COleDialog, CCommonDialog)

INT_PTR COleDialog::run(const std::function<UINT(HWND owner)>& dialog)
{
    const HWND owner = PreModal();
    const win::ScopeExit endModal([&] { PostModal(); });

    const UINT result = dialog(owner);
    m_nLastError = result == OLEUI_OK || result == OLEUI_CANCEL ? 0 : result;
    if (result == OLEUI_OK)
        return IDOK;
    return result == OLEUI_CANCEL ? IDCANCEL : IDABORT;
}

IMPLEMENT_DYNAMIC(COleInsertDialog, COleDialog)

COleInsertDialog::COleInsertDialog(DWORD dwFlags, CWnd* pParentWnd) : COleDialog(pParentWnd)
{
    m_io.cbStruct = sizeof m_io;
    m_io.dwFlags = dwFlags;
    m_io.lpszFile = m_fileName;
    m_io.cchFile = MAX_PATH;
}

COleInsertDialog::~COleInsertDialog()
{
    freeMetafilePicture(m_io.hMetaPict);
}

INT_PTR COleInsertDialog::DoModal()
{
    return run([&](HWND owner) {
        m_io.hWndOwner = owner;
        ::SetLastError(ERROR_SUCCESS);
        const UINT result = ::OleUIInsertObjectW(&m_io);

        // Wine has the dialog in its ANSI form only.
        const bool missing =
            result == OLEUI_FALSE && ::GetLastError() == ERROR_CALL_NOT_IMPLEMENTED;
        return missing ? runAnsiForm() : result;
    });
}

UINT COleInsertDialog::runAnsiForm()
{
    char fileName[MAX_PATH] = {};
    OLEUIINSERTOBJECTA ansi{.cbStruct = sizeof ansi,
                            .dwFlags = m_io.dwFlags,
                            .hWndOwner = m_io.hWndOwner,
                            .lpszFile = fileName,
                            .cchFile = MAX_PATH,
                            .cClsidExclude = m_io.cClsidExclude,
                            .lpClsidExclude = m_io.lpClsidExclude};
    const UINT result = ::OleUIInsertObjectA(&ansi);

    // It leaves the flags as they were, so only the file name tells what the user chose.
    m_io.dwFlags = ansi.dwFlags & ~(IOF_SELECTCREATENEW | IOF_SELECTCREATEFROMFILE);
    m_io.dwFlags |= *fileName ? IOF_SELECTCREATEFROMFILE : IOF_SELECTCREATENEW;
    m_io.clsid = ansi.clsid;
    m_io.hMetaPict = ansi.hMetaPict;
    ::MultiByteToWideChar(CP_ACP, 0, fileName, -1, m_fileName, MAX_PATH);
    return result;
}

UINT COleInsertDialog::GetSelectionType() const
{
    if (!(m_io.dwFlags & IOF_SELECTCREATEFROMFILE))
        return createNewItem;
    return m_io.dwFlags & IOF_CHECKLINK ? linkToFile : insertFromFile;
}

DVASPECT COleInsertDialog::GetDrawAspect() const
{
    return m_io.dwFlags & IOF_CHECKDISPLAYASICON ? DVASPECT_ICON : DVASPECT_CONTENT;
}

BOOL COleInsertDialog::CreateItem(COleClientItem* pItem)
{
    BOOL created = FALSE;
    switch (GetSelectionType()) {
    case linkToFile:
        created = pItem->CreateLinkFromFile(m_fileName);
        break;
    case insertFromFile:
        created = pItem->CreateFromFile(m_fileName);
        break;
    default:
        created = pItem->CreateNewItem(m_io.clsid);
    }

    if (created && GetDrawAspect() == DVASPECT_ICON) {
        pItem->SetIconicMetafile(m_io.hMetaPict);
        pItem->SetDrawAspect(DVASPECT_ICON);
    }
    return created;
}

IMPLEMENT_DYNAMIC(COleConvertDialog, COleDialog)

COleConvertDialog::COleConvertDialog(COleClientItem* pItem, DWORD dwFlags, CLSID* pClassID,
                                     CWnd* pParentWnd)
    : COleDialog(pParentWnd)
{
    m_cv.cbStruct = sizeof m_cv;
    m_cv.dwFlags = dwFlags;
    if (pClassID)
        m_cv.clsid = *pClassID;
    else
        pItem->GetClassID(&m_cv.clsid);
    m_cv.clsidNew = m_cv.clsid;
    m_cv.dvAspect = pItem->GetDrawAspect();
    m_cv.fIsLinkedObject = pItem->GetType() == OT_LINK;
    m_cv.hMetaPict = pItem->GetIconicMetafile();
    if (pItem->m_lpStorage)
        ::ReadFmtUserTypeStg(pItem->m_lpStorage, &m_cv.wFormat, &m_cv.lpszUserType);
}

COleConvertDialog::~COleConvertDialog()
{
    freeMetafilePicture(m_cv.hMetaPict);
    ::CoTaskMemFree(m_cv.lpszUserType);
}

INT_PTR COleConvertDialog::DoModal()
{
    return run([&](HWND owner) {
        m_cv.hWndOwner = owner;
        return ::OleUIConvertW(&m_cv);
    });
}

UINT COleConvertDialog::GetSelectionType() const
{
    if (m_cv.clsidNew == m_cv.clsid)
        return noConversion;
    return m_cv.dwFlags & CF_SELECTACTIVATEAS ? activateAs : convertItem;
}

bool COleConvertDialog::changeClass(COleClientItem& item)
{
    switch (GetSelectionType()) {
    case convertItem:
        return item.ConvertTo(m_cv.clsidNew);
    case activateAs:
        return item.ActivateAs(m_cv.lpszUserType, m_cv.clsid, m_cv.clsidNew);
    default:
        return true;
    }
}

BOOL COleConvertDialog::DoConvert(COleClientItem* pItem)
{
    if (!changeClass(*pItem)) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CONVERT, MB_ICONEXCLAMATION);
        return FALSE;
    }

    if (GetDrawAspect() == DVASPECT_ICON)
        pItem->SetIconicMetafile(m_cv.hMetaPict);
    pItem->SetDrawAspect(GetDrawAspect());
    pItem->OnChange(OLE_CHANGED, m_cv.dvAspect);
    return TRUE;
}

IMPLEMENT_DYNAMIC(COleLinksDialog, COleDialog)

COleLinksDialog::COleLinksDialog(COleDocument* pDoc, CView* pView, DWORD dwFlags, CWnd* pParentWnd)
    : COleDialog(pParentWnd), m_xLinkInfo(pDoc)
{
    m_el.cbStruct = sizeof m_el;
    m_el.dwFlags = dwFlags;
    m_el.lpOleUILinkContainer = &m_xLinkInfo;
    m_xLinkInfo.m_pSelectedItem = pDoc->GetPrimarySelectedItem(pView);
}

INT_PTR COleLinksDialog::DoModal()
{
    return run([&](HWND owner) {
        m_el.hWndOwner = owner;
        return ::OleUIEditLinksW(&m_el);
    });
}

IMPLEMENT_DYNAMIC(COleUpdateDialog, COleLinksDialog)

COleUpdateDialog::COleUpdateDialog(COleDocument* pDoc, BOOL bUpdateLinks, BOOL bUpdateEmbeddings,
                                   CWnd* pParentWnd)
    : COleLinksDialog(pDoc, nullptr, 0, pParentWnd)
{
    m_xLinkInfo.m_bUpdateLinks = bUpdateLinks;
    m_xLinkInfo.m_bUpdateEmbeddings = bUpdateEmbeddings;
}

INT_PTR COleUpdateDialog::DoModal()
{
    IOleUILinkContainerW* links = m_el.lpOleUILinkContainer;
    int automaticLinks = 0;
    for (DWORD link = links->GetNextLink(0); link != 0; link = links->GetNextLink(link)) {
        DWORD options = 0;
        if (SUCCEEDED(links->GetLinkUpdateOptions(link, &options)) && options == OLEUPDATE_ALWAYS)
            ++automaticLinks;
    }
    if (automaticLinks == 0)
        return IDCANCEL;

    CString caption;
    caption.LoadString(AFX_IDS_UPDATING_ITEMS);
    return run([&](HWND owner) -> UINT {
        const BOOL done = ::OleUIUpdateLinksW(links, owner, caption.GetBuffer(), automaticLinks);
        return done ? OLEUI_OK : OLEUI_ERR_DIALOGFAILURE;
    });
}
