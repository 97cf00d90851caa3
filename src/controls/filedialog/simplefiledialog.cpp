#include <ztlib/ztfiledialog.h>

#include "controls/filedialog/standardcontrols.h"

#include <shlobj.h>

namespace ZtLib300 {
namespace {

constexpr int BarImageSize = 32;
constexpr int PlacesBarBorders = 4;
constexpr int BarMargin = 5;
constexpr SIZE Proportion{552, 335};

} // namespace

const long ZtSimpleFileDialog::PlacesBtnHt;
const long ZtSimpleFileDialog::ListMinHt;

ZtSimpleFileDialog::ZtSimpleFileDialog(int bOpenFileDialog, const wchar_t* defaultExtension,
                                       const wchar_t* fileName, DWORD flags, const wchar_t* filter,
                                       CWnd* parent, DWORD placesFlags, DWORD structSize)
    : ZtFileDialogBase(bOpenFileDialog, defaultExtension, fileName, flags & ~OFN_ENABLESIZING,
                       filter, parent, placesFlags, structSize)
{
}

CWnd* ZtSimpleFileDialog::GetParentWnd()
{
    return GetParent();
}

auto ZtSimpleFileDialog::GetControlSizingInfos() -> const ControlSizingInfo*
{
    return StandardSizingInfos<ZtSimpleFileDialog>;
}

void ZtSimpleFileDialog::OnInitDone()
{
    ZtFileDialogBase::OnInitDone();
    m_laidOut = FALSE;
    InitCheckBox();
    InitPlacesBar(BarImageSize);
}

void ZtSimpleFileDialog::OnFolderChange()
{
    if (!std::exchange(m_laidOut, TRUE))
        addToolBarButtons();
    updatePlacesBar();
    adjustLayout();
}

void ZtSimpleFileDialog::GotoFolder(int folderId)
{
    const HWND dialog = GetParentWnd()->GetSafeHwnd();
    if (folderId != CSIDL_DESKTOP || !openDesktopEntry(dialog))
        openFolderByPath(dialog, GetDirectoryPath(folderId));
}

void ZtSimpleFileDialog::InitCheckBox()
{
    if (adoptControl(GetParentWnd()->GetSafeHwnd(), *this, IDC_FILE_CHECK_BOX))
        UpdateCheckBox(TRUE);
}

void ZtSimpleFileDialog::UpdateCheckBox(int fromInit)
{
    const HWND dialog = GetParentWnd()->GetSafeHwnd();
    const HWND checkBox = standardControl(dialog, IDC_FILE_CHECK_BOX);
    if (!checkBox)
        return;
    const int rowHeight = windowRectOf(m_hWnd).bottom - windowRectOf(checkBox).top;

    const HWND typeCombo = standardControl(dialog, TypeComboId);
    const bool replacesCombo =
        wantsCheckBox() && !m_bOpenFileDialog && typeCombo && !isShownWithParent(typeCombo);
    if (replacesCombo) {
        const CRect combo = rectInParent(typeCombo);
        ::SetWindowPos(checkBox, HWND_TOP, combo.left, combo.top, 0, 0, SWP_NOSIZE);
    }
    ::ShowWindow(checkBox, wantsCheckBox() ? SW_SHOW : SW_HIDE);

    if (fromInit && (replacesCombo || !wantsCheckBox())) {
        growWindow(m_hWnd, CSize(0, -rowHeight));
        growWindow(dialog, CSize(0, -rowHeight));
    }
    fillCheckBox(checkBox);
}

void ZtSimpleFileDialog::adjustDialogWidth() {}

void ZtSimpleFileDialog::getPreferredSize(SIZE* places, SIZE* dialog)
{
    const LONG placesHeight = m_placesButtonCount * PlacesBtnHt + PlacesBarBorders + 2 * BarMargin;
    const SIZE forPlaces{placesHeight * Proportion.cx / Proportion.cy, placesHeight};

    const CRect toolBar = screenToClient(m_hWnd, windowRectOf(findToolBar()->GetSafeHwnd()));
    const LONG toolBarWidth = toolBar.right + BarMargin;
    const SIZE forToolBar{toolBarWidth, toolBarWidth * Proportion.cy / Proportion.cx};

    *dialog = forPlaces.cx < forToolBar.cx ? forToolBar : forPlaces;
    *places = {m_placesButtonWidth + PlacesBarBorders, dialog->cy - 2 * BarMargin};
}

void ZtSimpleFileDialog::addToolBarButtons()
{
    adjustDialogWidth();
    Init();
    const CToolBarCtrl* const toolBar = findToolBar();
    const CListCtrl* const list = findListCtrl();
    ZT_ASSERT(toolBar && list);
    if (!toolBar || !list)
        return;
    widenToolBar(*toolBar, *list);

    CSize places(0, 0);
    CSize size(0, 0);
    getPreferredSize(&places, &size);
    m_placesBar.MoveWindow(BarMargin, BarMargin, places.cx, places.cy);
    const CSize growth = resizeTemplateWindow(m_hWnd, size);
    OnSizeChanged();

    const HWND dialog = GetParentWnd()->GetSafeHwnd();
    m_listSize = windowRectOf(*list).Size() + growth;
    growWindow(dialog, growth);
    moveControlsBelowList(dialog, growth.cy);
    resizeFileList(dialog, m_listSize);
    m_placesBar.SetButtonSize(CSize(m_placesButtonWidth, PlacesBtnHt));
}

void ZtSimpleFileDialog::adjustLayout()
{
    // It is empty when the dialog could not be laid out.
    if (m_listSize.cx > 0)
        resizeFileList(GetParentWnd()->GetSafeHwnd(), m_listSize);
}

} // namespace ZtLib300
