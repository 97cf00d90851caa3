// The compound document. See docs/formats.md for what its file holds.
#pragma once

#include <ztlib/ztcommand.h>
#include <ztlib/ztobjectname.h>

#include <afxole.h>

#include <array>
#include <memory>
#include <vector>

namespace ZtLib300 {

class ZtChangeData;
class ZtDoc;
class ZtDWordArray;
class ZtOleStreamFile;
class ZtStringArray;
class ZtSummInfo;

/// How a document was opened. The three read-only modes differ only to the host, which may also
/// use values of its own.
enum ZtOpenDocAccessMode : int {
    ZtAccessReadWrite = 1,
    ZtAccessReadOnly = 2,
    ZtAccessReadOnly2 = 3,
    ZtAccessReadOnly3 = 4,
};

inline constexpr int MaxStreamNameLength = 32;
/// The slip stream with the names and dispatch ids of automation objects.
inline constexpr WORD ObjectNamesSlipStreamID = 257;

/// Receives the errors of a document and of its descendants. Implemented and owned by the host.
class ZtErrorSink {
public:
    /// `flag` comes cleared; what setting it means is up to the host.
    virtual void recordError(ZtReturn code, Int16s& flag) = 0;
    virtual void recordError(ZtReturn code) = 0;

protected:
    ~ZtErrorSink() = default;
};

/// An array of documents, which it does not own.
class ZTLIB_API ZtDocList : public ZtObArray {
public:
    using ZtObArray::ZtObArray;

    ZtDoc* operator[](Int32s index) const;
    ZtDoc*& operator[](Int32s index);
};

/// A document in an OLE compound file, with a tree of child documents in sub-storages. The main
/// document owns its children, the summary information and the undo history of the whole tree.
///
/// A host overrides at least `CDocument_DoSave` and `CDocument_SaveModified`; `serialize` for its
/// data; and `createEmptyChild` and `loadFromStorage` if it has children. Every view must be a
/// ZtScrollView and every OLE item a ZtOleItem. For the user-interface thread only.
///
/// A save that fails leaves every document of the tree on its storage, with its modified flag. A
/// tree of more than 64 levels is neither saved nor loaded.
class ZTLIB_API ZtDoc : public COleDocument, public ZtObjectNameManager {
    DECLARE_DYNAMIC(ZtDoc)

public:
    static constexpr int EncryptionKeySize = 16;

    /// Implemented and owned by the host. A listener may add or remove listeners while it is told.
    class EventListener {
    public:
        virtual void commandStackChanged(ZtDoc* mainDocument) = 0;
        virtual void documentDestroyed(ZtDoc* document) = 0;

    protected:
        ~EventListener() = default;
    };

    /// The document must have no view and no error sink left.
    ~ZtDoc() override;

    // ---- MFC's operations

    /// `archive` must be a ZtArchive.
    void Serialize(CArchive& archive) override;
    /// The whole tree shares one path. One that MFC refuses changes nothing.
    void SetPathName(LPCTSTR path, BOOL addToMRU = TRUE) override;
    BOOL OnNewDocument() override;
    BOOL OnSaveDocument(LPCTSTR path) override;
    /// Does nothing for a child, which closes with its parent.
    void OnCloseDocument() override;
    void ReportSaveLoadException(LPCTSTR path, CException* exception, BOOL saving,
                                 UINT defaultID) override;
    BOOL SaveModified() override;
    void PreCloseFrame(CFrameWnd* frame) override;
    BOOL DoSave(LPCTSTR path, BOOL replace = TRUE) override;
    /// A read-only document asks for a new name.
    BOOL DoFileSave() override;
    void UpdateModifiedFlag() override;
    using COleDocument::SetModifiedFlag;

    // ---- Overridable operations

