// The open and save dialogs. Each object's own window is a child made from IDD_FILE_DIALOG; the
// "common dialog" is its parent, the system's window with the standard controls.
#pragma once

#include <afxcmn.h>
#include <afxdlgs.h>
#include <ztlib/ztlayoutmanager.h>
#include <ztlib/ztpreview.h>

#include <array>
#include <memory>

namespace ZtLib300 {

class CWebFolderCtrlMgr;
class ZtFileDialog;

/// The buttons of the places bar. A place whose folder does not exist gets none.
enum ZtPlace : DWORD {
    placeHistory = 0x01,
    placeDesktop = 0x02,
    placePersonal = 0x04,
    placeFavorites = 0x08,
    placeWebFolders = 0x10, ///< Only in ZtFileDialog.
    placeAll = 0x1F,
};

/// What the two dialogs share: the template, the places bar and the optional check box.
class ZTLIB_API ZtFileDialogBase : public CFileDialog {
public:
    /// The common dialog.
    virtual CWnd* GetParentWnd() = 0;

    // Set these before DoModal. The box stays hidden without a text.
    BOOL m_checkBoxShown = FALSE;
    BOOL m_checkBoxChecked = FALSE;
    BOOL m_checkBoxDisabled = FALSE;
    ZtString m_checkBoxText;

protected:
    ZtFileDialogBase(int bOpenFileDialog, const wchar_t* defaultExtension, const wchar_t* fileName,
                     DWORD flags, const wchar_t* filter, CWnd* parent, DWORD placesFlags,
                     DWORD structSize);

    void DoDataExchange(CDataExchange* exchange) override;

    // These may return temporary wrappers, and the list is a new window in every folder.
    CToolBarCtrl* findToolBar();
    CListCtrl* findListCtrl();

    void InitPlacesBar(int imageSize);
    /// Fills `m_placesButtons` and `m_placesButtonCount`.
    virtual void CreatePlacesBarButtons();
    /// `folderId` is a CSIDL, or -1 for a button that stands for no folder.
    void CreatePlacesBarButton(TBBUTTON* button, int command, int folderId, int iconId,
                               int labelId);
    /// Makes that button the pressed one.
    void ToggleButton(int command);
    /// Presses the button of the folder shown, if it has one.
    void updatePlacesBar();

    /// Empty for a folder that has no path.
    virtual ZtString GetDirectoryPath(int folderId);
    virtual void GotoFolder(int folderId) = 0;
    /// Runs after a place has been opened.
    virtual void UpdateControls() {}
    virtual void choosePlace(int command, int folderId);

    bool wantsCheckBox() const { return m_checkBoxShown && !m_checkBoxText.IsEmpty(); }
    /// Gives the check box its text and state.
    void fillCheckBox(HWND checkBox) const;

    afx_msg void OnHistoryButton();
    afx_msg void OnDesktopButton();
    afx_msg void OnPersonalButton();
    afx_msg void OnFavoritesButton();
    afx_msg void OnPlacesBarCustomDraw(NMHDR* header, LRESULT* result);

    CToolBarCtrl m_placesBar;
    CImageList m_placesImages;
    std::array<TBBUTTON, 10> m_placesButtons{};
    int m_placesButtonCount = 0;
    int m_currentPlace = 0; ///< The command of the pressed button; 0 for none.
    DWORD m_placesFlags;

    DECLARE_MESSAGE_MAP()
};

/// Subclasses the common dialog and passes its commands and size changes to a ZtFileDialog.
/// Without one it leaves them to the common dialog.
class ZTLIB_API ZtFileParentDialog : public CWnd {
public:
    ZtFileParentDialog() = default;
    explicit ZtFileParentDialog(ZtFileDialog* dialog) : m_dialog(dialog) {}

protected:
    afx_msg void OnViewUpLevel();
    afx_msg void OnViewCreateFolder();
    afx_msg void OnViewList();
    afx_msg void OnViewDetails();
    afx_msg void OnViewSummary();
    afx_msg void OnViewThumbnail();
    afx_msg void OnCheckBoxClicked();
    afx_msg void OnOK();
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* limits);
    afx_msg void OnSize(UINT type, int width, int height);

    DECLARE_MESSAGE_MAP()

private:
    void defaultThen(void (ZtFileDialog::*handler)());

    ZtFileDialog* m_dialog = nullptr;
};

