// ZtFileDialog: its life, the preview commands, the check box and the extra edit group.

#include <ztlib/ztfiledialog.h>

#include "controls/filedialog/standardcontrols.h"

#include <ztlib/ztdpi.h>
#include <ztlib/ztwebfolders.h>
#include <ztlib/ztwindowmessages.h>

namespace ZtLib300 {
namespace {

// At 96 pixels per inch.
constexpr int Margin = 7;
constexpr int CheckBoxGap = 10;
constexpr int PlaceImageSize = 32;

constexpr int ExtraEditGroup[] = {IDC_EXTRA_LABEL_1, IDC_EXTRA_LABEL_2, IDC_EXTRA_EDIT_1,
                                  IDC_EXTRA_EDIT_2, IDC_EXTRA_BUTTON};

void fitToText(HWND checkBox)
{
    const int boxAndSpace = 2 * ::GetSystemMetrics(SM_CXMENUCHECK);
    resizeWindow(checkBox,
                 CSize(boxAndSpace + textWidth(checkBox), windowRectOf(checkBox).Height()));
}

} // namespace

BEGIN_MESSAGE_MAP(ZtFileDialog, ZtFileDialogBase)
    ON_COMMAND(ID_PLACE_WEB_FOLDERS, &ZtFileDialog::OnWebfoldersButton)
    ON_NOTIFY_EX(TTN_NEEDTEXTW, 0, &ZtFileDialog::OnToolTipText)
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 0, &ZtFileDialog::OnToolTipText)
    ON_MESSAGE(ZTM_UPDATE_CHECK_BOX, &ZtFileDialog::OnUpdateCheckBox)
    ON_MESSAGE(ZTM_RESIZE_DIALOG_AGAIN, &ZtFileDialog::OnResizeDialogAgain)
    ON_MESSAGE(ZTM_UPDATE_ORVANE_EDIT, &ZtFileDialog::OnUpdateOrvaneEdit)
END_MESSAGE_MAP()

ZtFileDialog::ZtFileDialog(int bOpenFileDialog, const wchar_t* defaultExtension,
                           const wchar_t* fileName, DWORD flags, const wchar_t* filter,
                           CWnd* parent, DWORD placesFlags, DWORD structSize)
    : ZtFileDialogBase(bOpenFileDialog, defaultExtension, fileName, flags | OFN_ENABLESIZING,
                       filter, parent, placesFlags, structSize),
      m_horizontalMargin(Margin), m_verticalMargin(Margin), m_checkBoxGap(CheckBoxGap)
{
}

ZtFileDialog::~ZtFileDialog() = default;

INT_PTR ZtFileDialog::DoModal()
{
    // What an earlier run left refers to windows that are gone.
    m_toolBarButtonsAdded = m_checkBoxInitialised = FALSE;
    m_fileType = fileSystemFile;
    m_webFolders.reset();

    const INT_PTR result = ZtFileDialogBase::DoModal();

    // The common dialog cannot accept a web address, so it was cancelled instead.
    if (m_fileType != webFolderFile || !m_webFolders->IsOK())
        return result;
    m_webFolders->SetStatus(FALSE);
    return IDOK;
}

ZtString ZtFileDialog::GetPathName() const
{
    if (m_fileType == fileSystemFile)
        return getStandardPathName();
    return m_webFolders->GetURLPathName() + GetFileName();
}

ZtString ZtFileDialog::GetFileName() const
{
    return m_fileType == fileSystemFile ? getStandardFileName() : m_webFileName;
}

CWnd* ZtFileDialog::GetParentWnd()
{
    return &m_parentDialog;
}

void ZtFileDialog::SubclassParentDialog()
{
    m_parentDialog.SubclassWindow(::GetParent(m_hWnd));
}

CWnd* ZtFileDialog::GetDlgItem(UINT id)
{
    return FromHandle(standardControl(commonDialog(), static_cast<int>(id)));
}

void ZtFileDialog::ScreenToClient(RECT* rect)
{
    GetParentWnd()->ScreenToClient(rect);
}

int ZtFileDialog::canShowFileType()
{
    return TRUE;
}

int ZtFileDialog::filterIndexFromZero() const
{
    return std::max(static_cast<int>(m_ofn.nFilterIndex) - 1, 0);
}

void ZtFileDialog::OnInitDone()
{
    ZtFileDialogBase::OnInitDone();
    SubclassParentDialog();

    m_preview.Create(WS_CHILD, CRect(0, 0, 10, 10), GetParentWnd(), NoControlId);
    if (CFont* font = GetFont())
        m_preview.SetFont(font);

    const win::WindowDC dc(m_hWnd);
    const auto scaled = [&](int length, int axis) {
        return length * ::GetDeviceCaps(dc.get(), axis) / USER_DEFAULT_SCREEN_DPI;
    };
    m_horizontalMargin = scaled(Margin, LOGPIXELSX);
    m_verticalMargin = scaled(Margin, LOGPIXELSY);
    m_checkBoxGap = scaled(CheckBoxGap, LOGPIXELSY);

    InitCheckBox();
    InitPlacesBar(ScaleByDPI(PlaceImageSize));
    InitOrvaneEdit();
}