    virtual Int16s setSaveThumbnail(Int16s save);
    /// Sets the flag of this document and of its ancestors. With `modified` and `stampDate` they
    /// take now as their last modification, all but this one when `keepDate` is set.
    virtual void SetModifiedFlag(BOOL modified, Int16s keepDate, Int16s stampDate);
    /// Deletes a child and its sub-storage. FALSE for any other document.
    virtual Int16s removeChild(ZtDoc* child);
    /// For the host; null here.
    virtual const char* getExportFormatOptions(const char* format, DWORD type) const;
    virtual Int16s isValidSlipStreamID(WORD id);
    /// Hands `code` to the sinks of this document and of its ancestors; FALSE when there is none.
    /// `flag` is set when any of them sets it.
    virtual Int16s recordError(ZtReturn code, Int16s& flag);
    virtual Int16s recordError(ZtReturn code);
    /// Builds the menu entry with the verbs of the item that `view` has selected.
    virtual void onUpdateObjectVerbMenu(CView* view, CCmdUI* cmdUI);
    /// Main document only. Deletes every command, those that could be redone too.
    virtual void purgeUndoStack();
    virtual void purgeRedoStack();
    /// Updates this document's views, and then its parent's with ChildDocumentChangedHint. A null
    /// `data` stands for a fresh ZtChangeData.
    virtual void notifyAllViews(CView* sender, LPARAM hint, ZtChangeData* data);
    /// Updates the views of the direct children.
    virtual void notifyChildViews(CView* sender, LPARAM hint, ZtChangeData* data);
    /// Stores or loads the document's own fields, its summary information and its children. An
    /// override calls this first and goes on with the host's data.
    virtual ZtReturn serialize(ZtArchive& archive, int loadOption);
    /// The same fields as one record, without the children's contents: see `storeChildren`.
    virtual ZtReturn store(ZtRecordArchive& archive);
    /// Notifications for the host's class; empty here.
    virtual void defaultSettingsChanged();
    virtual void defaultPrinterChanged();
    virtual BOOL canCloseAllViews();
    /// Becomes a new, embedded document in `storage`, on which it takes a reference.
    virtual ZtReturn createEmpty(IStorage* storage);
    /// Releases the storages of this document, its descendants and their items. Throws.
    virtual void handsOffStorage();
    /// Opens them again, the main document's by its path. Throws.
    virtual void handsOnStorage();
    /// Saves to `path`, or into the present storage when that is null. With a path, a failure has
    /// been reported to the user. The other arguments are passed on to `saveToStorage`.
    virtual Int16s onSaveDocument(const wchar_t* path, DWORD saveOption, Int16s flag);

    // ---- The tree

    ZtDoc* getParent() const { return m_parent; }
    Int16s isMainDocument() const { return m_parent == nullptr; }
    ZtDoc* getMainDocument();
    const ZtDoc* getMainDocument() const;
    DWORD getID() const { return m_id; }
    WORD getNChildren() const { return static_cast<WORD>(m_childList.size()); }
    /// Null when there is no such child.
    ZtDoc* getNthChild(WORD index) const { return m_childList[index]; }
    ZtDoc* childFromID(DWORD id) const;
    /// A new, initialised child with a sub-storage of its own; null on failure.
    ZtDoc* createChild();
    /// Deletes a child but leaves its sub-storage. FALSE for any other document.
    Int16s deleteChild(ZtDoc* child);

    // ---- Storages and numbered streams

    /// Adds no reference.
    IStorage* getIStorage() const { return m_lpRootStg; }
    /// Gives the storage with a reference for the caller, or null when there is none.
    ZtReturn queryStorage(IStorage** storage) const;
    /// Creates a compound file for a document that has no storage yet.
    HRESULT stgCreateDocFile(const wchar_t* path, DWORD mode);

    /// Ids run from 1 to 99,999 and then start again.
    DWORD assignStreamID();
    void checkNextStreamID();
    /// Opens, or with CFile::modeCreate creates, a numbered stream for the caller to delete; null
    /// on failure. Null arguments mean the default prefix and the document's own storage. A save
    /// to a file does not copy these streams: the host writes them again.
    ZtOleStreamFile* openStream(DWORD id, UINT openFlags, const wchar_t* prefix = nullptr,
                                IStorage* storage = nullptr);
    Int16s removeStream(DWORD id, const wchar_t* prefix = nullptr);

    // ---- Saving and loading

