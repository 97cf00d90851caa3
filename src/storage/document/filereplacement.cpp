#include "storage/document/filereplacement.h"

#include <ztlib/ztfile.h>
#include <ztlib/ztfileutil.h>
#include <ztlib/ztresult.h>

#include <afxdisp.h>

namespace ZtLib300 {
namespace {

/// One step for the file system: at no moment is `target` missing or half written.
bool moveOver(const wchar_t* source, const wchar_t* target)
{
    return ::MoveFileExW(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

/// Only a move within one volume is a single step, so the bytes go to a neighbour first.
bool moveOverFromOtherVolume(const wchar_t* source, const wchar_t* target)
{
    ZtString neighbour;
    if (!succeeds([&] { neighbour = createTempFile(target); }))
        return false;
    const bool moved = ZtFile::CopyFileW(source, neighbour) && moveOver(neighbour, target);
    ::DeleteFileW(moved ? source : neighbour.getNativeString());
    return moved;
}

/// For a target that may be written but not removed. A source that is left over does no harm.
bool copyOver(const wchar_t* source, const wchar_t* target)
{
    if (!ZtFile::CopyFileW(source, target))
        return false;
    ::DeleteFileW(source);
    return true;
}

} // namespace

ZtString createTempFile(const wchar_t* neighbour)
{
    ZtFile file;
    constexpr UINT mode = CFile::modeReadWrite | CFile::shareExclusive;
    if (const ZtReturn code = file.makeTempFile(neighbour, mode, nullptr))
        ZtRThrowException(code);
    return file.getFileName();
}

bool replaceFile(const ZtString& source, const ZtString& target)
{
    ZtFileInfo info;
    const bool hasInfo = info.getInfo(target) == ZtRNoError;

    const bool replaced =
        moveOver(source, target) ||
        (::GetLastError() == ERROR_NOT_SAME_DEVICE && moveOverFromOtherVolume(source, target)) ||
        copyOver(source, target);
    if (replaced && hasInfo)
        info.setInfo(target);
    return replaced;
}

OverwriteGuard::OverwriteGuard(const wchar_t* path) : m_path(path)
{
    if (!ZtFile::Exists(path))
        return;
    m_backupName = createTempFile();
    if (!::CopyFileW(path, m_backupName, FALSE)) {
        // The storage codes are the Windows errors under a facility of their own.
        const HRESULT status = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_STORAGE, ::GetLastError());
        ::DeleteFileW(m_backupName);
        AfxThrowOleException(status);
    }
    // A copy of a read-only file could not be deleted.
    ::SetFileAttributesW(m_backupName, FILE_ATTRIBUTE_NORMAL);
}

OverwriteGuard::~OverwriteGuard()
{
    if (m_mustUndo && !m_backupName.IsEmpty())
        succeeds([&] { replaceFile(m_backupName, m_path); });
    else if (m_mustUndo)
        ::DeleteFileW(m_path);
    else if (!m_backupName.IsEmpty())
        ::DeleteFileW(m_backupName);
}

} // namespace ZtLib300
