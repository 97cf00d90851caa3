#include "support/imports.h"

namespace zttest {
namespace {

/// An entry of an import address table. The linker aligns these to four bytes only.
struct [[gnu::packed]] Import {
    const void* address;
};

} // namespace

void redirectImport(HMODULE module, const void* from, const void* to)
{
    BYTE* const base = reinterpret_cast<BYTE*>(module);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD table =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    if (table == 0)
        return;
    for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + table); dll->Name; ++dll) {
        auto* import = reinterpret_cast<Import*>(base + dll->FirstThunk);
        for (; import->address; ++import) {
            if (import->address != from)
                continue;
            DWORD protection = 0;
            VirtualProtect(import, sizeof *import, PAGE_READWRITE, &protection);
            import->address = to;
            VirtualProtect(import, sizeof *import, protection, &protection);
        }
    }
}

ReplacedImport pretendWindows95()
{
    return {GetVersionExW, [](OSVERSIONINFOW* version) -> BOOL {
                *version = {sizeof *version, 4, 0, 950, VER_PLATFORM_WIN32_WINDOWS};
                return TRUE;
            }};
}

} // namespace zttest
