// To the system every sheet is modeless: a modal one runs the layer's own loop, so that its
// messages pass through PreTranslateMessage.

#include "dialogs/dialogsupport.h"
#include "dialogs/templatelayout.h"

#include <afxcmn.h>
#include <afxdlgs.h>

#include <algorithm>
#include <cstring>

using namespace afx::detail;

namespace {

// DoModal uses this as it stands, so a modal sheet is created hidden and its loop shows it on
// first idle (MLF_SHOWONIDLE); Create adds WS_VISIBLE for its default.
constexpr DWORD PopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

/// Has a sheet look whether it is closed. A posted WM_KICKIDLE would not do: pumps swallow it.
constexpr UINT CheckClosedMessage = 0x037E;

/// For the system's callback, which is given no context.
struct SheetCreation {
    DWORD style;
    // Null unless the host set PSH_USECALLBACK itself, since createWindow installs its own
    // callback in that slot.
    PFNPROPSHEETCALLBACK hostCallback;
};
// Points at a local of createWindow and is set only while that function runs. It is per thread, so
// sheets created at the same time on two threads do not see each other's style.
thread_local const SheetCreation* currentCreation = nullptr;

// Overwrites the style inside the system's own template. A template that yields no layout is left
// as it was.
void replaceStyle(BYTE* dialogTemplate, DWORD style)
{
    if (const auto layout = TemplateLayout::of(dialogTemplate)) {
        // The font bits stay as the template has them, because DS_SETFONT decides whether font
        // fields follow the caption. Changing it would make the system read the rest of the
        // template at wrong offsets.
        style = (style & ~DS_SHELLFONT) | (layout->style & DS_SHELLFONT);
        std::memcpy(dialogTemplate + layout->styleOffset, &style, sizeof style);
    }
}

int CALLBACK onSheetEvent(HWND sheet, UINT event, LPARAM data)
{
    // Events that arrive when this thread is not creating a sheet have no context; they get 0 and
    // do not reach the host's callback.
    if (!currentCreation)
        return 0;
    // The style can be changed only at this event, when the template is in memory and the window
    // does not exist yet. The host's callback runs afterwards and so sees the new style.
    if (event == PSCB_PRECREATE)
        replaceStyle(reinterpret_cast<BYTE*>(data), currentCreation->style);
    return currentCreation->hostCallback ? currentCreation->hostCallback(sheet, event, data) : 0;
}

void destroySystemPage(HPROPSHEETPAGE page)
{
    ::DestroyPropertySheetPage(page);
}
using UniqueSystemPage = win::Unique<HPROPSHEETPAGE, destroySystemPage>;

} // namespace

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CPropertySheet::HandleInitDialog)
    ON_MESSAGE(WM_COMMANDHELP, &CPropertySheet::OnCommandHelp)
    ON_MESSAGE(WM_KICKIDLE, &CPropertySheet::OnKickIdle)
    ON_MESSAGE(CheckClosedMessage, &CPropertySheet::OnKickIdle)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet() : CPropertySheet(L"") {}

// Sets only what is known before creation. The caption, the pages, the owner and the callback are
// filled in by createWindow, on a copy. Each flag is raised only for a handle that was given, and
// the PSH_USEH... flags say that the field holds a handle and not a resource name.
CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT startPage, HBITMAP watermark,
                               HPALETTE palette, HBITMAP header)
    : m_strCaption(caption), m_pParentWnd(parent)
{
    m_psh.dwSize = sizeof m_psh;
    m_psh.nStartPage = startPage;
    m_psh.hbmWatermark = watermark;
    m_psh.hplWatermark = palette;
    m_psh.hbmHeader = header;
    m_psh.dwFlags = (isHelpAvailable() ? PSH_HASHELP : 0) |
                    (watermark ? PSH_WATERMARK | PSH_USEHBMWATERMARK : 0) |
                    (palette ? PSH_USEHPLWATERMARK : 0) |
                    (header ? PSH_HEADER | PSH_USEHBMHEADER : 0);
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT startPage, HBITMAP watermark,
                               HPALETTE palette, HBITMAP header)
    : CPropertySheet(L"", parent, startPage, watermark, palette, header)
{
    m_strCaption.LoadString(captionId);
}

