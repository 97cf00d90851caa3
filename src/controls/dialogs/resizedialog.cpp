/*
 * Lets a dialog be sized, moves and stretches its controls with it, and can keep its rectangle
 * between runs. OnInitDialog records the starting rectangle, which then serves as the smallest
 * size, as the base from which growth is measured and as the test for whether there is a new
 * position to store. A derived class registers its controls with AddControl after calling this
 * OnInitDialog, because looking them up by id needs the owner window set there.
 */
#include <ztlib/ztresizedialog.h>

#include "controls/childwindows.h"
#include "controls/dialogs/sizing.h"

#include <win/guards.h>

namespace ZtLib300 {

namespace {

constexpr UINT GripId = 58777;
/// OBM_SIZE, which the system's headers define only on request.
constexpr UINT SystemGripBitmap = 32766;

} // namespace

IMPLEMENT_DYNAMIC(ZtResizeDialog, ZtDialog)

BEGIN_MESSAGE_MAP(ZtResizeDialog, ZtDialog)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

ZtResizeDialog::ZtResizeDialog(UINT templateId, CWnd* parent, Int16s showGrip,
                               Int16s rememberPosition, ZtString section, ZtString entry)
    : ZtDialog(templateId, parent), m_showsGrip(showGrip), m_remembersPosition(rememberPosition),
      m_section(std::move(section)), m_entry(std::move(entry))
{
}

ZtResizeDialog::~ZtResizeDialog() = default;

BOOL ZtResizeDialog::PreCreateWindow(CREATESTRUCT& create)
{
    if (m_showsGrip && isSizable())
        create.style |= WS_THICKFRAME | WS_SYSMENU;
    return TRUE;
}

BOOL ZtResizeDialog::Create()
{
    return Create(m_templateId, m_pParentWnd);
}

BOOL ZtResizeDialog::OnInitDialog()
{
    // The window stays hidden until finishRestoringPosition shows it, so that it is not seen to
    // jump to its stored place.
    if (m_remembersPosition)
        ShowWindow(SW_HIDE);
    ZtDialog::OnInitDialog();
    setApplicationIcon(*this);

    // This must come before beginRestoringPosition moves the window.
    GetWindowRect(&m_initialRect);
    m_resizeInfo.SetOwnerWindow(this);
    if (m_showsGrip && isSizable())
        createGrip();
    if (m_remembersPosition)
        beginRestoringPosition(*this, m_section, m_entry);
    // Sizing messages that arrive earlier find the flag unset, so nothing is laid out against a
    // rectangle not yet known.
    m_initialised = true;
    return TRUE;
}

void ZtResizeDialog::createGrip()
{
    if (!m_gripBitmap.GetSafeHandle())
        m_gripBitmap.LoadOEMBitmap(SystemGripBitmap);

    // The control takes the size of its bitmap.
    m_grip.Create(nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(0, 0, 4, 4), this, GripId);
    m_grip.SetBitmap(m_gripBitmap);
    // In a client area of 300 by 200, a grip of 16 by 16 goes to 284, 184.
    const CSize corner = clientRectOf(m_hWnd).Size() - windowRectOf(m_grip.m_hWnd).Size();
    m_grip.SetWindowPos(&wndTop, corner.cx, corner.cy, 0, 0, SWP_NOSIZE);
    // Move factors of 1 carry the grip along with the corner, and width and height factors of 0
    // keep its size.
    AddControl(GripId, 0, 0, 1, 1, TRUE);
}

void ZtResizeDialog::AllowSizing(Int16s horizontal, Int16s vertical)
{
    m_sizesHorizontally = horizontal;
    m_sizesVertically = vertical;
}

void ZtResizeDialog::AddControl(UINT id, double widthFactor, double heightFactor,
                                double xMoveFactor, double yMoveFactor, Int16s flags)
{
    m_resizeInfo.AddControl(id, widthFactor, heightFactor, xMoveFactor, yMoveFactor, flags);
}

void ZtResizeDialog::AddControl(CWnd* control, double widthFactor, double heightFactor,
                                double xMoveFactor, double yMoveFactor, Int16s flags,
                                const CRect* reference)
{
    m_resizeInfo.AddControl(control, widthFactor, heightFactor, xMoveFactor, yMoveFactor, flags,
                            reference);
}

void ZtResizeDialog::RemoveControl(CWnd* control)
{
    m_resizeInfo.RemoveControl(control);
}

void ZtResizeDialog::HideSizeIcon()
{
    if (m_grip.m_hWnd)
        m_grip.ShowWindow(SW_HIDE);
}

void ZtResizeDialog::resizeControls()
{
    // Growth is counted from the starting size and not from the last message: a dialog that began
    // at 400 by 300 and is now 500 by 340 passes 100, 40.
    if (m_initialised && isSizable())
        m_resizeInfo.Resize(windowRectOf(m_hWnd).Size() - m_initialRect.Size(), FALSE);
}

void ZtResizeDialog::OnSize(UINT type, int cx, int cy)
{
    if (type == SizeRestoreStored) {
        // Setting the stored size here brings an ordinary WM_SIZE, which takes the other branch
        // and lays out the controls.
        finishRestoringPosition(*this, m_section, m_entry, isSizable());
    } else {
        ZtDialog::OnSize(type, cx, cy);
        resizeControls();
    }
}

void ZtResizeDialog::OnGetMinMaxInfo(MINMAXINFO* limits)
{
    if (m_initialised && isSizable())
        limitSizing(*limits, m_initialRect.Size(), m_sizesHorizontally, m_sizesVertically);
}

BOOL ZtResizeDialog::OnEraseBkgnd(CDC* dc)
{
    // Excluding the controls narrows the clip region of a device context that belongs to the
    // caller, so its state is saved first.
    const win::SavedDC saved(dc->m_hDC);
    if (isSizable())
        m_resizeInfo.ExcludeItemRects(dc);
    return ZtDialog::OnEraseBkgnd(dc);
}

void ZtResizeDialog::OnDestroy()
{
    // The window still has its rectangle during WM_DESTROY. If OnInitDialog never finished, there
    // is no starting rectangle to compare with and nothing is stored.
    if (std::exchange(m_initialised, false) && m_remembersPosition)
        storePositionIfChanged(*this, m_initialRect, m_section, m_entry);
    ZtDialog::OnDestroy();
}

} // namespace ZtLib300
