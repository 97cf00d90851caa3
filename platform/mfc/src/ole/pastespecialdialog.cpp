/*
 * Collects paste formats in the structure of the OLE Paste Special dialog, runs the dialog and
 * translates the user's choice. Formats have to be added before DoModal, and GetSelectionType and
 * GetDrawAspect are meaningful only after it. The structure merely points to link types, entries
 * and texts that this object holds, so it must not outlive the object. The data object and the
 * metafile picture in it are released by the destructor.
 */
#include <mfc/oledialogs.h>

#include "com/status.h"
#include "ole/transfer.h"

#include <afxole.h>

#include <algorithm>

using namespace afx::detail;

namespace {

UINT embeddedObjectFormat()
{
    // Registering a name again returns the same number, so this can be called repeatedly and the
    // results compared.
    return ::RegisterClipboardFormatW(L"Embedded Object");
}

UINT embedSourceFormat()
{
    return ::RegisterClipboardFormatW(L"Embed Source");
}

UINT linkSourceFormat()
{
    return ::RegisterClipboardFormatW(L"Link Source");
}

} // namespace

IMPLEMENT_DYNAMIC(COlePasteSpecialDialog, COleDialog)

COlePasteSpecialDialog::COlePasteSpecialDialog(DWORD dwFlags, COleDataObject* pDataObject,
                                               CWnd* pParentWnd)
    : COleDialog(pParentWnd)
{
    m_ps.cbStruct = sizeof m_ps;
    m_ps.dwFlags = dwFlags | PSF_STAYONCLIPBOARDCHANGE;
    m_ps.arrLinkTypes = m_linkTypes;
    // TRUE asks for a reference of our own, which the destructor releases. Without a data object,
    // DoModal takes the clipboard.
    if (pDataObject)
        m_ps.lpSrcDataObj = pDataObject->GetIDataObject(TRUE);
}

COlePasteSpecialDialog::~COlePasteSpecialDialog()
{
    freeMetafilePicture(m_ps.hMetaPict);
    releaseAndClear(m_ps.lpSrcDataObj);
}

OLEUIPASTEFLAG COlePasteSpecialDialog::AddLinkEntry(UINT cf)
{
    // The index is that of the known format, or the current count for a new one. With two types
    // stored, a third gets index 2 and the flag OLEUIPASTE_LINKTYPE1 << 2. A known format shares
    // its flag, and a new one in a full table throws.
    const auto index = std::find(m_linkTypes, m_linkTypes + m_ps.cLinkTypes, cf) - m_linkTypes;
    if (index == PS_MAXLINKTYPES)
        AfxThrowInvalidArgException();
    if (index == m_ps.cLinkTypes)
        m_linkTypes[m_ps.cLinkTypes++] = cf;
    return static_cast<OLEUIPASTEFLAG>(OLEUIPASTE_LINKTYPE1 << index);
}

void COlePasteSpecialDialog::AddFormat(const FORMATETC& formatEtc, LPCTSTR lpszFormat,
                                       LPCTSTR lpszResult, DWORD flags)
{
    // The entry holds only pointers, so the texts are copied into m_texts. The first reference is
    // still used after the second text is added, so that container must not move its elements as
    // it grows.
    const CString& name = m_texts.emplace_back(lpszFormat);
    const CString& result = m_texts.emplace_back(lpszResult);
    m_entries.push_back({formatEtc, name, result, flags, 0});
    // Growing may have moved the entries, so the pointer is set anew each time.
    m_ps.arrPasteEntries = m_entries.data();
    m_ps.cPasteEntries = static_cast<int>(m_entries.size());
}

void COlePasteSpecialDialog::AddFormat(UINT cf, DWORD tymed, UINT nFormatID, BOOL bEnableIcon,
                                       BOOL bLink)
{
    CString text;
    if (!text.LoadString(nFormatID))
        AfxThrowResourceException();
    // The resource holds the name and the result text, separated by a line break. Without one,
    // lineEnd is -1 and the whole text serves as both.
    const int lineEnd = text.Find(L'\n');
    const CString name = lineEnd < 0 ? text : text.Left(lineEnd);

    DWORD flags = bLink ? AddLinkEntry(cf) : OLEUIPASTE_PASTE;
    if (bEnableIcon)
        flags |= OLEUIPASTE_ENABLEICON;
    AddFormat(formatOrDefault(nullptr, static_cast<CLIPFORMAT>(cf), tymed), name,
              text.Mid(lineEnd + 1), flags);
}

void COlePasteSpecialDialog::AddStandardFormats(BOOL bEnableLink)
{
    // A source may offer either embedding format, so both are listed with the same text.
    AddFormat(embeddedObjectFormat(), TYMED_ISTORAGE, AFX_IDS_EMBED_FORMAT, TRUE, FALSE);
    AddFormat(embedSourceFormat(), TYMED_ISTORAGE, AFX_IDS_EMBED_FORMAT, TRUE, FALSE);
    if (bEnableLink)
        AddFormat(linkSourceFormat(), TYMED_ISTREAM, AFX_IDS_LINKSOURCE_FORMAT, TRUE, TRUE);
    AddFormat(CF_METAFILEPICT, TYMED_MFPICT, AFX_IDS_METAFILE_FORMAT, FALSE, FALSE);
    AddFormat(CF_DIB, TYMED_HGLOBAL, AFX_IDS_DIB_FORMAT, FALSE, FALSE);
    AddFormat(CF_BITMAP, TYMED_GDI, AFX_IDS_BITMAP_FORMAT, FALSE, FALSE);
}

INT_PTR COlePasteSpecialDialog::DoModal()
{
    return run([&](HWND owner) -> UINT {
        // The clipboard object is kept after the dialog closes, so the caller can paste from the
        // same data that the user saw.
        if (!m_ps.lpSrcDataObj && FAILED(::OleGetClipboard(&m_ps.lpSrcDataObj)))
            return OLEUI_PSERR_GETCLIPBOARDFAILED;
        m_ps.hWndOwner = owner;
        return ::OleUIPasteSpecialW(&m_ps);
    });
}

UINT COlePasteSpecialDialog::GetSelectionType() const
{
    if (m_ps.fLink)
        return pasteLink;
    // The index is checked before it is used, because there may be no selection or no entries.
    if (m_ps.nSelectedIndex < 0 || m_ps.nSelectedIndex >= m_ps.cPasteEntries)
        return pasteOther;

    const UINT format = m_ps.arrPasteEntries[m_ps.nSelectedIndex].fmtetc.cfFormat;
    if (format == embeddedObjectFormat() || format == embedSourceFormat())
        return pasteNormal;
    const bool isPicture = format == CF_METAFILEPICT || format == CF_ENHMETAFILE ||
                           format == CF_DIB || format == CF_BITMAP;
    return isPicture ? pasteStatic : pasteOther;
}

DVASPECT COlePasteSpecialDialog::GetDrawAspect() const
{
    return m_ps.dwFlags & PSF_CHECKDISPLAYASICON ? DVASPECT_ICON : DVASPECT_CONTENT;
}
