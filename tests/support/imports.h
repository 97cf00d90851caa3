// Stands in for a Windows function, where a test needs an answer that Wine does not give.
#pragma once

#include <win/guards.h>

namespace zttest {

/// Makes the calls that `module` makes to the imported function `from` go to `to`.
void redirectImport(HMODULE module, const void* from, const void* to);

template <class Function>
void redirectImport(HMODULE module, Function* from, Function* to)
{
    redirectImport(module, reinterpret_cast<const void*>(from), reinterpret_cast<const void*>(to));
}

/// Replaces a function for the library alone, for as long as this object exists.
class ReplacedImport : win::Pinned {
public:
    template <class Function>
    ReplacedImport(Function* real, std::type_identity_t<Function>* replacement)
        : m_real(reinterpret_cast<const void*>(real)),
          m_replacement(reinterpret_cast<const void*>(replacement))
    {
        redirectImport(m_library, m_real, m_replacement);
    }
    ~ReplacedImport() { redirectImport(m_library, m_replacement, m_real); }

private:
    HMODULE m_library = GetModuleHandleW(L"ztlib.dll");
    const void* m_real;
    const void* m_replacement;
};

/// Has the library take the system for Windows 95. It asks only once, so this must come first.
[[nodiscard]] ReplacedImport pretendWindows95();

} // namespace zttest
