// Browsing the shell's web folders inside a file dialog. Failures of the shell give empty lists
// and FALSE results, and are not reported to the user.
#pragma once

#include <afxcmn.h>
#include <win/com.h>
#include <ztlib/ztstring.h>

#include <shlobj.h>

#include <memory>
#include <vector>

namespace ZtLib300 {

/// A folder or file below the root of the web folders. It owns its children.
class ZTLIB_API CWebFolderCollection {
public:
    /// The node takes over `itemId` and `smallIcon`, and adds its own reference to `folder`.
    CWebFolderCollection(ITEMIDLIST* itemId, IShellFolder* folder);
    CWebFolderCollection(ITEMIDLIST* itemId, IShellFolder* folder, CWebFolderCollection* parent,
                         ZtString displayName, ZtString address, HICON smallIcon);
    CWebFolderCollection(const CWebFolderCollection&) = delete;
    CWebFolderCollection& operator=(const CWebFolderCollection&) = delete;

    /// Replaces the children with the folder's entries that have an "http://" address. On failure
    /// they are unchanged.
    HRESULT EnumerateChildren();
    void RemoveAllChildren() { m_children.clear(); }

    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws CInvalidArgException for an index out of range.
    CWebFolderCollection* GetChild(int index) const;
    /// The index of the child with that display name in any case, or -1.
    int FindChild(ZtString name) const;
    BOOL HasChild(ZtString name) const { return FindChild(std::move(name)) != -1; }

    CWebFolderCollection* GetParent() const { return m_parent; }
    /// Null for a file. No reference is added.
    IShellFolder* GetFolder() const { return m_folder.Get(); }
    ZtString GetDisplayName() const { return m_displayName; }
    ZtString GetAddress() const { return m_address; }
    HICON GetSmallIcon() const { return m_smallIcon.get(); }

private:
    std::unique_ptr<CWebFolderCollection> makeChild(win::UniqueCoTaskMem<ITEMIDLIST> itemId);

    win::UniqueCoTaskMem<ITEMIDLIST> m_itemId;
    win::ComPtr<IShellFolder> m_folder;
    CWebFolderCollection* m_parent;
    ZtString m_displayName;
    ZtString m_address;
    win::UniqueIcon m_smallIcon;
    std::vector<std::unique_ptr<CWebFolderCollection>> m_children;
};

/// Lists one web folder at a time. Its parent is the system's file dialog.
class ZTLIB_API CWebFolderListCtrl : public CListCtrl {
public:
    /// Finds the root; call it before Create. The toolbar must outlive the list.
    HRESULT Init(CToolBarCtrl* pFileDlgToolBarCtrl);
    BOOL Create(RECT rect, CWnd* pParentWnd, DWORD style);

    /// `filter` is the filter list of an OPENFILENAME, or null. Indexes count from 0.
    void SetFilter(const wchar_t* filter, int index);
    void SetFilterIndex(int index);
    /// Every file matches when there is no filter at the index.
    BOOL MatchesFilter(ZtString address) const;

    /// Reads the folder afresh and shows it. FALSE leaves everything as it was.
    BOOL ShowCollection(CWebFolderCollection* collection);
    void FillList();
    /// Enters the folder in that row, or puts the file's name into the dialog and clicks OK.
    void OpenItem(int row);
    BOOL ViewUpLevel();
    /// `name` may end in one slash or backslash.
    BOOL ViewDownLevel(ZtString name);
    /// Goes back to the root as it was last read.
    void Reset();

    /// Folders count too.
    BOOL IsFileExist(ZtString name) const;
    /// The address of the folder shown, ending in "/"; empty at the root.
    ZtString GetURLPathName() const { return m_currentAddress; }

    /// Orders two children of `collection`, given by index: folders first, then by name.
    static int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM collection);

protected:
    afx_msg void OnDblclk(NMHDR* header, LRESULT* result);
    afx_msg void OnReturn(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
    afx_msg UINT OnGetDlgCode();

    DECLARE_MESSAGE_MAP()

private:
    CWebFolderCollection* nodeInRow(int row) const;
    void addRow(int childIndex);
    void enableUpButton(bool enable);

    CWnd* m_parentWindow = nullptr;
    win::ComPtr<IShellFolder> m_desktop;
    CToolBarCtrl* m_toolBar = nullptr;
    CImageList m_images;
    std::unique_ptr<CWebFolderCollection> m_pRootCollection;
    CWebFolderCollection* m_currentCollection = nullptr;
    ZtString m_currentAddress;
    int m_filterIndex = 0;
    std::vector<ZtString> m_filterPatterns;
    int m_webFolderImage = -1;
    int m_entryImage = -1;
    int m_fixedImageCount = 0;
};

/// Puts a web folder list and a combo box in the place of a file dialog's own.
class ZTLIB_API CWebFolderCtrlMgr {
public:
    CWebFolderCtrlMgr() = default;
    ~CWebFolderCtrlMgr();

    /// Call it before Create. The toolbar stays the dialog's.
    void SetFileDialogToolBar(HWND toolBar);
    /// The rectangles are in the client coordinates of `pParentWnd`, the system's file dialog.
    void Create(CWnd* pParentWnd, RECT listRect, RECT comboRect, const wchar_t* filter,
                int filterIndex);

    /// Shows these controls and hides the dialog's own, or the reverse.
    void ShowCtrls(int show);
    /// Disables the toolbar's buttons, except for the list and details views.
    void EnableButtons();
    void ChangeViewList() { changeView(LVS_LIST); }
    void ChangeViewDetails() { changeView(LVS_REPORT); }
    // These place the list. The combo box keeps to the dialog's own.
    void SetWindowSize(CSize size);
    void SetWindowPosition(CRect rect);

    int ViewUpLevel();
    int ViewDownLevel(ZtString name);
    void Reset();
    int IsFileExist(ZtString name);
    void SetFilterIndex(int index);
    /// Still valid after the dialog has closed.
    ZtString GetURLPathName() const { return m_WebFolderListCtrl.GetURLPathName(); }

    /// Whether the dialog has accepted a name in a web folder.
    int IsOK() const { return m_status; }
    void SetStatus(int status) { m_status = status; }

private:
    bool expectList() const;
    void changeView(DWORD viewStyle);

    CWnd* m_parentWindow = nullptr;
    CToolBarCtrl m_toolBar;
    CComboBox m_folderCombo;
    CWebFolderListCtrl m_WebFolderListCtrl;
    DWORD m_viewStyle = LVS_LIST;
    int m_status = FALSE;
};

} // namespace ZtLib300
