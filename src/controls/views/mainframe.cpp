/*
 * Runs the main MDI frame: it creates its control bars with the window, asks the MDI children
 * before closing, and passes help requests and changes of system settings to the application
 * object. Closing and counting both walk the children through getNextMDIChildWnd, which keeps its
 * place in m_childCursor. Since that cursor is shared, a walk starts by setting it to null, and
 * two walks must not overlap.
 */
#include <ztlib/ztframe.h>

#include <ztlib/ztapp.h>

namespace ZtLib300 {

namespace {

/// The section of the system profile that holds the default printer.
constexpr LPCWSTR printerSection = L"windows";

void reportSettingChange(UINT flags, LPCWSTR section)
{
    if (ZtApp* app = ZtApp::GetApp())
        app->onSettingChange(flags, section);
}

} // namespace

IMPLEMENT_DYNAMIC(ZtMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(ZtMDIFrameWnd, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SETTINGCHANGE()
    ON_WM_DEVMODECHANGE()
    ON_COMMAND(ID_HELP_INDEX, &ZtMDIFrameWnd::OnHelpIndex)
    ON_COMMAND(ID_DEFAULT_HELP, &ZtMDIFrameWnd::OnHelpIndex)
    ON_COMMAND(ID_HELP_USING, &ZtMDIFrameWnd::OnHelpUsing)
    ON_COMMAND(ID_HELP, &ZtMDIFrameWnd::OnHelp)
END_MESSAGE_MAP()

ZtMDIFrameWnd::ZtMDIFrameWnd() = default;

ZtMDIFrameWnd::~ZtMDIFrameWnd() = default;

int ZtMDIFrameWnd::OnCreate(LPCREATESTRUCT cs)
{
    // The bars need the frame's window, so the base class goes first; a failure of either returns
    // -1, which makes MFC give up creating the window.
    return CMDIFrameWnd::OnCreate(cs) != -1 && createControlBars() ? 0 : -1;
}

short ZtMDIFrameWnd::createControlBars()
{
    return TRUE;
}

UINT ZtMDIFrameWnd::getToolBarIDs(UINT*&, UINT&, UINT&, UINT&)
{
    return 0;
}

short ZtMDIFrameWnd::getStatusBarIDs(UINT*&, UINT&)
{
    return FALSE;
}

BOOL ZtMDIFrameWnd::OnBarCheck(UINT id)
{
    return CMDIFrameWnd::OnBarCheck(id);
}

void ZtMDIFrameWnd::SetTitleField(CString title)
{
    m_strTitle = std::move(title);
}

void ZtMDIFrameWnd::updateStatusBar()
{
    if (!m_statusBar.m_hWnd)
        return;
    // The message has the panes updated now instead of at the next idle time, and UpdateWindow
    // paints them at once.
    m_statusBar.SendMessage(WM_IDLEUPDATECMDUI);
    m_statusBar.UpdateWindow();
}

void ZtMDIFrameWnd::OnClose()
{
    if (canCloseChildren())
        CMDIFrameWnd::OnClose();
}

short ZtMDIFrameWnd::canCloseChildren()
{
    m_childCursor = nullptr;
    while (ZtMDIChildWnd* child = getNextMDIChildWnd()) {
        if (!child->canClose())
            return FALSE;
    }
    return TRUE;
}

ZtMDIChildWnd* ZtMDIFrameWnd::getNextMDIChildWnd()
{
    // A null cursor means the first child of the client window; otherwise the walk goes on from
    // the sibling after the last child returned. At the end the cursor is null again, so one more
    // call would start over.
    m_childCursor = m_childCursor ? ::GetWindow(m_childCursor, GW_HWNDNEXT)
                                  : ::GetWindow(m_hWndMDIClient, GW_CHILD);
    for (; m_childCursor; m_childCursor = ::GetWindow(m_childCursor, GW_HWNDNEXT)) {
        // The icon title of a minimised child is a sibling that the child owns.
        auto* child = dynamic_cast<ZtMDIChildWnd*>(FromHandlePermanent(m_childCursor));
        if (child && !::GetWindow(m_childCursor, GW_OWNER))
            return child;
    }
    return nullptr;
}

WORD ZtMDIFrameWnd::getCountCMDIChildWnds()
{
    m_childCursor = nullptr;
    WORD count = 0;
    while (getNextMDIChildWnd())
        ++count;
    return count;
}

void ZtMDIFrameWnd::OnSettingChange(UINT flags, LPCTSTR section)
{
    CMDIFrameWnd::OnSettingChange(flags, section);
    reportSettingChange(flags, section);
}

void ZtMDIFrameWnd::OnDevModeChange(LPTSTR deviceName)
{
    CMDIFrameWnd::OnDevModeChange(deviceName);
    reportSettingChange(0, printerSection);
}

void ZtMDIFrameWnd::WinHelpW(DWORD data, UINT command)
{
    const CWaitCursor wait;
    PrepareForHelp();
    CWnd* popup = GetLastActivePopup();
    if (ZtApp* app = ZtApp::GetApp())
        app->showHelp(popup ? popup : this, command, data);
}

} // namespace ZtLib300
