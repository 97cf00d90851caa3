#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <mfc/cmdtarget.h>

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;

/// What a frame needs to know to create its view. Nothing in it is owned.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

/// Ties a document class to its frame class, its view class and the resources that share one id:
/// menu, accelerators, icon and a string with one line for each DocStringIndex.
class AFX_API CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)

public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    /// How sure a template is that a file is one of its own, in ascending order.
    enum Confidence { noAttempt, yesAttemptForeign, yesAttemptNative, yesAlreadyOpen };

    /// Loads the resources. CWinApp::AddDocTemplate calls it.
    virtual void LoadTemplate();
    /// FALSE, with `text` empty, when the template's string has no such line.
    virtual BOOL GetDocString(CString& text, DocStringIndex index) const;

    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& position) const = 0;
    virtual void AddDocument(CDocument* document);
    virtual void RemoveDocument(CDocument* document);

    /// `openDocument` receives the document that already has `path` open, else null.
    virtual Confidence MatchDocType(LPCTSTR path, CDocument*& openDocument);
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);
    /// Opens `path`, or a new document for null, in a frame of its own. Null after a failure,
    /// which has been reported to the user.
    virtual CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* document) = 0;

    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL endSession);

protected:
    CDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                 CRuntimeClass* viewClass);

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};

/// The template of documents that are open side by side, each in MDI child frames.
class AFX_API CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    CMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                      CRuntimeClass* viewClass);
    ~CMultiDocTemplate() override;

    void LoadTemplate() override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& position) const override;
    void AddDocument(CDocument* document) override;
    void RemoveDocument(CDocument* document) override;
    CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* document) override;

    /// Shared by all frames of this template, which owns the menu.
    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelTable = nullptr;

protected:
    CPtrList m_docList;
    UINT m_nUntitledCount = 0;
};

/// The field of `text` with that index, counted from 0. FALSE, with `field` empty, when there are
/// not that many.
AFX_API BOOL AfxExtractSubString(CString& field, LPCTSTR text, int index, TCHAR separator = L'\n');
