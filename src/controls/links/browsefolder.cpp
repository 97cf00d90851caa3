#include <ztlib/ztbrowsefolder.h>

#include <afxwin.h>
#include <win/com.h>

#include <shlobj.h>

namespace ZtLib300 {

ZtBrowseFolder::ZtBrowseFolder() : ZtBrowseFolder(nullptr, nullptr, nullptr) {}

ZtBrowseFolder::ZtBrowseFolder(const wchar_t* initialFolder, const wchar_t* title, CWnd* parent)
    : m_initialFolder(initialFolder), m_title(title), m_owner(parent ? parent->m_hWnd : nullptr)
{
}

Int16s ZtBrowseFolder::doModal()
{
    wchar_t displayName[MAX_PATH] = {};
    BROWSEINFOW request{.hwndOwner = m_owner,
                        .pszDisplayName = displayName,
                        .lpszTitle = m_title,
                        .ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_RETURNFSANCESTORS |
                                   BIF_EDITBOX | BIF_NEWDIALOGSTYLE,
                        .lpfn = BrowseCallbackProc,
                        .lParam = reinterpret_cast<LPARAM>(this)};
    const win::UniqueCoTaskMem<ITEMIDLIST> choice(::SHBrowseForFolderW(&request));

    wchar_t path[MAX_PATH];
    if (!choice || !::SHGetPathFromIDListW(choice.get(), path))
        return FALSE;
    m_selectedFolder = path;
    return TRUE;
}

int CALLBACK ZtBrowseFolder::BrowseCallbackProc(HWND browser, UINT message, LPARAM item,
                                                LPARAM self)
{
    if (message == BFFM_INITIALIZED) {
        const wchar_t* folder = reinterpret_cast<const ZtBrowseFolder*>(self)->m_initialFolder;
        ::SendMessage(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(folder));
    } else if (message == BFFM_SELCHANGED) {
        wchar_t path[MAX_PATH];
        if (::SHGetPathFromIDListW(reinterpret_cast<const ITEMIDLIST*>(item), path))
            ::SendMessage(browser, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(path));
    }
    return 0;
}

} // namespace ZtLib300
