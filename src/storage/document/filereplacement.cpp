#include "storage/document/filereplacement.h"

#include <ztlib/ztfile.h>
#include <ztlib/ztresult.h>

#include <afxdisp.h>

#include <bit>

namespace ZtLib300 {
namespace {

/// One step for the file system: at no moment is `target` missing or half written.
bool moveOver(const wchar_t* source, const wchar_t* target)
{
    return ::MoveFileExW(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

/// The source is deleted next, so the copy must not be left in a cache.
bool copyToDisk(const wchar_t* source, const wchar_t* target)
{
    if (!ZtFile::CopyFileW(source, target))
        return false;
    const win::UniqueFile copy(::CreateFileW(target, GENERIC_WRITE,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (copy)
        ::FlushFileBuffers(copy.get());
    return true;
}

/// Only a move within one volume is a single step, so the bytes go to a neighbour first.
bool moveOverFromOtherVolume(const wchar_t* source, const wchar_t* target)
{
    ZtString neighbour;
    if (!succeeds([&] { neighbour = createTempFile(target); }))
        return false;
    const bool moved = copyToDisk(source, neighbour) && moveOver(neighbour, target);
    ::DeleteFileW(moved ? source : neighbour.getNativeString());
    return moved;
}

/// For a target that may be written but not removed, or that has no room for a neighbour. A copy
/// that fails half-way is undone. A source that is left over does no harm.
bool copyOver(const wchar_t* source, const wchar_t* target)
{
    std::optional<OverwriteGuard> overwrite;
    if (!succeeds([&] { overwrite.emplace(target); }) || !copyToDisk(source, target))
        return false;
    overwrite->keepNewFile();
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

std::optional<OverwriteGuard::Stamp> OverwriteGuard::readStamp() const
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(m_path, GetFileExInfoStandard, &data))
        return std::nullopt;
    return Stamp{.size = ULONGLONG{data.nFileSizeHigh} << 32 | data.nFileSizeLow,
                 .written = std::bit_cast<ULONGLONG>(data.ftLastWriteTime)};
}

OverwriteGuard::OverwriteGuard(const wchar_t* path) : m_path(path), m_stamp(readStamp())
{
    if (!m_stamp)
        return;
    m_info.getInfo(path);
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
    // A call that fails to create the new file may still have emptied or removed the old one.
    const bool mustUndo = !m_kept && (m_created || readStamp() != m_stamp);
    if (mustUndo && m_stamp) {
        succeeds([&] {
            if (ZtFile::RestoreFile(m_backupName, m_path))
                m_info.setInfo(m_path);
        });
    } else if (mustUndo) {
        ::DeleteFileW(m_path);
    } else if (m_stamp) {
        ::DeleteFileW(m_backupName);
    }
}

} // namespace ZtLib300