CPropertySheet::~CPropertySheet() = default;

// The sheet stores the pointer and does not delete the page. Before the window exists that is all;
// createWindow makes the system pages later. With a window, the system must accept the page too,
// or the list is put back and an exception is thrown.
void CPropertySheet::AddPage(CPropertyPage* page)
{
    m_pages.push_back(page);
    if (!m_hWnd)
        return;

    // The holder destroys the system page if the sheet refuses it. Once accepted it belongs to the
    // sheet, hence the release at the end.
    UniqueSystemPage systemPage(page->createSystemPage());
    if (!systemPage || !SendMessage(PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(systemPage.get()))) {
        m_pages.pop_back();
        AfxThrowMemoryException();
    }
    systemPage.release();
}

void CPropertySheet::RemovePage(CPropertyPage* page)
{
    const int index = GetPageIndex(page);
    if (index < 0)
        return;
    // The system is addressed by index, so it is told while m_pages still has the order from which
    // the index was taken.
    if (m_hWnd)
        SendMessage(PSM_REMOVEPAGE, index);
    std::erase(m_pages, page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[index] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const
{
    const auto found = std::ranges::find(m_pages, page);
    return found != m_pages.end() ? static_cast<int>(found - m_pages.begin()) : -1;
}

// Without a window this is the page that the sheet would start with; with one, the selected tab,
// or -1 if there is no tab control.
int CPropertySheet::GetActiveIndex() const
{
    if (!m_hWnd)
        return static_cast<int>(m_psh.nStartPage);
    const CTabCtrl* tabs = GetTabControl();
    return tabs ? tabs->GetCurSel() : -1;
}

BOOL CPropertySheet::SetActivePage(int index)
{
    // GetPage serves as the range check here. Without a window the index is only remembered as the
    // start page.
    if (m_hWnd)
        return GetPage(index) && SendMessage(PSM_SETCURSEL, index);
    m_psh.nStartPage = index;
    return TRUE;
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    return static_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL));
}

HWND CPropertySheet::currentPageWindow() const
{
    return reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND));
}

// Shared by Create and DoModal, which must set m_bModeless first because OnInitDialog reads it
// during the call. Fails when the window exists already or there are no pages.
BOOL CPropertySheet::createWindow(HWND owner, DWORD style)
{
    if (m_hWnd || m_pages.empty())
        return FALSE;
    // Owns the system pages until the call below, so that a page which cannot be made takes the
    // ones before it down too.
    std::vector<UniqueSystemPage> systemPages;
    for (CPropertyPage* page : m_pages) {
        if (!systemPages.emplace_back(page->createSystemPage()))
            return FALSE;
    }
    std::vector<HPROPSHEETPAGE> handles(systemPages.size());

    // A copy, because the pointers set here lead to locals and must not stay in m_psh after the
    // return.
    PROPSHEETHEADER header = m_psh;
    // PSH_MODELESS makes ::PropertySheet return the window at once instead of running the system's
    // own loop.
    header.dwFlags |= PSH_MODELESS | PSH_USECALLBACK | PSH_NOCONTEXTHELP;
    header.hwndParent = owner;
    header.pszCaption = m_strCaption;
    header.nPages = static_cast<UINT>(handles.size());
    header.phpage = handles.data();
    header.pfnCallback = onSheetEvent;
    if (!header.hInstance)
        header.hInstance = AfxGetResourceHandle();

    const SheetCreation creation{style,
                                 m_psh.dwFlags & PSH_USECALLBACK ? m_psh.pfnCallback : nullptr};
    const win::ScopedValue current(currentCreation, &creation);
    // Attaches this object to the window about to be created, so that its message map already
    // receives WM_INITDIALOG.
    AfxHookWindowCreate(this);
    // The system takes the pages over with the call, so they are released immediately before it
    // and not earlier.
    std::ranges::transform(systemPages, handles.begin(), &UniqueSystemPage::release);
    const INT_PTR window = ::PropertySheet(&header);
    AfxUnhookWindowCreate();
    return window != 0 && window != -1;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style)
{
    m_bModeless = TRUE;
    if (parent)
        m_pParentWnd = parent;
    // A style of -1 stands for the default; any other value is used unchanged.
    return createWindow(m_pParentWnd->GetSafeHwnd(),
                        style == static_cast<DWORD>(-1) ? PopupStyle | WS_VISIBLE : style);
}

