/*
 * Gives the resizable dialog a modeless life, with its parent disabled meanwhile on request.
 * Unlike a modal state of the frame, this disables a single window, whose handle m_disabledWindow
 * keeps from Create until DestroyWindow enables it again. Closing and destroying are reported to
 * the owner, and PostNcDestroy deletes an object that has m_autoDelete set.
 */
#include <ztlib/ztresizedialog.h>

#include <ztlib/ztresult.h>
#include <ztlib/ztwindowmessages.h>

#include <win/guards.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtResizeModelessDialog, ZtResizeDialog)

BEGIN_MESSAGE_MAP(ZtResizeModelessDialog, ZtResizeDialog)
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_MESSAGE(ZTM_SHOW_OWNED_WINDOW, &ZtResizeModelessDialog::OnShowOwnedWindow)
END_MESSAGE_MAP()

ZtResizeModelessDialog::ZtResizeModelessDialog(UINT resourceId, CWnd* parent, Int16s autoHide,
                                               Int16s autoDelete, Int16s disableParent)
    : ZtResizeDialog(resourceId, parent, TRUE, TRUE), m_autoDelete(autoDelete),
      m_autoHide(autoHide && !disableParent), m_disableParent(disableParent)
{
    ZT_ASSERT(!(autoHide && disableParent));
    SetOwner(parent);
}

ZtResizeModelessDialog::~ZtResizeModelessDialog()
{
    // Left to the base class, the window would go with its parent disabled and its owner not told.
    m_autoDelete = FALSE;
    // PostNcDestroy runs within this call and must not delete an object already being destroyed.
    ZtResizeModelessDialog::DestroyWindow();
}

BOOL ZtResizeModelessDialog::Create()
{
    ZT_ASSERT(m_templateId != 0);
    if (!m_pParentWnd)
        m_disableParent = FALSE;
    // The dialog has no window yet, so GetParent could not supply the parent and it is passed in.
    if (m_disableParent)
        EnableParent(FALSE, m_pParentWnd);

    // PostNcDestroy can run when creation fails, and the lines below still need the object.
    const win::ScopedValue survivesFailure(m_autoDelete, FALSE);
    if (ZtDialog::Create(m_templateId, m_pParentWnd ? m_pParentWnd : GetDesktopWindow()))
        return TRUE;
    if (m_disabledWindow)
        EnableParent(TRUE);
    return FALSE;
}

Int16s ZtResizeModelessDialog::EnableParent(Int16s enable, CWnd* parent)
{
    if (!parent)
        parent = enable && m_disabledWindow ? FromHandle(m_disabledWindow) : GetParent();
    if (!parent)
        return FALSE;

    // A non-null handle means that a parent is waiting to be enabled, which is what Create and
    // DestroyWindow test.
    m_disabledWindow = enable ? nullptr : parent->m_hWnd;
    parent->EnableWindow(enable);
    return TRUE;
}

void ZtResizeModelessDialog::NotifyOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const CWnd* owner = GetOwner())
        owner->SendMessage(message, wParam, lParam);
}

BOOL ZtResizeModelessDialog::DestroyWindow()
{
    // Were the parent still disabled when the dialog goes, Windows would activate some other
    // window.
    if (m_disableParent && m_disabledWindow)
        EnableParent(TRUE);
    return ZtResizeDialog::DestroyWindow();
}

void ZtResizeModelessDialog::PostNcDestroy()
{
    if (m_autoDelete)
        delete this;
}

void ZtResizeModelessDialog::OnOK()
{
    // Input that fails validation keeps the dialog open.
    if (UpdateData(TRUE))
        DestroyWindow();
}

void ZtResizeModelessDialog::OnCancel()
{
    DestroyWindow();
}

void ZtResizeModelessDialog::OnClose()
{
    // OnDestroy sends this message again, so the owner must accept it twice for one dialog.
    NotifyOwner(ZTM_DESTROY_OWNED_WINDOW, m_templateId, reinterpret_cast<LPARAM>(this));
    ZtResizeDialog::OnClose();
}

void ZtResizeModelessDialog::OnDestroy()
{
    ZtResizeDialog::OnDestroy();
    NotifyOwner(ZTM_DESTROY_OWNED_WINDOW, m_templateId, reinterpret_cast<LPARAM>(this));
}

LRESULT ZtResizeModelessDialog::OnShowOwnedWindow(WPARAM show, LPARAM)
{
    // The dialog reappears without taking the activation from the window in use.
    if (m_autoHide)
        ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    return 0;
}

} // namespace ZtLib300
