#include "dialogs/dialogsupport.h"
#include "dialogs/templatelayout.h"

#include <afxwin.h>
#include <win/guards.h>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_MESSAGE(WM_SETFONT, &CDialog::HandleSetFont)
    ON_MESSAGE(WM_COMMANDHELP, &CDialog::OnCommandHelp)
END_MESSAGE_MAP()

namespace {

LPCDLGTEMPLATE loadTemplate(HINSTANCE module, LPCTSTR name)
{
    return reinterpret_cast<LPCDLGTEMPLATE>(
        afx::detail::resourceBytes(module, name, RT_DIALOG).data());
}

/// A multi-line edit control swallows Escape, and sends a WM_CLOSE that ignores a disabled Cancel.
bool isEscapeInMultiLineEdit(const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE)
        return false;
    TCHAR name[8] = {};
    ::GetClassName(message.hwnd, name, std::size(name));
    return _tcsicmp(name, WC_EDIT) == 0 &&
           (::GetWindowLong(message.hwnd, GWL_STYLE) & ES_MULTILINE);
}

} // namespace

INT_PTR CALLBACK AfxDlgProc(HWND handle, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* dialog = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(handle));
    if (!dialog)
        return TRUE;

    // An exception cannot be left to unwind through the system's dialog procedure.
    try {
        return dialog->OnInitDialog();
    } catch (CException* exception) {
        const win::ScopeExit deletion([exception] { exception->Delete(); });
        if (CWinThread* thread = AfxGetThread())
            thread->ProcessWndProcException(exception, &AfxGetThreadState()->m_lastSentMsg);
        if (CWnd::FromHandlePermanent(handle))
            dialog->EndDialog(-1);
        return FALSE;
    }
}

CDialog::CDialog() = default;

CDialog::CDialog(LPCTSTR templateName, CWnd* parent) : m_pParentWnd(parent)
{
    setTemplateName(templateName);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : CDialog(MAKEINTRESOURCE(templateId), parent) {}

CDialog::~CDialog() = default;

void CDialog::setTemplateName(LPCTSTR name)
{
    m_lpszTemplateName = name;
    if (IS_INTRESOURCE(name) && m_nIDHelp == 0)
        m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(name));
}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent)
{
    setTemplateName(templateName);
    HINSTANCE module = AfxFindResourceHandle(templateName, RT_DIALOG);
    return createWindow(loadTemplate(module, templateName),
                        (parent ? parent : AfxGetMainWnd())->GetSafeHwnd(), module);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    return CDialog::Create(MAKEINTRESOURCE(templateId), parent);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent, void* initData)
{
    m_lpDialogInit = initData;
    return createWindow(dialogTemplate, (parent ? parent : AfxGetMainWnd())->GetSafeHwnd(),
                        AfxGetResourceHandle());
}

BOOL CDialog::CreateIndirect(HGLOBAL dialogTemplate, CWnd* parent)
{
    const win::LockedGlobal<const DLGTEMPLATE> locked(dialogTemplate);
    return CreateIndirect(locked.get(), parent);
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent, void* initData)
{
    m_lpDialogTemplate = dialogTemplate;
    m_lpDialogInit = initData;
    if (parent)
        m_pParentWnd = parent;
    return dialogTemplate != nullptr;
}

BOOL CDialog::InitModalIndirect(HGLOBAL dialogTemplate, CWnd* parent)
{
    m_hDialogTemplate = dialogTemplate;
    if (parent)
        m_pParentWnd = parent;
    return dialogTemplate != nullptr;
}

BOOL CDialog::createWindow(LPCDLGTEMPLATE dialogTemplate, HWND owner, HINSTANCE instance)
{
    const auto layout = afx::detail::TemplateLayout::of(dialogTemplate);
    if (!layout || m_hWnd)
        return FALSE;
    m_templateHasNoPosition = layout->x == 0 && layout->y == 0 &&
                              !(layout->style & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN));

    // While this is set, EndDialog only takes note, as it does for a modal dialog.
    const bool isModal = std::exchange(m_continueModal, true);
    AfxHookWindowCreate(this);
    const HWND handle = ::CreateDialogIndirect(instance, dialogTemplate, owner, AfxDlgProc);
    if (!AfxUnhookWindowCreate()) {
        m_continueModal = false;
        PostNcDestroy();
        return FALSE;
    }

    // An object that has lost its window again may have deleted itself.
    if (!FromHandlePermanent(handle))
        return FALSE;
    if (isModal || std::exchange(m_continueModal, false))
        return TRUE;

    // A modeless dialog that ended during its initialisation would stay behind, hidden.
    DestroyWindow();
    return FALSE;
}

