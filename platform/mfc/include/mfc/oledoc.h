// Documents that hold OLE items and live in compound files.
#pragma once

#include <mfc/document.h>

#include <ole2.h>

class CCmdUI;
class CMenu;
class COleClientItem;
class COleDocument;
class CWnd;

/// One entry in the item list of a COleDocument. An item leaves the list when it is deleted, and
/// the document deletes the items that it still lists when its contents go.
class AFX_API CDocItem : public CCmdTarget {
    DECLARE_DYNAMIC(CDocItem)

public:
    ~CDocItem() override;

    CDocument* GetDocument() const;

    /// A blank item is left out when the document is saved.
    virtual BOOL IsBlank() const;

    /// Loading adds the item to the document of the archive.
    void Serialize(CArchive& ar) override;

protected:
    CDocItem() = default;

    COleDocument* m_pDocument = nullptr;

private:
    friend class COleDocument;
};

/// A document with a list of items. With compound files enabled its archive is the stream
/// "Contents" of a storage, and each embedded object has a sub-storage beside it.
class AFX_API COleDocument : public CDocument {
    DECLARE_DYNAMIC(COleDocument)

public:
    COleDocument();
    ~COleDocument() override;

    void EnableCompoundFile(BOOL bEnable = TRUE) { m_bCompoundFile = bEnable; }

    virtual void AddItem(CDocItem* pItem);
    virtual void RemoveItem(CDocItem* pItem);

    /// A position stays valid while the item that it will give stays in the list.
    virtual POSITION GetStartPosition() const;
    virtual CDocItem* GetNextItem(POSITION& pos) const;

    /// Steps over items of other kinds; null when no client item is left.
    COleClientItem* GetNextClientItem(POSITION& pos) const;

    /// The item that is active in place in the view `pWnd`, or null.
    virtual COleClientItem* GetInPlaceActiveItem(CWnd* pWnd);

    /// The client item that the view has selected; null for none and for more than one.
    virtual COleClientItem* GetPrimarySelectedItem(CView* pView);

    /// Marks the document modified when the object of one of its items is.
    virtual void UpdateModifiedFlag();

    /// Ends a save for every client item; see COleClientItem::CommitItem.
    void CommitItems(BOOL bSuccess);

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void OnCloseDocument() override;
    void DeleteContents() override;
    void PreCloseFrame(CFrameWnd* pFrame) override;
    BOOL SaveModified() override;
    void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE) override;

    /// The item list: a 32-bit count, then each item that is not blank as a tagged object.
    void Serialize(CArchive& ar) override;

    /// Adds the verb commands, which go to the item selected in the routing view.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    IStorage* m_lpRootStg = nullptr; ///< One reference, released with the document.
    BOOL m_bSameAsLoad = TRUE; ///< The running save writes where the document was loaded from.
    BOOL m_bRemember = TRUE;   ///< The document stays with the storage that is being written.
    BOOL m_bCompoundFile = FALSE;
    DWORD m_dwNextItemNumber = 1;
    DVTARGETDEVICE* m_ptd = nullptr; ///< Task memory, freed with the document; null is the screen.

protected:
    /// Read and write "Contents" of the root storage. They throw MFC exceptions.
    virtual void LoadFromStorage();
    virtual void SaveToStorage(CObject* pObject = nullptr);

    // Command handlers for derived classes to put into their message maps.
    afx_msg void OnEditLinks();
    afx_msg void OnUpdateEditLinksMenu(CCmdUI* pCmdUI);
    afx_msg void OnEditConvert();
    afx_msg void OnUpdateObjectVerbMenu(CCmdUI* pCmdUI);

private:
    void saveToNewFile(LPCTSTR path);
    void deleteItems();

    CPtrList m_items;
};

/// Replaces entry `iMenuItem` of the menu with the verbs of the item, which may be null.
AFX_API void AfxOleSetEditMenu(COleClientItem* pClient, CMenu* pMenu, UINT iMenuItem,
                               UINT nIDVerbMin, UINT nIDVerbMax = 0, UINT nIDConvert = 0);
