// ZtToolBar: creation, images and painting.
#include <ztlib/zttoolbar.h>

#include "controls/childwindows.h"

#include <win/guards.h>
#include <ztlib/ztresult.h>

#include <iterator>

namespace ZtLib300 {

namespace {

struct ButtonSizes {
    SIZE button;
    SIZE image;
};

// CToolBar::SetSizes demands buttons at least 7 pixels wider and 6 higher than their images; both
// pairs keep to that.
constexpr ButtonSizes smallSizes{{23, 22}, {16, 15}};
constexpr ButtonSizes largeSizes{{39, 38}, {32, 32}};

} // namespace

IMPLEMENT_DYNAMIC(ZtToolBar, CToolBar)

BEGIN_MESSAGE_MAP(ZtToolBar, CToolBar)
    ON_WM_CREATE()
    ON_WM_SETTINGCHANGE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL ZtToolBar::Create(CWnd* parent, UINT id)
{
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                            CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    return CreateEx(parent, TBSTYLE_FLAT, style, GetBorders(), id);
}

int ZtToolBar::OnCreate(LPCREATESTRUCT creation)
{
    if (CToolBar::OnCreate(creation) == -1)
        return -1;
    // Without this style users can't rearrange the buttons by dragging.
    ModifyStyle(CCS_ADJUSTABLE, 0);
    GetToolBarCtrl().SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    return 0;
}

// Only locates the resources; setLargeButtons loads the images and has to be called afterwards.
// Both bitmaps must be in the module where the small one is found. A null large name is accepted,
// but then setLargeButtons(TRUE) returns FALSE.
Int16s ZtToolBar::loadBitmaps(const NCHAR* smallName, const NCHAR* largeName)
{
    ZT_ASSERT(smallName != nullptr);
    m_imageWellModule = AfxFindResourceHandle(smallName, RT_BITMAP);
    m_smallImageWell = FindResource(m_imageWellModule, smallName, RT_BITMAP);
    m_largeImageWell = largeName ? FindResource(m_imageWellModule, largeName, RT_BITMAP) : nullptr;
    return m_smallImageWell && (!largeName || m_largeImageWell);
}

Int16s ZtToolBar::loadBitmaps(UINT smallId, UINT largeId)
{
    // A large ID of 0 becomes a null name and so means that there are no large images.
    return loadBitmaps(MAKEINTRESOURCE(smallId), MAKEINTRESOURCE(largeId));
}

Int16s ZtToolBar::setLargeButtons(Int16s large)
{
    const HRSRC well = large ? m_largeImageWell : m_smallImageWell;
    // Loaded before anything is changed, so that a failure leaves the bar as it was.
    win::UniqueGdi<HBITMAP> images(well ? AfxLoadSysColorBitmap(m_imageWellModule, well) : nullptr);
    if (!images)
        return FALSE;

    // A pending layout has to run first, or the offsets of the child controls would be measured
    // from outdated item positions.
    if (m_bDelayedButtonLayout)
        Layout();
    const std::vector<PlacedControl> controls = placedControls();

    // With the arrows on, the control would count their width into the new button size.
    enableToolbarDropDownArrows(FALSE);
    const BOOL imagesSet = SetBitmap(images.release());
    // CToolBar reloads the images from these two fields when the system colours change, so they
    // must name the set now in use.
    m_hRsrcImageWell = well;
    m_hInstImageWell = m_imageWellModule;
    const ButtonSizes& sizes = large ? largeSizes : smallSizes;
    SetSizes(sizes.button, sizes.image);
    enableToolbarDropDownArrows(TRUE);

    // The items have new sizes by now; the offsets recorded before the change put each control
    // back at its own placeholder.
    moveToPlaceholders(controls);
    return imagesSet != FALSE;
}

void ZtToolBar::enableDropDownArrows(UINT command)
{
    // A command that is not on the bar is ignored, and the button keeps its other style bits.
    if (const int index = CommandToIndex(command); index != -1)
        SetButtonStyle(index, GetButtonStyle(index) | TBBS_DROPDOWN);
}

void ZtToolBar::deleteButton(long index)
{
    GetToolBarCtrl().DeleteButton(index);
    // MFC keeps its own count of the buttons, which HideSeparators uses as its loop limit;
    // deleting through the control does not update it.
    m_nCount = GetToolBarCtrl().GetButtonCount();
}

void ZtToolBar::enableToolbarDropDownArrows(Int16s enable)
{
    CToolBarCtrl& control = GetToolBarCtrl();
    const DWORD others = control.GetExtendedStyle() & ~TBSTYLE_EX_DRAWDDARROWS;
    control.SetExtendedStyle(others | (enable ? TBSTYLE_EX_DRAWDDARROWS : 0));
}

void ZtToolBar::OnSettingChange(UINT flags, LPCTSTR section)
{
    // The control would answer these two by forgetting its button size.
    if (flags == SPI_SETNONCLIENTMETRICS || flags == SPI_SETWORKAREA)
        return;

    // The arrows stay off while the base class handles the change, for the same reason as in
    // setLargeButtons.
    enableToolbarDropDownArrows(FALSE);
    CToolBar::OnSettingChange(flags, section);
    enableToolbarDropDownArrows(TRUE);
}

void ZtToolBar::OnPaint()
{
    if (m_bDelayedButtonLayout)
        Layout();

    CPaintDC dc(this);
    // The control paints into the given device context, so HideSeparators can then cover parts of
    // the result within the same paint cycle. The opposite order would let the control draw over
    // the covered places.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
    HideSeparators(&dc);
}

BOOL ZtToolBar::OnEraseBkgnd(CDC* dc)
{
    if (CBrush* background = GetBackgroundBrush()) {
        CRect window;
        GetWindowRect(&window);
        // Moves the rectangle to the origin but keeps the size of the whole window, which is at
        // least that of the client area.
        window.OffsetRect(-window.left, -window.top);
        dc->FillRect(&window, background);
    }
    return CToolBar::OnEraseBkgnd(dc);
}

CBrush* ZtToolBar::GetBackgroundBrush()
{
    NCHAR className[1024];
    WNDCLASSEX windowClass{sizeof windowClass};
    if (!m_hWnd || !GetClassName(m_hWnd, className, std::size(className)) ||
        !GetClassInfoEx(AfxGetInstanceHandle(), className, &windowClass))
        return nullptr;
    // FromHandle returns a temporary object that MFC deletes later, so callers must use it at once
    // and not keep it.
    return CBrush::FromHandle(windowClass.hbrBackground);
}

// Paints the background over items that lie beneath child windows, so that a separator does not
// show around the combo box placed on it. An empty clip box or a missing brush leaves nothing to
// do.
void ZtToolBar::HideSeparators(CDC* dc)
{
    CBrush* background = GetBackgroundBrush();
    CRect clip(0, 0, 0, 0);
    dc->GetClipBox(&clip);
    if (!background || clip.IsRectEmpty())
        return;

    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        CRect covered = rectInParent(child);
        covered.NormalizeRect();

        for (int index = 0; index < m_nCount; ++index) {
            CRect item;
            GetItemRect(index, &item);
            item.NormalizeRect();
            CRect common;
            // The first intersection is only a test; the second overwrites it. With an item from 0
            // to 60 and a child from 10 to 50, all of 0 to 60 within the clip box is filled.
            if (common.IntersectRect(&covered, &item) && common.IntersectRect(&item, &clip))
                dc->FillRect(&common, background);
        }
    }
}

} // namespace ZtLib300
