#pragma once

#include <mfc/geometry.h>
#include <mfc/oledoc.h>

#include <win/com.h>

#include <functional>
#include <vector>

class CDC;
class COleDataObject;

namespace afx::detail {
class ItemSite;
}

enum OLE_OBJTYPE { OT_UNKNOWN = 0, OT_LINK = 1, OT_EMBEDDED = 2, OT_STATIC = 3 };

enum OLE_NOTIFICATION {
    OLE_CHANGED,
    OLE_SAVED,
    OLE_CLOSED,
    OLE_RENAMED,
    OLE_CHANGED_STATE,
    OLE_CHANGED_ASPECT
};

/// The characters, with the terminator, that GetItemName needs at most.
inline constexpr int OLE_MAXITEMNAME = 32;

/// An embedded object, a link or a static picture in a COleDocument. For the document's thread.
class AFX_API COleClientItem : public CDocItem {
    DECLARE_DYNAMIC(COleClientItem)

public:
    enum ItemState { emptyState, loadedState, openState, activeState, activeUIState };

    /// Adds the item, still empty, to the document.
    explicit COleClientItem(COleDocument* pContainerDoc = nullptr);
    ~COleClientItem() override;

    // Each of these fills an empty item that belongs to a document. After FALSE the item is still
    // empty, has left nothing in the document's storage, and GetLastStatus tells why.
    BOOL CreateNewItem(REFCLSID clsid, OLERENDER render = OLERENDER_DRAW, CLIPFORMAT cfFormat = 0,
                       FORMATETC* lpFormatEtc = nullptr);
    BOOL CreateFromFile(LPCTSTR lpszFileName, REFCLSID clsid = CLSID_NULL,
                        OLERENDER render = OLERENDER_DRAW, CLIPFORMAT cfFormat = 0,
                        FORMATETC* lpFormatEtc = nullptr);
    BOOL CreateLinkFromFile(LPCTSTR lpszFileName, OLERENDER render = OLERENDER_DRAW,
                            CLIPFORMAT cfFormat = 0, FORMATETC* lpFormatEtc = nullptr);
    BOOL CreateFromData(COleDataObject* pDataObject, OLERENDER render = OLERENDER_DRAW,
                        CLIPFORMAT cfFormat = 0, FORMATETC* lpFormatEtc = nullptr);
    BOOL CreateLinkFromData(COleDataObject* pDataObject, OLERENDER render = OLERENDER_DRAW,
                            CLIPFORMAT cfFormat = 0, FORMATETC* lpFormatEtc = nullptr);
    BOOL CreateStaticFromData(COleDataObject* pDataObject, OLERENDER render = OLERENDER_DRAW,
                              CLIPFORMAT cfFormat = 0, FORMATETC* lpFormatEtc = nullptr);

    /// Whether the clipboard holds something to embed or a picture, or something to link to.
    static BOOL CanPaste();
    static BOOL CanPasteLink();

    /// Closes the object and lets go of it and of its storage. The item is then empty.
    virtual void Release(OLECLOSE dwCloseOption = OLECLOSE_NOSAVE);

    /// Releases the object and removes its storage and the item from the document.
    void Delete(BOOL bAutoDelete = TRUE);

    COleDocument* GetDocument() const { return m_pDocument; }
    SCODE GetLastStatus() const { return m_scLast; }
    OLE_OBJTYPE GetType() const;
    UINT GetItemState() const { return m_nItemState; }
    void GetClassID(CLSID* pClassID) const;
    void GetUserType(USERCLASSTYPE nUserClassType, CString& rString);
    BOOL IsBlank() const override { return m_lpObject == nullptr; }
    BOOL IsModified() const;
    BOOL IsRunning() const;
    BOOL IsOpen() const { return m_nItemState == openState; }
    BOOL IsInPlaceActive() const { return m_nItemState >= activeState; }

    /// The aspect is a DVASPECT, or -1 for the item's own. FALSE when the object has no picture;
    /// other failures throw.
    BOOL Draw(CDC* pDC, LPCRECT lpBounds, int nDrawAspect = -1);

    /// The object's size in hundredths of a millimetre.
    BOOL GetExtent(LPSIZE lpSize, int nDrawAspect = -1);

    DVASPECT GetDrawAspect() const { return m_nDrawAspect; }
    virtual void SetDrawAspect(DVASPECT nDrawAspect);

    /// The icon as a METAFILEPICT block. Both leave the block with the caller.
    HGLOBAL GetIconicMetafile();
    BOOL SetIconicMetafile(HGLOBAL hMetaPict);

    /// Runs a verb; a failure throws.
    void Activate(LONG nVerb, CView* pView, LPMSG lpMsg = nullptr);

    /// Runs a verb; a failure is reported to the user.
    virtual BOOL DoVerb(LONG nVerb, CView* pView, LPMSG lpMsg = nullptr);

