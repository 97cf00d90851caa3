// What a frame shows of its commands: menu states, prompts, tips, help and its caption.

#include <afxext.h>

namespace {

/// From here on ids belong to the system menu and to the list of MDI children.
constexpr UINT firstSystemCommand = SC_SIZE;
// GetMenuItemID returns this value for an item that opens a submenu and so has no command id.
constexpr UINT submenuId = static_cast<UINT>(-1);
/// The flags of the WM_MENUSELECT that closes a menu.
constexpr UINT menuClosed = 0xFFFF;

/// The lines of a command's string resource.
enum CommandText { promptLine, tipLine };

// The lines are separated by a newline and counted from 0: from "Save the file\nSave", promptLine
// gives "Save the file" and tipLine gives "Save". Without such a resource the result is empty.
CString loadCommandText(UINT id, CommandText line)
{
    CString lines;
    CString text;
    if (lines.LoadString(id))
        AfxExtractSubString(text, lines, line);
    return text;
}

/// The menu bar, when `menu` is that bar or drops down from it.
CMenu* menuBarOf(const CWnd& frame, const CMenu& menu)
{
    // The bar is looked up on the root window, because a child frame has no menu bar of its own.
    CMenu* bar = CMenu::FromHandle(::GetMenu(::GetAncestor(frame, GA_ROOT)));
    if (!bar || bar->m_hMenu == menu.m_hMenu)
        return bar;
    for (int index = 0; index < bar->GetMenuItemCount(); ++index) {
        if (::GetSubMenu(*bar, index) == menu.m_hMenu)
            return bar;
    }
    return nullptr;
}

} // namespace

void CFrameWnd::OnInitMenuPopup(CMenu* menu, UINT, BOOL systemMenu)
{
    if (systemMenu)
        return;

    CCmdUI item;
    item.m_pMenu = menu;
    item.m_pParentMenu = menuBarOf(*this, *menu);
    item.m_nIndexMax = menu->GetMenuItemCount();
    for (item.m_nIndex = 0; item.m_nIndex < item.m_nIndexMax; ++item.m_nIndex) {
        // A submenu is updated through its first command, but never disabled for want of a handler.
        item.m_pSubMenu = menu->GetSubMenu(item.m_nIndex);
        item.m_nID = item.m_pSubMenu ? item.m_pSubMenu->GetMenuItemID(0)
                                     : menu->GetMenuItemID(item.m_nIndex);
        if (item.m_nID == ID_SEPARATOR || item.m_nID == submenuId)
            continue;
        item.DoUpdate(this,
                      m_bAutoMenuEnable && !item.m_pSubMenu && item.m_nID < firstSystemCommand);

        // The handler may have removed items at this place.
        const UINT count = menu->GetMenuItemCount();
        // Steps back by the number of items removed, so that none is skipped. If a handler at
        // index 3 cuts 8 items to 7, the index drops to 2 and the loop raises it to 3, where the
        // next item now stands. The second limit lets the index go back to just before 0 at most;
        // unsigned wraparound brings it to 0 on the increment.
        if (count < item.m_nIndexMax)
            item.m_nIndex -= std::min(item.m_nIndexMax - count, item.m_nIndex + 1);
        item.m_nIndexMax = count;
    }
}

// Remembers the highlighted command for OnCommandHelp and shows its prompt. The closing flags
// 0xFFFF contain MF_POPUP, so they clear m_trackedCommand before the idle message is shown.
// Submenus and separators give 0, which empties the message bar.
void CFrameWnd::OnMenuSelect(UINT item, UINT flags, HMENU)
{
    const bool isCommand = !(flags & (MF_POPUP | MF_SEPARATOR)) && item < firstSystemCommand;
    m_trackedCommand = isCommand ? item : 0;
    SetMessageText(flags == menuClosed ? AFX_IDS_IDLEMESSAGE : m_trackedCommand);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU menu)
{
    ::SetMenu(m_hWnd, menu ? menu : m_hMenuDefault);
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::GetMessageString(UINT id, CString& message) const
{
    message = loadCommandText(id, promptLine);
}

void CFrameWnd::SetMessageText(LPCTSTR text)
{
    // Sent, not posted: the receiver reads the text through this pointer, which need not outlive
    // the call.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(text));
}

void CFrameWnd::SetMessageText(UINT id)
{
    SendMessage(WM_SETMESSAGESTRING, id);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM id, LPARAM text)
{
    CString message = reinterpret_cast<LPCTSTR>(text);
    // A given text outranks the id. With neither, the message stays empty and clears the bar.
    if (!text && id)
        GetMessageString(static_cast<UINT>(id), message);
    if (CWnd* bar = GetMessageBar())
        bar->SetWindowText(message);
    return 0;
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* header, LRESULT* result)
{
    auto& request = *reinterpret_cast<NMTTDISPINFO*>(header);
    // Under TTF_IDISHWND idFrom is the tool's window handle, from which the command id must first
    // be read.
    const UINT id = request.uFlags & TTF_IDISHWND
                        ? ::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom))
                        : static_cast<UINT>(header->idFrom);
    const CString tip = loadCommandText(id, tipLine);
    // Returning FALSE leaves the request open to other handlers.
    if (tip.IsEmpty())
        return FALSE;
    ::lstrcpyn(request.szText, tip, std::size(request.szText));
    *result = 0;
    return TRUE;
}

LRESULT CFrameWnd::OnCommandHelp(WPARAM, LPARAM context)
{
    // Help goes to the first topic found: the caller's context, the highlighted menu command, then
    // the frame's own resource. The two bases keep command and resource ids apart; with no topic,
    // FALSE is returned.
    if (!context && m_trackedCommand)
        context = HID_BASE_COMMAND + m_trackedCommand;
    if (!context && m_nIDHelp)
        context = HID_BASE_RESOURCE + m_nIDHelp;
    if (!context || !AfxGetApp())
        return FALSE;
    AfxGetApp()->WinHelp(context);
    return TRUE;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    // Without a document the empty name leaves m_strTitle alone in the caption.
    const CDocument* document = addToTitle ? GetActiveDocument() : nullptr;
    UpdateFrameTitleForDocument(document ? numberedTitle(document->GetTitle()) : CString());
}

CString CFrameWnd::numberedTitle(const CString& title) const
{
    CString numbered = title;
    // A title "Report" in window 2 becomes "Report:2"; a count of 0 or less adds nothing.
    if (m_nWindow > 0)
        numbered.Format(L"%s:%d", title, m_nWindow);
    return numbered;
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR documentName)
{
    const CString name = documentName;
    // FWS_PREFIXTITLE gives "Report - App", its absence "App - Report". The dash is dropped when
    // either part is empty.
    const LPCTSTR dash = name.IsEmpty() || m_strTitle.IsEmpty() ? L"" : L" - ";
    AfxSetWindowText(m_hWnd, GetStyle() & FWS_PREFIXTITLE ? name + dash + m_strTitle
                                                          : m_strTitle + dash + name);
}
