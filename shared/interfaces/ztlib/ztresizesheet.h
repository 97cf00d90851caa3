#pragma once

#include <ztlib/ztpropertysheetex.h>
#include <ztlib/ztresizeinfo.h>

namespace ZtLib300 {

/// A page of a ZtResizePropSheet. A derived class registers its controls after this class's
/// OnInitDialog.
class ZTLIB_API ZtResizePropPage : public ZtPropertyPageEx {
    DECLARE_DYNCREATE(ZtResizePropPage)

public:
    ZtResizePropPage();
    explicit ZtResizePropPage(UINT templateId, UINT captionId = 0, UINT headerTitleId = 0,
                              UINT headerSubtitleId = 0);
    explicit ZtResizePropPage(const wchar_t* templateName, UINT captionId = 0,
                              UINT headerTitleId = 0, UINT headerSubtitleId = 0);
    ~ZtResizePropPage() override;

    /// Empty and 0, each, for a page that was not made from one.
    ZtString getTemplateName() const { return m_templateName; }
    UINT getTemplateID() const { return m_templateId; }
    /// In pixels, in the template's own font. FALSE when it cannot be loaded.
    BOOL getTemplateSize(SIZE* size) const;

    /// The change in the sheet's size, which the page applies whenever it is activated.
    void SetResize(CSize delta) { m_pendingResize = delta; }
    void ResizePage(CSize delta, BOOL updateReference);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

protected:
    void updateResizeInfo() override;

    // See ZtDialogResizeInfo.
    void AddControl(UINT id, double widthFactor, double heightFactor, double xMoveFactor,
                    double yMoveFactor, Int16s flags);
    void AddControl(CWnd* control, double widthFactor, double heightFactor, double xMoveFactor,
                    double yMoveFactor, Int16s flags, const CRect* reference = nullptr);
    void RemoveControl(CWnd* control);

    afx_msg BOOL OnEraseBkgnd(CDC* dc);

    ZtDialogResizeInfo m_resizeInfo;

    DECLARE_MESSAGE_MAP()

private:
    void stretchTo(CSize largestPage);

    CSize m_pendingResize{0, 0};
    /// The height of the window while the sheet has its initial size.
    int m_referenceHeight = 0;
    bool m_isFirstActivation = true;
    ZtString m_templateName;
    UINT m_templateId = 0;
    bool m_resizeInfoUpdated = false;
};

/// A sheet or wizard with a sizing frame and without Apply. It never gets smaller than at first.
class ZTLIB_API ZtResizePropSheet : public ZtPropertySheetEx {
    DECLARE_DYNAMIC(ZtResizePropSheet)

public:
    ZtResizePropSheet();
    /// With `rememberPosition` the window rectangle is kept in the application's profile, by
    /// default in the section "ResizableDialogs" under the sheet's caption.
    explicit ZtResizePropSheet(UINT captionId, CWnd* parent = nullptr, UINT startPage = 0,
                               HBITMAP watermark = nullptr, HPALETTE palette = nullptr,
                               HBITMAP header = nullptr, Int16s rememberPosition = TRUE,
                               ZtString section = {}, ZtString entry = {},
                               Int16s wizardHasFinish = FALSE);
    explicit ZtResizePropSheet(const wchar_t* caption, CWnd* parent = nullptr, UINT startPage = 0,
                               HBITMAP watermark = nullptr, HPALETTE palette = nullptr,
                               HBITMAP header = nullptr, Int16s rememberPosition = TRUE,
                               ZtString section = {}, ZtString entry = {},
                               Int16s wizardHasFinish = FALSE);
    ~ZtResizePropSheet() override;

    /// Smaller pages are stretched to the largest one that was added with `trackSize`.
    void AddPage(ZtResizePropPage* page, BOOL trackSize = TRUE);
    void AddPage(ZtResizePropPage& page, BOOL trackSize = TRUE) { AddPage(&page, trackSize); }
    int getMaxPageWidth() const { return m_largestPage.cx; }
    int getMaxPageHeight() const { return m_largestPage.cy; }

    BOOL OnInitDialog() override;
    /// Ends the sheet with IDOK without asking its pages.
    void OnOK();

protected:
    /// Call it before the window exists.
    void AllowSizing(Int16s horizontal, Int16s vertical);
    /// Does nothing: a sheet has no grip.
    void HideSizeIcon() {}

    // See ZtDialogResizeInfo.
    void AddControl(UINT id, double widthFactor, double heightFactor, double xMoveFactor,
                    double yMoveFactor, Int16s flags);
    void AddControl(CWnd* control, double widthFactor, double heightFactor, double xMoveFactor,
                    double yMoveFactor, Int16s flags, const CRect* reference = nullptr);
    void ResizeAllPages(CSize delta, BOOL updateReference);

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* limits);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM context);

    ZtDialogResizeInfo m_resizeInfo;

    DECLARE_MESSAGE_MAP()

private:
    bool isSizable() const { return m_sizesHorizontally || m_sizesVertically; }
    void registerOwnControls();
    void layOut();

    CRect m_initialRect;
    /// The change from the initial size for which the controls are laid out.
    CSize m_delta{0, 0};
    bool m_sizesHorizontally = true;
    bool m_sizesVertically = true;
    bool m_initialised = false;
    CSize m_largestPage{0, 0};
    bool m_remembersPosition;
    ZtString m_section;
    ZtString m_entry;
};

} // namespace ZtLib300
