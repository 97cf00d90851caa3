#include <ztlib/ztfileutil.h>

#include <ztlib/ztfile.h>
#include <ztlib/ztresult.h>

#include <direct.h>

namespace ZtLib300 {

ZtChangeCurrentDir::ZtChangeCurrentDir(const wchar_t* newDirectory)
{
    wchar_t current[MAX_PATH];
    if (!newDirectory || !::_wgetcwd(current, MAX_PATH))
        return;
    m_strOldCurDir = current;
    if (::_wchdir(newDirectory) != 0)
        m_strOldCurDir.Empty();
}

ZtChangeCurrentDir::~ZtChangeCurrentDir()
{
    if (!hasChanged())
        return;
    const bool changedBack = ::_wchdir(m_strOldCurDir) == 0;
    ZT_ASSERT(changedBack);
}

Int16s ZtFile::GetAbsolutePathFromRelativePath(const wchar_t* baseDirectory,
                                               const wchar_t* relativePath, ZtString& absolutePath)
{
    const ZtChangeCurrentDir base(baseDirectory);
    wchar_t fullPath[MAX_PATH];
    if (!base.hasChanged() || !::_wfullpath(fullPath, relativePath, MAX_PATH)) {
        ZT_ASSERT(FALSE);
        return FALSE;
    }
    absolutePath = fullPath;
    return TRUE;
}

} // namespace ZtLib300
