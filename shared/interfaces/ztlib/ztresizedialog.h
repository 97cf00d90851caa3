#pragma once

#include <ztlib/ztdialog.h>
#include <ztlib/ztresizeinfo.h>

namespace ZtLib300 {

/// A dialog whose controls follow its size, which never gets less than at first. The template gives
/// it the sizing frame; a derived class registers its controls after this class's OnInitDialog.
class ZTLIB_API ZtResizeDialog : public ZtDialog {
    DECLARE_DYNAMIC(ZtResizeDialog)

public:
    /// With `rememberPosition` the window rectangle is kept in the application's profile, by
    /// default in the section "ResizableDialogs" under the dialog's caption.
    ZtResizeDialog(UINT templateId, CWnd* parent, Int16s showGrip, Int16s rememberPosition,
                   ZtString section = {}, ZtString entry = {});
    ~ZtResizeDialog() override;

    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    using ZtDialog::Create;
    /// Modeless, from the constructor's template and parent.
    BOOL Create();
    BOOL OnInitDialog() override;

protected:
    /// Call it before the window exists.
    void AllowSizing(Int16s horizontal, Int16s vertical);

    // See ZtDialogResizeInfo.
    void AddControl(UINT id, double widthFactor, double heightFactor, double xMoveFactor,
                    double yMoveFactor, Int16s flags);
    void AddControl(CWnd* control, double widthFactor, double heightFactor, double xMoveFactor,
                    double yMoveFactor, Int16s flags, const CRect* reference = nullptr);
    void RemoveControl(CWnd* control);

    void HideSizeIcon();
    void resizeControls();

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* limits);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnDestroy();

    ZtDialogResizeInfo m_resizeInfo;

    DECLARE_MESSAGE_MAP()

private:
    bool isSizable() const { return m_sizesHorizontally || m_sizesVertically; }
    void createGrip();

    CRect m_initialRect;
    CBitmap m_gripBitmap;
    CStatic m_grip;
    bool m_sizesHorizontally = true;
    bool m_sizesVertically = true;
    bool m_initialised = false;
    bool m_showsGrip;
    bool m_remembersPosition;
    ZtString m_section;
    ZtString m_entry;
};

/// A resizable tool window with a grip and a remembered position. It deals with its owner as
/// ZtModelessDialog does, except that `disableParent` disables just the parent window.
class ZTLIB_API ZtResizeModelessDialog : public ZtResizeDialog {
    DECLARE_DYNAMIC(ZtResizeModelessDialog)

public:
    ZtResizeModelessDialog(UINT resourceId, CWnd* parent, Int16s autoHide, Int16s autoDelete,
                           Int16s disableParent);
    ~ZtResizeModelessDialog() override;

    using ZtDialog::Create;
    /// After a failure the object is still the caller's, even with `autoDelete`.
    BOOL Create();
    BOOL DestroyWindow() override;

    UINT GetResourceID() const { return m_templateId; }
    Int16s IsAutoHide() const { return m_autoHide; }

protected:
    void PostNcDestroy() override;
    /// Stays open when the data are not valid.
    void OnOK() override;
    void OnCancel() override;

    /// Without `parent` it acts on the window last disabled, else on the dialog's parent. FALSE
    /// when there is none.
    Int16s EnableParent(Int16s enable, CWnd* parent = nullptr);
    void NotifyOwner(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg LRESULT OnShowOwnedWindow(WPARAM show, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    Int16s m_autoDelete;
    Int16s m_autoHide;
    Int16s m_disableParent;
    HWND m_disabledWindow = nullptr;
};

} // namespace ZtLib300
