// The base of both file dialogs, and the ways in which the places of ZtFileDialog differ.

#include <ztlib/ztfiledialog.h>

#include "controls/filedialog/standardcontrols.h"

#include <ztlib/ztsettings.h>
#include <ztlib/ztsystem.h>

#include <shlobj.h>

#include <span>

namespace ZtLib300 {
namespace {

constexpr int NoFolder = -1;
constexpr int LongestLabel = 254;

ZtString withoutTrailingBackslash(ZtString path)
{
    path.TrimRight(L"\\");
    return path;
}

bool isKnownDrawStage(DWORD stage)
{
    return (stage & ~CDDS_ITEM) <= CDDS_POSTERASE || stage == CDDS_SUBITEM;
}

} // namespace

BEGIN_MESSAGE_MAP(ZtFileDialogBase, CFileDialog)
    ON_COMMAND(ID_PLACE_HISTORY, &ZtFileDialogBase::OnHistoryButton)
    ON_COMMAND(ID_PLACE_DESKTOP, &ZtFileDialogBase::OnDesktopButton)
    ON_COMMAND(ID_PLACE_PERSONAL, &ZtFileDialogBase::OnPersonalButton)
    ON_COMMAND(ID_PLACE_FAVORITES, &ZtFileDialogBase::OnFavoritesButton)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_PLACES_BAR, &ZtFileDialogBase::OnPlacesBarCustomDraw)
END_MESSAGE_MAP()

ZtFileDialogBase::ZtFileDialogBase(int bOpenFileDialog, const wchar_t* defaultExtension,
                                   const wchar_t* fileName, DWORD flags, const wchar_t* filter,
                                   CWnd* parent, DWORD placesFlags, DWORD structSize)
    : CFileDialog(bOpenFileDialog, defaultExtension, fileName,
                  flags | OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, filter,
                  parent, structSize, FALSE),
      m_placesFlags(placesFlags)
{
    m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_FILE_DIALOG);
    m_ofn.hInstance = AfxFindResourceHandle(m_ofn.lpTemplateName, RT_DIALOG);
    // With the whole structure the system would add a places bar of its own beside this one.
    m_ofn.FlagsEx = OFN_EX_NOPLACESBAR;
}

void ZtFileDialogBase::DoDataExchange(CDataExchange* exchange)
{
    CFileDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PLACES_BAR, m_placesBar);
}

CToolBarCtrl* ZtFileDialogBase::findToolBar()
{
    const HWND dialog = GetParentWnd()->GetSafeHwnd();
    ZT_ASSERT(dialog != nullptr);
    return static_cast<CToolBarCtrl*>(FromHandle(navigationToolBar(dialog)));
}

CListCtrl* ZtFileDialogBase::findListCtrl()
{
    const HWND dialog = GetParentWnd()->GetSafeHwnd();
    return static_cast<CListCtrl*>(FromHandle(standardControl(dialog, FileListId)));
}

void ZtFileDialogBase::fillCheckBox(HWND checkBox) const
{
    if (m_checkBoxDisabled)
        ::EnableWindow(checkBox, FALSE);
    ::SendMessage(checkBox, BM_SETCHECK, m_checkBoxChecked ? BST_CHECKED : BST_UNCHECKED, 0);
    ::SetWindowText(checkBox, m_checkBoxText);
}

void ZtFileDialogBase::InitPlacesBar(int imageSize)
{
    m_placesBar.SetBitmapSize(CSize(imageSize, imageSize));
    m_placesBar.SetButtonStructSize(sizeof(TBBUTTON));
    m_placesImages.DeleteImageList();
    m_placesImages.Create(imageSize, imageSize, ILC_COLORDDB | ILC_MASK,
                          static_cast<int>(m_placesButtons.size()), 1);
    m_placesBar.SetImageList(&m_placesImages);

    m_currentPlace = 0;
    CreatePlacesBarButtons();
    m_placesBar.AddButtons(m_placesButtonCount, m_placesButtons.data());

    COLORSCHEME colours{sizeof colours, ::GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0)};
    m_placesBar.SendMessage(CCM_SETCOLORSCHEME, 0, reinterpret_cast<LPARAM>(&colours));
}

void ZtFileDialogBase::CreatePlacesBarButtons()
{
    const auto offer = [this](ZtPlace place, int command, int folderId, int iconId, int labelId) {
        if ((m_placesFlags & place) && SpecialFolderExists(folderId))
            CreatePlacesBarButton(&m_placesButtons[m_placesButtonCount++], command, folderId,
                                  iconId, labelId);
    };
    const bool isEarlyNT = IsWindowsNT() && systemVersion() < _WIN32_WINNT_WIN2K;

    m_placesButtonCount = 0;
    offer(placeHistory, ID_PLACE_HISTORY, CSIDL_RECENT, IDI_PLACE_HISTORY, IDS_PLACE_HISTORY);
    offer(placeDesktop, ID_PLACE_DESKTOP, CSIDL_DESKTOP, IDI_PLACE_DESKTOP, IDS_PLACE_DESKTOP);
    offer(placePersonal, ID_PLACE_PERSONAL, CSIDL_PERSONAL, IDI_PLACE_PERSONAL,
          isEarlyNT ? IDS_PLACE_PERSONAL : IDS_PLACE_DOCUMENTS);
    offer(placeFavorites, ID_PLACE_FAVORITES, CSIDL_FAVORITES, IDI_PLACE_FAVORITES,
          IDS_PLACE_FAVORITES);
}

