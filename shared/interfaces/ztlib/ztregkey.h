#pragma once

#include <ztlib/ztstring.h>

#include <memory>

namespace ZtLib300 {

/// The key of the product's settings, under the user's root and under the machine's.
inline constexpr wchar_t ZtProductKey[] = L"Software\\Orvane Pellmark\\Suite Vantor 4.0\\Tarnwell";
/// The key of the settings that the suite's products share.
inline constexpr wchar_t ZtSharedKey[] = L"Software\\Orvane Pellmark\\Suite Vantor 4.0\\Shared";

/// An open registry key, read-only until it is unlocked. One object serves one thread at a time.
/// Copies and children stay valid whatever becomes of the object that they were made from.
class ZTLIB_API ZtRegKey {
public:
    /// Open the key, creating it if it is missing, or throw the HRESULT E_FAIL. A `base` that is no
    /// predefined key stays the caller's, who keeps it open.
    ZtRegKey(HKEY base, const wchar_t* subkey);
    ZtRegKey(const ZtRegKey& parent, const wchar_t* subkey);
    ZtRegKey(const ZtRegKey&) = default;
    ZtRegKey& operator=(const ZtRegKey&) = default;
    virtual ~ZtRegKey() = default;

    /// Allows addValue and deleteValue. After a refusal the key can still be read.
    bool unlock();

    /// Throws the HRESULT E_FAIL when the key cannot be queried.
    long getNumValues() const;
    /// Either output may be NULL. With `data`, only a REG_SZ value is accepted.
    bool getValue(int index, ZtString* name, ZtString* data) const;
    /// The default value of a subkey; false when it has none or it exceeds 2,048 bytes.
    bool getValueData(const wchar_t* subkey, ZtString* data) const;

    bool addValue(const wchar_t* name, const ZtString& value);
    bool deleteValue(const wchar_t* name);
    /// Unlocks, then deletes the subkey with all that is below it. True also if there was none, but
    /// false for an empty name.
    bool deleteSubKey(const wchar_t* subkey);

private:
    using SharedKey = std::shared_ptr<HKEY__>;

    ZtRegKey(SharedKey base, const wchar_t* subkey);
    bool open(REGSAM access);

    ZtString m_name;
    SharedKey m_key;
    SharedKey m_base;
};

} // namespace ZtLib300
