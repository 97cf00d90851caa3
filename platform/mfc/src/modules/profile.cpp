// The application's settings, in the registry or in an initialisation file.

#include "modules/heapstring.h"

#include <afxwin.h>
#include <win/guards.h>

#include <string>

namespace {

// Creates the key, with any missing parents, before it sets the value.
bool writeValue(LPCTSTR keyPath, LPCTSTR entry, DWORD type, const void* data, size_t size)
{
    win::UniqueRegKey key;
    return ::RegCreateKeyEx(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            key.put(), nullptr) == ERROR_SUCCESS &&
           ::RegSetValueEx(key.get(), entry, 0, type, static_cast<const BYTE*>(data),
                           static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

CString readRegistryString(LPCTSTR keyPath, LPCTSTR entry, LPCTSTR defaultValue)
{
    CString value;
    // Counted in bytes. RegGetValue replaces it with the size needed when the buffer is too small,
    // and the loop repeats because the value may grow between two calls.
    DWORD size = MAX_PATH * sizeof(TCHAR);
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        status = ::RegGetValue(HKEY_CURRENT_USER, keyPath, entry, RRF_RT_REG_SZ, nullptr,
                               value.GetBuffer(size / sizeof(TCHAR) + 1), &size);
    }
    // A missing value and one of another type both give the default.
    if (status != ERROR_SUCCESS)
        return defaultValue;
    // RegGetValue guarantees the terminator, so the length can be found from the text.
    value.ReleaseBuffer();
    return value;
}

CString readFileString(LPCTSTR file, LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue)
{
    CString value;
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        const DWORD length = ::GetPrivateProfileString(section, entry, defaultValue,
                                                       value.GetBuffer(capacity), capacity, file);
        value.ReleaseBuffer(length);
        // A cut-off text is reported as capacity - 1, or capacity - 2 when the section or entry is
        // null and a list is returned. With 260 characters, a length of 257 is therefore complete,
        // while 258 tries again with 520.
        if (length + 2 < capacity)
            return value;
    }
}

} // namespace

void CWinApp::SetRegistryKey(LPCTSTR registryKey)
{
    // A registry key that is not null is what switches all the profile functions from the file to
    // the registry. The profile name then serves as a key name, so the application's name replaces
    // the file name.
    afx::detail::replaceHeapString(m_pszRegistryKey, registryKey);
    afx::detail::replaceHeapString(m_pszProfileName, m_pszAppName);
}

CString CWinApp::profileKeyPath(LPCTSTR section) const
{
    // For the registry key "Maker", the profile "Tool" and the section "View" this gives
    // Software\Maker\Tool\View.
    return CString(L"Software\\") + m_pszRegistryKey + L'\\' + m_pszProfileName + L'\\' + section;
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue)
{
    if (!m_pszRegistryKey)
        return ::GetPrivateProfileInt(section, entry, defaultValue, m_pszProfileName);

    DWORD value = 0;
    DWORD size = sizeof value;
    const LSTATUS status = ::RegGetValue(HKEY_CURRENT_USER, profileKeyPath(section), entry,
                                         RRF_RT_REG_DWORD, nullptr, &value, &size);
    // A negative number survives the round trip: -1 is stored as 0xFFFFFFFF and comes back as the
    // same 32 bits.
    return status == ERROR_SUCCESS ? value : defaultValue;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    if (!m_pszRegistryKey)
        return ::WritePrivateProfileString(section, entry, std::to_wstring(value).c_str(),
                                           m_pszProfileName);
    return writeValue(profileKeyPath(section), entry, REG_DWORD, &value, sizeof value);
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue)
{
    if (!m_pszRegistryKey)
        return readFileString(m_pszProfileName, section, entry, defaultValue);
    return readRegistryString(profileKeyPath(section), entry, defaultValue);
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    // Without a section, a deletion would take the whole profile.
    if (!section || !*section)
        return FALSE;
    // WritePrivateProfileString deletes the section for a null entry and the entry for a null
    // value; the registry branch below follows the same rules.
    if (!m_pszRegistryKey)
        return ::WritePrivateProfileString(section, entry, value, m_pszProfileName);

    const CString keyPath = profileKeyPath(section);
    // Takes the section's key with everything under it. Deleting what does not exist returns
    // FALSE.
    if (!entry)
        return ::RegDeleteTree(HKEY_CURRENT_USER, keyPath) == ERROR_SUCCESS;
    if (!value)
        return ::RegDeleteKeyValue(HKEY_CURRENT_USER, keyPath, entry) == ERROR_SUCCESS;
    // The size is in bytes and includes the terminator: "abc" takes (3 + 1) * 2 = 8.
    return writeValue(keyPath, entry, REG_SZ, value, (_tcslen(value) + 1) * sizeof(TCHAR));
}
