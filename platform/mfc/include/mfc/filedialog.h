#pragma once

#include <mfc/commondialog.h>

#include <array>

/// The system's Open or Save As dialog. While it runs, this object's window is the child dialog
/// that the system makes for the hook; the standard controls belong to that window's parent.
class AFX_API CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)

public:
    /// `filter` holds descriptions and pattern lists, each ended by '|'. `structSize` 0 stands for
    /// the whole OPENFILENAME. With `vistaStyle`, a dialog that has neither a template nor a
    /// derived class to notify runs without the hook, and so gets the system's newest look.
    explicit CFileDialog(BOOL open, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCTSTR filter = nullptr, CWnd* parent = nullptr, DWORD structSize = 0,
                         BOOL vistaStyle = TRUE);

    /// IDOK or IDCANCEL.
    INT_PTR DoModal() override;

    // The present choice while the dialog runs, and the accepted one afterwards.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFolderPath() const;

    OPENFILENAME m_ofn{};

protected:
    /// The system has arranged the controls.
    virtual void OnInitDone();
    /// TRUE refuses the name and keeps the dialog open.
    virtual BOOL OnFileNameOK();
    virtual void OnFileNameChange();
    virtual void OnFolderChange();
    virtual void OnTypeChange();

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    BOOL m_bOpenFileDialog;
    BOOL m_bVistaStyle;

private:
    CString askDialog(UINT message) const;

    CString m_filter;
    CString m_defaultExtension;
    std::array<TCHAR, MAX_PATH> m_path{};
};