void ZtFileDialogBase::CreatePlacesBarButton(TBBUTTON* button, int command, int folderId,
                                             int iconId, int labelId)
{
    ZtString labels = resourceText(labelId).Left(LongestLabel);
    labels.AppendChar(L'\0');
    *button = {.iBitmap = m_placesImages.Add(resourceIcon(iconId)),
               .idCommand = command,
               .fsState = TBSTATE_ENABLED,
               .fsStyle = TBSTYLE_BUTTON,
               .dwData = static_cast<DWORD_PTR>(folderId),
               .iString = m_placesBar.AddStrings(labels)};
}

void ZtFileDialogBase::ToggleButton(int command)
{
    if (m_currentPlace > 0)
        m_placesBar.PressButton(m_currentPlace, FALSE);
    m_currentPlace = command;
    m_placesBar.PressButton(command, TRUE);
}

void ZtFileDialogBase::updatePlacesBar()
{
    // A virtual folder has no path, and must not match a place that has none either.
    const ZtString folder = withoutTrailingBackslash(GetFolderPath());
    m_currentPlace = 0;
    for (const TBBUTTON& button : std::span(m_placesButtons).first(m_placesButtonCount)) {
        m_placesBar.PressButton(button.idCommand, FALSE);
        const auto folderId = static_cast<int>(button.dwData);
        if (folderId != NoFolder && !folder.IsEmpty() &&
            folder.equals(withoutTrailingBackslash(GetDirectoryPath(folderId))))
            ToggleButton(button.idCommand);
    }
}

ZtString ZtFileDialogBase::GetDirectoryPath(int folderId)
{
    ZtString path;
    GetSpecialFolder(folderId, path);
    return path;
}

void ZtFileDialogBase::choosePlace(int command, int folderId)
{
    if (m_currentPlace != command) {
        GotoFolder(folderId);
        UpdateControls();
    }
    ToggleButton(command);
}

void ZtFileDialogBase::OnHistoryButton()
{
    choosePlace(ID_PLACE_HISTORY, CSIDL_RECENT);
}

void ZtFileDialogBase::OnDesktopButton()
{
    choosePlace(ID_PLACE_DESKTOP, CSIDL_DESKTOP);
}

void ZtFileDialogBase::OnPersonalButton()
{
    choosePlace(ID_PLACE_PERSONAL, CSIDL_PERSONAL);
}

void ZtFileDialogBase::OnFavoritesButton()
{
    choosePlace(ID_PLACE_FAVORITES, CSIDL_FAVORITES);
}

void ZtFileDialogBase::OnPlacesBarCustomDraw(NMHDR* header, LRESULT* result)
{
    const auto& draw = *reinterpret_cast<const NMCUSTOMDRAW*>(header);
    ZT_ASSERT(isKnownDrawStage(draw.dwDrawStage));
    *result = CDRF_DODEFAULT;
    if (draw.dwDrawStage == CDDS_PREPAINT) {
        ::FillRect(draw.hdc, clientRectOf(m_placesBar), ::GetSysColorBrush(COLOR_BTNSHADOW));
        *result = CDRF_NOTIFYITEMDRAW;
    }
}

void ZtFileDialog::CreatePlacesBarButtons()
{
    ZtFileDialogBase::CreatePlacesBarButtons();
    if ((m_placesFlags & placeWebFolders) && (hasNetworkPlaces() || HasWebFolders()))
        CreatePlacesBarButton(&m_placesButtons[m_placesButtonCount++], ID_PLACE_WEB_FOLDERS,
                              CSIDL_NETHOOD, IDI_WEB_FOLDER, IDS_PLACE_WEB_FOLDERS);
}

ZtString ZtFileDialog::GetDirectoryPath(int folderId)
{
    if (folderId == CSIDL_RECENT && isAfterVersion5()) {
        const ZtString personal =
            withoutTrailingBackslash(ZtFileDialogBase::GetDirectoryPath(CSIDL_PERSONAL));
        ZtString search =
            personal.Left(personal.ReverseFind(L'\\')) + L"\\Searches\\Recent Documents.search-ms";
        // The dialog would refuse a missing search, or take it for the name to save under.
        if (::GetFileAttributes(search) != INVALID_FILE_ATTRIBUTES)
            return search;
    }
    return ZtFileDialogBase::GetDirectoryPath(folderId);
}

void ZtFileDialog::GotoFolder(int folderId)
{
    openFolderByPath(commonDialog(), GetDirectoryPath(folderId));
    if (folderId == CSIDL_DESKTOP)
        openDesktopEntry(commonDialog());
}

void ZtFileDialog::choosePlace(int command, int folderId)
{
    m_fileType = fileSystemFile;
    ZtFileDialogBase::choosePlace(command, folderId);
}

BOOL ZtFileDialog::OnToolTipText(UINT, NMHDR* header, LRESULT* result)
{
    if (header->idFrom < ID_PLACE_HISTORY || header->idFrom > ID_PLACE_CUSTOM)
        return FALSE;

    const ZtString text = resourceText(static_cast<UINT>(header->idFrom));
    if (header->code == TTN_NEEDTEXTW) {
        auto& buffer = reinterpret_cast<NMTTDISPINFOW*>(header)->szText;
        ::lstrcpynW(buffer, text, std::size(buffer));
    } else {
        auto& buffer = reinterpret_cast<NMTTDISPINFOA*>(header)->szText;
        std::ranges::fill(buffer, '\0');
        ::WideCharToMultiByte(CP_ACP, 0, text, text.GetLength(), buffer, std::size(buffer) - 1,
                              nullptr, nullptr);
    }
    *result = 0;
    return TRUE;
}

} // namespace ZtLib300
