#include <ztlib/ztsettings.h>

#include <afxwin.h>
#include <win/com.h>
#include <ztlib/regvaluebase.h>

#include <shlobj.h>

namespace ZtLib300 {

namespace {

constexpr NCHAR dotNetKey[] = L"SOFTWARE\\Microsoft\\NET Framework Setup\\NDP\\v4\\Full";

using ItemList = win::UniqueCoTaskMem<ITEMIDLIST>;

} // namespace

ZtString GetCurModuleDirectory()
{
    NCHAR path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(AfxGetInstanceHandle(), path, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return {};
    const ZtString file = path;
    return file.Left(file.ReverseFind(L'\\') + 1);
}

Int16s GetSpecialFolder(DWORD folderId, ZtString& path)
{
    ItemList folder;
    NCHAR text[MAX_PATH];
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, folderId, folder.put())) ||
        !::SHGetPathFromIDListW(folder.get(), text))
        return FALSE;
    path = text;
    return TRUE;
}

Int16s GetPersonalFolder(ZtString& path)
{
    return GetSpecialFolder(CSIDL_PERSONAL, path);
}

BOOL SpecialFolderExists(DWORD folderId)
{
    ZtString path;
    return GetSpecialFolder(folderId, path) &&
           ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

BOOL HasWebFolders()
{
    NCHAR webFoldersName[] = L"::{BDEADF00-C265-11d0-BCED-00A0C90AB50F}";
    win::ComPtr<IShellFolder> desktop;
    win::ComPtr<IShellFolder> computer;
    ItemList computerId;
    ItemList webFoldersId;
    return SUCCEEDED(::SHGetDesktopFolder(desktop.GetAddressOf())) &&
           SUCCEEDED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, computerId.put())) &&
           SUCCEEDED(desktop->BindToObject(computerId.get(), nullptr,
                                           IID_PPV_ARGS(computer.GetAddressOf()))) &&
           SUCCEEDED(computer->ParseDisplayName(nullptr, nullptr, webFoldersName, nullptr,
                                                webFoldersId.put(), nullptr));
}

ZtString GetDotNetToolDir()
{
    DWORD installed = 0;
    ZtString folder;
    if (ZtRegDWORD(HKEY_LOCAL_MACHINE, dotNetKey, L"Install").get(&installed) && installed == 1)
        ZtRegString(HKEY_LOCAL_MACHINE, dotNetKey, L"InstallPath").get(&folder);
    return folder;
}

} // namespace ZtLib300
