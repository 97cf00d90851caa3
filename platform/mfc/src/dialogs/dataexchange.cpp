#include "modules/threaddata.h"

#include <afxwin.h>

#include <cwchar>
#include <string>
#include <utility>

namespace {

[[noreturn]] void refuse(CDataExchange* exchange, UINT promptId, LPCTSTR first = L"",
                         LPCTSTR second = L"")
{
    CString prompt;
    AfxFormatString2(prompt, promptId, first, second);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, promptId);
    exchange->Fail();
}

template <class Integer>
void exchangeInteger(CDataExchange* exchange, int id, Integer& value, UINT promptId)
{
    CString text(std::to_wstring(value).c_str());
    DDX_Text(exchange, id, text);
    if (!exchange->m_bSaveAndValidate)
        return;

    // A number too long for 64 bits saturates, and so is out of range as well.
    text.Trim();
    wchar_t* end = nullptr;
    const long long number = std::wcstoll(text, &end, 10);
    if (text.IsEmpty() || *end != L'\0' || !std::in_range<Integer>(number))
        refuse(exchange, promptId);
    value = static_cast<Integer>(number);
}

/// Exchanges a value that a control gives for one message and takes with another.
void exchangeByMessages(CDataExchange* exchange, int id, int& value, UINT get, UINT set)
{
    const HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(control, get, 0, 0));
    else
        ::SendMessage(control, set, value, 0);
}

HWND nextInGroup(HWND control)
{
    const HWND next = ::GetWindow(control, GW_HWNDNEXT);
    return next && !(::GetWindowLong(next, GWL_STYLE) & WS_GROUP) ? next : nullptr;
}

} // namespace

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    const win::ScopedValue deaf(afx::detail::threadData().exchangingWindow, m_hWnd);
    try {
        CDataExchange exchange(this, saveAndValidate);
        DoDataExchange(&exchange);
        return TRUE;
    } catch (CException* exception) {
        const win::ScopeExit deletion([exception] { exception->Delete(); });
        if (!exception->IsKindOf(RUNTIME_CLASS(CUserException)))
            exception->ReportError(MB_ICONEXCLAMATION, AFX_IDP_INTERNAL_FAILURE);
        return FALSE;
    }
}

void CWnd::DoDataExchange(CDataExchange*) {}

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
{
}

HWND CDataExchange::PrepareCtrl(int id)
{
    const HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (!control)
        AfxThrowNotSupportedException();
    m_idLastControl = id;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    const HWND control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_idLastControl != 0) {
        const HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl);
        ::SetFocus(control);
        if (m_bEditLastControl)
            ::SendMessage(control, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

void DDX_Text(CDataExchange* exchange, int id, CString& value)
{
    const HWND control = exchange->PrepareEditCtrl(id);
    if (exchange->m_bSaveAndValidate)
        exchange->m_pDlgWnd->GetDlgItemText(id, value);
    else
        AfxSetWindowText(control, value);
}

void DDX_Text(CDataExchange* exchange, int id, int& value)
{
    exchangeInteger(exchange, id, value, AFX_IDP_PARSE_INT);
}

void DDX_Text(CDataExchange* exchange, int id, UINT& value)
{
    exchangeInteger(exchange, id, value, AFX_IDP_PARSE_UINT);
}

void DDX_Check(CDataExchange* exchange, int id, int& value)
{
    exchangeByMessages(exchange, id, value, BM_GETCHECK, BM_SETCHECK);
}

void DDX_Radio(CDataExchange* exchange, int id, int& value)
{
    HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate)
        value = -1;

    for (int index = 0; control; control = nextInGroup(control)) {
        if (!(::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (!exchange->m_bSaveAndValidate)
            ::SendMessage(control, BM_SETCHECK, index == value, 0);
        else if (::SendMessage(control, BM_GETCHECK, 0, 0))
            value = index;
        ++index;
    }
}

void DDX_CBString(CDataExchange* exchange, int id, CString& value)
{
    const HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate) {
        exchange->m_pDlgWnd->GetDlgItemText(id, value);
        return;
    }

    const LRESULT index =
        ::SendMessage(control, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(value.GetString()));
    ::SendMessage(control, CB_SETCURSEL, index, 0);
    if (index == CB_ERR)
        AfxSetWindowText(control, value);
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    if (!control.m_hWnd && !control.SubclassWindow(exchange->PrepareCtrl(id)))
        AfxThrowNotSupportedException();
}

void DDV_MaxChars(CDataExchange* exchange, const CString& value, int limit)
{
    if (exchange->m_bSaveAndValidate && value.GetLength() > limit)
        refuse(exchange, AFX_IDP_PARSE_STRING_SIZE, std::to_wstring(limit).c_str());
    if (exchange->m_bEditLastControl)
        exchange->m_pDlgWnd->SendDlgItemMessage(exchange->m_idLastControl, EM_LIMITTEXT, limit);
}

void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum)
{
    if (exchange->m_bSaveAndValidate && (value < minimum || value > maximum))
        refuse(exchange, AFX_IDP_PARSE_INT_RANGE, std::to_wstring(minimum).c_str(),
               std::to_wstring(maximum).c_str());
}
