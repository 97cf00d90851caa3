#pragma once

#include <mfc/wnd.h>

class CDC;
class CFrameWnd;

// Bar styles. They share the low word of the style given at creation with nothing else.
inline constexpr DWORD CBRS_FLOATING = 0x0001;
inline constexpr DWORD CBRS_SIZE_FIXED = 0x0002;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
/// The bar makes way for the tools of an object that is active in place.
inline constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;
inline constexpr DWORD CBRS_ALL = CBRS_GRIPPER | 0xFFFF;
inline constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
inline constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
inline constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

// Modes of CControlBar::CalcDynamicLayout.
inline constexpr DWORD LM_STRETCH = 0x01;
inline constexpr DWORD LM_HORZ = 0x02;
inline constexpr DWORD LM_MRUWIDTH = 0x04;
inline constexpr DWORD LM_HORZDOCK = 0x08;
inline constexpr DWORD LM_VERTDOCK = 0x10;
inline constexpr DWORD LM_LENGTHY = 0x20;
inline constexpr DWORD LM_COMMIT = 0x40;

/// A bar along one edge of a frame. Each bar takes a whole row or column, in order of creation;
/// bars cannot be dragged or floated. Commands and notifications of its children go to its owner.
class AFX_API CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)

public:
    /// The length of a bar that stretches along its whole edge.
    static constexpr int unlimitedLength = 32767;

    ~CControlBar() override;

    int GetCount() const { return m_nCount; }
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style);
    CRect GetBorders() const;
    void SetBorders(LPCRECT borders);
    void SetBorders(int left = 0, int top = 0, int right = 0, int bottom = 0);
    /// Whether the bar itself is shown, whatever the state of its frame.
    virtual BOOL IsVisible() const;

    /// The size of the bar, borders included.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
    /// The size for the LM_ `mode`, within `length` pixels unless that is -1.
    virtual CSize CalcDynamicLayout(int length, DWORD mode);
    /// Shrinks `rect` by the edge lines, the borders and the gripper.
    virtual void CalcInsideRect(CRect& rect, BOOL horizontal) const;

    /// Brings the bar's items up to date. Runs at idle time while the bar is visible.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;
    virtual void OnBarStyleChange(DWORD oldStyle, DWORD newStyle);
    /// Shows the prompt of a command in the owner's message bar; -1 restores the idle message.
    virtual BOOL SetStatusText(INT_PTR commandId);

    /// Paints edge lines, borders and gripper, for bars that keep them in the non-client area.
    void EraseNonClient();
    /// Draws the edge lines and takes them off `rect`.
    virtual void DrawBorders(CDC* dc, CRect& rect);
    virtual void DrawGripper(CDC* dc, const CRect& rect);

    BOOL PreTranslateMessage(MSG* message) override;

    /// Whether the object deletes itself with its window.
    BOOL m_bAutoDelete = FALSE;
    int m_cxLeftBorder = 6;
    int m_cxRightBorder = 6;
    int m_cyTopBorder = 1;
    int m_cyBottomBorder = 1;
    /// The width that a dynamic bar last wrapped to.
    UINT m_nMRUWidth = unlimitedLength;
    /// The number of buttons or panes.
    int m_nCount = 0;
    /// The CBRS_ bits. A derived class sets them before it creates the window.
    DWORD m_dwStyle = 0;

protected:
    CControlBar();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    afx_msg LRESULT OnSizeParent(WPARAM, LPARAM layout);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM);

    DECLARE_MESSAGE_MAP()
};
