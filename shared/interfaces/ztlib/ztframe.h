#pragma once

#include <ztlib/ztbase.h>

#include <afxext.h>

namespace ZtLib300 {

/// The frame of a document in a ZtMDIFrameWnd. It tells its active view when it is minimised or
/// restored, with ZTM_SIZE_FRAME.
class ZTLIB_API ZtMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNAMIC(ZtMDIChildWnd)

public:
    /// The caption is the document's title and the frame's number, in at most 255 characters.
    void OnUpdateFrameTitle(BOOL addToTitle) override;

    /// FALSE keeps the main frame from closing.
    virtual short canClose();

protected:
    ZtMDIChildWnd();

    afx_msg void OnSize(UINT type, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};

/// The main window of a host with several documents. It closes only when all its child frames
/// agree, and passes help requests and changed settings to the application object.
class ZTLIB_API ZtMDIFrameWnd : public CMDIFrameWnd {
    DECLARE_DYNAMIC(ZtMDIFrameWnd)

public:
    ZtMDIFrameWnd();
    ~ZtMDIFrameWnd() override;

    /// Takes effect when the caption is next updated.
    void SetTitleField(CString title);
    /// Brings the status bar up to date and paints it without waiting for idle time.
    void updateStatusBar();

    /// Shows help through the application's help manager. This does not override CWnd::WinHelp,
    /// whose data is wider: only direct calls reach it.
    virtual void WinHelpW(DWORD data, UINT command = HELP_CONTEXT);
    virtual short canCloseChildren();

protected:
    /// Runs during creation, which FALSE fails. The place to create `m_statusBar`.
    virtual short createControlBars();
    /// For the host's createControlBars; by default there are no bars, and nothing is stored.
    virtual UINT getToolBarIDs(UINT*& ids, UINT& count, UINT& a, UINT& b);
    virtual short getStatusBarIDs(UINT*& ids, UINT& count);

    /// The child frame after the one returned last. After the last it gives null and starts again.
    ZtMDIChildWnd* getNextMDIChildWnd();
    WORD getCountCMDIChildWnds();

    afx_msg BOOL OnBarCheck(UINT id);
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnClose();
    afx_msg void OnSettingChange(UINT flags, LPCTSTR section);
    afx_msg void OnDevModeChange(LPTSTR deviceName);

    CStatusBar m_statusBar;

    DECLARE_MESSAGE_MAP()

private:
    /// A handle, because the child may be closed between two steps of a walk.
    HWND m_childCursor = nullptr;
};

/// The base of a host's single frames.
class ZTLIB_API ZtFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(ZtFrameWnd)

public:
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible);

protected:
    ZtFrameWnd();

    DECLARE_MESSAGE_MAP()
};

/// The base of a host's plain windows.
class ZTLIB_API ZtWnd : public CWnd {
    DECLARE_DYNAMIC(ZtWnd)

public:
    ZtWnd();

    DECLARE_MESSAGE_MAP()
};

} // namespace ZtLib300
