#include "windows/dispatch.h"

#include <afxwin.h>

using afx::detail::windowMap;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_MESSAGE(WM_CTLCOLORMSGBOX, &CWnd::onControlColor)
    ON_MESSAGE(WM_CTLCOLOREDIT, &CWnd::onControlColor)
    ON_MESSAGE(WM_CTLCOLORLISTBOX, &CWnd::onControlColor)
    ON_MESSAGE(WM_CTLCOLORBTN, &CWnd::onControlColor)
    ON_MESSAGE(WM_CTLCOLORDLG, &CWnd::onControlColor)
    ON_MESSAGE(WM_CTLCOLORSCROLLBAR, &CWnd::onControlColor)
    ON_MESSAGE(WM_CTLCOLORSTATIC, &CWnd::onControlColor)
    ON_WM_CTLCOLOR()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_COMPAREITEM()
    ON_WM_DELETEITEM()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_PARENTNOTIFY()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_WM_DEVMODECHANGE()
    ON_WM_HELPINFO()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace {

BOOL modifyStyleWord(HWND handle, int index, DWORD remove, DWORD add, UINT positionFlags)
{
    const DWORD before = ::GetWindowLong(handle, index);
    const DWORD after = (before & ~remove) | add;
    if (after == before)
        return FALSE;

    ::SetWindowLong(handle, index, after);
    if (positionFlags)
        ::SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | positionFlags);
    return TRUE;
}

CString windowText(HWND handle)
{
    CString text;
    const int capacity = ::GetWindowTextLength(handle) + 1;
    text.ReleaseBuffer(::GetWindowText(handle, text.GetBuffer(capacity), capacity));
    return text;
}

} // namespace

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() = default;

CWnd::CWnd(HWND placeInZOrder) : m_hWnd(placeInZOrder) {}

CWnd::~CWnd()
{
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        CWnd::DestroyWindow();
        Detach();
    }
}

CWnd* CWnd::FromHandle(HWND handle)
{
    return windowMap.fromHandle<CWnd>(handle, [](CWnd& window, HWND h) { window.m_hWnd = h; });
}

CWnd* CWnd::FromHandlePermanent(HWND handle)
{
    return static_cast<CWnd*>(windowMap.permanent(handle));
}

HWND CWnd::GetSafeHwnd() const
{
    const CWnd* const volatile self = this;
    return self ? m_hWnd : nullptr;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT positionFlags)
{
    return modifyStyleWord(m_hWnd, GWL_STYLE, remove, add, positionFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags)
{
    return modifyStyleWord(m_hWnd, GWL_EXSTYLE, remove, add, positionFlags);
}

void CWnd::GetWindowText(CString& text) const
{
    text = windowText(m_hWnd);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    text = windowText(::GetDlgItem(m_hWnd, id));
    return text.GetLength();
}

void AfxSetWindowText(HWND window, LPCTSTR text)
{
    if (windowText(window) != text)
        ::SetWindowText(window, text);
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font->GetSafeHandle()), redraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* menu)
{
    return ::SetMenu(m_hWnd, menu->GetSafeHmenu());
}

CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* dc)
{
    return ::ReleaseDC(m_hWnd, dc->GetSafeHdc());
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const
{
    info->cbSize = sizeof *info;
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, bar, info);
}

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw)
{
    info->cbSize = sizeof *info;
    ::SetScrollInfo(m_hWnd, bar, info, redraw);
    return ::IsWindow(m_hWnd);
}

int CWnd::GetScrollLimit(int bar) const
{
    SCROLLINFO info{};
    GetScrollInfo(bar, &info, SIF_RANGE | SIF_PAGE);
    return info.nPage ? info.nMax - static_cast<int>(info.nPage) + 1 : info.nMax;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return ::MessageBox(GetSafeHwnd(), text, caption ? caption : AfxGetAppName(), type);
}

// The system tells only top-level windows of these changes.
void CWnd::forwardToDescendants()
{
    const MSG message = AfxGetThreadState()->m_lastSentMsg;
    if (!(GetStyle() & WS_CHILD))
        SendMessageToDescendants(message.message, message.wParam, message.lParam, TRUE, TRUE);
    Default();
}

void CWnd::OnSysColorChange()
{
    forwardToDescendants();
}

void CWnd::OnSettingChange(UINT, LPCTSTR)
{
    forwardToDescendants();
}

void CWnd::OnDevModeChange(LPTSTR)
{
    forwardToDescendants();
}
