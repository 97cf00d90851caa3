#include <ztlib/ztfiledialog.h>

#include "controls/filedialog/standardcontrols.h"

namespace ZtLib300 {
namespace {

/// In pixels at any resolution.
constexpr POINT MinimumSize{600, 370};

} // namespace

BEGIN_MESSAGE_MAP(ZtFileParentDialog, CWnd)
    ON_COMMAND(UpLevelCommand, &ZtFileParentDialog::OnViewUpLevel)
    ON_COMMAND(NewFolderCommand, &ZtFileParentDialog::OnViewCreateFolder)
    ON_COMMAND(ListViewCommand, &ZtFileParentDialog::OnViewList)
    ON_COMMAND(DetailsViewCommand, &ZtFileParentDialog::OnViewDetails)
    ON_COMMAND(ID_PREVIEW_SUMMARY, &ZtFileParentDialog::OnViewSummary)
    ON_COMMAND(ID_PREVIEW_THUMBNAIL, &ZtFileParentDialog::OnViewThumbnail)
    ON_COMMAND(IDC_FILE_CHECK_BOX, &ZtFileParentDialog::OnCheckBoxClicked)
    ON_COMMAND(IDOK, &ZtFileParentDialog::OnOK)
    ON_WM_HELPINFO()
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

void ZtFileParentDialog::defaultThen(void (ZtFileDialog::*handler)())
{
    Default();
    if (m_dialog)
        (m_dialog->*handler)();
}

void ZtFileParentDialog::OnViewUpLevel()
{
    // In a web folder whose parent cannot be read, the disk list would come up over the web list.
    if (!m_dialog ||
        (!m_dialog->OnViewUpLevel() && m_dialog->GetFileType() == ZtFileDialog::fileSystemFile))
        Default();
}

void ZtFileParentDialog::OnViewCreateFolder()
{
    if (!m_dialog || !m_dialog->OnViewCreateFolder())
        Default();
}

void ZtFileParentDialog::OnViewList()
{
    defaultThen(&ZtFileDialog::OnViewList);
}

void ZtFileParentDialog::OnViewDetails()
{
    defaultThen(&ZtFileDialog::OnViewDetails);
}

void ZtFileParentDialog::OnViewSummary()
{
    defaultThen(&ZtFileDialog::OnViewSummary);
}

void ZtFileParentDialog::OnViewThumbnail()
{
    defaultThen(&ZtFileDialog::OnViewThumbnail);
}

void ZtFileParentDialog::OnCheckBoxClicked()
{
    if (m_dialog)
        m_dialog->OnCheckBoxClicked();
    else
        Default();
}

void ZtFileParentDialog::OnOK()
{
    if (!m_dialog || !m_dialog->OnClickOK())
        Default();
}

BOOL ZtFileParentDialog::OnHelpInfo(HELPINFO*)
{
    return Default() > 0;
}

void ZtFileParentDialog::OnGetMinMaxInfo(MINMAXINFO* limits)
{
    Default();
    if (m_dialog)
        limits->ptMinTrackSize = MinimumSize;
}

void ZtFileParentDialog::OnSize(UINT, int, int)
{
    defaultThen(&ZtFileDialog::OnSize);
}

} // namespace ZtLib300
