#include <ztlib/ztfileutil.h>

#include "core/registry/textvalue.h"

#include <ztlib/ztresult.h>

#include <string>

namespace ZtLib300 {

namespace {

constexpr wchar_t productFolder[] = L"tarnwell";

CString joined(const CString& directory, const wchar_t* name)
{
    const CString last = directory.Right(1);
    return last == L"\\" || last == L"/" ? directory + name : directory + L'\\' + name;
}

CString environmentValue(const wchar_t* name)
{
    if (!name)
        return {};
    std::wstring value(::GetEnvironmentVariableW(name, nullptr, 0), L'\0');
    ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    return value.c_str();
}

CString machineSetting(const wchar_t* subkey, const wchar_t* name)
{
    if (!subkey || !name)
        return {};
    return readTextValue(HKEY_LOCAL_MACHINE, subkey, name).value_or(L"");
}

} // namespace

ZtReturn ZtFileSearch::open(const wchar_t* fileSpec, const wchar_t* directories,
                            short searchWindowsDirectories, short searchPath,
                            const wchar_t* registrySubkey, const wchar_t* registryValueName,
                            const wchar_t* environmentVariable, short environmentFirst)
{
    m_fileSpec = fileSpec;
    m_dirList.Empty();
    if (environmentFirst) {
        addDirectories(environmentValue(environmentVariable));
        if (searchWindowsDirectories)
            addWindowsDirectories();
        addDirectories(directories);
    } else {
        addDirectories(directories);
        addDirectories(environmentValue(environmentVariable));
    }
    addDirectories(machineSetting(registrySubkey, registryValueName));
    if (searchWindowsDirectories && !environmentFirst)
        addWindowsDirectories();
    if (searchPath)
        addDirectories(environmentValue(L"PATH"));
    return ZtRNoError;
}

void ZtFileSearch::addDirectories(const CString& directories)
{
    if (!directories.IsEmpty())
        m_dirList += directories + L';';
}

void ZtFileSearch::addWindowsDirectories()
{
    wchar_t directory[MAX_PATH] = {};
    if (::GetWindowsDirectoryW(directory, MAX_PATH))
        addDirectories(joined(directory, productFolder));
    if (::GetSystemDirectoryW(directory, MAX_PATH))
        addDirectories(directory);
}

bool ZtFileSearch::findNext()
{
    if (m_find && ::FindNextFileW(m_find.get(), &m_match))
        return true;

    m_find.reset();
    while (!m_find && !m_dirList.IsEmpty()) {
        const int separator = m_dirList.Find(L';');
        m_directory = m_dirList.Left(separator);
        m_dirList = m_dirList.Mid(separator + 1);
        if (!m_directory.IsEmpty())
            m_find.reset(::FindFirstFileW(joined(m_directory, m_fileSpec), &m_match));
    }
    return m_find.get() != nullptr;
}

ZtReturn ZtFileSearch::next(ZtString& result, short fullPath)
{
    if (!findNext())
        return ZT_ERROR(FENoMoreFiles);
    result = makeFileName();
    if (fullPath)
        result = joined(m_directory, result);
    return ZtRNoError;
}

ZtString ZtFileSearch::makeFileName() const
{
    return m_match.cFileName;
}

} // namespace ZtLib300
