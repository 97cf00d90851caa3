// The main frame as the shell's way in: dropped files and the DDE conversation.

#include <afxwin.h>

#include <win/guards.h>

#include <dde.h>

namespace {

/// The acknowledgement of WM_DDE_INITIATE hands its receiver one reference to each atom.
ATOM addReference(ATOM atom)
{
    TCHAR name[256];
    return ::GlobalGetAtomName(atom, name, std::size(name)) ? ::GlobalAddAtom(name) : 0;
}

CString readCommand(HGLOBAL block, bool unicode)
{
    // Another process wrote the block, so it need not be terminated.
    const win::LockedGlobal<char> data(block);
    if (!data)
        return {};
    if (!unicode)
        return {data.get(), static_cast<int>(::strnlen(data.get(), data.size()))};
    const auto* text = reinterpret_cast<LPCWSTR>(data.get());
    return {text, static_cast<int>(::wcsnlen(text, data.size() / sizeof *text))};
}

} // namespace

void CFrameWnd::OnDropFiles(HDROP drop)
{
    const win::ScopeExit finish([drop] { ::DragFinish(drop); });
    CWinApp* app = AfxGetApp();
    const UINT count = app ? ::DragQueryFile(drop, static_cast<UINT>(-1), nullptr, 0) : 0;
    SetActiveWindow();
    for (UINT index = 0; index < count; ++index) {
        const UINT length = ::DragQueryFile(drop, index, nullptr, 0);
        CString path;
        ::DragQueryFile(drop, index, path.GetBuffer(length), length + 1);
        path.ReleaseBuffer();
        app->OpenDocumentFile(path);
    }
}

LRESULT CFrameWnd::OnDDEInitiate(WPARAM client, LPARAM atoms)
{
    const CWinApp* app = AfxGetApp();
    if (isMainWindow() && app->m_atomApp && LOWORD(atoms) == app->m_atomApp &&
        HIWORD(atoms) == app->m_atomSystemTopic) {
        ::SendMessage(
            reinterpret_cast<HWND>(client), WM_DDE_ACK, reinterpret_cast<WPARAM>(m_hWnd),
            MAKELPARAM(addReference(app->m_atomApp), addReference(app->m_atomSystemTopic)));
    }
    return 0;
}

LRESULT CFrameWnd::OnDDEExecute(WPARAM client, LPARAM commands)
{
    constexpr UINT_PTR acknowledged = 0x8000;
    constexpr UINT_PTR busy = 0x4000;

    const auto sender = reinterpret_cast<HWND>(client);
    CString command = readCommand(reinterpret_cast<HGLOBAL>(commands), ::IsWindowUnicode(sender));

    // The answer goes first: the shell must not wait for a message box or a print job. A disabled
    // frame is under a modal dialog, which must not have documents opened behind it.
    const bool ready = isMainWindow() && IsWindowEnabled();
    ::PostMessage(sender, WM_DDE_ACK, reinterpret_cast<WPARAM>(m_hWnd),
                  ::PackDDElParam(WM_DDE_ACK, ready ? acknowledged : busy, commands));
    if (ready)
        AfxGetApp()->OnDDECommand(command.GetBuffer());
    return 0;
}

LRESULT CFrameWnd::OnDDETerminate(WPARAM client, LPARAM)
{
    ::PostMessage(reinterpret_cast<HWND>(client), WM_DDE_TERMINATE,
                  reinterpret_cast<WPARAM>(m_hWnd), 0);
    return 0;
}
