#pragma once

#include <mfc/oledoc.h>

#include <oledlg.h>

/// Shows a document's links to the system's link dialogs. A link's id is the place of its item
/// among the document's client items, counted from 1. The object is not reference-counted, and
/// the document must outlive it.
class AFX_API COleUILinkInfo : public IOleUILinkInfoW {
public:
    explicit COleUILinkInfo(COleDocument* pDocument) : m_pDocument(pDocument) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    /// The link after `dwLink`; 0 asks for the first and answers that there is no other.
    DWORD STDMETHODCALLTYPE GetNextLink(DWORD dwLink) override;
    HRESULT STDMETHODCALLTYPE SetLinkUpdateOptions(DWORD dwLink, DWORD dwUpdateOpt) override;
    HRESULT STDMETHODCALLTYPE GetLinkUpdateOptions(DWORD dwLink, DWORD* lpdwUpdateOpt) override;
    HRESULT STDMETHODCALLTYPE SetLinkSource(DWORD dwLink, LPWSTR lpszDisplayName, ULONG lenFileName,
                                            ULONG* pchEaten, BOOL fValidateSource) override;
    HRESULT STDMETHODCALLTYPE GetLinkSource(DWORD dwLink, LPWSTR* lplpszDisplayName,
                                            ULONG* lplenFileName, LPWSTR* lplpszFullLinkType,
                                            LPWSTR* lplpszShortLinkType, BOOL* lpfSourceAvailable,
                                            BOOL* lpfIsSelected) override;
    HRESULT STDMETHODCALLTYPE OpenLinkSource(DWORD dwLink) override;
    HRESULT STDMETHODCALLTYPE UpdateLink(DWORD dwLink, BOOL fErrorMessage, BOOL fReserved) override;

    /// Cuts the link from its source for good; the last picture stays.
    HRESULT STDMETHODCALLTYPE CancelLink(DWORD dwLink) override;
    HRESULT STDMETHODCALLTYPE GetLastUpdate(DWORD dwLink, FILETIME* lpLastUpdate) override;

    COleDocument* m_pDocument;
    COleClientItem* m_pSelectedItem = nullptr;
    POSITION m_pos = nullptr; ///< Behind the item that GetNextLink gave last.
    BOOL m_bUpdateLinks = TRUE;
    BOOL m_bUpdateEmbeddings = FALSE;

private:
    COleClientItem* itemOf(DWORD link) const;
    bool isListed(const COleClientItem& item) const;
};
