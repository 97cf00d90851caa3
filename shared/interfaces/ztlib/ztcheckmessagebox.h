#pragma once

#include <ztlib/ztstring.h>

#include <afxwin.h>

namespace ZtLib300 {

/// The system's message box with a check box below its buttons.
class ZTLIB_API MessageBoxWithCheckBox : public CWnd {
public:
    MessageBoxWithCheckBox();
    /// Without a caption it is the application's message box.
    MessageBoxWithCheckBox(CWnd* parent, LPCWSTR caption);
    ~MessageBoxWithCheckBox() override;

    void SetCheckBoxLabel(CString label);
    void SetCheckBoxLabel(UINT stringId);
    void SetChecked(BOOL checked) { m_checked = checked; }
    BOOL GetChecked() const { return m_checked; }

    /// Returns the button pressed.
    int Show(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
    int Show(UINT textId, UINT type = MB_OK, UINT helpId = 0);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg LRESULT OnInitDialog(WPARAM, LPARAM);
    afx_msg void OnChecked();

    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_parent = nullptr;
    CButton m_checkBox;
    BOOL m_checked = FALSE;
    CString m_label;
    ZtString m_caption;
};

} // namespace ZtLib300
