#pragma once

#include <afx.h>

class CWnd;

/// One run of CWnd::DoDataExchange.
class AFX_API CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    /// Return a control's window and remember it for Fail. They throw a not-supported exception
    /// when there is no such control.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);

    /// Puts the focus back on the control last prepared and ends the exchange by a user exception.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

AFX_API void DDX_Text(CDataExchange* exchange, int id, CString& value);
AFX_API void DDX_Text(CDataExchange* exchange, int id, int& value);
AFX_API void DDX_Text(CDataExchange* exchange, int id, UINT& value);
AFX_API void DDX_Check(CDataExchange* exchange, int id, int& value);

/// The index of the checked button in the group that begins with `id`; -1 for none.
AFX_API void DDX_Radio(CDataExchange* exchange, int id, int& value);
AFX_API void DDX_CBString(CDataExchange* exchange, int id, CString& value);

/// Subclasses the control with `control` on the first exchange.
AFX_API void DDX_Control(CDataExchange* exchange, int id, CWnd& control);

// Each follows the exchange of the value that it checks.
AFX_API void DDV_MaxChars(CDataExchange* exchange, const CString& value, int limit);
AFX_API void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum);
