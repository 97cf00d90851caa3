/*
 * Loads resource libraries by language and copies strings out of them. The handle of a session is
 * a pointer to a Session, which holds the parts of the path and a locked cache of libraries.
 * RMLoadString goes through RMGetResDLLInstance to libraryFor, which expands the pattern and loads
 * a file only when a language is first asked for. Exceptions end at the exported functions and
 * become NULL.
 */
#include <kelvane/kelvane.h>

#include <win/guards.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace {

constexpr size_t longestPath = 32768;

std::wstring pathOf(HINSTANCE module)
{
    std::wstring path(longestPath, L'\0');
    // Cuts the buffer to the length written. On failure that is 0, and the empty path makes
    // RMInitResMgrSession return NULL.
    path.resize(GetModuleFileNameW(module, path.data(), longestPath));
    return path;
}

class Session {
public:
    Session(std::wstring_view modulePath, const wchar_t* pattern, bool allowFallback)
        : m_folder(modulePath.substr(0, modulePath.rfind(L'\\') + 1)), m_pattern(pattern),
          m_allowFallback(allowFallback)
    {
        const std::wstring_view file = modulePath.substr(m_folder.size());
        m_moduleName = file.substr(0, file.rfind(L'.'));
    }

    HINSTANCE libraryFor(LCID locale)
    {
        // A bare language and its default sublanguage become the same key and share one library.
        const LANGID language = LANGIDFROMLCID(ConvertDefaultLocale(locale));
        // Held while loading too, so that two threads cannot load the same language twice.
        const std::lock_guard lock(m_lock);
        auto entry = m_libraries.find(language);
        if (entry == m_libraries.end())
            entry = m_libraries.emplace(language, loadLanguage(language)).first;
        return entry->second.get();
    }

private:
    win::UniqueModule loadLanguage(LANGID language) const
    {
        const wchar_t* code = RMLangIDToLangCode(language);
        if (!code)
            return {};
        win::UniqueModule library = loadCode(code);
        // With fallback, DEU is followed by DE.
        if (!library && m_allowFallback)
            library = loadCode(std::wstring_view(code).substr(0, 2));
        return library;
    }

    win::UniqueModule loadCode(std::wstring_view code) const
    {
        std::wstring path = m_folder;
        // For the module Tool and the code DEU, %M_%L.dll becomes Tool_DEU.dll. Inserted text is
        // not searched again, and any other percent sign is copied as it stands.
        for (std::wstring_view rest = m_pattern; !rest.empty();) {
            if (rest.starts_with(L"%M") || rest.starts_with(L"%L")) {
                path += rest[1] == L'M' ? std::wstring_view(m_moduleName) : code;
                rest.remove_prefix(2);
            } else {
                path += rest.front();
                rest.remove_prefix(1);
            }
        }
        // Only resources are wanted, so none of the library's code gets to run.
        return win::UniqueModule(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    }

    std::wstring m_folder;
    std::wstring m_moduleName;
    std::wstring m_pattern;
    bool m_allowFallback;
    std::mutex m_lock;
    std::map<LANGID, win::UniqueModule> m_libraries; ///< An empty entry records a miss.
};

} // namespace

// The handlers below are for lack of memory. What `new` throws is up to the host.

HANDLE RMInitResMgrSession(HINSTANCE module, DWORD reserved, const wchar_t* pattern,
                           BOOL allowFallback)
{
    if (reserved != 0 || !pattern)
        return nullptr;
    try {
        const std::wstring path = pathOf(module);
        return path.empty() ? nullptr : new Session(path, pattern, allowFallback);
    } catch (...) {
        return nullptr;
    }
}

void RMTermResMgrSession(HANDLE session)
{
    // Deleting NULL does nothing, so a failed session may be passed here.
    delete static_cast<Session*>(session);
}

HINSTANCE RMGetResDLLInstance(HANDLE session, LCID locale)
{
    try {
        return session ? static_cast<Session*>(session)->libraryFor(locale) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

UINT RMLoadString(HANDLE session, UINT id, LCID language, wchar_t* text, UINT size)
{
    const HINSTANCE library = RMGetResDLLInstance(session, language);
    // Below 2 there is no room for a character and its terminator.
    if (!library || !text || size < 2)
        return 0;

    // Given a buffer, the system would clear it on a miss. Given none, it hands out the resource.
    const wchar_t* resource = nullptr;
    const UINT length = LoadStringW(library, id, reinterpret_cast<LPWSTR>(&resource), 0);
    // The resource has no terminator of its own, so the length decides: 10 characters into a size
    // of 5 leave 4, with the terminator at index 4. On a miss the length is 0 and `resource` is
    // not touched.
    const UINT copied = std::min(length, size - 1);
    if (copied > 0)
        *std::copy_n(resource, copied, text) = L'\0';
    return copied;
}
