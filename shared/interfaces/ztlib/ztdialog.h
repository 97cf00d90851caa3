#pragma once

#include <ztlib/ztdialogfont.h>

#include <afxwin.h>

#include <memory>
#include <vector>

namespace ZtLib300 {

/// A dialog that shows in the substitute dialog font, when one is set, and sends the caption's help
/// button to its own help.
class ZTLIB_API ZtDialog : public CDialog {
    DECLARE_DYNAMIC(ZtDialog)

public:
    explicit ZtDialog(UINT templateId, CWnd* parent = nullptr);
    ZtDialog(const ZtDialog&) = delete;
    ZtDialog& operator=(const ZtDialog&) = delete;
    ~ZtDialog() override;

    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    /// A template that is given by name keeps its own font.
    BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr) override;
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    // For a dialog whose controls lie on a tab control, so that they match its themed pane. The
    // lists end with 0 and must outlive the dialog.

    virtual int getTabControlID();
    /// The texts that are drawn transparently.
    virtual const int* getTabBackgroundStaticTextIDs();
    /// The controls that get their piece of the pane as background. Null turns all this off.
    virtual const int* getTabBackgroundControlIDs();

protected:
    using Brushes = std::vector<std::unique_ptr<CBrush>>;

    void DoDataExchange(CDataExchange* exchange) override;

    /// Centres over the owner, else the screen, and stays on the screen.
    void centerWindow();
    /// Replaces the ID_HELP button by one in the caption; OK and Cancel close up to its place.
    void hideHelpBotton();

    /// One for each of getTabBackgroundControlIDs(), null for a missing control. Empty when there
    /// is no themed pane.
    Brushes buildBackgroundBrushes();
    /// The part of `paneImage`, a picture of the client area of `tab`, that `control` covers.
    std::unique_ptr<CBrush> getTabBackgroundBrush(CWnd* control, CWnd* tab, CDC* paneImage);

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);

    UINT m_templateId;

    DECLARE_MESSAGE_MAP()

private:
    Brushes m_backgroundBrushes;
    bool m_usesTabBackground = false;
};

/// A tool window. It sends ZTM_DESTROY_OWNED_WINDOW to `parent` when it is asked to close and again
/// when it is destroyed.
class ZTLIB_API ZtModelessDialog : public ZtDialog {
    DECLARE_DYNAMIC(ZtModelessDialog)

public:
    /// With `autoHide` it obeys ZTM_SHOW_OWNED_WINDOW. With `autoDelete` the object goes with its
    /// window. `disableParent` keeps the top-level frame modal meanwhile, and excludes `autoHide`.
    ZtModelessDialog(UINT resourceId, CWnd* parent, Int16s autoHide, Int16s autoDelete,
                     Int16s disableParent);
    ~ZtModelessDialog() override;

    using ZtDialog::Create;
    /// After a failure the object is still the caller's, even with `autoDelete`.
    BOOL Create();
    BOOL DestroyWindow() override;

    UINT getResourceID() const { return m_templateId; }
    Int16s isAutoHide() const { return m_autoHide; }

protected:
    void PostNcDestroy() override;
    /// Stays open when the data are not valid.
    void OnOK() override;
    void OnCancel() override;

    /// Ends or begins the modal state of the top-level frame of `parent`, by default the dialog's
    /// own. FALSE when there is no parent.
    Int16s enableParent(Int16s enable, CWnd* parent = nullptr);
    void notifyOwner(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg LRESULT OnShowOwnedWindow(WPARAM show, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    Int16s m_autoDelete;
    Int16s m_autoHide;
    Int16s m_disableParent;
    /// The frame that this dialog keeps modal.
    HWND m_topFrame = nullptr;
};

} // namespace ZtLib300