    /// `Serialize` with a load option.
    void do_serialize(ZtArchive& archive, int loadOption);
    /// Reads what `store` wrote, and creates the children empty: see `loadChildren`.
    ZtReturn load(ZtRecordArchive& archive, DWORD& bytesRead);
    /// Saves over the document's own file by way of a temporary one. When the file cannot be
    /// replaced, the document goes on under the temporary name, alerts the user and answers FALSE.
    Int16s doFullSave(DWORD saveOption);
    /// Saves through `CDocument_DoSave`, and stays with its own file and access mode.
    ZtReturn doSaveCopyAs(const wchar_t* path, DWORD saveOption, Int16s flag);
    void initSummInfo();

    /// For a document embedded in a storage of the host's. `save` leaves the document on its own
    /// storage, and `saveAs` moves it to `storage`. Both throw MFC exceptions.
    ZtReturn save(IStorage* storage, BOOL sameAsLoad);
    ZtReturn saveAs(IStorage* storage);
    /// Ends a `save`. A `storage` that is given becomes the document's.
    void saveCompleted(IStorage* storage);

    /// Whether the running save writes to another storage than the one loaded from.
    Int16s doingFullSave() const { return !m_bSameAsLoad; }
    Int16s doingSaveCopyAs() const { return !m_bRemember; }
    /// Whether this document or any descendant is modified.
    Int16s getModifiedFlag();
    /// `name`, unless that is empty: then asks the user for one. Empty when the user cancels.
    ZtString getFileName(const wchar_t* name, UINT titleID);

    // ---- Undo and redo, all on the main document's stack

    /// Takes over `command` whatever happens. The stack keeps the last 32,767.
    ZtReturn performCommand(ZtCommand* command);
    /// FALSE leaves `description` unchanged.
    Int16s canUndo(ZtString& description);
    Int16s canRedo(ZtString& description);
    /// A failure discards the whole history.
    ZtReturn performUndo();
    /// A failure discards what could be redone.
    ZtReturn performRedo();
    /// Both list the nearest command first, and return the count.
    WORD getallUndoDescriptions(ZtStringArray& descriptions);
    WORD getallRedoDescriptions(ZtStringArray& descriptions);

    // ---- Power, all on the main document

    /// Asks the user when the file may be out of reach afterwards; refuses if `uiAllowed` is FALSE.
    Int16s canGoToSleep(Int16s uiAllowed, Int16s& saveFirst);
    ZtReturn preparePowerSuspend(Int16s saveAllowed);
    void resumeFromSuspend();
    Int16s isGoingToSleep() const { return getMainDocument()->m_goingToSleep; }
    Int16s isReportFileAvailableOffline() const;

    // ---- OLE links

    /// Updates the automatic links of the main document and its direct children, with the system's
    /// dialogs unless the module runs silent. Only the first call does anything, and the first
    /// failure ends it with FALSE.
    Int16s updateOleLinks();

    // ---- Closing and lifetime

    /// Main document only. Offers to save, then closes unless the user cancels.
    void closeDocument();
    /// FALSE as soon as a view refuses.
    Int16s closeAllViews();
    /// While there is a reference, closing the last view does not delete the document.
    void addRef();
    /// The last release closes, and so deletes, a main document that has no views.
    void release();
    void addListener(EventListener* listener);
    void removeListener(EventListener* listener);
    void setErrorSink(ZtErrorSink* sink);
    /// Removes `sink` if it is the present one.
    void resetErrorSink(ZtErrorSink* sink);

    // ---- Summary information, which only a main document has

    ZtSummInfo* getSummInfo() const { return m_summInfo.get(); }
    ZtString getDocumentTitle() const;
    Int16s setDocumentTitle(ZtString title);
    ZtString getDocumentComments() const;
    Int16s setDocumentComments(ZtString comments);

    // ---- Settings of the document's record archives

    Int16s isEncrypted() const { return m_isEncryptedFlag; }
    void setIsEncrypted(Int16s encrypted) { m_isEncryptedFlag = encrypted; }
    Int16s useFixedEncryptionKey() const { return m_useFixedKeyFlag; }
    void setUseFixedEncryptionKey(Int16s fixed) { m_useFixedKeyFlag = fixed; }
    WORD getEncryptionVersion() const { return m_encryptionVersion; }
    void setEncryptionVersion(WORD version) { m_encryptionVersion = version; }
    Int16s isAlwaysEncrypt() const { return m_alwaysEncrypt; }
    /// A main document starts with the registry's DocumentKey, or zeros; a child with its parent's.
    void getEncryptionKey(BYTE key[EncryptionKeySize]) const;
    void setEncryptionKey(const BYTE key[EncryptionKeySize]);

