// Sheets and pages for wizards with a header. Hosts know these classes outside the namespace.
#pragma once

#include <ztlib/ztstring.h>

#include <afxdlgs.h>

/// The band across the top of a wizard, which shows the title and subtitle of the active page.
class ZTLIB_API CDialogHeader : public CWnd {
public:
    CDialogHeader();
    ~CDialogHeader() override;

    void setHeaderHeight(int height);
    /// For the next createHeaderWindow. The heights are those of a LOGFONT.
    void setHeaderFont(ZtLib300::ZtString face, int titleHeight, int subtitleHeight);
    void createHeaderWindow(CWnd* sheet);
    void setHeaderContent(ZtLib300::ZtString title, ZtLib300::ZtString subtitle);

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    int m_titleHeight = 0;
    int m_subtitleHeight = 0;
    int m_headerHeight = 0;
    CSize m_edge;
    CFont m_titleFont;
    CFont m_subtitleFont;
    ZtLib300::ZtString m_title;
    ZtLib300::ZtString m_face;
    ZtLib300::ZtString m_subtitle;
    COLORREF m_background;
};

/// A page of a ZtPropertySheetEx. It takes the sheet's font when it is first shown.
class ZTLIB_API ZtPropertyPageEx : public CPropertyPage {
    DECLARE_DYNAMIC(ZtPropertyPageEx)

public:
    ZtPropertyPageEx();
    explicit ZtPropertyPageEx(UINT templateId, UINT captionId = 0, UINT headerTitleId = 0,
                              UINT headerSubtitleId = 0);
    explicit ZtPropertyPageEx(const wchar_t* templateName, UINT captionId = 0,
                              UINT headerTitleId = 0, UINT headerSubtitleId = 0);
    ~ZtPropertyPageEx() override;

    /// As a child dialog of its own, in the substitute font.
    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    /// A template that is given by name keeps its own font.
    BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr) override;

    /// A template in global memory, which remains the caller's, to use instead of the resource.
    void setTemplate(void* dialogTemplate) { m_hDialogTemplate = dialogTemplate; }
    /// `font` must outlive the page's window.
    void setPageFont(CFont* font) { m_pageFont = font; }
    /// Switches the controls to the page font and scales them, once.
    void changePageFont();

    BOOL OnSetActive() override;

protected:
    /// Called when the change of font has moved the controls.
    virtual void updateResizeInfo();

    bool m_fontChanged = false;

private:
    friend class ZtPropertySheetEx;

    CFont* m_pageFont = nullptr;
    /// Set while the sheet repeats the first activation, for the sake of the font alone.
    bool m_reactivating = false;
};

/// A sheet in the substitute dialog font. As a wizard it has localised buttons and, while that font
/// is in use, a CDialogHeader over the system's header.
class ZTLIB_API ZtPropertySheetEx : public CPropertySheet {
    DECLARE_DYNAMIC(ZtPropertySheetEx)

public:
    ZtPropertySheetEx();
    explicit ZtPropertySheetEx(UINT captionId, CWnd* parent = nullptr, UINT startPage = 0,
                               HBITMAP watermark = nullptr, HPALETTE palette = nullptr,
                               HBITMAP header = nullptr);
    explicit ZtPropertySheetEx(const wchar_t* caption, CWnd* parent = nullptr, UINT startPage = 0,
                               HBITMAP watermark = nullptr, HPALETTE palette = nullptr,
                               HBITMAP header = nullptr);
    ~ZtPropertySheetEx() override;

    /// Throws a memory exception when a sheet that is showing cannot take the page.
    void AddPage(ZtPropertyPageEx* page);
    /// Shows the header of `page` and puts its window where pages belong.
    void updatePageWindow(ZtPropertyPageEx* page);

    BOOL OnInitDialog() override;

protected:
    void createPageFont(ZtLib300::ZtString face, WORD points);
    void initHeaderControl(ZtLib300::ZtString face, WORD points);
    CWnd* getHeaderControl() { return &m_header; }
    void calcPageRect();
    /// Replaces the Help button by one in the caption; the other buttons close up to its place.
    void hideHelpBotton();

    afx_msg void OnSysCommand(UINT id, LPARAM lParam);

    CRect m_pageRect;
    /// Empty unless the substitute font is in use.
    CFont m_pageFont;

    DECLARE_MESSAGE_MAP()

private:
    ZtPropertyPageEx* pageAt(int index) const;
    void switchToSubstituteFont();
    void showHeaderOf(const ZtPropertyPageEx& page);

    CDialogHeader m_header;
};