INT_PTR CDialog::DoModal()
{
    if (m_lpszTemplateName) {
        HINSTANCE module = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
        return runModal(loadTemplate(module, m_lpszTemplateName), module);
    }
    const win::LockedGlobal<const DLGTEMPLATE> locked(m_hDialogTemplate);
    return runModal(locked ? locked.get() : m_lpDialogTemplate, AfxGetResourceHandle());
}

INT_PTR CDialog::runModal(LPCDLGTEMPLATE dialogTemplate, HINSTANCE instance)
{
    if (!dialogTemplate || m_hWnd)
        return -1;

    const HWND owner = PreModal();
    AfxUnhookWindowCreate();
    const win::ScopeExit postModal([this] { PostModal(); });
    const afx::detail::ModalScope modal(*this, owner);

    // OnInitDialog may end the dialog before its loop has begun.
    m_nModalResult = -1;
    const win::ScopedValue running(m_continueModal, true);
    if (createWindow(dialogTemplate, owner, instance) && m_continueModal)
        RunModalLoop(MLF_SHOWONIDLE | (GetStyle() & DS_NOIDLEMSG ? MLF_NOIDLEMSG : 0));
    return m_nModalResult;
}

HWND CDialog::PreModal()
{
    const HWND owner = GetSafeOwner(m_pParentWnd, &m_hWndTop)->GetSafeHwnd();
    AfxHookWindowCreate(this);
    return owner;
}

void CDialog::PostModal()
{
    AfxUnhookWindowCreate();
    Detach();
    if (const HWND top = std::exchange(m_hWndTop, nullptr))
        ::EnableWindow(top, TRUE);
}

void CDialog::EndDialog(int result)
{
    if (m_continueModal)
        EndModalLoop(result);
    else
        ::EndDialog(m_hWnd, result);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    const HWND handle = m_hWnd;
    const bool mayCentre = !(GetStyle() & (WS_VISIBLE | WS_CHILD));
    CRect before;
    GetWindowRect(&before);

    PreInitDialog();
    const LRESULT result = Default();
    if (!mayCentre || !FromHandlePermanent(handle))
        return result;

    CRect after;
    GetWindowRect(&after);
    if (after.TopLeft() == before.TopLeft() && !(GetStyle() & WS_VISIBLE) && CheckAutoCenter())
        CenterWindow();
    return result;
}

void CDialog::PreInitDialog() {}

BOOL CDialog::CheckAutoCenter()
{
    return m_templateHasNoPosition;
}

BOOL CDialog::OnInitDialog()
{
    const BOOL filled =
        m_lpDialogInit ? ExecuteDlgInit(m_lpDialogInit) : ExecuteDlgInit(m_lpszTemplateName);
    if (filled && UpdateData(FALSE))
        return TRUE;
    EndDialog(-1);
    return FALSE;
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM)
{
    OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
    return Default();
}

void CDialog::OnSetFont(CFont*) {}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM context)
{
    if (context == 0 && m_nIDHelp != 0)
        context = HID_BASE_RESOURCE + m_nIDHelp;
    CWinApp* app = AfxGetApp();
    if (context == 0 || !app)
        return FALSE;
    app->WinHelp(context);
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    if (CWnd::PreTranslateMessage(message))
        return TRUE;
    if (!isEscapeInMultiLineEdit(*message))
        return PreTranslateInput(message);

    const HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    if (GetStyle() & WS_CHILD)
        return FALSE;
    if (!cancel || ::IsWindowEnabled(cancel))
        SendMessage(WM_COMMAND, IDCANCEL);
    return TRUE;
}

BOOL CDialog::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    const HWND owner = ::GetParent(m_hWnd);
    return CWnd::OnCmdMsg(id, code, extra, handlerInfo) ||
           afx::detail::routeBeyondDialog(owner, id, code, extra, handlerInfo);
}