    void Deactivate();
    void DeactivateUI();
    void Close(OLECLOSE dwCloseOption = OLECLOSE_SAVEIFDIRTY);

    CView* GetActiveView() const { return m_pView; }
    CWnd* GetInPlaceWindow();

    /// Moves the in-place window. A rectangle left out comes from OnGetItemPosition or
    /// OnGetClipRect.
    BOOL SetItemRects(LPCRECT lpPosRect = nullptr, LPCRECT lpClipRect = nullptr);

    BOOL UpdateLink();
    OLEUPDATE GetLinkUpdateOptions();
    void SetLinkUpdateOptions(OLEUPDATE dwUpdateOpt);

    /// Gives the object another class, or has another class's server stand in for its own.
    virtual BOOL ConvertTo(REFCLSID clsidNew);
    virtual BOOL ActivateAs(LPCTSTR lpszUserType, REFCLSID clsidOld, REFCLSID clsidNew);

    /// Saves the object, closes it and loads it again.
    BOOL Reload();

    /// The item's number, aspect and moniker flag. The object goes into the item's sub-storage,
    /// or into the archive when that is flat or the document is no compound file.
    void Serialize(CArchive& ar) override;

    /// Ends a save. With `bSuccess` the item moves to the storage that it was just saved to.
    virtual void CommitItem(BOOL bSuccess);

    /// The name of the item's sub-storage; the buffer holds OLE_MAXITEMNAME characters.
    void GetItemName(LPTSTR lpszItemName, UINT cchItemName = OLE_MAXITEMNAME) const;

    /// Shows a message for the statuses that have one, and answers whether it did.
    virtual BOOL ReportError(SCODE sc) const;

    virtual void OnChange(OLE_NOTIFICATION nCode, DWORD dwParam);
    virtual BOOL CanActivate();
    virtual void OnActivate();
    virtual void OnActivateUI();
    virtual void OnDeactivateUI(BOOL bUndoable);
    virtual void OnDeactivate();

    /// Where the item lies in its view, in client pixels. Empty unless overridden.
    virtual void OnGetItemPosition(CRect& rPosition);
    virtual void OnGetClipRect(CRect& rClipRect);
    virtual BOOL OnChangeItemPosition(const CRect& rectPos);
    virtual BOOL OnScrollBy(CSize sizeExtent);

    /// Hides the frame's own bars for the server's, or brings them back. TRUE when any changed.
    virtual BOOL OnShowControlBars(CFrameWnd* pFrameWnd, BOOL bShow);

    // Each of the interface pointers holds one reference.
    IOleObject* m_lpObject = nullptr;
    IViewObject2* m_lpViewObject = nullptr;
    IStorage* m_lpStorage = nullptr;
    ILockBytes* m_lpLockBytes = nullptr; ///< Under m_lpStorage when that lies in memory.
    IStorage* m_lpNewStorage = nullptr;  ///< Where the running save has put the object.
    DWORD m_dwItemNumber = 0;
    DVASPECT m_nDrawAspect = DVASPECT_CONTENT;
    SCODE m_scLast = S_OK;
    DWORD m_dwConnection = 0;
    BOOL m_bLinkUnavail = FALSE;
    BOOL m_bMoniker = FALSE;
    BOOL m_bNeedCommit = FALSE;
    CView* m_pView = nullptr; ///< Set during a verb and while the item is active in place.

protected:
    /// The caller gets no reference.
    virtual IOleClientSite* GetClientSite();

    /// Connects the item to m_lpObject, made or loaded with the status `sc`. On failure the item
    /// is emptied. Calling it again for the same object is harmless.
    virtual BOOL FinishCreate(SCODE sc);

    /// Keeps the status as the last one, and throws when it is a failure.
    virtual void CheckGeneral(SCODE sc);

    /// Makes m_lpStorage, a new empty storage for the item's number. Throws on failure.
    virtual void GetItemStorage();

    /// Call it before OleSave writes the object to a storage other than its own. Wine would leave
    /// out the pictures that it has not read yet, and the data of an object that is not running.
    /// Throws on failure.
    void PrepareSaveTo(IStorage* target);

    /// A number that neither another item nor an element of the document's storage bears.
    DWORD GetNewItemNumber();

private:
    friend class afx::detail::ItemSite;
    using Factory = std::function<HRESULT(IOleClientSite*, IStorage*, void**)>;

    BOOL create(const Factory& factory);
    HRESULT connect();
    void disconnect(OLECLOSE closeOption);
    void discardStorage();
    BOOL loadObject();
    HRESULT saveObject();
    void storeInSubStorage();
    void storeInArchive(CArchive& ar);
    void openSubStorage();
    void openArchivedStorage(CArchive& ar);
    void setState(ItemState state);
    CString itemName() const;
    DWORD aspectOrOwn(int aspect) const;

    win::ComPtr<IOleClientSite> m_site;
    ItemState m_nItemState = emptyState;
    std::vector<HWND> m_hiddenBars;
};
