#pragma once

#include <mfc/dialog.h>

#include <vector>

class CPropertySheet;
class CTabCtrl;

// The system's ids for the controls of a sheet.
#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW 0x3021
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025

/// A page of a CPropertySheet. It gets its window when it is first shown.
class AFX_API CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

public:
    CPropertyPage();
    /// The texts are string ids; without a caption the page has that of its template.
    explicit CPropertyPage(UINT templateId, UINT captionId = 0, UINT headerTitleId = 0,
                           UINT headerSubtitleId = 0);
    explicit CPropertyPage(LPCTSTR templateName, UINT captionId = 0, UINT headerTitleId = 0,
                           UINT headerSubtitleId = 0);
    ~CPropertyPage() override;

    /// The sheet's Apply button is enabled while any page is modified.
    void SetModified(BOOL changed = TRUE);

    // FALSE from any of these refuses the step.

    /// Fills the controls again on every activation but the first.
    virtual BOOL OnSetActive();
    /// Saves and validates the controls' data, as does OnWizardFinish.
    virtual BOOL OnKillActive();
    /// Calls OnOK. Only pages that have been shown are asked.
    virtual BOOL OnApply();
    virtual BOOL OnQueryCancel();
    virtual BOOL OnWizardFinish();

    /// Calls OnCancel.
    virtual void OnReset();
    void OnOK() override;
    void OnCancel() override;

    /// 0 for the neighbouring page, -1 to stay, or the template id of another page.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();

    BOOL PreTranslateMessage(MSG* message) override;

    PROPSHEETPAGE m_psp{};

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CString m_strCaption;
    CString m_strHeaderTitle;
    CString m_strHeaderSubTitle;

private:
    friend class CPropertySheet;

    static UINT CALLBACK onPageEvent(HWND, UINT event, PROPSHEETPAGE* page);

    /// Null when the template is missing.
    HPROPSHEETPAGE createSystemPage();
    bool chooseTemplate(PROPSHEETPAGE& page);
    LRESULT answerSheet(CPropertySheet& sheet, UINT notification);

    std::vector<BYTE> m_templateCopy;
    bool m_isFirstActivation = true;
};

/// A tabbed dialog or a wizard. It does not own its pages, which must outlive its window. There is
/// a Help button when the main window or the application handles ID_HELP.
class AFX_API CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)

public:
    CPropertySheet();
    /// The pictures are for the style PSH_WIZARD97, and remain the caller's.
    explicit CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT startPage = 0,
                            HBITMAP watermark = nullptr, HPALETTE palette = nullptr,
                            HBITMAP header = nullptr);
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT startPage = 0,
                            HBITMAP watermark = nullptr, HPALETTE palette = nullptr,
                            HBITMAP header = nullptr);
    ~CPropertySheet() override;

    /// Throws a memory exception when a sheet that is showing cannot take the page.
    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null and -1 stand for no such page.
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;

    // Before the window exists, the active page is the one that it will start with.
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    BOOL IsWizard() const { return (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0; }
    void SetWizardButtons(DWORD flags) { PostMessage(PSM_SETWIZBUTTONS, 0, flags); }
    void PressButton(int button) { SendMessage(PSM_PRESSBUTTON, button); }
    CTabCtrl* GetTabControl() const;

    /// Modeless, and unless it is a wizard without buttons. The default style is a visible pop-up.
    virtual BOOL Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1));
    /// IDOK, IDCANCEL, ID_WIZFINISH or what EndDialog was given; -1 when it could not be created.
    virtual INT_PTR DoModal();
    /// Closes the sheet without asking its pages.
    void EndDialog(int result);

    /// Creates the first page and centres the sheet.
    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* message) override;
    /// Passes menu commands on as CDialog does.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL ContinueModal() override;

    PROPSHEETHEADER m_psh{};

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM context);
    afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM count);

    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    BOOL m_bModeless = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertyPage;

    BOOL createWindow(HWND owner, DWORD style);
    HWND currentPageWindow() const;
    void removeButtonRow();
    /// A page has agreed to a step that ends the sheet if the other pages agree too.
    void mayEndWith(int result);

    std::vector<CPropertyPage*> m_pages;
};
