#pragma once

#include <mfc/dialog.h>

#include <commdlg.h>

/// A dialog that a system function runs. That function's dialog procedure ends it, so OK and Cancel
/// are passed on to it.
class AFX_API CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)

public:
    explicit CCommonDialog(CWnd* parent) : CDialog(static_cast<LPCTSTR>(nullptr), parent) {}

protected:
    void OnOK() override;
    void OnCancel() override;
};

/// The system's colour picker. All pickers of the process share the custom colours.
class AFX_API CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)

public:
    /// `flags` are CC_ flags. Black is the dialog's own initial colour.
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);

    /// IDOK or IDCANCEL.
    INT_PTR DoModal() override;

    COLORREF GetColor() const { return m_cc.rgbResult; }
    /// The 16 custom colours.
    static COLORREF* GetSavedCustomColors();

    CHOOSECOLOR m_cc{};
};
