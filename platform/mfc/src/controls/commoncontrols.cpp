#include "controlsupport.h"

#include <afxcmn.h>

using afx::detail::sendTo;

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

CTabCtrl::~CTabCtrl()
{
    DestroyWindow();
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    afx::detail::registerCommonControls(ICC_TAB_CLASSES);
    return CWnd::Create(WC_TABCONTROL, nullptr, style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text)
{
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPTSTR>(text);
    return InsertItem(index, &item);
}

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

CProgressCtrl::~CProgressCtrl()
{
    DestroyWindow();
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    afx::detail::registerCommonControls(ICC_PROGRESS_CLASS);
    return CWnd::Create(PROGRESS_CLASS, nullptr, style, rect, parent, id);
}

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

CToolTipCtrl::~CToolTipCtrl()
{
    DestroyWindow();
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    afx::detail::registerCommonControls(ICC_BAR_CLASSES);
    if (!CreateEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, parent->GetSafeHwnd(), nullptr))
        return FALSE;

    // The system makes the top-level window above a child the owner of a pop-up.
    SetOwner(parent);
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCTSTR text, LPCRECT rect, UINT_PTR id)
{
    TOOLINFO tool{};
    // The full size is refused by the common controls that an application without a manifest gets.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.lpszText = const_cast<LPTSTR>(text);
    if (rect) {
        tool.hwnd = window->m_hWnd;
        tool.uId = id;
        tool.rect = *rect;
    } else {
        tool.uFlags = TTF_IDISHWND;
        tool.hwnd = ::GetParent(window->m_hWnd);
        tool.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
    }
    return sendTo<BOOL>(m_hWnd, TTM_ADDTOOL, 0, &tool);
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR id)
{
    TOOLINFO tool{.cbSize = TTTOOLINFOW_V2_SIZE,
                  .hwnd = window->GetSafeHwnd(),
                  .uId = id,
                  .lpszText = const_cast<LPTSTR>(text)};
    afx::detail::sendTo<void>(m_hWnd, TTM_UPDATETIPTEXT, 0, &tool);
}

IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)

CToolBarCtrl::~CToolBarCtrl()
{
    DestroyWindow();
}

BOOL CToolBarCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    afx::detail::registerCommonControls(ICC_BAR_CLASSES);
    if (!CWnd::Create(TOOLBARCLASSNAME, nullptr, style, rect, parent, id))
        return FALSE;
    SetButtonStructSize(sizeof(TBBUTTON));
    return TRUE;
}

CImageList* CToolBarCtrl::SetImageList(CImageList* list)
{
    return CImageList::FromHandle(
        sendTo<HIMAGELIST>(m_hWnd, TB_SETIMAGELIST, 0, list->GetSafeHandle()));
}

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

CRichEditCtrl::~CRichEditCtrl()
{
    DestroyWindow();
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(RICHEDIT_CLASS, nullptr, style, rect, parent, id);
}

void CRichEditCtrl::SetSel(long start, long end)
{
    CHARRANGE range{start, end};
    sendTo<void>(m_hWnd, EM_EXSETSEL, 0, &range);
}
