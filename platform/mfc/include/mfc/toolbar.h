#pragma once

#include <afxres.h>
#include <mfc/commoncontrols.h>
#include <mfc/controlbar.h>
#include <mfc/gdiobject.h>

/// The type of a toolbar resource. It holds 16-bit words: the version 1, the width and the height
/// of an image, the number of buttons, and then their commands, with 0 for a separator.
#define RT_TOOLBAR MAKEINTRESOURCE(241)

// A button's style is in the low word and its state in the high word.
inline constexpr UINT TBBS_BUTTON = TBSTYLE_BUTTON;
inline constexpr UINT TBBS_SEPARATOR = TBSTYLE_SEP;
inline constexpr UINT TBBS_CHECKBOX = TBSTYLE_CHECK;
inline constexpr UINT TBBS_DROPDOWN = TBSTYLE_DROPDOWN;
inline constexpr UINT TBBS_AUTOSIZE = TBSTYLE_AUTOSIZE;
inline constexpr UINT TBBS_CHECKED = TBSTATE_CHECKED << 16;
inline constexpr UINT TBBS_PRESSED = TBSTATE_PRESSED << 16;
inline constexpr UINT TBBS_DISABLED = TBSTATE_ENABLED << 16;
inline constexpr UINT TBBS_INDETERMINATE = TBSTATE_INDETERMINATE << 16;
inline constexpr UINT TBBS_HIDDEN = TBSTATE_HIDDEN << 16;
inline constexpr UINT TBBS_WRAPPED = TBSTATE_WRAP << 16;

/// Makes a screen bitmap, which the caller owns, of a bitmap resource. Black, dark grey, light grey
/// and white in its colour table become the system's button colours; with `mono` the last two
/// become white and every other colour black. Null on failure.
AFX_API HBITMAP AfxLoadSysColorBitmap(HINSTANCE module, HRSRC resource, BOOL mono = FALSE);

/// A control bar of picture buttons. A separator that has a command id is a placeholder: it keeps
/// room, as many pixels as its image number says, for the child window with that id.
class AFX_API CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)

public:
    static constexpr DWORD defaultStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP;

    CToolBar();
    ~CToolBar() override;

    virtual BOOL Create(CWnd* parent, DWORD style = defaultStyle, UINT id = AFX_IDW_TOOLBAR);
    virtual BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT,
                          DWORD style = defaultStyle, CRect borders = CRect(0, 0, 0, 0),
                          UINT id = AFX_IDW_TOOLBAR);

    /// Loads the buttons, their size and the bitmap of the same name.
    BOOL LoadToolBar(LPCTSTR name);
    BOOL LoadToolBar(UINT id) { return LoadToolBar(MAKEINTRESOURCE(id)); }
    BOOL LoadBitmap(LPCTSTR name);
    BOOL LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCE(id)); }
    /// Takes ownership of the strip of images, in which the button face colour is transparent.
    BOOL SetBitmap(HBITMAP imageWell);
    void SetSizes(SIZE button, SIZE image);

    /// Replaces the buttons; they take the images in order. ID_SEPARATOR makes a separator.
    BOOL SetButtons(const UINT* commands, int count);
    /// -1 when no button has the command.
    int CommandToIndex(UINT command) const;
    UINT GetItemID(int index) const;
    /// Runs a pending layout first. Empty for a hidden or missing button.
    virtual void GetItemRect(int index, LPRECT rect) const;
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    void SetButtonInfo(int index, UINT command, UINT style, int image);
    BOOL SetButtonText(int index, LPCTSTR text);

    /// The same window under the interface of the common control.
    CToolBarCtrl& GetToolBarCtrl() const;

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    void OnBarStyleChange(DWORD oldStyle, DWORD newStyle) override;

protected:
    /// Commits the layout that the bar's style calls for.
    void Layout();
    /// Sets TBSTATE_WRAP in the records, which are those of the bar's buttons, so that each row
    /// fits into `width` if it can. Rows end at separators where possible, and never at a
    /// placeholder. Returns the number of rows.
    int WrapToolBar(TBBUTTON* buttons, int count, int width);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL validRects, NCCALCSIZE_PARAMS* parameters);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnHotItemChange(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

    /// The resource behind the images, if any; it is loaded again when the system colours change.
    HRSRC m_hRsrcImageWell = nullptr;
    HINSTANCE m_hInstImageWell = nullptr;
    /// Whether the buttons have changed since the last layout.
    BOOL m_bDelayedButtonLayout = TRUE;
    CSize m_sizeImage{16, 15};
    CSize m_sizeButton{23, 22};

private:
    bool isHorizontal() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }
    TBBUTTON buttonAt(int index) const;
    /// The room that a button takes in its row.
    CSize extentOf(int index, const TBBUTTON& button) const;
    BOOL loadImageWell(HINSTANCE module, HRSRC resource);
    BOOL cutImages();

    CBitmap m_imageWell;
    CImageList m_images;
    mutable CToolBarCtrl m_control;
};
