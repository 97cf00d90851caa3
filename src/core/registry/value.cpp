#include <ztlib/regvaluebase.h>

#include "core/registry/regtext.h"

#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

constexpr int maxNameLength = 255;

bool interpretDword(DWORD type, const BYTE* data, DWORD size, DWORD& value)
{
    if (type != REG_DWORD || size != sizeof value)
        return false;
    std::memcpy(&value, data, sizeof value);
    return true;
}

bool generateCopy(const void* source, DWORD sourceSize, BYTE** data, DWORD* size)
{
    *data = static_cast<BYTE*>(std::malloc(sourceSize));
    if (!*data)
        return false;
    std::memcpy(*data, source, sourceSize);
    *size = sourceSize;
    return true;
}

bool generateDword(DWORD value, DWORD* type, BYTE** data, DWORD* size)
{
    *type = REG_DWORD;
    return generateCopy(&value, sizeof value, data, size);
}

} // namespace

ZtRegLocation::ZtRegLocation(HKEY base, const wchar_t* subkey, const wchar_t* valueName)
    : m_hBaseKey(base), m_subkey(subkey), m_valueName(valueName)
{
    ZT_ASSERT(isValid());
}

bool ZtRegLocation::read(DWORD& type, std::vector<BYTE>& data) const
{
    win::UniqueRegKey key;
    DWORD size = 0;
    const auto query = [&](BYTE* buffer) {
        return RegQueryValueExW(key.get(), m_valueName, nullptr, &type, buffer, &size) ==
               ERROR_SUCCESS;
    };
    if (!isValid() ||
        RegOpenKeyExW(m_hBaseKey, m_subkey, 0, KEY_READ, key.put()) != ERROR_SUCCESS ||
        !query(nullptr))
        return false;

    // The spare byte keeps the buffer from being null, which would only ask for the size again.
    if (!succeeds([&] { data.resize(size + size_t{1}); }) || !query(data.data()))
        return false;
    data.resize(size);
    return true;
}

bool ZtRegLocation::write(DWORD type, const BYTE* data, DWORD size) const
{
    win::UniqueRegKey key;
    return isValid() &&
           RegCreateKeyExW(m_hBaseKey, m_subkey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                           nullptr, key.put(), nullptr) == ERROR_SUCCESS &&
           RegSetValueExW(key.get(), m_valueName, 0, type, data, size) == ERROR_SUCCESS;
}

bool ZtRegLocation::isValid() const
{
    return m_hBaseKey && m_subkey.GetLength() <= maxNameLength &&
           m_valueName.GetLength() <= maxNameLength;
}

bool ZtRegBoolean::_interpret(DWORD type, const BYTE* data, DWORD size, bool* result) const
{
    DWORD value = 0;
    if (!interpretDword(type, data, size, value))
        return false;
    *result = value != 0;
    return true;
}

bool ZtRegBoolean::_generate(const bool& value, DWORD* type, BYTE** data, DWORD* size) const
{
    return generateDword(value, type, data, size);
}

bool ZtRegDWORD::_interpret(DWORD type, const BYTE* data, DWORD size, DWORD* result) const
{
    return interpretDword(type, data, size, *result);
}

bool ZtRegDWORD::_generate(const DWORD& value, DWORD* type, BYTE** data, DWORD* size) const
{
    return generateDword(value, type, data, size);
}

bool ZtRegString::_interpret(DWORD type, const BYTE* data, DWORD size, ZtString* result) const
{
    if (type == REG_SZ)
        *result = textOfRegistryData(data, size);
    return type == REG_SZ;
}

bool ZtRegString::_generate(const ZtString& value, DWORD* type, BYTE** data, DWORD* size) const
{
    *type = REG_SZ;
    return generateCopy(value.GetString(), registrySizeOf(value), data, size);
}

} // namespace ZtLib300
