// ZtFileDialog while it shows web folders. The manager exists whenever the file type says so.

#include <ztlib/ztfiledialog.h>

#include "controls/filedialog/standardcontrols.h"

#include <ztlib/ztpath.h>
#include <ztlib/ztwebfolders.h>

namespace ZtLib300 {
namespace {

struct PathParts {
    explicit PathParts(const ZtString& path) { FNSplit(path, drive, directory, name, extension); }

    ZtString drive;
    ZtString directory;
    ZtString name;
    ZtString extension;
};

bool isFileSystemPath(const ZtString& path)
{
    return !PathParts(path).drive.IsEmpty() || path.startsWith(L"\\\\", TRUE);
}

} // namespace

void ZtFileDialog::OnWebfoldersButton()
{
    if (m_webFolders)
        m_webFolders->Reset();
    else
        CreateWebFolderCtrlMgr();
    m_fileType = webFolderFile;
    ToggleButton(ID_PLACE_WEB_FOLDERS);

    if (m_previewShown) {
        CToolBarCtrl* const toolBar = findToolBar();
        ZT_ASSERT(toolBar != nullptr);
        if (!toolBar)
            return;
        toolBar->CheckButton(ListViewCommand);
        OnViewList();
    }
    UpdateControls();
}

void ZtFileDialog::CreateWebFolderCtrlMgr()
{
    m_webFolders = std::make_unique<CWebFolderCtrlMgr>();
    const HWND dialog = commonDialog();
    const HWND toolBar = navigationToolBar(dialog);
    ZT_ASSERT(toolBar != nullptr);
    if (!toolBar)
        return;
    m_webFolders->SetFileDialogToolBar(toolBar);

    const HWND list = standardControl(dialog, FileListId);
    const CRect listRect =
        list ? CRect(rectInParent(list).TopLeft(), m_fullListSize) : CRect(0, 0, 0, 0);
    m_webFolders->Create(GetParentWnd(), listRect,
                         rectInParent(standardControl(dialog, LookInComboId)), m_ofn.lpstrFilter,
                         filterIndexFromZero());
}

void ZtFileDialog::EnableButtons()
{
    CToolBarCtrl* const toolBar = findToolBar();
    ZT_ASSERT(toolBar != nullptr);
    if (!toolBar)
        return;
    for (const int command : DiskOnlyCommands)
        toolBar->EnableButton(command);
    toolBar->EnableButton(DetailsViewCommand);
    ::EnableWindow(standardControl(commonDialog(), TypeComboId), TRUE);
}

void ZtFileDialog::UpdateControls()
{
    EnableButtons();
    if (!m_webFolders)
        return;

    const bool inWebFolders = m_fileType == webFolderFile;
    const HWND fileList = standardControl(commonDialog(), FileListId);
    m_webFolders->ShowCtrls(inWebFolders);
    ::EnableWindow(fileList, !inWebFolders);
    if (inWebFolders) {
        m_webFolders->EnableButtons();
        m_webFolders->SetWindowSize(windowRectOf(fileList).Size());
    }
}

int ZtFileDialog::OnViewUpLevel()
{
    return m_fileType == webFolderFile && m_webFolders->ViewUpLevel();
}

int ZtFileDialog::OnViewDownLevel(ZtString name)
{
    return m_fileType == webFolderFile && m_webFolders->ViewDownLevel(std::move(name));
}

int ZtFileDialog::OnClickOK()
{
    if (m_fileType != webFolderFile)
        return FALSE;

    const ZtString typed = nameFieldText(commonDialog());
    m_webFileName = typed;
    if (isFileSystemPath(typed)) {
        leaveWebFolders();
        clickButton(commonDialog(), IDOK);
    } else if (const ZtString address = m_webFolders->GetURLPathName(); address.IsEmpty()) {
        showWebMessage(IDS_WEB_NO_FOLDER, address);
    } else if (!navigateWebFolders(typed)) {
        acceptWebFile(typed);
    }
    return TRUE;
}

void ZtFileDialog::leaveWebFolders()
{
    m_fileType = fileSystemFile;
    UpdateControls();
    updatePlacesBar();
}

/// False when `typed` is to be taken as the name of a file.
bool ZtFileDialog::navigateWebFolders(const ZtString& typed)
{
    if (typed.equals(L"..")) {
        if (OnViewUpLevel())
            setWebFileName({});
        return true;
    }

    const PathParts parts(typed);
    if (!parts.directory.IsEmpty() && OnViewDownLevel(parts.directory)) {
        setWebFileName(parts.name + parts.extension);
        if (!m_webFileName.IsEmpty())
            clickButton(commonDialog(), IDOK);
        return true;
    }

    if (!typed.IsEmpty() && !typed.equals(L".") && !OnViewDownLevel(typed))
        return false;
    setWebFileName({});
    return true;
}

void ZtFileDialog::acceptWebFile(const ZtString& typed)
{
    const PathParts parts(typed);
    const ZtString defaultExtension = m_ofn.lpstrDefExt;
    if (!parts.name.IsEmpty() && parts.extension.IsEmpty() && !defaultExtension.IsEmpty())
        setWebFileName(typed + L'.' + defaultExtension);

    const bool namesNoFile = parts.name.IsEmpty() && parts.extension.IsEmpty();
    if (namesNoFile || (m_bOpenFileDialog && !m_webFolders->IsFileExist(m_webFileName))) {
        showWebMessage(IDS_WEB_NAME_NOT_FOUND, m_webFileName);
        return;
    }
    m_webFolders->SetStatus(TRUE);
    clickButton(commonDialog(), IDCANCEL);
}

void ZtFileDialog::setWebFileName(const ZtString& name)
{
    m_webFileName = name;
    setNameFieldText(commonDialog(), name);
}

void ZtFileDialog::showWebMessage(UINT formatId, const ZtString& argument)
{
    ZtString text = resourceText(formatId);
    text.Replace(L"%s", argument);
    ShowMessageBox(text);
}

void ZtFileDialog::ShowMessageBox(ZtString text)
{
    MessageBox(text, resourceText(m_bOpenFileDialog ? IDS_WEB_OPEN_CAPTION : IDS_WEB_SAVE_CAPTION),
               MB_ICONEXCLAMATION);
}

} // namespace ZtLib300
