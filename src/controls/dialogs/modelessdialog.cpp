/*
 * Runs a dialog without a modal loop of its own and, on request, holds the parent's top-level
 * frame in MFC's modal state for as long as the dialog is open. Create starts that state before
 * the window exists and DestroyWindow ends it before the window goes, with m_topFrame remembering
 * the frame in between. The owner hears of the end through ZTM_DESTROY_OWNED_WINDOW. With
 * m_autoDelete set, PostNcDestroy deletes the object, which must then come from new.
 */
#include <ztlib/ztdialog.h>

#include <ztlib/ztresult.h>
#include <ztlib/ztwindowmessages.h>

#include <win/guards.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtModelessDialog, ZtDialog)

BEGIN_MESSAGE_MAP(ZtModelessDialog, ZtDialog)
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_MESSAGE(ZTM_SHOW_OWNED_WINDOW, &ZtModelessDialog::OnShowOwnedWindow)
END_MESSAGE_MAP()

ZtModelessDialog::ZtModelessDialog(UINT resourceId, CWnd* parent, Int16s autoHide,
                                   Int16s autoDelete, Int16s disableParent)
    : ZtDialog(resourceId, parent), m_autoDelete(autoDelete),
      m_autoHide(autoHide && !disableParent), m_disableParent(disableParent)
{
    SetOwner(parent);
}

ZtModelessDialog::~ZtModelessDialog()
{
    // Left to the base class, the window would go without the frame and the owner being told.
    m_autoDelete = FALSE;
    // With the flag cleared, PostNcDestroy does not delete the object a second time.
    ZtModelessDialog::DestroyWindow();
}

BOOL ZtModelessDialog::Create()
{
    ZT_ASSERT(m_templateId != 0);
    if (!m_pParentWnd)
        m_disableParent = FALSE;
    if (m_disableParent)
        enableParent(FALSE, m_pParentWnd);

    // A failed creation can still reach PostNcDestroy, which would delete the object while this
    // method goes on to use it.
    const win::ScopedValue survivesFailure(m_autoDelete, FALSE);
    // MFC puts the main window in place of a null parent, so the desktop is named instead.
    if (ZtDialog::Create(m_templateId, m_pParentWnd ? m_pParentWnd : GetDesktopWindow()))
        return TRUE;
    if (m_topFrame)
        enableParent(TRUE, m_pParentWnd);
    return FALSE;
}

Int16s ZtModelessDialog::enableParent(Int16s enable, CWnd* parent)
{
    // Emptying the field makes the callers' tests fail from then on, so one BeginModalState gets
    // one EndModalState.
    const HWND modalFrame = std::exchange(m_topFrame, nullptr);
    if (!parent)
        parent = enable && ::IsWindow(modalFrame) ? FromHandle(modalFrame) : GetParent();
    if (!parent)
        return FALSE;

    CFrameWnd* frame = parent->GetTopLevelFrame();
    if (frame && enable) {
        frame->EndModalState();
    } else if (frame) {
        m_topFrame = frame->m_hWnd;
        frame->BeginModalState();
        // BeginModalState also disables windows the frame owns, which can include this dialog.
        if (m_hWnd)
            EnableWindow();
    }
    return TRUE;
}

void ZtModelessDialog::notifyOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const CWnd* owner = GetOwner())
        owner->SendMessage(message, wParam, lParam);
}

BOOL ZtModelessDialog::DestroyWindow()
{
    if (m_disableParent && m_topFrame)
        enableParent(TRUE);
    return ZtDialog::DestroyWindow();
}

void ZtModelessDialog::PostNcDestroy()
{
    if (m_autoDelete)
        delete this;
}

void ZtModelessDialog::OnOK()
{
    if (UpdateData(TRUE))
        DestroyWindow();
}

void ZtModelessDialog::OnCancel()
{
    DestroyWindow();
}

void ZtModelessDialog::OnClose()
{
    notifyOwner(ZTM_DESTROY_OWNED_WINDOW, m_templateId, reinterpret_cast<LPARAM>(this));
    ZtDialog::OnClose();
}

void ZtModelessDialog::OnDestroy()
{
    ZtDialog::OnDestroy();
    // The owner must drop its pointer now, as an auto-deleting object is gone soon after.
    notifyOwner(ZTM_DESTROY_OWNED_WINDOW, m_templateId, reinterpret_cast<LPARAM>(this));
}

LRESULT ZtModelessDialog::OnShowOwnedWindow(WPARAM show, LPARAM)
{
    if (m_autoHide)
        ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    return 0;
}

} // namespace ZtLib300
