#pragma once

#include <afxres.h>
#include <mfc/wnd.h>

#include <vector>

class CControlBar;
class CDocument;
class CFrameWnd;
class CMenu;
class CView;
struct CCreateContext;

/// The caption includes the title of the active document.
inline constexpr DWORD FWS_ADDTOTITLE = 0x8000;
/// The document's title comes before the frame's own.
inline constexpr DWORD FWS_PREFIXTITLE = 0x4000;

/// A window with a menu, control bars and views. It deletes itself when its window is destroyed.
/// Commands go to the active view, then the frame, then the application.
class AFX_API CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

public:
    enum BorderCmd { borderGet = 1, borderRequest, borderSet };

    /// Lets the system choose position and size.
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    /// When the window cannot be created the object has deleted itself.
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* parent = nullptr,
                        LPCTSTR menuName = nullptr, DWORD exStyle = 0,
                        CCreateContext* context = nullptr);
    /// Creates the frame with the title, menu, icon and accelerators of one resource id, as far as
    /// they exist. When that fails the object has deleted itself.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);
    BOOL LoadAccelTable(LPCTSTR resourceName);
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
    /// Activates the first view, sends the views their initial update and numbers the frames.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
    /// Shows the frame and brings it to the top; -1 keeps or restores its state.
    virtual void ActivateFrame(int showCommand = -1);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();
    /// The active MDI child, or else this frame.
    virtual CFrameWnd* GetActiveFrame();

    CString GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR title) { m_strTitle = title; }
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    /// Puts `menu` in place, or for null the menu that suits the active document.
    virtual void OnUpdateFrameMenu(HMENU menu);

    virtual CWnd* GetMessageBar();
    /// The prompt of a command: the first line of its string resource.
    virtual void GetMessageString(UINT id, CString& message) const;
    void SetMessageText(LPCTSTR text);
    void SetMessageText(UINT id);

    CControlBar* GetControlBar(UINT id);
    /// With `delay` the frame is laid out again at idle time instead of at once.
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    /// Places the control bars and gives the rest of the client area to the first pane.
    virtual void RecalcLayout(BOOL notify = TRUE);
    void DelayRecalcLayout(BOOL notify = TRUE);
    /// For the tools of an in-place active object. borderGet yields the area inside the control
    /// bars; borderSet reserves the given widths there (none for null) and tells whether that
    /// changed anything.
    virtual BOOL NegotiateBorderSpace(UINT command, LPRECT border);

    /// Disables the frame and the windows that it owns, as a modal dialog would. Calls nest.
    virtual void BeginModalState();
    virtual void EndModalState();
    BOOL InModalState() const { return m_modalDepth != 0; }

    BOOL IsFrameWnd() const override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    /// For a derived frame's message map: toggles the control bar with that id.
    afx_msg BOOL OnBarCheck(UINT id);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* ui);

    /// Whether menu items without a handler are disabled.
    BOOL m_bAutoMenuEnable = TRUE;
    /// The frame's number among those of its document: 0 for the only one, -1 before counting.
    int m_nWindow = -1;
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    /// The class of frames that show the icon with that id; null when there is no such icon.
    LPCTSTR GetIconWndClass(DWORD style, UINT resourceId);
    /// The rest of OnCreate, for frames that receive their context in another way.
    int OnCreateHelper(LPCREATESTRUCT cs, CCreateContext* context);
    void UpdateFrameTitleForDocument(LPCTSTR documentName);

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnInitMenuPopup(CMenu* menu, UINT index, BOOL systemMenu);
    afx_msg void OnMenuSelect(UINT item, UINT flags, HMENU menu);
    afx_msg void OnDropFiles(HDROP drop);
    afx_msg BOOL OnQueryEndSession();
    afx_msg void OnEndSession(BOOL ending);
    afx_msg LRESULT OnSetMessageString(WPARAM id, LPARAM text);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);
    afx_msg LRESULT OnCommandHelp(WPARAM, LPARAM context);
    afx_msg BOOL OnToolTipText(UINT, NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnDDEInitiate(WPARAM client, LPARAM atoms);
    afx_msg LRESULT OnDDEExecute(WPARAM client, LPARAM commands);
    afx_msg LRESULT OnDDETerminate(WPARAM client, LPARAM);

    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    /// The resource id that the frame was loaded from; it names the frame's help topic.
    UINT m_nIDHelp = 0;

    DECLARE_MESSAGE_MAP()

private:
    bool holdsAllViewsOf(const CDocument& document) const;
    bool isMainWindow() const;
    BOOL createAt(const CRect& rect, DWORD exStyle, LPCTSTR className, DWORD style, HWND parent,
                  HMENU menu, CCreateContext* context);
    BOOL routeWithinFrame(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
    bool translateAccelerator(HWND receiver, MSG& message) const;
    CString numberedTitle(const CString& title) const;

    CRect m_borderSpace{0, 0, 0, 0};
    bool m_layingOut = false;
    bool m_layoutPending = false;
    UINT m_modalDepth = 0;
    std::vector<HWND> m_disabledWindows;
    /// The command under the menu's highlight, whose help F1 shows.
    UINT m_trackedCommand = 0;

    friend class CMDIChildWnd;
    friend class CMDIFrameWnd;
};
