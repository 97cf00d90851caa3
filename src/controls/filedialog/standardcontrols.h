// The controls of the system's file dialog, which differ with its version and with the size of the
// OPENFILENAME. `dialog` is always that dialog's window.
#pragma once

#include "controls/childwindows.h"
#include "controls/resources.h"

#include <ztlib/ztlayoutmanager.h>
#include <ztlib/ztstring.h>
#include <ztres/filedialog.h>

#include <dlgs.h>

namespace ZtLib300 {

inline constexpr int ReadOnlyBoxId = chx1;
inline constexpr int FileListId = lst2;
inline constexpr int TypeComboId = cmb1;
inline constexpr int LookInComboId = cmb2;
inline constexpr int NameFieldId = edt1;
inline constexpr int TypeLabelId = stc2;
inline constexpr int NameLabelId = stc3;
inline constexpr int SystemPlacesBarId = ctl1;

/// The id of a control that is never looked up.
inline constexpr UINT NoControlId = static_cast<UINT>(-1);

// The commands of the dialog's toolbar.
inline constexpr int UpLevelCommand = 0xA001;
inline constexpr int NewFolderCommand = 0xA002;
inline constexpr int ListViewCommand = 0xA003;
inline constexpr int DetailsViewCommand = 0xA004;

/// Those that make no sense in web folders. The numbered ones exist in some versions only.
inline constexpr int DiskOnlyCommands[] = {UpLevelCommand,
                                           NewFolderCommand,
                                           ID_PREVIEW_SUMMARY,
                                           ID_PREVIEW_THUMBNAIL,
                                           0xA005,
                                           0xA006,
                                           0xA007,
                                           0xA008,
                                           0xA009,
                                           0xA00A,
                                           0xA00B};

/// The buttons follow the right edge; the name field and the type combo stretch.
template <class Dialog, class Layout = SimpleDialogLayoutManager<Dialog>>
inline constexpr typename Layout::ControlSizingInfo StandardSizingInfos[] = {
    {IDOK, Layout::anchorRight},
    {IDCANCEL, Layout::anchorRight},
    {NameFieldId, Layout::anchorLeft | Layout::anchorRight},
    {TypeComboId, Layout::anchorLeft | Layout::anchorRight},
    {0, 0}};

/// GetDlgItem, which also finds the name field when it is a combo box, and tells OK from a
/// toolbar with the same id.
HWND standardControl(HWND dialog, int id);
/// The toolbar above the file list; null when there is none.
HWND navigationToolBar(HWND dialog);

ZtString nameFieldText(HWND dialog);
void setNameFieldText(HWND dialog, const wchar_t* text);
void clickButton(HWND dialog, int id);

/// Opens a folder as if its path had been typed, and keeps the text of the name field.
void openFolderByPath(HWND dialog, const ZtString& path);
/// Opens the first entry of the look-in combo; false when it has none.
bool openDesktopEntry(HWND dialog);

/// Moves a control of the template into `dialog`; null when the template lacks it.
HWND adoptControl(HWND dialog, const CWnd& templateWindow, int id);

void resizeWindow(HWND window, CSize size);
void growWindow(HWND window, CSize growth);
void moveChild(HWND child, CPoint topLeft);

/// The width of a control's text on one line.
int textWidth(HWND control);

void resizeFileList(HWND dialog, CSize size);
/// Widens the toolbar to its last button, and at least to the right edge of the file list.
void widenToolBar(HWND toolBar, HWND fileList);
/// Resizes the template's window and returns by how much it grew, never less than nothing.
CSize resizeTemplateWindow(HWND templateWindow, CSize size);
void moveControlsBelowList(HWND dialog, int dy);

/// Major version in the high byte, minor version in the low.
WORD systemVersion();
/// From this version on, the web folders are among the network places.
bool hasNetworkPlaces();
inline bool isAfterVersion5()
{
    return HIBYTE(systemVersion()) > 5;
}

} // namespace ZtLib300
