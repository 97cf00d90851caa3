/*
 * Gives the process a temporary folder and registry roots of its own. The constructor makes a
 * folder and a key under one unique name, then overrides both predefined roots with subkeys in
 * which links lead back to the real system keys. The key's path travels in an environment
 * variable, from which a child process finds it in joinSandbox(). The destructor lifts the
 * overrides before it removes links, tree and folder.
 */
#include "support/sandbox.h"

#include "support/files.h"

#include <winternl.h>

#include <stdexcept>

extern "C" NTSTATUS NTAPI NtDeleteKey(HANDLE key);
extern "C" NTSTATUS NTAPI RtlFormatCurrentUserKeyPath(UNICODE_STRING* path);

namespace zttest {
namespace {

constexpr const wchar_t* KeyVariable = L"ZTTEST_SANDBOX_KEY";
constexpr const wchar_t* SystemKeys[] = {L"System", L"Control Panel", L"Software\\Classes",
                                         L"Software\\Microsoft", L"Software\\Wine"};

win::UniqueRegKey createKey(HKEY parent, const std::wstring& path, DWORD options = 0)
{
    win::UniqueRegKey key;
    if (RegCreateKeyExW(parent, path.c_str(), 0, nullptr, options, KEY_ALL_ACCESS, nullptr,
                        key.put(), nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create the registry key " + toUtf8(path));
    return key;
}

std::wstring currentUserPath()
{
    UNICODE_STRING path;
    RtlFormatCurrentUserKeyPath(&path);
    const win::ScopeExit freePath([&] { RtlFreeUnicodeString(&path); });
    // Length is in bytes, and the string is copied before freePath releases the buffer.
    return {path.Buffer, path.Length / sizeof(wchar_t)};
}

void setTempFolder(const std::filesystem::path& folder)
{
    SetEnvironmentVariableW(L"TMP", folder.c_str());
    SetEnvironmentVariableW(L"TEMP", folder.c_str());
}

} // namespace

Sandbox::Sandbox() : m_outerTempFolder(tempFolder())
{
    static int count = 0;
    // Gives names like zt1234-567890-1. The count keeps sandboxes of one process apart.
    const std::wstring name = L"zt" + std::to_wstring(GetCurrentProcessId()) + L'-' +
                              std::to_wstring(GetTickCount() % 1'000'000) + L'-' +
                              std::to_wstring(++count);

    m_tempFolder = m_outerTempFolder / name;
    std::filesystem::create_directory(m_tempFolder);
    setTempFolder(m_tempFolder);

    m_keyPath = L"Software\\ZtLib Tests\\" + name;
    SetEnvironmentVariableW(KeyVariable, m_keyPath.c_str());
    // HKEY_CURRENT_USER must come second: redirect() creates its keys below that root, which has
    // to be the real one until both views exist.
    redirect(HKEY_LOCAL_MACHINE, L"\\Machine", L"\\Registry\\Machine");
    redirect(HKEY_CURRENT_USER, L"\\User", currentUserPath());
}

Sandbox::~Sandbox()
{
    // m_keyPath is relative to the real root, so the overrides go before anything is deleted.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);

    // Deleting the tree would follow a link that is left, into the real registry.
    bool unlinked = true;
    // Deleting through the handle from creation removes the link itself and not its target. One
    // failure is enough to leave the whole tree in place.
    for (const win::UniqueRegKey& link : m_links)
        unlinked &= NT_SUCCESS(NtDeleteKey(link.get()));
    if (unlinked)
        RegDeleteTreeW(HKEY_CURRENT_USER, m_keyPath.c_str());

    setTempFolder(m_outerTempFolder);
    std::error_code ignored;
    std::filesystem::remove_all(m_tempFolder, ignored);
}

void Sandbox::redirect(HKEY root, const wchar_t* name, const std::wstring& realPath)
{
    const win::UniqueRegKey view = createKey(HKEY_CURRENT_USER, m_keyPath + name);
    // Some of the links lie inside Software, so it is made as an ordinary key first.
    createKey(view.get(), L"Software");
    for (const wchar_t* systemKey : SystemKeys) {
        const std::wstring target = realPath + L'\\' + systemKey;
        m_links.push_back(createKey(view.get(), systemKey, REG_OPTION_CREATE_LINK));
        // A link's target is stored without a terminating zero: \Registry\Machine\System has 24
        // characters and takes 48 bytes.
        RegSetValueExW(m_links.back().get(), L"SymbolicLinkValue", 0, REG_LINK,
                       reinterpret_cast<const BYTE*>(target.data()),
                       static_cast<DWORD>(target.size() * sizeof(wchar_t)));
    }
    RegOverridePredefKey(root, view.get());
}

void joinSandbox()
{
    wchar_t path[MAX_PATH];
    // Without the variable no sandbox was set up by a parent, and the registry stays as it is.
    if (!GetEnvironmentVariableW(KeyVariable, path, MAX_PATH))
        return;
    const win::UniqueRegKey sandbox = createKey(HKEY_CURRENT_USER, path);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, createKey(sandbox.get(), L"Machine").get());
    RegOverridePredefKey(HKEY_CURRENT_USER, createKey(sandbox.get(), L"User").get());
}

} // namespace zttest
