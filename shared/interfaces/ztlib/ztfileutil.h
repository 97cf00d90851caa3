// Helpers around disk files. Temporary files, copies and backups are members of ZtFile.
#pragma once

#include <ztlib/ztobject.h>
#include <ztlib/ztstring.h>

#include <win/guards.h>

#include <vector>

namespace ZtLib300 {

/// Changes the current directory, which all threads share, until the end of the scope.
class ZTLIB_API ZtChangeCurrentDir : public ZtObject {
public:
    /// Does nothing for null.
    explicit ZtChangeCurrentDir(const wchar_t* newDirectory);
    ~ZtChangeCurrentDir() override;

    Int16s hasChanged() const { return !m_strOldCurDir.IsEmpty(); }

private:
    ZtString m_strOldCurDir;
};

/// Carries a file's hidden and system attributes and its access-control list over to the file that
/// replaces it.
class ZTLIB_API ZtFileInfo {
public:
    virtual ~ZtFileInfo() = default;

    ZtReturn getInfo(const wchar_t* path);
    /// Applies as much as `getInfo` could take.
    ZtReturn setInfo(const wchar_t* path);

protected:
    ZtReturn getAttributes(const wchar_t* path);
    ZtReturn getSecurityInfo(const wchar_t* path);
    ZtReturn setAttributes(const wchar_t* path);
    ZtReturn setSecurityInfo(const wchar_t* path);

private:
    DWORD m_attributes = INVALID_FILE_ATTRIBUTES;
    std::vector<BYTE> m_securityDescriptor;
};

/// Finds the files that match a pattern along a list of directories. One object serves one search.
class ZTLIB_API ZtFileSearch {
public:
    ZtFileSearch() = default;
    ZtFileSearch(const ZtFileSearch&) = delete;
    ZtFileSearch& operator=(const ZtFileSearch&) = delete;

    /// Searches, in this order: `directories`, those in the environment variable, those in the
    /// string value of the HKEY_LOCAL_MACHINE subkey, the product's folder in the Windows
    /// directory with the system directory, and the PATH. `environmentFirst` puts the variable and
    /// the Windows folders in front. Lists are separated by ';', and every text may be null.
    ZtReturn open(const wchar_t* fileSpec, const wchar_t* directories,
                  short searchWindowsDirectories, short searchPath, const wchar_t* registrySubkey,
                  const wchar_t* registryValueName, const wchar_t* environmentVariable,
                  short environmentFirst);

    /// The next match, with or without its directory; FENoMoreFiles after the last.
    ZtReturn next(ZtString& result, short fullPath);

protected:
    /// The name of the last match.
    ZtString makeFileName() const;

private:
    void addDirectories(const CString& directories);
    void addWindowsDirectories();
    bool findNext();

    CString m_fileSpec;
    /// The directories still to search, each followed by a semicolon.
    CString m_dirList;
    CString m_directory;
    win::UniqueFind m_find;
    WIN32_FIND_DATAW m_match = {};
};

} // namespace ZtLib300