INT_PTR CPropertySheet::DoModal()
{
    if (m_hWnd)
        return -1;

    HWND top = nullptr;
    const HWND owner = GetSafeOwner(m_pParentWnd, &top)->GetSafeHwnd();
    // Declared before `modal`, so it runs after `modal` has been undone: locals are destroyed in
    // reverse order.
    const win::ScopeExit enableTop([top] {
        if (top)
            ::EnableWindow(top, TRUE);
    });
    const ModalScope modal(*this, owner);

    m_bModeless = FALSE;
    // The answer if creation fails or nothing records another result.
    m_nModalResult = -1;
    const win::ScopedValue running(m_continueModal, true);
    // m_continueModal was set before creation, so a sheet that is ended while still being created
    // does not enter the loop.
    if (createWindow(owner, PopupStyle) && m_continueModal)
        RunModalLoop(MLF_SHOWONIDLE);
    return m_nModalResult;
}

// Two things end the loop: an explicit end, and the system dropping the current page after one of
// its buttons closed the sheet. In the second case the result is the one mayEndWith stored.
BOOL CPropertySheet::ContinueModal()
{
    return CWnd::ContinueModal() && currentPageWindow();
}

void CPropertySheet::EndDialog(int result)
{
    if (m_bModeless)
        DestroyWindow();
    else
        EndModalLoop(result);
}

// Records a result without ending anything, since the system may still keep the sheet open. The
// posted message makes the sheet look again once the present message is done. After
// m_continueModal has become false, a late result does not replace the stored one.
void CPropertySheet::mayEndWith(int result)
{
    if (m_continueModal)
        m_nModalResult = result;
    PostMessage(CheckClosedMessage);
}

LRESULT CPropertySheet::OnKickIdle(WPARAM wParam, LPARAM count)
{
    // Having no page is how the system says that the user has closed the sheet.
    if (const HWND page = currentPageWindow())
        return ::SendMessage(page, WM_KICKIDLE, wParam, count);
    // A modal sheet is not destroyed here; ContinueModal sees the same missing page and lets
    // DoModal finish.
    if (m_bModeless)
        DestroyWindow();
    return FALSE;
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CPropertySheet::OnInitDialog()
{
    // The system's handling comes first, so that the sheet is set up before its buttons are hidden
    // and its size is changed.
    const BOOL result = static_cast<BOOL>(Default());
    if (m_bModeless && !IsWizard())
        removeButtonRow();
    // Centred only after the button row is gone, so that the final height counts. A child sheet
    // stays where its parent put it.
    if (!(GetStyle() & WS_CHILD))
        CenterWindow();
    return result;
}

// Cuts off everything from the top of the OK button down. With a client area 300 high and the
// button at 265, the window becomes 35 lower.
void CPropertySheet::removeButtonRow()
{
    CRect row;
    ::GetWindowRect(::GetDlgItem(m_hWnd, IDOK), &row);
    // GetWindowRect gives screen coordinates, while the client height below counts from the
    // client's own top.
    ScreenToClient(&row);
    for (const int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP})
        ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
    // Escape still closes the sheet, but Enter must not.
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);

    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - (client.bottom - row.top),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* message)
{
    if (CWnd::PreTranslateMessage(message))
        return TRUE;
    // Only the sheet's own function knows the keys that turn the pages.
    if (message->message == WM_KEYDOWN)
        return SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(message)) != 0;
    return PreTranslateInput(message);
}

BOOL CPropertySheet::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // For a popup window ::GetParent returns its owner, which is where commands go that the sheet
    // does not handle. It is read first because a handler may destroy the sheet.
    const HWND owner = ::GetParent(m_hWnd);
    return CWnd::OnCmdMsg(id, code, extra, handlerInfo) ||
           routeBeyondDialog(owner, id, code, extra, handlerInfo);
}

LRESULT CPropertySheet::OnCommandHelp(WPARAM wParam, LPARAM context)
{
    const HWND page = currentPageWindow();
    return page ? ::SendMessage(page, WM_COMMANDHELP, wParam, context) : FALSE;
}
