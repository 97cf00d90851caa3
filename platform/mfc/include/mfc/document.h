#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <mfc/cmdtarget.h>

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

/// The data behind one or more views. A document knows its views but does not own them; unless
/// `m_bAutoDelete` is cleared it deletes itself when it is closed or loses its last view.
class AFX_API CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title);
    const CString& GetPathName() const { return m_strPathName; }
    /// Stores the full form of `path` and takes the file's name as the title. Throws a file
    /// exception when the path is too long.
    virtual void SetPathName(LPCTSTR path, BOOL addToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL modified = TRUE);

    void AddView(CView* view);
    /// May close, and so delete, the document: see OnChangedViewList.
    void RemoveView(CView* view);
    virtual POSITION GetFirstViewPosition() const;
    virtual CView* GetNextView(POSITION& position) const;
    /// Calls OnUpdate of every view but `sender`.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
    void SendInitialUpdate();
    /// Closes an auto-deleting document that has no view left.
    virtual void OnChangedViewList();
    /// Numbers the visible frames that show this document and refreshes their captions.
    virtual void UpdateFrameCounts();

    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    /// Loads the file through Serialize. A failure has been reported to the user.
    virtual BOOL OnOpenDocument(LPCTSTR path);
    /// Stores the file through Serialize. A failure has been reported to the user and leaves an
    /// existing file as it was.
    virtual BOOL OnSaveDocument(LPCTSTR path);
    /// Destroys the frames of all views without asking anything.
    virtual void OnCloseDocument();
    virtual void ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving,
                                         UINT defaultPrompt);

    /// Offers to save unsaved changes. FALSE: the document must stay open.
    virtual BOOL SaveModified();
    /// Saves to `path`, asking for one when it is null. With `replace` the document takes the path.
    virtual BOOL DoSave(LPCTSTR path, BOOL replace = TRUE);
    /// Saves under the document's own path, or asks for one when that cannot be written.
    virtual BOOL DoFileSave();

    virtual BOOL CanCloseFrame(CFrameWnd* frame);
    virtual void PreCloseFrame(CFrameWnd* frame);

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;

protected:
    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    CPtrList m_viewList;
    BOOL m_bModified = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocTemplate;
};

/// Writes the absolute form of `path` into a buffer of MAX_PATH characters. FALSE when the path is
/// empty or the result does not fit.
AFX_API BOOL AfxFullPath(LPTSTR fullPath, LPCTSTR path);

/// Whether two paths are spelt alike, apart from case.
AFX_API BOOL AfxComparePath(LPCTSTR first, LPCTSTR second);
