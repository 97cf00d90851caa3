// The geometry of ZtFileDialog.

#include <ztlib/ztfiledialog.h>

#include "controls/filedialog/standardcontrols.h"

#include <ztlib/ztdpi.h>
#include <ztlib/ztwebfolders.h>
#include <ztlib/ztwindowmessages.h>

#include <optional>

namespace ZtLib300 {
namespace {

constexpr int PreviewGap = 8;
constexpr int PlacesBarBorder = 2;
constexpr int RowGapInDialogUnits = 4;
constexpr int EmptyCell = -1;

void addPreviewButton(CToolBarCtrl& toolBar, int command, UINT bitmapId, UINT tipId)
{
    TBADDBITMAP bitmap{AfxFindResourceHandle(MAKEINTRESOURCE(bitmapId), RT_BITMAP), bitmapId};
    toolBar.SendMessage(TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&bitmap));
    // That message's answer overlooks images that the dialog has put straight into the list.
    const auto images = reinterpret_cast<HIMAGELIST>(toolBar.SendMessage(TB_GETIMAGELIST));
    TBBUTTON button{.iBitmap = ImageList_GetImageCount(images) - 1,
                    .idCommand = command,
                    .fsState = TBSTATE_ENABLED,
                    .fsStyle = TBSTYLE_CHECK,
                    .iString = -1};
    toolBar.AddButtons(1, &button);

    const auto toolTips = reinterpret_cast<HWND>(toolBar.SendMessage(TB_GETTOOLTIPS));
    if (!toolTips)
        return;
    ZtString tip = resourceText(tipId);
    TOOLINFO tool{.cbSize = TTTOOLINFO_V1_SIZE,
                  .hwnd = toolBar,
                  .uId = static_cast<UINT_PTR>(command),
                  .lpszText = tip.GetBuffer()};
    ::SendMessage(toolTips, TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&tool));
}

int rowGap(const CDialog& dialog)
{
    static const int gap = [&] {
        CRect rect(0, 0, RowGapInDialogUnits, RowGapInDialogUnits);
        dialog.MapDialogRect(&rect);
        return rect.Height();
    }();
    return gap;
}

/// Some labels are two lines high. Centred on a row, a text of one line would ride above its field.
void centreLabelText(HWND label)
{
    if (label && textWidth(label) <= clientRectOf(label).Width())
        CWnd::FromHandle(label)->ModifyStyle(0, SS_CENTERIMAGE);
}

/// The file list ends where the toolbar does, and not every system moves that with the dialog.
void anchorToolBar(HWND dialog, HWND toolBar, int margin)
{
    const CRect rect = rectInParent(toolBar);
    const int left = clientRectOf(dialog).right - margin - rect.Width();
    moveChild(toolBar, CPoint(left, rect.top));

    const HWND lookIn = standardControl(dialog, LookInComboId);
    growWindow(lookIn, CSize(left - rectInParent(lookIn).right, 0));
}

/// Where the standard controls begin: at the file list, unless a host has asked for the system's
/// places bar as well.
int leftOfStandardControls(HWND dialog)
{
    const HWND systemPlaces = standardControl(dialog, SystemPlacesBarId);
    return rectInParent(isShownWithParent(systemPlaces) ? systemPlaces
                                                        : standardControl(dialog, FileListId))
        .left;
}

} // namespace

auto ZtFileDialog::GetControlSizingInfos() -> const ControlSizingInfo*
{
    return StandardSizingInfos<ZtFileDialog>;
}

ZtFileDialog::ResizeControlMap ZtFileDialog::GetResizeControlMap()
{
    static constexpr int ids[] = {ReadOnlyBoxId, IDC_FILE_CHECK_BOX, stc1,     //
                                  TypeLabelId,   TypeComboId,        IDCANCEL, //
                                  NameLabelId,   NameFieldId,        IDOK};
    return {.columnCount = 3, .rowCount = 3, .ids = ids};
}

void ZtFileDialog::adjustDialogWidth() {}

void ZtFileDialog::getPreferredSize(SIZE* places, SIZE* dialog)
{
    const CToolBarCtrl* const toolBar = findToolBar();
    const CListCtrl* const list = findListCtrl();
    if (!toolBar || !list)
        return;

    const int borders = 2 * ScaleByDPI(PlacesBarBorder);
    const int buttonHeight = HIWORD(m_placesBar.GetButtonSize());
    places->cx = leftOfStandardControls(commonDialog()) - 2 * m_horizontalMargin;
    places->cy = buttonHeight * m_placesBar.GetButtonCount() + borders;
    m_placesBar.SetButtonSize(CSize(places->cx - borders, buttonHeight));
    if (const CWnd* checkBox = GetDlgItem(IDC_FILE_CHECK_BOX))
        places->cy = std::max(places->cy, rectInParent(*checkBox).bottom - m_verticalMargin);

    dialog->cx = std::max(windowRectOf(*list).Width() + places->cx + 2 * m_horizontalMargin,
                          rectInParent(*toolBar).right + m_horizontalMargin);
    dialog->cy = places->cy + 2 * m_verticalMargin;
}

