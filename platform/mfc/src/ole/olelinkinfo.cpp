/*
 * Presents the client items of a document to the OLE link and update dialogs, which know them only
 * by number. A number is the 1-based place among all client items and is looked up by counting
 * from the start, so it holds only while the list does not change. Setting options, setting a
 * source and cancelling run through changeLink, which marks the document as modified on success.
 * Whether a source can be reached is kept in the item's m_bLinkUnavail: SetLinkSource and
 * UpdateLink write it, and GetLinkSource reports it.
 */
#include <mfc/olelinkinfo.h>

#include "com/status.h"

#include <afxole.h>

using namespace afx::detail;

namespace {

/// The length of the file name with which the link's display name starts; 0 when it has none.
ULONG fileNameLength(IOleLink& link)
{
    win::ComPtr<IMoniker> first;
    if (FAILED(link.GetSourceMoniker(first.GetAddressOf())) || !first)
        return 0;

    win::ComPtr<IEnumMoniker> pieces;
    // A composite moniker is split and its first piece is taken. A simple one yields no enumerator
    // and is used whole. For C:\a.xls!Sheet1 the first piece is C:\a.xls, so the result is 8.
    if (SUCCEEDED(first->Enum(TRUE, pieces.GetAddressOf())) && pieces &&
        pieces->Next(1, first.ReleaseAndGetAddressOf(), nullptr) != S_OK)
        return 0;

    DWORD kind = MKSYS_NONE;
    win::ComPtr<IBindCtx> context;
    win::UniqueCoTaskMem<wchar_t> name;
    const bool isFile = SUCCEEDED(first->IsSystemMoniker(&kind)) && kind == MKSYS_FILEMONIKER &&
                        SUCCEEDED(::CreateBindCtx(0, context.GetAddressOf())) &&
                        SUCCEEDED(first->GetDisplayName(context.Get(), nullptr, name.put()));
    return isFile ? static_cast<ULONG>(::lstrlenW(name.get())) : 0;
}

// Parses the name, makes the result the link's source and binds to it. One bind context serves
// both parsing and binding, so an object that was started for parsing can be used again.
HRESULT bindToName(IOleLink& link, LPCWSTR displayName, ULONG* eaten)
{
    win::ComPtr<IBindCtx> context;
    win::ComPtr<IMoniker> source;
    ULONG parsed = 0;
    HRESULT status = ::CreateBindCtx(0, context.GetAddressOf());
    if (SUCCEEDED(status))
        status = ::MkParseDisplayName(context.Get(), displayName, &parsed, source.GetAddressOf());
    // This is filled in even when parsing fails, to show how far it got.
    if (eaten)
        *eaten = parsed;
    if (SUCCEEDED(status))
        status = link.SetSourceMoniker(source.Get(), CLSID_NULL);
    // The flag lets the link bind even if the source now has another class than before.
    return FAILED(status) ? status : link.BindToSource(OLELINKBIND_EVENIFCLASSDIFF, context.Get());
}

/// Runs a change on the link of an item and marks its document.
template <class Change>
HRESULT changeLink(COleClientItem* item, Change change)
{
    // A missing item and an object that is not a link both end in E_INVALIDARG, so callers can
    // pass on the result of itemOf unchecked.
    const auto link = query<IOleLink>(item ? item->m_lpObject : nullptr);
    if (!link)
        return E_INVALIDARG;
    const HRESULT status = change(*link.Get());
    if (SUCCEEDED(status))
        item->GetDocument()->SetModifiedFlag();
    return status;
}

} // namespace

HRESULT COleUILinkInfo::QueryInterface(REFIID, void**)
{
    // The dialogs get no further interface from this object, and its reference counts are
    // constant. Its lifetime is that of the C++ object, which must outlast the dialog.
    return E_NOTIMPL;
}

ULONG COleUILinkInfo::AddRef()
{
    return 0;
}

ULONG COleUILinkInfo::Release()
{
    return 0;
}

COleClientItem* COleUILinkInfo::itemOf(DWORD link) const
{
    POSITION position = m_pDocument->GetStartPosition();
    COleClientItem* item = nullptr;
    // Number 2 takes two steps and stops at the second client item. Number 0 takes none and gives
    // null, as does a number beyond the end.
    while (link-- > 0 && (item = m_pDocument->GetNextClientItem(position))) {
    }
    // A blank item keeps its number but is treated as if it did not exist.
    return item && !item->IsBlank() ? item : nullptr;
}

bool COleUILinkInfo::isListed(const COleClientItem& item) const
{
    const OLE_OBJTYPE type = item.GetType();
    return (type == OT_LINK && m_bUpdateLinks) || (type == OT_EMBEDDED && m_bUpdateEmbeddings);
}

DWORD COleUILinkInfo::GetNextLink(DWORD dwLink)
{
    m_pos = m_pDocument->GetStartPosition();
    DWORD link = 0;
    while (const COleClientItem* item = m_pDocument->GetNextClientItem(m_pos)) {
        // Unlisted items are counted too, or the numbers would not match those of itemOf. With an
        // embedded object followed by two links, and only links listed, 0 leads to 2, 2 to 3, and
        // 3 to 0, which ends the walk.
        if (++link > dwLink && isListed(*item))
            return link;
    }
    return 0;
}