void ZtFileDialog::OnFolderChange()
{
    addToolBarButtons();
    adjustLayout();
    updatePreviewButtons();
    updatePlacesBar();
    if (m_checkBoxInitialised)
        UpdateCheckBox(FALSE);
}

void ZtFileDialog::OnFileNameChange()
{
    if (m_previewShown)
        m_preview.setFile(GetPathName());
}

void ZtFileDialog::OnTypeChange()
{
    if (m_webFolders)
        m_webFolders->SetFilterIndex(filterIndexFromZero());
}

bool ZtFileDialog::OnViewCreateFolder()
{
    return false;
}

void ZtFileDialog::OnViewSummary()
{
    togglePreview(previewSummary);
}

void ZtFileDialog::OnViewThumbnail()
{
    togglePreview(previewThumbnail);
}

void ZtFileDialog::OnViewList()
{
    if (m_webFolders)
        m_webFolders->ChangeViewList();
    closePreview();
}

void ZtFileDialog::OnViewDetails()
{
    if (m_webFolders)
        m_webFolders->ChangeViewDetails();
    // Entering web folders may have checked it, and not every toolbar groups the two.
    if (CToolBarCtrl* toolBar = findToolBar())
        toolBar->CheckButton(ListViewCommand, FALSE);
    closePreview();
}

void ZtFileDialog::togglePreview(ZtPreviewMode mode)
{
    if (m_previewShown && m_preview.getMode() == mode) {
        closePreview();
        return;
    }
    m_previewShown = TRUE;
    m_preview.setMode(mode);
    m_preview.setFile(GetPathName());
    updatePreviewButtons();
    adjustLayout();
}

void ZtFileDialog::closePreview()
{
    m_previewShown = FALSE;
    updatePreviewButtons();
    adjustLayout();
}

void ZtFileDialog::updatePreviewButtons()
{
    CToolBarCtrl* const toolBar = findToolBar();
    if (!toolBar)
        return;
    const bool isSummary = m_preview.getMode() == previewSummary;
    toolBar->CheckButton(ID_PREVIEW_SUMMARY, m_previewShown && isSummary);
    toolBar->CheckButton(ID_PREVIEW_THUMBNAIL, m_previewShown && !isSummary);
}

void ZtFileDialog::InitCheckBox()
{
    if (adoptControl(commonDialog(), *this, IDC_FILE_CHECK_BOX))
        PostMessage(ZTM_UPDATE_CHECK_BOX, TRUE);
}

LRESULT ZtFileDialog::OnUpdateCheckBox(WPARAM fromInit, LPARAM)
{
    UpdateCheckBox(static_cast<int>(fromInit));
    m_checkBoxInitialised = TRUE;
    return 0;
}

void ZtFileDialog::UpdateCheckBox(int /*fromInit*/)
{
    const HWND checkBox = standardControl(commonDialog(), IDC_FILE_CHECK_BOX);
    if (!checkBox)
        return;

    const HWND typeCombo = standardControl(commonDialog(), TypeComboId);
    if (wantsCheckBox() && typeCombo)
        placeCheckBox(checkBox, typeCombo);
    ::ShowWindow(checkBox, wantsCheckBox() ? SW_SHOW : SW_HIDE);
    fillCheckBox(checkBox);
    fitToText(checkBox);
    ResizeControls2();
}

void ZtFileDialog::placeCheckBox(HWND checkBox, HWND typeCombo)
{
    const CRect combo = rectInParent(typeCombo);
    CPoint place(combo.left, canShowFileType() ? combo.bottom + m_checkBoxGap : combo.top);

    // The two boxes share a row, and the system puts its own under the combo as well.
    if (const HWND readOnly = standardControl(commonDialog(), ReadOnlyBoxId);
        isShownWithParent(readOnly)) {
        fitToText(readOnly);
        place.x = std::max(place.x, rectInParent(readOnly).right + m_horizontalMargin);
    }
    ::SetWindowPos(checkBox, HWND_TOP, place.x, place.y, 0, 0, SWP_NOSIZE);
}

void ZtFileDialog::OnCheckBoxClicked()
{
    if (const CWnd* checkBox = GetDlgItem(IDC_FILE_CHECK_BOX))
        m_checkBoxChecked = checkBox->SendMessage(BM_GETCHECK) != BST_UNCHECKED;
}

void ZtFileDialog::InitOrvaneEdit()
{
    for (const int id : ExtraEditGroup)
        adoptControl(commonDialog(), *this, id);
    PostMessage(ZTM_UPDATE_ORVANE_EDIT, SW_HIDE);
}

LRESULT ZtFileDialog::OnUpdateOrvaneEdit(WPARAM showCommand, LPARAM)
{
    UpdateOrvaneEdit(static_cast<UINT>(showCommand));
    return 0;
}

void ZtFileDialog::UpdateOrvaneEdit(UINT showCommand)
{
    for (const int id : ExtraEditGroup) {
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(static_cast<int>(showCommand));
    }
}

} // namespace ZtLib300
