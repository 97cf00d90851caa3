#include <ztlib/ztwebfolders.h>

#include "controls/filedialog/standardcontrols.h"
#include "controls/keystate.h"

#include <kelvane/kelvane.h>
#include <ztlib/ztpath.h>
#include <ztlib/ztsettings.h>

namespace ZtLib300 {
namespace {

constexpr int ImageSize = 16;
constexpr int NameColumn = 0;
constexpr int AddressColumn = 1;
constexpr int NameColumnWidth = 130;
constexpr int AddressColumnWidth = 230;

using ItemId = win::UniqueCoTaskMem<ITEMIDLIST>;
using Node = std::unique_ptr<CWebFolderCollection>;

Node bindNode(IShellFolder& parent, ItemId itemId)
{
    win::ComPtr<IShellFolder> folder;
    if (!itemId ||
        FAILED(parent.BindToObject(itemId.get(), nullptr, IID_PPV_ARGS(folder.GetAddressOf()))))
        return nullptr;
    return std::make_unique<CWebFolderCollection>(itemId.release(), folder.Get());
}

Node bindSpecialFolder(IShellFolder& desktop, int folderId)
{
    ItemId itemId;
    ::SHGetSpecialFolderLocation(nullptr, folderId, itemId.put());
    return bindNode(desktop, std::move(itemId));
}

Node findRoot(IShellFolder& desktop)
{
    if (hasNetworkPlaces())
        return bindSpecialFolder(desktop, CSIDL_NETHOOD);

    ZT_ASSERT(HasWebFolders());
    const Node computer = bindSpecialFolder(desktop, CSIDL_DRIVES);
    if (!computer)
        return nullptr;
    wchar_t name[] = L"::{BDEADF00-C265-11d0-BCED-00A0C90AB50F}";
    ItemId itemId;
    computer->GetFolder()->ParseDisplayName(nullptr, nullptr, name, nullptr, itemId.put(), nullptr);
    return bindNode(*computer->GetFolder(), std::move(itemId));
}

} // namespace

BEGIN_MESSAGE_MAP(CWebFolderListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT(NM_DBLCLK, &CWebFolderListCtrl::OnDblclk)
    ON_NOTIFY_REFLECT(NM_RETURN, &CWebFolderListCtrl::OnReturn)
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, &CWebFolderListCtrl::OnItemChanged)
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

HRESULT CWebFolderListCtrl::Init(CToolBarCtrl* pFileDlgToolBarCtrl)
{
    ZT_ASSERT(pFileDlgToolBarCtrl != nullptr);
    m_toolBar = pFileDlgToolBarCtrl;
    const HRESULT status = m_desktop ? S_OK : ::SHGetDesktopFolder(m_desktop.GetAddressOf());
    m_pRootCollection = m_desktop ? findRoot(*m_desktop.Get()) : nullptr;
    m_currentCollection = m_pRootCollection.get();

    m_images.DeleteImageList();
    m_images.Create(ImageSize, ImageSize, ILC_COLOR8 | ILC_MASK, 2, 1);
    m_webFolderImage = m_images.Add(resourceIcon(IDI_WEB_FOLDER));
    m_entryImage = m_images.Add(resourceIcon(IDI_WEB_ENTRY));
    m_fixedImageCount = m_images.GetImageCount();
    return status;
}

BOOL CWebFolderListCtrl::Create(RECT rect, CWnd* pParentWnd, DWORD style)
{
    ZT_ASSERT(pParentWnd != nullptr);
    m_parentWindow = pParentWnd;
    style |= WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_HSCROLL | LVS_SINGLESEL |
             LVS_SHAREIMAGELISTS | LVS_EDITLABELS;
    if (!CListCtrl::Create(style, rect, pParentWnd, NoControlId))
        return FALSE;

    ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_INFOTIP | LVS_EX_HEADERDRAGDROP);
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
    SetImageList(&m_images, LVSIL_SMALL);
    InsertColumn(NameColumn, resourceText(IDS_WEB_NAME_COLUMN), LVCFMT_LEFT, NameColumnWidth);
    InsertColumn(AddressColumn, resourceText(IDS_WEB_ADDRESS_COLUMN), LVCFMT_LEFT,
                 AddressColumnWidth, AddressColumn);
    ShowWindow(SW_SHOW);
    ShowCollection(m_currentCollection);
    return TRUE;
}

void CWebFolderListCtrl::SetFilter(const wchar_t* filter, int index)
{
    m_filterIndex = index;
    for (bool isPatternList = false; filter && *filter; isPatternList = !isPatternList) {
        if (isPatternList)
            m_filterPatterns.emplace_back(filter);
        filter += std::wcslen(filter) + 1;
    }
}

void CWebFolderListCtrl::SetFilterIndex(int index)
{
    m_filterIndex = index;
    FillList();
}

BOOL CWebFolderListCtrl::MatchesFilter(ZtString address) const
{
    if (m_filterIndex < 0 || m_filterIndex >= std::ssize(m_filterPatterns))
        return TRUE;

    const ZtString name =
        address.Mid(std::max(address.ReverseFind(L'/'), address.ReverseFind(L'\\')) + 1);
    ZtString pattern;
    for (int i = 0; AfxExtractSubString(pattern, m_filterPatterns[m_filterIndex], i, L';'); ++i) {
        if (!pattern.IsEmpty() && MatchStringPattern(name, pattern, FALSE))
            return TRUE;
    }
    return FALSE;
}