/// The resizable dialog, with a preview of the selected document and with web folders.
/// `m_checkBoxChecked` follows the user's clicks.
class ZTLIB_API ZtFileDialog : public ZtFileDialogBase,
                               public SimpleDialogLayoutManager<ZtFileDialog> {
public:
    enum FileType : int { fileSystemFile, webFolderFile };

    /// The controls below the file list, as rows from the bottom up.
    struct ResizeControlMap {
        int columnCount;
        int rowCount;
        const int* ids; ///< Row by row; -1 is an empty cell.
    };

    /// `placesFlags` are ZtPlace values; the other arguments are those of CFileDialog.
    explicit ZtFileDialog(int bOpenFileDialog, const wchar_t* defaultExtension = nullptr,
                          const wchar_t* fileName = nullptr,
                          DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                          const wchar_t* filter = nullptr, CWnd* parent = nullptr,
                          DWORD placesFlags = placeAll, DWORD structSize = 0);
    ~ZtFileDialog() override;

    INT_PTR DoModal() override;

    /// Takes effect with the next layout.
    void showPreview(Int16s show) { m_previewShown = show; }

    FileType GetFileType() const { return m_fileType; }
    /// For a web folder file, its address.
    ZtString GetPathName() const;
    ZtString GetFileName() const;
    ZtString GetFolderPath() const { return CFileDialog::GetFolderPath(); }

    // These work on the common dialog. Id edt1 gives the name field, whichever kind it is.
    CWnd* GetDlgItem(UINT id);
    void ScreenToClient(RECT* rect);
    static const ControlSizingInfo* GetControlSizingInfos();

    // The common dialog's commands. A FALSE result leaves the command to it.
    virtual void OnViewList();
    virtual void OnViewDetails();
    virtual void OnViewSummary();
    virtual void OnViewThumbnail();
    virtual bool OnViewCreateFolder();
    virtual int OnViewUpLevel();
    virtual int OnViewDownLevel(ZtString name);
    virtual int OnClickOK();
    virtual void OnSize();
    virtual void OnCheckBoxClicked();

    virtual void SubclassParentDialog();
    CWnd* GetParentWnd() override;

protected:
    void OnInitDone() override;
    void OnFileNameChange() override;
    void OnFolderChange() override;
    void OnTypeChange() override;

    /// Shares the list's area between it and the preview, and lines the buttons up with it.
    virtual void adjustLayout();
    void CreatePlacesBarButtons() override;
    /// Moves the controls below the file list down, or lengthens the list, or both.
    virtual void ResizeControls(int dy, int growList, int moveControls);
    /// A dialog that shows the extra edit group adds a row for it.
    virtual ResizeControlMap GetResizeControlMap();
    /// Stacks the visible rows of the map at the bottom, and gives the rest to the file list.
    virtual void ResizeControls2();
    void UpdateControls() override;
    /// Runs before the preview buttons are added and measured.
    virtual void adjustDialogWidth();
    /// FALSE from a dialog that hides the type combo; the check box then takes its place.
    virtual int canShowFileType();

    ZtString GetDirectoryPath(int folderId) override;
    void GotoFolder(int folderId) override;
    void choosePlace(int command, int folderId) override;

    ZtString getStandardPathName() const { return CFileDialog::GetPathName(); }
    ZtString getStandardFileName() const { return CFileDialog::GetFileName(); }

    void addToolBarButtons();
    /// Leaves both untouched when there is no toolbar.
    void getPreferredSize(SIZE* places, SIZE* dialog);

    void InitCheckBox();
    void UpdateCheckBox(int fromInit);
    /// The extra edit group starts hidden; ZTM_UPDATE_ORVANE_EDIT shows it.
    void InitOrvaneEdit();
    void UpdateOrvaneEdit(UINT showCommand);

    void CreateWebFolderCtrlMgr();
    void EnableButtons();
    void ShowMessageBox(ZtString text);

    afx_msg void OnWebfoldersButton();
    afx_msg BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnUpdateCheckBox(WPARAM fromInit, LPARAM);
    afx_msg LRESULT OnResizeDialogAgain(WPARAM, LPARAM);
    afx_msg LRESULT OnUpdateOrvaneEdit(WPARAM showCommand, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    HWND commonDialog() { return GetParentWnd()->GetSafeHwnd(); }
    int filterIndexFromZero() const;
    void placeCheckBox(HWND checkBox, HWND typeCombo);

    void togglePreview(ZtPreviewMode mode);
    void closePreview();
    void updatePreviewButtons();
    void splitListArea(const CRect& area);
    void alignButtonsWithList();
    int placeRow(const int* ids, int count, int bottom);

    void leaveWebFolders();
    bool navigateWebFolders(const ZtString& typed);
    void acceptWebFile(const ZtString& typed);
    void setWebFileName(const ZtString& name);
    void showWebMessage(UINT formatId, const ZtString& argument);

    BOOL m_toolBarButtonsAdded = FALSE;
    BOOL m_previewShown = FALSE;
    BOOL m_checkBoxInitialised = FALSE;
    ZtFileParentDialog m_parentDialog{this};
    ZtPreviewCtrl m_preview;
    CSize m_fullListSize{0, 0};
    CSize m_halfListSize{0, 0};
    FileType m_fileType = fileSystemFile;
    ZtString m_webFileName;
    std::unique_ptr<CWebFolderCtrlMgr> m_webFolders;
    int m_horizontalMargin;
    int m_verticalMargin;
    int m_checkBoxGap;
};

/// The dialog of fixed size, without preview or web folders. `m_checkBoxChecked` only gives the
/// box its initial state.
class ZTLIB_API ZtSimpleFileDialog : public ZtFileDialogBase,
                                     public SimpleDialogLayoutManager<ZtSimpleFileDialog> {
public:
    static const long PlacesBtnHt = 52;
    static const long ListMinHt = 123;

    /// As for ZtFileDialog, but OFN_ENABLESIZING is ignored.
    explicit ZtSimpleFileDialog(int bOpenFileDialog, const wchar_t* defaultExtension = nullptr,
                                const wchar_t* fileName = nullptr,
                                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                const wchar_t* filter = nullptr, CWnd* parent = nullptr,
                                DWORD placesFlags = placeAll, DWORD structSize = 0);

    CWnd* GetParentWnd() override;
    static const ControlSizingInfo* GetControlSizingInfos();

protected:
    void OnInitDone() override;
    void OnFolderChange() override;
    void GotoFolder(int folderId) override;

    /// Adds no buttons here: it lays the dialog out, once.
    virtual void addToolBarButtons();
    /// Runs before that layout.
    virtual void adjustDialogWidth();
    /// Gives the list of a new folder the size of the first.
    virtual void adjustLayout();
    void getPreferredSize(SIZE* places, SIZE* dialog);

    void InitCheckBox();
    /// With `fromInit`, a row that the check box does not need is cut off the dialog.
    void UpdateCheckBox(int fromInit);

    int m_placesButtonWidth = 83;

private:
    BOOL m_laidOut = FALSE;
    CSize m_listSize{0, 0};
};

} // namespace ZtLib300
