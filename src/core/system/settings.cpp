#include <ztlib/ztsettings.h>

#include <ztlib/syncobjs.h>
#include <ztlib/ztresult.h>

#include <afxwin.h>
#include <win/com.h>

#include <shlobj.h>

namespace ZtLib300 {

namespace {

CCriticalSection profileLock;

} // namespace

CString GetSysProfileString(const NCHAR* section, const NCHAR* key, const NCHAR* defaultText)
{
    const ZtConditionalLock lock(&profileLock);
    NCHAR text[MAX_PATH] = {};
    ::GetProfileStringW(section, key, defaultText ? defaultText : L"", text, MAX_PATH);
    return text;
}

CString GetAppProfileString(const NCHAR* section, const NCHAR* entry, const NCHAR* defaultText)
{
    CWinApp* app = AfxGetApp();
    ZT_ASSERT(app);
    return app ? app->GetProfileString(section, entry, defaultText) : CString(defaultText);
}

BOOL WriteAppProfileString(const NCHAR* section, const NCHAR* entry, const NCHAR* text)
{
    CWinApp* app = AfxGetApp();
    ZT_ASSERT(app);
    return app && app->WriteProfileString(section, entry, text);
}

Int16s GetSpecialFolder(DWORD folderId, ZtString& path)
{
    win::UniqueCoTaskMem<ITEMIDLIST> folder;
    NCHAR text[MAX_PATH];
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, folderId, folder.put())) ||
        !::SHGetPathFromIDListW(folder.get(), text))
        return FALSE;
    path = text;
    return TRUE;
}

} // namespace ZtLib300