void ZtFileDialog::addToolBarButtons()
{
    if (m_toolBarButtonsAdded)
        return;
    CToolBarCtrl* const toolBar = findToolBar();
    const CListCtrl* const list = findListCtrl();
    ZT_ASSERT(toolBar && list);
    if (!toolBar || !list)
        return;

    adjustDialogWidth();
    addPreviewButton(*toolBar, ID_PREVIEW_SUMMARY, IDB_PREVIEW_SUMMARY, IDS_PREVIEW_SUMMARY_TIP);
    addPreviewButton(*toolBar, ID_PREVIEW_THUMBNAIL, IDB_PREVIEW_THUMBNAIL,
                     IDS_PREVIEW_THUMBNAIL_TIP);
    widenToolBar(*toolBar, *list);

    CSize places(0, 0);
    CSize dialog(0, 0);
    getPreferredSize(&places, &dialog);
    m_placesBar.MoveWindow(m_horizontalMargin, m_verticalMargin, places.cx, places.cy);

    // Measured first, because the common dialog may resize the list as it grows.
    CRect listArea = rectInParent(*list);
    const CSize growth = resizeTemplateWindow(m_hWnd, dialog);
    listArea.InflateRect(0, 0, growth.cx, growth.cy);
    growWindow(commonDialog(), growth);
    resizeFileList(commonDialog(), listArea.Size());
    splitListArea(listArea);

    for (const int id : {NameLabelId, TypeLabelId})
        centreLabelText(standardControl(commonDialog(), id));
    toolBar->ModifyStyle(0, WS_TABSTOP);
    m_toolBarButtonsAdded = TRUE;
}

void ZtFileDialog::splitListArea(const CRect& area)
{
    m_fullListSize = area.Size();
    m_halfListSize = CSize((area.Width() - PreviewGap) / 2, area.Height());
    const int left = area.left + m_halfListSize.cx + PreviewGap;
    m_preview.SetWindowPos(&wndTop, left, area.top, area.right - left, area.Height(),
                           SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

void ZtFileDialog::adjustLayout()
{
    const CToolBarCtrl* const toolBar = findToolBar();
    const CListCtrl* const list = findListCtrl();
    if (!toolBar || !list)
        return;

    if (m_toolBarButtonsAdded)
        anchorToolBar(commonDialog(), *toolBar, m_horizontalMargin);
    CRect area = rectInParent(*list);
    area.right = rectInParent(*toolBar).right - m_horizontalMargin;
    splitListArea(area);
    resizeFileList(commonDialog(), m_previewShown ? m_halfListSize : m_fullListSize);
    alignButtonsWithList();
    m_preview.ShowWindow(m_previewShown ? SW_SHOW : SW_HIDE);
}

void ZtFileDialog::alignButtonsWithList()
{
    const auto control = [this](int id) { return standardControl(commonDialog(), id); };
    const int distance = windowRectOf(control(FileListId)).right -
                         windowRectOf(control(IDOK)).right - m_verticalMargin;
    if (distance <= 0)
        return;

    shiftChild(control(IDOK), distance);
    shiftChild(control(IDCANCEL), distance);
    growWindow(control(NameFieldId), CSize(distance, 0));
    if (canShowFileType())
        growWindow(control(TypeComboId), CSize(distance, 0));
}

/// Centres the row's controls on its last visible one, and returns the bottom for the next row.
int ZtFileDialog::placeRow(const int* ids, int count, int bottom)
{
    std::optional<int> rowHeight;
    for (int cell = count - 1; cell >= 0; --cell) {
        const int id = ids[cell];
        const HWND control = id == EmptyCell ? nullptr : standardControl(commonDialog(), id);
        if (!isShownWithParent(control))
            continue;
        const CRect rect = rectInParent(control);
        if (!rowHeight)
            rowHeight = rect.Height();
        moveChild(control, CPoint(rect.left, bottom - *rowHeight / 2 - rect.Height() / 2));
    }
    return rowHeight ? bottom - *rowHeight - rowGap(*this) : bottom;
}

void ZtFileDialog::ResizeControls2()
{
    const HWND dialog = commonDialog();
    const ResizeControlMap map = GetResizeControlMap();
    const int bottom = clientRectOf(dialog).bottom - m_verticalMargin;
    int listBottom = bottom;
    for (int row = 0; row < map.rowCount; ++row)
        listBottom = placeRow(map.ids + row * map.columnCount, map.columnCount, listBottom);

    if (const CListCtrl* list = findListCtrl()) {
        CRect area = rectInParent(*list);
        area.bottom = listBottom;
        resizeFileList(dialog, area.Size());
        if (m_fileType == webFolderFile)
            m_webFolders->SetWindowPosition(area);
        area.right = area.left + m_fullListSize.cx;
        splitListArea(area);
    }

    resizeWindow(m_hWnd, clientRectOf(dialog).Size());
    resizeWindow(m_placesBar, CSize(windowRectOf(m_placesBar).Width(), bottom - m_verticalMargin));

    // Taken from the name field, the focus would lose a typed name, and Enter accept the old one.
    if (!::IsChild(dialog, ::GetFocus())) {
        ::SetFocus(standardControl(dialog, IDCANCEL));
        ::SetFocus(standardControl(dialog, IDOK));
    }

    // Later systems show their controls only with the dialog. After that, waiting would never end.
    if (listBottom == bottom && isAfterVersion5() && !::IsWindowVisible(dialog))
        PostMessage(ZTM_RESIZE_DIALOG_AGAIN);
}

LRESULT ZtFileDialog::OnResizeDialogAgain(WPARAM, LPARAM)
{
    ResizeControls2();
    return 0;
}

void ZtFileDialog::OnSize()
{
    adjustLayout();
    ResizeControls2();
}

void ZtFileDialog::ResizeControls(int dy, int growList, int moveControls)
{
    const CListCtrl* const list = findListCtrl();
    if (!list)
        return;
    if (dy != 0 && moveControls)
        moveControlsBelowList(commonDialog(), dy);
    if (growList)
        resizeFileList(commonDialog(), windowRectOf(*list).Size() + CSize(0, dy));
}

} // namespace ZtLib300
