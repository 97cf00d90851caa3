#include "controls/filedialog/standardcontrols.h"

#include <win/guards.h>
#include <ztlib/ztsystem.h>

namespace ZtLib300 {
namespace {

constexpr int NameComboId = cmb13;
constexpr int ListPlaceholderId = lst1;
constexpr int DialogPlaceholderId = stc32;

template <class Predicate>
HWND findChild(HWND dialog, Predicate matches)
{
    const std::vector<HWND> children = childrenOf(dialog);
    const auto found = std::ranges::find_if(children, matches);
    return found != children.end() ? *found : nullptr;
}

void clearSelection(HWND dialog)
{
    LVITEM item{.stateMask = LVIS_SELECTED};
    if (const HWND listView = ::GetWindow(::GetDlgItem(dialog, FileListId), GW_CHILD))
        ::SendMessage(listView, LVM_SETITEMSTATE, -1, reinterpret_cast<LPARAM>(&item));
}

void moveDownIfBelow(HWND control, int screenY, int dy)
{
    if (windowRectOf(control).top < screenY)
        return;
    moveChild(control, rectInParent(control).TopLeft() + CSize(0, dy));
    ::InvalidateRect(control, nullptr, TRUE);
}

} // namespace

HWND standardControl(HWND dialog, int id)
{
    if (id == IDOK) {
        return findChild(dialog, [](HWND child) {
            return ::GetDlgCtrlID(child) == IDOK && hasWindowClass(child, WC_BUTTON);
        });
    }

    const HWND control = ::GetDlgItem(dialog, id);
    const HWND nameCombo = id == NameFieldId ? ::GetDlgItem(dialog, NameComboId) : nullptr;
    return nameCombo && !isShownWithParent(control) ? nameCombo : control;
}

HWND navigationToolBar(HWND dialog)
{
    return findChild(dialog, [](HWND child) {
        return hasWindowClass(child, TOOLBARCLASSNAME) &&
               ::GetDlgCtrlID(child) != SystemPlacesBarId;
    });
}

ZtString nameFieldText(HWND dialog)
{
    ZtString text;
    if (const CWnd* field = CWnd::FromHandle(standardControl(dialog, NameFieldId)))
        field->GetWindowText(text);
    return text;
}

void setNameFieldText(HWND dialog, const wchar_t* text)
{
    ::SetWindowText(standardControl(dialog, NameFieldId), text);
}

void clickButton(HWND dialog, int id)
{
    ::SendMessage(standardControl(dialog, id), BM_CLICK, 0, 0);
}

void openFolderByPath(HWND dialog, const ZtString& path)
{
    if (path.IsEmpty())
        return;

    // OK would open a selected item rather than the path.
    const ZtString typed = nameFieldText(dialog);
    clearSelection(dialog);
    setNameFieldText(dialog, path);
    clickButton(dialog, IDOK);
    setNameFieldText(dialog, typed);
}

bool openDesktopEntry(HWND dialog)
{
    const HWND combo = ::GetDlgItem(dialog, LookInComboId);
    if (!combo || ::SendMessage(combo, CB_SETCURSEL, 0, 0) == CB_ERR)
        return false;

    // Which of the two makes the dialog change folder depends on its version.
    for (const WORD code : {CBN_SELENDOK, CBN_CLOSEUP})
        ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(LookInComboId, code),
                      reinterpret_cast<LPARAM>(combo));
    return true;
}

HWND adoptControl(HWND dialog, const CWnd& templateWindow, int id)
{
    const HWND control = templateWindow.GetDescendantWindow(id)->GetSafeHwnd();
    if (control)
        ::SetParent(control, dialog);
    return control;
}

void resizeWindow(HWND window, CSize size)
{
    ::SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void growWindow(HWND window, CSize growth)
{
    resizeWindow(window, windowRectOf(window).Size() + growth);
}

void moveChild(HWND child, CPoint topLeft)
{
    ::SetWindowPos(child, nullptr, topLeft.x, topLeft.y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

int textWidth(HWND control)
{
    CWnd* const window = CWnd::FromHandle(control);
    CString text;
    window->GetWindowText(text);
    CClientDC dc(window);
    const win::SelectedObject font(dc.GetSafeHdc(), window->GetFont()->GetSafeHandle());
    return dc.GetTextExtent(text).cx;
}

void resizeFileList(HWND dialog, CSize size)
{
    const HWND list = ::GetDlgItem(dialog, FileListId);
    if (!list)
        return;
    resizeWindow(list, size);
    // The list of the next folder is made in the rectangle of this hidden control.
    resizeWindow(::GetDlgItem(dialog, ListPlaceholderId), size);
}

void widenToolBar(HWND toolBar, HWND fileList)
{
    CRect lastButton(0, 0, 0, 0);
    ::SendMessage(toolBar, TB_GETITEMRECT, ::SendMessage(toolBar, TB_BUTTONCOUNT, 0, 0) - 1,
                  reinterpret_cast<LPARAM>(&lastButton));
    const CRect rect = windowRectOf(toolBar);
    const LONG width = std::max(lastButton.right, windowRectOf(fileList).right - rect.left);
    resizeWindow(toolBar, CSize(width, rect.Height()));
}

CSize resizeTemplateWindow(HWND templateWindow, CSize size)
{
    const CSize growth = size - windowRectOf(templateWindow).Size();
    resizeWindow(templateWindow, size);
    return CSize(std::max(growth.cx, 0L), std::max(growth.cy, 0L));
}

void moveControlsBelowList(HWND dialog, int dy)
{
    const int listBottom = windowRectOf(::GetDlgItem(dialog, FileListId)).bottom;
    for (const HWND child : childrenOf(dialog)) {
        if (::GetDlgCtrlID(child) != 0) {
            moveDownIfBelow(child, listBottom, dy);
            continue;
        }
        for (const HWND inTemplate : childrenOf(child)) {
            if (::GetDlgCtrlID(inTemplate) == DialogPlaceholderId)
                growWindow(inTemplate, CSize(0, dy));
            else
                moveDownIfBelow(inTemplate, listBottom, dy);
        }
    }
}

WORD systemVersion()
{
    const WORD version = LOWORD(::GetVersion());
    return MAKEWORD(HIBYTE(version), LOBYTE(version));
}

bool hasNetworkPlaces()
{
    return IsWindowsNT() && systemVersion() >= _WIN32_WINNT_WIN2K;
}

} // namespace ZtLib300
