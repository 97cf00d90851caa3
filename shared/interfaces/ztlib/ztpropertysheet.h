#pragma once

#include <ztlib/ztstring.h>

#include <afxdlgs.h>

namespace ZtLib300 {

/// A page of a ZtPropertySheet. It takes the sheet's font when it is first shown.
class ZTLIB_API ZtPropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(ZtPropertyPage)

public:
    explicit ZtPropertyPage(UINT templateId, UINT captionId = 0);
    ~ZtPropertyPage() override;

    /// The id of its template.
    UINT getID() const { return m_pageId; }
    /// A template in global memory, which remains the caller's, to use instead of the resource.
    void setTemplate(void* dialogTemplate) { m_hDialogTemplate = dialogTemplate; }

    /// `font` must outlive the page's window.
    void setPageFont(CFont* font) { m_pageFont = font; }
    /// Switches the controls to the page font and scales them, once.
    void changePageFont();
    /// For a page whose window is made again.
    void resetPageFontChangedState() { m_fontChanged = false; }

    BOOL OnSetActive() override;

    DECLARE_MESSAGE_MAP()

private:
    UINT m_pageId;
    bool m_fontChanged = false;
    CFont* m_pageFont = nullptr;
};

/// A property sheet in the substitute dialog font, with localised buttons and by default without
/// Apply. Help requests go to the page that is showing.
class ZTLIB_API ZtPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(ZtPropertySheet)

public:
    enum ButtonAlignment { AlignRight = 0, AlignLeft = 1, AlignCenter = 2 };

    explicit ZtPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT startPage = 0);
    explicit ZtPropertySheet(const wchar_t* caption, CWnd* parent = nullptr, UINT startPage = 0);
    ~ZtPropertySheet() override;

    void AddPage(ZtPropertyPage* page);
    void setActivePage(UINT index);
    /// Puts the window of `page` where pages belong.
    void updatePageWindow(ZtPropertyPage* page);

    // These settings count only before the window exists.

    void EnableApplyNow(BOOL enable);
    BOOL IsApplyNowEnabled() const { return m_applyEnabled; }
    /// A ButtonAlignment, for a modal sheet that is no wizard.
    void SetButtonAlignStatus(int alignment) { m_buttonAlignment = alignment; }
    int GetButtonAlignStatus() const { return m_buttonAlignment; }
    /// DoModal starts with the page of this id; with none such, with the constructor's start page.
    void setInitialPageID(UINT pageId) { m_initialPageId = pageId; }

    BOOL PreTranslateMessage(MSG* message) override;
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

protected:
    CTabCtrl* getTabControl() const { return GetTabControl(); }
    /// Ends the sheet with IDOK without asking its pages.
    void OnOK();

    void AdjustButtons();
    void createPageFont(ZtString face, WORD points);
    void calcPageRect();
    /// Replaces the Help button by one in the caption; the other buttons close up to its place.
    void hideHelpBotton();

    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnHelp();

    CRect m_pageRect;
    /// Empty unless the substitute font is in use.
    CFont m_pageFont;

    DECLARE_MESSAGE_MAP()

private:
    ZtPropertyPage* pageAt(int index) const;
    void switchToSubstituteFont();
    int alignmentShift() const;

    BOOL m_applyEnabled = FALSE;
    int m_buttonAlignment = AlignRight;
    UINT m_initialPageId = 0;
};

} // namespace ZtLib300
