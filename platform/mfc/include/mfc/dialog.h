#pragma once

#include <mfc/wnd.h>

/// The type of the resource that holds the strings of a dialog's list and combo boxes.
#define RT_DLGINIT MAKEINTRESOURCE(240)

/// A modal or modeless dialog, made from a resource or from a template in memory.
class AFX_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Modeless. Without a parent the main window owns the dialog.
    virtual BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent = nullptr,
                        void* initData = nullptr);
    BOOL CreateIndirect(HGLOBAL dialogTemplate, CWnd* parent = nullptr);

    /// Choose the template of DoModal when there is no template name. It must outlive that call.
    BOOL InitModalIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent = nullptr,
                           void* initData = nullptr);
    BOOL InitModalIndirect(HGLOBAL dialogTemplate, CWnd* parent = nullptr);

    /// Returns what EndDialog was given, or -1 when the dialog could not be created.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    void MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }
    void GotoDlgCtrl(CWnd* control)
    {
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
    }

    /// Fills the controls; when that fails the dialog ends with -1. TRUE lets the system set the
    /// focus.
    virtual BOOL OnInitDialog();
    virtual void OnSetFont(CFont* font);
    BOOL PreTranslateMessage(MSG* message) override;

    /// Passes the menu commands that it does not handle to its owner and then to the thread.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    /// Whether the dialog is centred after OnInitDialog if that has not moved it: by default when
    /// its template gives no position.
    virtual BOOL CheckAutoCenter();

protected:
    /// Ends the dialog if its data are valid.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void PreInitDialog();

    /// Bracket a system function that runs a modal dialog: PreModal returns the owner to give it
    /// and arranges that the next window created becomes this object's.
    HWND PreModal();
    void PostModal();

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT HandleSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM context);

    UINT m_nIDHelp = 0;
    LPCTSTR m_lpszTemplateName = nullptr;
    HGLOBAL m_hDialogTemplate = nullptr;
    LPCDLGTEMPLATE m_lpDialogTemplate = nullptr;
    void* m_lpDialogInit = nullptr;
    CWnd* m_pParentWnd = nullptr;
    HWND m_hWndTop = nullptr; ///< Disabled by PreModal, beside the owner.

    DECLARE_MESSAGE_MAP()

private:
    void setTemplateName(LPCTSTR name);
    BOOL createWindow(LPCDLGTEMPLATE dialogTemplate, HWND owner, HINSTANCE instance);
    INT_PTR runModal(LPCDLGTEMPLATE dialogTemplate, HINSTANCE instance);

    bool m_templateHasNoPosition = false;
};