HRESULT COleUILinkInfo::SetLinkUpdateOptions(DWORD dwLink, DWORD dwUpdateOpt)
{
    return changeLink(itemOf(dwLink),
                      [&](IOleLink& link) { return link.SetUpdateOptions(dwUpdateOpt); });
}

HRESULT COleUILinkInfo::GetLinkUpdateOptions(DWORD dwLink, DWORD* lpdwUpdateOpt)
{
    COleClientItem* item = itemOf(dwLink);
    if (!item)
        return E_INVALIDARG;

    // The update dialog passes over everything that is not automatic, embedded objects included.
    return asStatus([&] {
        *lpdwUpdateOpt =
            item->GetType() == OT_LINK ? item->GetLinkUpdateOptions() : OLEUPDATE_ALWAYS;
    });
}

HRESULT COleUILinkInfo::SetLinkSource(DWORD dwLink, LPWSTR lpszDisplayName, ULONG, ULONG* pchEaten,
                                      BOOL fValidateSource)
{
    COleClientItem* item = itemOf(dwLink);
    return changeLink(item, [&](IOleLink& link) {
        const HRESULT status = fValidateSource ? bindToName(link, lpszDisplayName, pchEaten)
                                               : link.SetSourceDisplayName(lpszDisplayName);
        // A name that was not validated is stored as it is, and its link counts as unavailable.
        // The order of the tests matters: the update is tried only after a successful bind.
        item->m_bLinkUnavail = !fValidateSource || FAILED(status) || !item->UpdateLink();
        return status;
    });
}

HRESULT COleUILinkInfo::GetLinkSource(DWORD dwLink, LPWSTR* lplpszDisplayName, ULONG* lplenFileName,
                                      LPWSTR* lplpszFullLinkType, LPWSTR* lplpszShortLinkType,
                                      BOOL* lpfSourceAvailable, BOOL* lpfIsSelected)
{
    // The texts are cleared first, so that the caller finds null and not garbage after an early
    // return. Each output is optional.
    for (LPWSTR* text : {lplpszDisplayName, lplpszFullLinkType, lplpszShortLinkType}) {
        if (text)
            *text = nullptr;
    }

    const COleClientItem* item = itemOf(dwLink);
    const auto link = query<IOleLink>(item ? item->m_lpObject : nullptr);
    if (!link)
        return E_INVALIDARG;

    if (lplpszDisplayName) {
        if (const HRESULT status = link->GetSourceDisplayName(lplpszDisplayName); FAILED(status))
            return status;
    }
    if (lplenFileName)
        *lplenFileName = fileNameLength(*link.Get());
    // A failure to get the type names does not fail the call.
    if (lplpszFullLinkType)
        item->m_lpObject->GetUserType(USERCLASSTYPE_FULL, lplpszFullLinkType);
    if (lplpszShortLinkType)
        item->m_lpObject->GetUserType(USERCLASSTYPE_SHORT, lplpszShortLinkType);
    if (lpfSourceAvailable)
        *lpfSourceAvailable = !item->m_bLinkUnavail;
    if (lpfIsSelected)
        *lpfIsSelected = item == m_pSelectedItem;
    return S_OK;
}

HRESULT COleUILinkInfo::OpenLinkSource(DWORD dwLink)
{
    COleClientItem* item = itemOf(dwLink);
    if (!item)
        return E_INVALIDARG;
    // No C++ exception may cross a COM interface, so asStatus turns one into a status.
    return asStatus([&] { return item->DoVerb(OLEIVERB_SHOW, nullptr) ? S_OK : E_FAIL; });
}

HRESULT COleUILinkInfo::UpdateLink(DWORD dwLink, BOOL fErrorMessage, BOOL)
{
    COleClientItem* item = itemOf(dwLink);
    if (!item)
        return E_INVALIDARG;

    return asStatus([&] {
        item->m_bLinkUnavail = !item->UpdateLink();
        const HRESULT status = item->m_bLinkUnavail ? item->GetLastStatus() : S_OK;
        // The general message appears only if ReportError had nothing to show for this status.
        if (FAILED(status) && fErrorMessage && !item->ReportError(status))
            AfxMessageBox(AFX_IDP_FAILED_TO_UPDATE, MB_ICONEXCLAMATION);
        return status;
    });
}

HRESULT COleUILinkInfo::CancelLink(DWORD dwLink)
{
    // The link loses its source and is then set to manual updates, so that nothing tries to
    // refresh it automatically. The second step is skipped if the first fails. The item itself
    // stays in the document.
    return changeLink(itemOf(dwLink), [](IOleLink& link) {
        const HRESULT status = link.SetSourceMoniker(nullptr, CLSID_NULL);
        return FAILED(status) ? status : link.SetUpdateOptions(OLEUPDATE_ONCALL);
    });
}

HRESULT COleUILinkInfo::GetLastUpdate(DWORD, FILETIME*)
{
    // OLE keeps no such time. The dialogs show it as unknown.
    return E_NOTIMPL;
}
