#include <ztlib/ztcheckmessagebox.h>

#include "controls/childwindows.h"

#include <afxpriv.h>
#include <win/guards.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr int MessageTextId = 0xFFFF;
/// Clear of the ids of the box's own buttons, each of which ends it.
constexpr UINT CheckBoxId = 100;

constexpr int Margin = 7;
constexpr int BoxWidth = 14;
constexpr LONG MaxCheckBoxHeight = 13;

CSize extentOf(const CString& text, CWnd& window, CFont* font)
{
    CClientDC dc(&window);
    const win::SelectedObject selection(dc.m_hDC, font->GetSafeHandle());
    return dc.GetTextExtent(text);
}

} // namespace

BEGIN_MESSAGE_MAP(MessageBoxWithCheckBox, CWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_INITDIALOG, &MessageBoxWithCheckBox::OnInitDialog)
    ON_BN_CLICKED(CheckBoxId, &MessageBoxWithCheckBox::OnChecked)
END_MESSAGE_MAP()

MessageBoxWithCheckBox::MessageBoxWithCheckBox() = default;

MessageBoxWithCheckBox::MessageBoxWithCheckBox(CWnd* parent, LPCWSTR caption)
    : m_parent(parent), m_caption(caption)
{
}

MessageBoxWithCheckBox::~MessageBoxWithCheckBox() = default;

void MessageBoxWithCheckBox::SetCheckBoxLabel(CString label)
{
    m_label = std::move(label);
}

void MessageBoxWithCheckBox::SetCheckBoxLabel(UINT stringId)
{
    m_label.LoadString(stringId);
}

int MessageBoxWithCheckBox::Show(LPCWSTR text, UINT type, UINT helpId)
{
    AfxHookWindowCreate(this);
    // An application may answer without showing a box, and the next window is not ours to take.
    const win::ScopeExit unhook([] { AfxUnhookWindowCreate(); });

    if (m_caption.IsEmpty())
        return AfxMessageBox(text, type, helpId);
    return ::MessageBox(m_parent ? m_parent->m_hWnd : ::GetActiveWindow(), text, m_caption, type);
}

int MessageBoxWithCheckBox::Show(UINT textId, UINT type, UINT helpId)
{
    CString text;
    text.LoadString(textId);
    return Show(text, type, helpId);
}

int MessageBoxWithCheckBox::OnCreate(LPCREATESTRUCT create)
{
    AfxUnhookWindowCreate();
    return CWnd::OnCreate(create);
}

LRESULT MessageBoxWithCheckBox::OnInitDialog(WPARAM, LPARAM)
{
    const LRESULT result = Default();

    const CWnd* message = GetDlgItem(MessageTextId);
    CFont* font = message ? message->GetFont() : GetFont();
    const CSize label = extentOf(m_label, *this, font);
    const int height = std::min(label.cy, MaxCheckBoxHeight);
    const int neededWidth = label.cx + 2 * ::GetSystemMetrics(SM_CXEDGE) + BoxWidth + 2 * Margin;

    const CRect window = windowRectOf(m_hWnd);
    const CRect client = clientRectOf(m_hWnd);
    const int extraWidth = std::max(0, neededWidth - client.Width());
    for (const HWND child : childrenOf(m_hWnd)) {
        if (hasWindowClass(child, WC_BUTTON))
            shiftChild(child, extraWidth / 2);
    }
    MoveWindow(window.left, window.top, window.Width() + extraWidth,
               window.Height() + height + Margin);
    CenterWindow(m_parent);

    const CRect place(Margin, client.bottom, window.Width() + extraWidth, client.bottom + height);
    m_checkBox.Create(m_label, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CHECKBOX, place, this,
                      CheckBoxId);
    m_checkBox.SetFont(font);
    m_checkBox.SetCheck(m_checked ? BST_CHECKED : BST_UNCHECKED);
    return result;
}

void MessageBoxWithCheckBox::OnChecked()
{
    m_checked = !m_checked;
    m_checkBox.SetCheck(m_checked ? BST_CHECKED : BST_UNCHECKED);
}

} // namespace ZtLib300
