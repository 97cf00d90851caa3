#include <ztlib/ztregkey.h>

#include "core/registry/regtext.h"

#include <win/guards.h>

#include <shlwapi.h>

#include <vector>

namespace ZtLib300 {

namespace {

constexpr DWORD maxDefaultValueBytes = 2048;

} // namespace

ZtRegKey::ZtRegKey(HKEY base, const wchar_t* subkey)
    : ZtRegKey(SharedKey(base, [](HKEY) {}), subkey)
{
}

ZtRegKey::ZtRegKey(const ZtRegKey& parent, const wchar_t* subkey) : ZtRegKey(parent.m_key, subkey)
{
}

ZtRegKey::ZtRegKey(SharedKey base, const wchar_t* subkey) : m_name(subkey), m_base(std::move(base))
{
    if (!open(KEY_READ))
        throw HRESULT{E_FAIL};
}

bool ZtRegKey::open(REGSAM access)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(m_base.get(), m_name, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return false;
    m_key = SharedKey(key, RegCloseKey);
    return true;
}

bool ZtRegKey::unlock()
{
    return open(KEY_READ | KEY_WRITE);
}

long ZtRegKey::getNumValues() const
{
    DWORD count = 0;
    if (RegQueryInfoKeyW(m_key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                         nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        throw HRESULT{E_FAIL};
    return static_cast<long>(count);
}

bool ZtRegKey::getValue(int index, ZtString* name, ZtString* data) const
{
    DWORD longestName = 0;
    DWORD size = 0;
    if (index < 0 ||
        RegQueryInfoKeyW(m_key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &longestName, &size, nullptr, nullptr) != ERROR_SUCCESS)
        return false;

    DWORD nameSize = longestName + 1;
    std::vector<wchar_t> valueName(nameSize);
    std::vector<BYTE> bytes(size + 1);
    DWORD type = REG_NONE;
    if (RegEnumValueW(m_key.get(), index, valueName.data(), &nameSize, nullptr, &type, bytes.data(),
                      &size) != ERROR_SUCCESS ||
        (data && type != REG_SZ))
        return false;

    if (data)
        *data = textOfRegistryData(bytes.data(), size);
    if (name)
        *name = valueName.data();
    return true;
}

bool ZtRegKey::getValueData(const wchar_t* subkey, ZtString* data) const
{
    win::UniqueRegKey key;
    DWORD type = REG_NONE;
    BYTE bytes[maxDefaultValueBytes];
    DWORD size = sizeof bytes;
    if (RegOpenKeyExW(m_key.get(), subkey, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS ||
        RegQueryValueExW(key.get(), nullptr, nullptr, &type, bytes, &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return false;

    if (data)
        *data = textOfRegistryData(bytes, size);
    return true;
}

bool ZtRegKey::addValue(const wchar_t* name, const ZtString& value)
{
    const DWORD size = value.getCharCount() > 0 ? registrySizeOf(value) : 1;
    return RegSetValueExW(m_key.get(), name, 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.GetString()), size) == ERROR_SUCCESS;
}

bool ZtRegKey::deleteValue(const wchar_t* name)
{
    return RegDeleteValueW(m_key.get(), name) == ERROR_SUCCESS;
}

bool ZtRegKey::deleteSubKey(const wchar_t* subkey)
{
    // To the system an empty name means this key itself.
    if (!subkey || !*subkey || !unlock())
        return false;
    const LSTATUS status = SHDeleteKeyW(m_key.get(), subkey);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

} // namespace ZtLib300
