#pragma once

#include <atltypes.h>
#include <mfc/cmdtarget.h>
#include <mfc/threadstate.h>
#include <mfc/wmhandlers.h>

#include <commctrl.h>
#include <shellapi.h>

// The system header defines this as a macro, but it is also a member of CWnd.
#undef GetNextWindow

class CDataExchange;
class CDC;
class CFont;
class CFrameWnd;
class CMenu;
class CScrollBar;
struct CCreateContext;

namespace afx::detail {
struct WindowAccess;
}

// Flags of CWnd::RunModalLoop.
#define MLF_NOIDLEMSG 0x0001
#define MLF_NOKICKIDLE 0x0002
#define MLF_SHOWONIDLE 0x0004

/// A window. The object belongs to the thread that attached it and destroys the window with
/// itself. A CWnd, CMenu, CDC or CFont pointer returned here may be a temporary wrapper, which
/// lasts until the thread is next idle.
class AFX_API CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)

public:
    CWnd();
    ~CWnd() override;

    // The handle

    static CWnd* FromHandle(HWND handle);
    static CWnd* FromHandlePermanent(HWND handle);

    /// Wraps a window without receiving its messages.
    BOOL Attach(HWND handle);
    HWND Detach();

    /// Wraps a window and takes its messages before its own procedure does.
    BOOL SubclassWindow(HWND handle);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    virtual void PreSubclassWindow();

    /// May be called through a null pointer.
    HWND GetSafeHwnd() const;
    operator HWND() const { return m_hWnd; }

    // Creation and destruction. When creation fails, PostNcDestroy has been called.

    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, CCreateContext* context = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU idOrMenu, LPVOID parameter = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style,
                  const RECT& rect, CWnd* parent, UINT id, LPVOID parameter = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& create);
    virtual BOOL DestroyWindow();

    // Messages

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                                  BOOL deep = TRUE, BOOL onlyPermanent = FALSE);
    virtual BOOL PreTranslateMessage(MSG* message);

    /// Offers the message to its receiver and each parent up to `stop`, until one takes it.
    static BOOL WalkPreTranslateTree(HWND stop, MSG* message);
    BOOL IsDialogMessage(LPMSG message) { return ::IsDialogMessage(m_hWnd, message); }

    /// IsDialogMessage for keyboard and mouse messages only.
    BOOL PreTranslateInput(LPMSG message);

    /// Offers this control the message that its parent is handling.
    BOOL SendChildNotifyLastMsg(LRESULT* result = nullptr);
    static BOOL ReflectLastMsg(HWND child, LRESULT* result = nullptr);

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC callback)
    {
        return ::SetTimer(m_hWnd, id, elapse, callback);
    }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

    // Style, text and font

    DWORD GetStyle() const { return ::GetWindowLong(m_hWnd, GWL_STYLE); }
    DWORD GetExStyle() const { return ::GetWindowLong(m_hWnd, GWL_EXSTYLE); }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT positionFlags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags = 0);
    void SetWindowText(LPCTSTR text) { ::SetWindowText(m_hWnd, text); }
    int GetWindowText(LPTSTR buffer, int capacity) const
    {
        return ::GetWindowText(m_hWnd, buffer, capacity);
    }
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    HICON SetIcon(HICON icon, BOOL big)
    {
        return reinterpret_cast<HICON>(
            SendMessage(WM_SETICON, big, reinterpret_cast<LPARAM>(icon)));
    }
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu);
    void DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
    void DragAcceptFiles(BOOL accept = TRUE) { ::DragAcceptFiles(m_hWnd, accept); }

    // Position and size

    void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
    void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE)
    {
        ::MoveWindow(m_hWnd, x, y, width, height, repaint);
    }
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
    void ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
    void ScreenToClient(LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
    void MapWindowPoints(CWnd* to, LPRECT rect) const;

    /// Centres over `over`, else the parent or owner, and keeps the window within the work area.
    void CenterWindow(CWnd* over = nullptr);

    enum AdjustType { adjustBorder, adjustOutside };

    /// Grows a client rectangle to the window rectangle that holds it.
    virtual void CalcWindowRect(LPRECT clientRect, UINT adjustType = adjustBorder);

    enum RepositionFlags {
        reposDefault = 0,
        reposQuery = 1,
        reposExtra = 2,
        reposNoPosLeftOver = 0x8000
    };

    /// Lets the children with ids from `firstId` to `lastId` take their share of the client area
    /// (WM_SIZEPARENT) and gives the rest to `leftOverId`. `reposQuery` moves nothing and puts the
    /// rest into `rectParam`; `reposExtra` keeps `rectParam` free as borders around that child.
    void RepositionBars(UINT firstId, UINT lastId, UINT leftOverId, UINT flags = reposDefault,
                        LPRECT rectParam = nullptr, LPCRECT client = nullptr, BOOL stretch = TRUE);

    /// Places in the z-order, for SetWindowPos.
    static const CWnd wndTop, wndBottom, wndTopMost, wndNoTopMost;

    // Painting

    CDC* GetDC();
    int ReleaseDC(CDC* dc);
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    void SetRedraw(BOOL redraw = TRUE) { SendMessage(WM_SETREDRAW, redraw); }
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
    BOOL RedrawWindow(LPCRECT rect = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE)
    {
        return ::RedrawWindow(m_hWnd, rect, region, flags);
    }

    // Input

    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
    CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
    static CWnd* GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    BOOL OpenClipboard() { return ::OpenClipboard(m_hWnd); }

    /// The id of the child under `point`, described in `tool` if that is given; -1 for none.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* tool) const;

    // Relatives

    static CWnd* GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
    CWnd* GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
    CWnd* GetNextWindow(UINT direction = GW_HWNDNEXT) const { return GetWindow(direction); }
    CWnd* GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
    CWnd* GetLastActivePopup() const { return FromHandle(::GetLastActivePopup(m_hWnd)); }
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    BOOL IsChild(const CWnd* window) const
    {
        return ::IsChild(m_hWnd, window ? window->m_hWnd : nullptr);
    }
    CWnd* GetDescendantWindow(int id, BOOL onlyPermanent = FALSE) const;

    /// The window that gets this one's notifications: the one given to SetOwner, else the parent.
    CWnd* GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }
    void SetOwner(CWnd* owner) { m_hWndOwner = owner ? owner->m_hWnd : nullptr; }

    /// The end of the chain of parents and owners.
    CWnd* GetTopLevelParent() const;

    /// The nearest frame above this window, and the outermost one at or above it; null for none.
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    virtual BOOL IsFrameWnd() const;

    /// The window that should own a modal window: the last active popup of the main window, or the
    /// top-level window of `parent`. When that is not the top of its chain of owners and `top` is
    /// given, the top is disabled and stored there for the caller to enable again.
    static CWnd* GetSafeOwner(CWnd* parent = nullptr, HWND* top = nullptr);

    // Controls

    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    int SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWLP_ID, id)); }
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    void GetDlgItem(int id, HWND* handle) const { *handle = ::GetDlgItem(m_hWnd, id); }
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const
    {
        return FromHandle(
            ::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
    }
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
    }
    void SetDlgItemText(int id, LPCTSTR text) { ::SetDlgItemText(m_hWnd, id, text); }
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE)
    {
        ::SetDlgItemInt(m_hWnd, id, value, isSigned);
    }
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const
    {
        return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
    }
    UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }

    /// Runs DoDataExchange, towards the members when `saveAndValidate` is set. FALSE when it threw;
    /// the user has then been told. The controls' notifications are ignored meanwhile.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    /// Runs the update handlers of the children. Only buttons are disabled for want of a handler.
    void UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler);

    /// Fills list and combo boxes from an RT_DLGINIT resource, or from its data. TRUE without any.
    BOOL ExecuteDlgInit(LPCTSTR resourceName);
    BOOL ExecuteDlgInit(LPVOID data);

    // ActiveX controls. The control lives as long as its window, which this object wraps.

    /// Creates a control that has a window of its own, active in place in `parent`. `persisted`
    /// holds its state from its present position on, as a stream or with `isStorage` as a compound
    /// file. OLE must have been started.
    BOOL CreateControl(REFCLSID classId, LPCTSTR windowName, DWORD style, const RECT& rect,
                       CWnd* parent, UINT id, CFile* persisted = nullptr, BOOL isStorage = FALSE,
                       BSTR licenseKey = nullptr);
    /// The control, without a reference; null when the window is no control's.
    IUnknown* GetControlUnknown();

    /// Calls a member of the control with the arguments that `parameterTypes` lists (VTS_...).
    /// Texts go in as LPCTSTR and come back as CString, truth values are BOOL. The control's own
    /// error is thrown as COleDispatchException, any other as COleException.
    void InvokeHelper(DISPID id, WORD kind, VARTYPE resultType, void* result,
                      const BYTE* parameterTypes, ...);
    void GetProperty(DISPID id, VARTYPE type, void* value) const;
    void SetProperty(DISPID id, VARTYPE type, ...);

    // Scrolling

    int GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
    int SetScrollPos(int bar, int position, BOOL redraw = TRUE)
    {
        return ::SetScrollPos(m_hWnd, bar, position, redraw);
    }
    void GetScrollRange(int bar, LPINT minimum, LPINT maximum) const
    {
        ::GetScrollRange(m_hWnd, bar, minimum, maximum);
    }
    BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL) const;
    BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);

    /// The greatest position that the thumb can reach.
    int GetScrollLimit(int bar) const;
    void ScrollWindow(int dx, int dy, LPCRECT rect = nullptr, LPCRECT clip = nullptr)
    {
        ::ScrollWindow(m_hWnd, dx, dy, rect, clip);
    }

    // Modal state

    /// A null caption stands for the application's name.
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    /// Pumps messages until EndModalLoop and returns its result. WM_QUIT, which is posted again,
    /// and the destruction of the window end it with -1. The object must outlive the call.
    int RunModalLoop(DWORD flags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int result);

    // Help

    /// Opens the application's help file.
    virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);

    /// Cancels menus, drags and other modes before help appears.
    void PrepareForHelp();

    /// Asks the windows from the focus upwards for help (WM_COMMANDHELP), else ID_DEFAULT_HELP.
    afx_msg void OnHelp();
    afx_msg void OnHelpIndex();
    afx_msg void OnHelpUsing();

    HWND m_hWnd = nullptr;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

    /// Receives the messages that this control caused in its parent. TRUE keeps them from it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    /// The window's own procedure: the one that was subclassed.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    /// DefWindowProc for the message being handled, as it arrived.
    LRESULT Default();
    static const MSG* GetCurrentMessage();

    /// The last call for a destroyed window; an object that owns itself deletes itself here.
    virtual void PostNcDestroy();
    virtual void DoDataExchange(CDataExchange* exchange);

    afx_msg void OnNcDestroy();
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT flags, LPCTSTR section);
    afx_msg void OnDevModeChange(LPTSTR deviceName);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    afx_msg void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);
    afx_msg int OnCompareItem(int id, LPCOMPAREITEMSTRUCT item);
    afx_msg void OnDeleteItem(int id, LPDELETEITEMSTRUCT item);

    // These leave the message as it arrived to the window's own procedure.
    afx_msg int OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
    afx_msg void OnDestroy() { Default(); }
    afx_msg void OnClose() { Default(); }
    afx_msg void OnPaint() { Default(); }
    afx_msg void OnNcPaint() { Default(); }
    afx_msg void OnCancelMode() { Default(); }
    afx_msg void OnMouseLeave() { Default(); }
    afx_msg LRESULT OnThemeChanged() { return Default(); }
    afx_msg BOOL OnQueryEndSession() { return static_cast<BOOL>(Default()); }
    afx_msg void OnEndSession(BOOL) { Default(); }
    afx_msg void OnEnable(BOOL) { Default(); }
    afx_msg void OnShowWindow(BOOL, UINT) { Default(); }
    afx_msg void OnSize(UINT, int, int) { Default(); }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
    afx_msg void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
    afx_msg LRESULT OnNcHitTest(CPoint) { return Default(); }
    afx_msg void OnActivate(UINT, CWnd*, BOOL) { Default(); }
    afx_msg void OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
    afx_msg int OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
    afx_msg void OnSetFocus(CWnd*) { Default(); }
    afx_msg void OnKillFocus(CWnd*) { Default(); }
    afx_msg BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
    afx_msg UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
    afx_msg void OnTimer(UINT_PTR) { Default(); }
    afx_msg void OnSysCommand(UINT, LPARAM) { Default(); }
    afx_msg void OnDropFiles(HDROP) { Default(); }
    afx_msg void OnContextMenu(CWnd*, CPoint) { Default(); }
    afx_msg void OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
    afx_msg void OnMenuSelect(UINT, UINT, HMENU) { Default(); }
    afx_msg void OnKeyDown(UINT, UINT, UINT) { Default(); }
    afx_msg void OnKeyUp(UINT, UINT, UINT) { Default(); }
    afx_msg void OnChar(UINT, UINT, UINT) { Default(); }
    afx_msg void OnMouseMove(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnRButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnMButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnMButtonUp(UINT, CPoint) { Default(); }
    afx_msg BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }

    HWND m_hWndOwner = nullptr;
    WNDPROC m_pfnSuper = nullptr;
    int m_nModalResult = -1;
    bool m_continueModal = false;

    DECLARE_MESSAGE_MAP()

private:
    friend struct afx::detail::WindowAccess;

    explicit CWnd(HWND placeInZOrder);

    BOOL callHandler(UINT message, afx::detail::HandlerCall& call);
    LRESULT onControlColor(WPARAM wParam, LPARAM lParam);
    LRESULT reflectOrDefault(HWND child);
    void forwardToDescendants();
    void idleInModalLoop(DWORD flags);
};

/// Registers a window class unless it exists already.
AFX_API BOOL AfxRegisterClass(WNDCLASS* windowClass);

/// Registers a class with these properties and returns its name, which is valid as long as the
/// thread lives. Throws a resource exception on failure.
AFX_API LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr,
                                    HBRUSH background = nullptr, HICON icon = nullptr);

/// Sets a window's text only if it differs, which avoids flicker.
AFX_API void AfxSetWindowText(HWND window, LPCTSTR text);