    // ---- Other properties

    Int16s getSaveThumbnail() const { return m_saveThumbnail; }
    /// A document that is not saveable closes without asking.
    void setSaveable(Int16s saveable) { m_saveable = saveable; }
    long getLastModificationDate() const { return m_lastModificationDate; }
    void setLastModificationDate(long date) { m_lastModificationDate = date; }
    long getLastModificationTime() const { return m_lastModificationTime; }
    void setLastModificationTime(long time) { m_lastModificationTime = time; }
    Int16s getIgnoreViewNotifications() const { return m_ignoreViewNotifications; }
    void setIgnoreViewNotifications(Int16s ignore) { m_ignoreViewNotifications = ignore; }
    ZtOpenDocAccessMode getAccessMode() const { return m_accessMode; }
    Int16s isReadOnly() const;
    DVTARGETDEVICE* getTargetDevice() const { return m_ptd; }
    /// Sees to it that new OLE items get numbers above `number`.
    void fixupNextItemNumber(DWORD number);

protected:
    /// A main document.
    ZtDoc();
    /// A child, owned by `parent` from here on. Id 0 takes the next free one.
    ZtDoc(ZtDoc* parent, DWORD id);

    /// A missing or empty "Contents" stream is an empty document.
    void LoadFromStorage() override;
    void SaveToStorage(CObject* object = nullptr) override;

    /// Whether the host's document can do without its file; TRUE here.
    virtual Int16s areAllStreamsDecompressed() const;
    /// The host makes the document independent of its file before the machine sleeps.
    virtual ZtReturn decompressAllStreams();
    /// While this is set, the host's save must not prompt.
    virtual void setSaveReportWithoutPrompting(Int16s withoutPrompting);
    /// The path, or with `useTitle` a file name made from the title when there is no path.
    virtual ZtString getSaveAsFileName(Int16s useTitle);
    /// The host's question whether to save changes. Answers FALSE until it is overridden.
    virtual BOOL CDocument_SaveModified();
    /// The host's form of CDocument::DoSave, which saves through `onSaveDocument`. Answers FALSE
    /// until it is overridden.
    virtual BOOL CDocument_DoSave(const wchar_t* path, BOOL replace, DWORD saveOption, Int16s flag);
    /// The host loads a child from its storage, usually with LoadFromStorage. Empty here.
    virtual void loadFromStorage(int loadOption);
    /// For the host; does nothing here.
    virtual ZtReturn loadDocument(const wchar_t* path, ZtOpenDocAccessMode mode, Int16s flag);
    /// The host constructs a child of its class with `id`. Null here.
    virtual ZtDoc* createEmptyChild(DWORD id);
    /// The host initialises a new document or child.
    virtual Int16s initDocument();
    virtual BOOL onSaveModified();
    /// The file types of the host's save dialog, and a format value for each.
    virtual void buildSaveFilter(ZtString& filter, ZtDWordArray& formats, ZtString& extension);
    /// Writes the "Contents" stream and commits the storage. Throws. The arguments are the host's.
    virtual void saveToStorage(DWORD saveOption, Int16s flag);

    void setID(DWORD id) { m_id = id; }
    /// Throws CMemoryException*.
    void enlistChild(ZtDoc* child);
    void delistChild(ZtDoc* child);
    void disconnectViews();

    ZtString getStorageName() const;
    ZtReturn createStorage(IStorage* parentStorage);
    /// Opens read-only when `parentStorage` allows no more. Throws.
    void openSubStorage(IStorage* parentStorage);

    ZtReturn storeChildrenID(ZtRecordArchive& archive);
    ZtReturn loadChildrenID(ZtRecordArchive& archive, DWORD& bytesRead, Int16s count);
    /// The contents of the children, for a host that uses the record form.
    ZtReturn storeChildren(DWORD saveOption, Int16s flag);
    ZtReturn loadChildren(int loadOption);
    ZtReturn saveInSubstorage(IStorage* parentStorage, Int16s sameAsLoad, Int16s remember,
                              DWORD saveOption, Int16s flag);
    ZtReturn loadFromSubstorage(IStorage* parentStorage, int loadOption);
    /// Saves to another file, which a failure leaves as it was. With a null `path` it saves into
    /// the present storage, and a failure is thrown.
    ZtReturn saveHelper(const wchar_t* path, DWORD saveOption, Int16s flag);
    BOOL COleDocument_SaveModified();