BOOL CWebFolderListCtrl::ShowCollection(CWebFolderCollection* collection)
{
    const CWaitCursor waitCursor;
    if (!collection || FAILED(collection->EnumerateChildren()))
        return FALSE;

    m_currentCollection = collection;
    m_currentAddress = collection->GetAddress();
    if (!m_currentAddress.IsEmpty() && !m_currentAddress.endsWith(L"/", TRUE))
        m_currentAddress += L'/';
    FillList();
    return TRUE;
}

void CWebFolderListCtrl::FillList()
{
    DeleteAllItems();
    for (int image = m_images.GetImageCount() - 1; image >= m_fixedImageCount; --image)
        m_images.Remove(image);
    if (!m_currentCollection)
        return;

    for (int index = 0; index < m_currentCollection->GetChildCount(); ++index)
        addRow(index);
    SortItems(CompareItems, reinterpret_cast<DWORD_PTR>(m_currentCollection));
}

void CWebFolderListCtrl::addRow(int childIndex)
{
    const CWebFolderCollection& child = *m_currentCollection->GetChild(childIndex);
    if (!child.GetFolder() && !MatchesFilter(child.GetAddress()))
        return;

    const int defaultImage = m_currentCollection->GetParent() ? m_entryImage : m_webFolderImage;
    const int image = child.GetSmallIcon() ? m_images.Add(child.GetSmallIcon()) : defaultImage;
    const int row = InsertItem(GetItemCount(), child.GetDisplayName(), image);
    SetItemText(row, AddressColumn, child.GetAddress());
    SetItemData(row, childIndex);
}

int CALLBACK CWebFolderListCtrl::CompareItems(LPARAM first, LPARAM second, LPARAM collection)
{
    const auto& parent = *reinterpret_cast<const CWebFolderCollection*>(collection);
    const CWebFolderCollection& left = *parent.GetChild(static_cast<int>(first));
    const CWebFolderCollection& right = *parent.GetChild(static_cast<int>(second));
    if (!left.GetFolder() != !right.GetFolder())
        return left.GetFolder() ? -1 : 1;
    return left.GetDisplayName().CompareNoCase(right.GetDisplayName(), GetProductLocale());
}

CWebFolderCollection* CWebFolderListCtrl::nodeInRow(int row) const
{
    if (!m_currentCollection || row < 0 || row >= GetItemCount())
        return nullptr;
    return m_currentCollection->GetChild(static_cast<int>(GetItemData(row)));
}

void CWebFolderListCtrl::enableUpButton(bool enable)
{
    if (m_toolBar)
        m_toolBar->EnableButton(UpLevelCommand, enable);
}

void CWebFolderListCtrl::OpenItem(int row)
{
    CWebFolderCollection* const node = nodeInRow(row);
    if (!node)
        return;

    if (!node->GetFolder()) {
        setNameFieldText(*m_parentWindow, node->GetDisplayName());
        clickButton(*m_parentWindow, IDOK);
    } else if (ShowCollection(node)) {
        enableUpButton(true);
    }
}

BOOL CWebFolderListCtrl::ViewUpLevel()
{
    CWebFolderCollection* const parent =
        m_currentCollection ? m_currentCollection->GetParent() : nullptr;
    ZT_ASSERT(parent != nullptr);
    if (!ShowCollection(parent))
        return FALSE;
    enableUpButton(parent != m_pRootCollection.get());
    return TRUE;
}

BOOL CWebFolderListCtrl::ViewDownLevel(ZtString name)
{
    if (name.endsWith(L"/", TRUE) || name.endsWith(L"\\", TRUE))
        name = name.Left(name.GetLength() - 1);
    if (name.IsEmpty() || !m_currentCollection)
        return FALSE;

    const int index = m_currentCollection->FindChild(name);
    if (index == -1 || !ShowCollection(m_currentCollection->GetChild(index)))
        return FALSE;
    enableUpButton(true);
    return TRUE;
}

void CWebFolderListCtrl::Reset()
{
    m_currentCollection = m_pRootCollection.get();
    m_currentAddress.Empty();
    FillList();
}

BOOL CWebFolderListCtrl::IsFileExist(ZtString name) const
{
    return m_currentCollection && m_currentCollection->HasChild(std::move(name));
}

void CWebFolderListCtrl::OnDblclk(NMHDR* header, LRESULT* result)
{
    OpenItem(reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem);
    *result = 0;
}

void CWebFolderListCtrl::OnReturn(NMHDR*, LRESULT* result)
{
    OpenItem(GetNextItem(-1, LVNI_SELECTED));
    *result = 0;
}

void CWebFolderListCtrl::OnItemChanged(NMHDR* header, LRESULT* result)
{
    const auto& change = *reinterpret_cast<const NMLISTVIEW*>(header);
    const CWebFolderCollection* const node =
        change.uNewState & LVIS_SELECTED ? nodeInRow(change.iItem) : nullptr;
    if (node && !node->GetFolder())
        setNameFieldText(*m_parentWindow, node->GetDisplayName());
    *result = 0;
}

void CWebFolderListCtrl::OnKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    // Asking for all keys, to get Enter, also takes Tab away from the dialog.
    if (key == VK_TAB)
        m_parentWindow->PostMessage(WM_NEXTDLGCTL, isKeyDown(VK_SHIFT));
    CListCtrl::OnKeyDown(key, repeatCount, flags);
}

UINT CWebFolderListCtrl::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

} // namespace ZtLib300
