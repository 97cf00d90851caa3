#pragma once

#include <mfc/wnd.h>

class CDC;
class CDocument;
class CFrameWnd;
struct CPrintInfo;

inline constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;

/// A child window that shows a document. It deletes itself when its window is destroyed.
class AFX_API CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    /// Whether the document item is part of the view's selection.
    virtual BOOL IsSelected(const CObject* documentItem) const;
    /// `scrollCode` holds the horizontal SB_ code in its low byte and the vertical one in the
    /// next; 0xFF stands for none. TRUE when the view moved, or would have without `doScroll`.
    virtual BOOL OnScroll(UINT scrollCode, UINT position, BOOL doScroll = TRUE);
    virtual BOOL OnScrollBy(CSize distance, BOOL doScroll = TRUE);
    /// Runs before drawing; `info` is null unless a page is being printed.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    /// Runs once the view is attached to its loaded document, before it is first shown.
    virtual void OnInitialUpdate();

    /// Lets the user choose printer and pages. FALSE when cancelled or without a printer.
    BOOL DoPreparePrinting(CPrintInfo* info);

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    CView();

    virtual void OnActivateView(BOOL activate, CView* activated, CView* deactivated);
    virtual void OnActivateFrame(UINT state, CFrameWnd* frame);
    /// The document changed. By default the whole view is invalidated.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnDraw(CDC* dc) = 0;

    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
    /// For a derived view's message map, under ID_FILE_PRINT and ID_FILE_PRINT_DIRECT.
    afx_msg void OnFilePrint();

    CDocument* m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    bool printPages(CDC& dc, CPrintInfo& info);

    friend class CDocument;
    friend class CFrameWnd;
    friend class CMDIChildWnd;
};