    void notifyCommandStackChanged();
    void notifyDestroy();
    void setGoingToSleep(Int16s goingToSleep);
    Int16s reportFileExists() const;

    afx_msg void OnFileSave();
    afx_msg void OnFileClose();
    afx_msg void OnEditConvert();
    DECLARE_MESSAGE_MAP()

    /// A file that is removed with the document. Set by the host's class.
    ZtString m_tempFileName;
    /// Set by the host's class when it opens a file.
    ZtOpenDocAccessMode m_accessMode = ZtAccessReadWrite;

private:
    class SaveScope;

    static constexpr WORD InitialEncryptionVersion = 0x0100;

    std::vector<ZtDoc*> children() const;
    void stampModification();
    void replaceStorage(IStorage* storage);
    void handsOffItems();
    void handsOnItems();
    void notifyListeners(void (EventListener::*event)(ZtDoc*));
    ZtReturn pushCommand(std::unique_ptr<ZtCommand> command);
    LRESULT sendToFirstView(UINT message) const;
    bool hasFileOutOfReachOffline() const;
    CString templateExtension() const;

    ZtReturn storeContents(ZtArchive& archive);
    ZtReturn loadContents(ZtArchive& archive, int loadOption);
    template <class Archive>
    ZtReturn storeFields(Archive& archive);
    template <class Archive>
    ZtReturn loadFields(Archive& archive, Int16s& childCount);
    ZtReturn writeSummary();
    ZtReturn readSummary();
    void transferContents(ZtOleStreamFile& stream, UINT mode);
    void saveToFile(const wchar_t* path, DWORD saveOption, Int16s flag);
    ZtString saveToTempFile(DWORD saveOption);
    bool moveToSavedFile(const ZtString& tempName);
    void finishReopening();
    void removeInterimFiles();

    ZtDoc* m_parent = nullptr;
    ZtDocList m_childList;
    DWORD m_id = 0;
    DWORD m_nextChildID = 1;
    DWORD m_nextStreamID = 1;
    Int32s m_refCount = 0;
    ZtCommandList m_undoRedoStack;
    /// The command that Undo would take back; those above it can be redone.
    Int16s m_undoIndex = -1;
    std::unique_ptr<ZtSummInfo> m_summInfo;
    Int16s m_linksUpdated = FALSE;
    Int16s m_saveable = TRUE;
    long m_lastModificationDate = 0;
    long m_lastModificationTime = 0;
    ZtErrorSink* m_errorSink = nullptr;
    Int16s m_ignoreViewNotifications = FALSE;
    Int16s m_saveThumbnail = FALSE;
    Int16s m_streamIDWrapped = FALSE;
    Int16s m_goingToSleep = FALSE;
    Int16s m_isEncryptedFlag = FALSE;
    Int16s m_useFixedKeyFlag = TRUE;
    WORD m_encryptionVersion = InitialEncryptionVersion;
    std::array<BYTE, EncryptionKeySize> m_encryptionKey = {};
    Int16s m_alwaysEncrypt = TRUE;
    std::vector<EventListener*> m_listeners;
    /// In the main document: the innermost save that is running in the tree.
    SaveScope* m_saveScope = nullptr;
    /// A save has closed the document's file and could not open it again.
    bool m_awaitsReopening = false;
    /// Temporary files that failed saves have left the document working from.
    std::vector<ZtString> m_interimFiles;
};

/// StgOpenStorage, which waits about a second for a file that is locked. A plain read-only request
/// for a file of up to 1 MiB is served from a copy in memory, so the file stays free.
ZTLIB_API HRESULT ZtStgOpenStorage(const wchar_t* path, IStorage* priority, DWORD mode,
                                   wchar_t** exclude, DWORD reserved, IStorage** storage);

/// The message for a save or load of `path` that failed with `exception`.
ZTLIB_API ZtString GetOleExceptionMessage(COleException* exception, const wchar_t* path,
                                          Int16s saving);

} // namespace ZtLib300
