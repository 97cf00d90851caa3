#pragma once

#include <win/guards.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zttest {

/// Gives the process an empty temporary folder, and empty HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE
/// keys, until it is destroyed. The harness keeps one around each test.
///
/// What the system itself needs still shows through, and changes there are real: System,
/// Control Panel, Software\Classes, Software\Microsoft and Software\Wine.
class Sandbox : win::Pinned {
public:
    Sandbox();
    ~Sandbox();

private:
    void redirect(HKEY root, const wchar_t* name, const std::wstring& realPath);

    std::wstring m_keyPath;
    std::vector<win::UniqueRegKey> m_links;
    std::filesystem::path m_outerTempFolder;
    std::filesystem::path m_tempFolder;
};

/// For a program that a test has started: shares that test's view of the registry.
void joinSandbox();

} // namespace zttest
