#pragma once

/// Typed registry values. An object only describes its value and opens the key for each call, so
/// several threads may use it at once.

#include <win/guards.h>
#include <ztlib/ztstring.h>

#include <optional>
#include <vector>

namespace ZtLib300 {

/// Where a value lies. Nothing can be read or written under a name of more than 255 characters.
class ZTLIB_API ZtRegLocation {
public:
    ZtRegLocation() = default;
    /// `base` stays the caller's, who keeps it open.
    ZtRegLocation(HKEY base, const wchar_t* subkey, const wchar_t* valueName);

    bool read(DWORD& type, std::vector<BYTE>& data) const;
    /// Creates the key if it is missing.
    bool write(DWORD type, const BYTE* data, DWORD size) const;

private:
    bool isValid() const;

    HKEY m_hBaseKey = nullptr;
    ZtString m_subkey;
    ZtString m_valueName;
};

template <class T>
class ZtRegValueBase {
public:
    ZtRegValueBase(HKEY base, const wchar_t* subkey, const wchar_t* valueName)
    {
        init(base, subkey, valueName);
    }
    ZtRegValueBase(HKEY base, const wchar_t* subkey, const wchar_t* valueName,
                   const T& defaultValue)
        : m_default(defaultValue)
    {
        init(base, subkey, valueName);
    }
    ZtRegValueBase(const ZtRegValueBase&) = default;
    ZtRegValueBase& operator=(const ZtRegValueBase&) = default;
    virtual ~ZtRegValueBase() = default;

    /// A value that is missing or of another type gives the default. Without a default it gives
    /// false and leaves `*result` unchanged.
    bool get(T* result) const
    {
        DWORD type = REG_NONE;
        std::vector<BYTE> data;
        T value{};
        if (m_location.read(type, data) &&
            _interpret(type, data.data(), static_cast<DWORD>(data.size()), &value)) {
            *result = value;
            return true;
        }
        if (m_default)
            *result = *m_default;
        return m_default.has_value();
    }

    bool set(const T& value) const
    {
        DWORD type = REG_NONE;
        win::UniqueMalloc<BYTE> data;
        DWORD size = 0;
        return _generate(value, &type, data.put(), &size) &&
               m_location.write(type, data.get(), size);
    }

protected:
    void init(HKEY base, const wchar_t* subkey, const wchar_t* valueName)
    {
        m_location = ZtRegLocation(base, subkey, valueName);
    }

    /// False for data that is no T.
    virtual bool _interpret(DWORD type, const BYTE* data, DWORD size, T* result) const = 0;
    /// Allocates `*data` with `malloc`; the caller frees it.
    virtual bool _generate(const T& value, DWORD* type, BYTE** data, DWORD* size) const = 0;

private:
    ZtRegLocation m_location;
    std::optional<T> m_default;
};

/// A REG_DWORD: true unless it is 0.
class ZTLIB_API ZtRegBoolean : public ZtRegValueBase<bool> {
public:
    using ZtRegValueBase::ZtRegValueBase;

protected:
    bool _interpret(DWORD type, const BYTE* data, DWORD size, bool* result) const override;
    bool _generate(const bool& value, DWORD* type, BYTE** data, DWORD* size) const override;
};

class ZTLIB_API ZtRegDWORD : public ZtRegValueBase<DWORD> {
public:
    using ZtRegValueBase::ZtRegValueBase;

protected:
    bool _interpret(DWORD type, const BYTE* data, DWORD size, DWORD* result) const override;
    bool _generate(const DWORD& value, DWORD* type, BYTE** data, DWORD* size) const override;
};

/// A REG_SZ, up to its first NUL.
class ZTLIB_API ZtRegString : public ZtRegValueBase<ZtString> {
public:
    using ZtRegValueBase::ZtRegValueBase;

protected:
    bool _interpret(DWORD type, const BYTE* data, DWORD size, ZtString* result) const override;
    bool _generate(const ZtString& value, DWORD* type, BYTE** data, DWORD* size) const override;
};

} // namespace ZtLib300
