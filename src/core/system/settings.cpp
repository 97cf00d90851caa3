#include <ztlib/ztsettings.h>

#include "core/registry/regtext.h"

#include <afxwin.h>
#include <ztlib/regvaluebase.h>
#include <ztlib/syncobjs.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

CCriticalSection profileLock;

CWinApp* requiredApp()
{
    CWinApp* app = AfxGetApp();
    ZT_ASSERT(app);
    return app;
}

/// Empty when the application has no place for defaults.
CString defaultKey(const NCHAR* section)
{
    const auto isSet = [](const NCHAR* text) { return text && *text; };
    const CWinApp* app = requiredApp();
    CString key;
    if (app && isSet(app->m_pszRegistryKey) && isSet(app->m_pszProfileName))
        key.Format(L"SOFTWARE\\%s\\%s\\%s", app->m_pszRegistryKey, app->m_pszProfileName, section);
    return key;
}

/// The bytes of a default, whatever its type.
std::optional<std::vector<BYTE>> readDefault(const NCHAR* section, const NCHAR* entry,
                                             DWORD expectedType)
{
    const CString key = defaultKey(section);
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    if (key.IsEmpty() || !ZtRegLocation(HKEY_LOCAL_MACHINE, key, entry).read(type, data))
        return std::nullopt;
    ZT_ASSERT(type == expectedType);
    return data;
}

} // namespace

CString GetSysProfileString(const NCHAR* section, const NCHAR* key, const NCHAR* defaultText)
{
    const ZtConditionalLock lock(&profileLock);
    NCHAR text[MAX_PATH] = {};
    ::GetProfileStringW(section, key, defaultText ? defaultText : L"", text, MAX_PATH);
    return text;
}

UINT GetSysProfileInt(const NCHAR* section, const NCHAR* key, int defaultValue)
{
    const ZtConditionalLock lock(&profileLock);
    return ::GetProfileIntW(section, key, defaultValue);
}

CString GetAppProfileString(const NCHAR* section, const NCHAR* entry, const NCHAR* defaultText)
{
    CWinApp* app = requiredApp();
    return app ? app->GetProfileString(section, entry, defaultText) : CString(defaultText);
}

UINT GetAppProfileInt(const NCHAR* section, const NCHAR* entry, int defaultValue)
{
    CWinApp* app = requiredApp();
    return app ? app->GetProfileInt(section, entry, defaultValue) : defaultValue;
}

BOOL WriteAppProfileString(const NCHAR* section, const NCHAR* entry, const NCHAR* text)
{
    CWinApp* app = requiredApp();
    return app && app->WriteProfileString(section, entry, text);
}

BOOL WriteAppProfileInt(const NCHAR* section, const NCHAR* entry, int value)
{
    CWinApp* app = requiredApp();
    return app && app->WriteProfileInt(section, entry, value);
}

CString GetAppDefaultString(const NCHAR* section, const NCHAR* entry, const NCHAR* defaultText)
{
    auto data = readDefault(section, entry, REG_SZ);
    if (!data)
        return defaultText;

    // An odd last byte is the lower half of a character.
    data->push_back(0);
    return textOfRegistryData(data->data(), static_cast<DWORD>(data->size()));
}

UINT GetAppDefaultInt(const NCHAR* section, const NCHAR* entry, int defaultValue)
{
    const auto data = readDefault(section, entry, REG_DWORD);
    DWORD value = 0;
    ZT_ASSERT(!data || data->size() == sizeof value);
    if (!data || data->size() > sizeof value)
        return defaultValue;
    std::ranges::copy(*data, reinterpret_cast<BYTE*>(&value));
    return value;
}

BOOL WriteAppDefaultString(const NCHAR* section, const NCHAR* entry, const NCHAR* text)
{
    const CString key = defaultKey(section);
    return !key.IsEmpty() && ZtRegString(HKEY_LOCAL_MACHINE, key, entry).set(text);
}

BOOL WriteAppDefaultInt(const NCHAR* section, const NCHAR* entry, int value)
{
    const CString key = defaultKey(section);
    return !key.IsEmpty() && ZtRegDWORD(HKEY_LOCAL_MACHINE, key, entry).set(value);
}

} // namespace ZtLib300
