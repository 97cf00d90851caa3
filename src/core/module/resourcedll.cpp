// Finding the resource library and making it current.

#include <ztlib/ztdll.h>
#include <ztlib/ztmodule.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsettings.h>
#include <ztlib/ztsystem.h>

namespace ZtLib300 {

namespace {

constexpr wchar_t neutralCode[] = L"xx";

class ResourceSearch {
public:
    ResourceSearch(const ZtString& prefix, DWORD version)
        : m_folder(GetCurModuleDirectory()), m_prefix(prefix), m_version(version)
    {
    }

    /// Updates `language` to that of the last library tried.
    ZtReturn run(WORD& language) const
    {
        ZtReturn result = tryCode(neutralCode);
        if (result == ZtRNoError)
            return result;

        if (language == 0)
            language = GetGlobalLangID();
        ZtString code;
        if (language != 0 && GetLangName(code, language)) {
            result = tryCode(code);
            if (result == ZtRNoError)
                return result;
        }

        ZtString userCode;
        if (!GetLangName(userCode, LANG_USER_DEFAULT))
            return ZT_ERROR(ZtRDLLInitFailed);
        if (userCode == code)
            return result;
        language = GetUserDefaultLangID();
        return tryCode(userCode);
    }

private:
    ZtReturn tryCode(ZtString code) const
    {
        code.makeLower();
        const ZtReturn result = tryFile(code);
        return result != ZtRNoError && code.getCharCount() == 3 ? tryFile(code.left(2)) : result;
    }

    ZtReturn tryFile(const ZtString& code) const
    {
        // Given a bare name, the system would run a library from anywhere on its search path.
        const ZtString path = m_folder + m_prefix + code + L".dll";
        if (m_folder.IsEmpty())
            return ZT_ERROR_ARG(ZtRDLLNotFound, path);

        auto library = std::make_unique<ZtResourceDLL>(path, m_version);
        ZT_RETURN_IF_ERROR(library->loadDLL());

        // Loading has handed the library to the module.
        AfxSetResourceHandle(library.release()->getInstance());
        return ZtRNoError;
    }

    ZtString m_folder; ///< Empty when the path of the host's module is too long.
    ZtString m_prefix;
    DWORD m_version;
};

} // namespace

ZtResourceDLL::ZtResourceDLL(const ZtString& path, DWORD expectedVersion)
    : ZtDLL(path), m_expectedVersion(expectedVersion)
{
}

ZtResourceDLL::~ZtResourceDLL()
{
    ZtDLL::unloadDLL();
}

ZtReturn ZtResourceDLL::initializeDLL()
{
    const auto getVersion = reinterpret_cast<DWORD (*)()>(getFunction("GetResDllVersion"));
    if (!getVersion)
        return ZT_ERROR(ZtRProgrammingError);
    return getVersion() == m_expectedVersion ? ZtRNoError : ZT_ERROR(ZtRDLLInitFailed);
}

ZtReturn ZtResourceDLL::uninitializeDLL()
{
    if (AfxGetResourceHandle() == getInstance())
        AfxSetResourceHandle(AfxGetInstanceHandle());
    return ZtRNoError;
}

ZtReturn ZtModule::loadResourceDLL(const ZtString& prefix, DWORD version, WORD langId)
{
    ZT_RETURN_IF_ERROR(catchAsReturn([&] { return ResourceSearch(prefix, version).run(langId); }));
    m_uiLangID = langId;
    return ZtRNoError;
}

} // namespace ZtLib300
