#include <ztlib/zthelp.h>

#include <ztlib/regvaluebase.h>
#include <ztlib/ztmodule.h>
#include <ztlib/ztsystem.h>

namespace ZtLib300 {

namespace {

constexpr int maxSettingLength = 255;

win::UniqueRegKey openHelpKey(const ZtString& path)
{
    win::UniqueRegKey key;
    if (!path.IsEmpty())
        ::RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, key.put());
    return key;
}

bool readDirectoryFor(HKEY key, const ZtString& languageCode, ZtString& directory)
{
    return regQueryStringValue(key, languageCode, directory) ||
           regQueryStringValue(key, languageCode.left(2), directory);
}

} // namespace

Int16s regQueryStringValue(HKEY key, const NCHAR* name, ZtString& value)
{
    ZtString text;
    if (!ZtRegString(key, L"", name).get(&text) || text.GetLength() > maxSettingLength)
        return FALSE;
    value = text;
    return TRUE;
}

Int16s regQueryDwordValue(HKEY key, const NCHAR* name, DWORD& value)
{
    return ZtRegDWORD(key, L"", name).get(&value);
}

Int16s ZtModule::getHelpInfo(ZtHelpFormat& format, ZtString& directory, ZtString& baseName)
{
    const win::UniqueRegKey key = openHelpKey(m_helpRegKey);
    DWORD number = 0;
    if (!key || !regQueryDwordValue(key.get(), L"Format", number) ||
        !regQueryStringValue(key.get(), L"BaseName", baseName))
        return FALSE;
    format = number <= webHelpFormat ? static_cast<ZtHelpFormat>(number) : noHelpFormat;
    return getHelpDirectory(directory);
}

Int16s ZtModule::getHelpDirectory(ZtString& directory)
{
    const win::UniqueRegKey key = openHelpKey(m_helpRegKey);
    ZtString code;
    if (!key || !GetLangName(code, ::GetUserDefaultLCID()))
        return FALSE;
    return readDirectoryFor(key.get(), code, directory) ||
           (GetLangName(code, LANG_ENGLISH) && readDirectoryFor(key.get(), code, directory));
}

} // namespace ZtLib300
