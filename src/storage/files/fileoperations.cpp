#include <ztlib/ztfile.h>

#include <ztlib/ztresult.h>

#include <afxdisp.h>
#include <win/guards.h>

#include <vector>

namespace ZtLib300 {

namespace {

COleDateTime toLocalTime(const FILETIME& time)
{
    FILETIME local;
    SYSTEMTIME fields;
    if (::FileTimeToLocalFileTime(&time, &local) && ::FileTimeToSystemTime(&local, &fields))
        return COleDateTime(fields);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    return invalid;
}

const FILETIME& keptOr(const FILETIME& time, const FILETIME& fallback)
{
    return time.dwLowDateTime == 0 && time.dwHighDateTime == 0 ? fallback : time;
}

/// Unlike the system's copy, this one gets by while others have the destination open for reading.
ZtReturn copyContents(const wchar_t* sourcePath, const wchar_t* destinationPath)
{
    std::vector<BYTE> block(64 * 1024);
    ZtFile source;
    ZT_RETURN_IF_ERROR(source.open(sourcePath, CFile::modeRead | CFile::shareDenyWrite));
    ZtFile destination;
    ZT_RETURN_IF_ERROR(destination.open(destinationPath, CFile::modeCreate | CFile::shareDenyWrite |
                                                             CFile::modeReadWrite));

    for (;;) {
        Int32u count = 0;
        const ZtReturn result = source.read(block.data(), static_cast<Int32u>(block.size()), count);
        if (result == FEEndOfFile)
            return destination.close();
        ZT_RETURN_IF_ERROR(result);
        ZT_RETURN_IF_ERROR(destination.write(block.data(), count));
    }
}

} // namespace

Int16s ZtFile::Exists(const wchar_t* path)
{
    CFileStatus status;
    return CFile::GetStatus(path, status) != FALSE;
}

Int16s ZtFile::GetTimes(const wchar_t* path, COleDateTime& created, COleDateTime& accessed,
                        COleDateTime& modified)
{
    WIN32_FIND_DATAW found;
    if (!win::UniqueFind(::FindFirstFileW(path, &found)))
        return FALSE;
    created = toLocalTime(keptOr(found.ftCreationTime, found.ftLastWriteTime));
    accessed = toLocalTime(keptOr(found.ftLastAccessTime, found.ftLastWriteTime));
    modified = toLocalTime(found.ftLastWriteTime);
    return TRUE;
}

Int16s ZtFile::CopyFileW(const wchar_t* source, const wchar_t* destination)
{
    return ::CopyFileW(source, destination, FALSE) ||
           catchAsReturn([&] { return copyContents(source, destination); }) == ZtRNoError;
}

ZtReturn ZtFile::Remove(const wchar_t* path)
{
    return catchAsReturn([&] { CFile::Remove(path); });
}

ZtReturn ZtFile::Rename(const wchar_t* oldPath, const wchar_t* newPath)
{
    return catchAsReturn([&] { CFile::Rename(oldPath, newPath); });
}

Int16s ZtFile::BackupFile(const wchar_t* path, ZtString& backupName)
{
    // The temporary file serves only to find a free name.
    ZtFile placeholder;
    placeholder.makeTempFile(path, CFile::modeReadWrite | CFile::shareExclusive, nullptr);
    backupName = placeholder.getFileName();
    if (backupName.IsEmpty())
        return FALSE;
    placeholder.close();
    Remove(backupName);

    if (Rename(path, backupName) == ZtRNoError || CopyFileW(path, backupName))
        return TRUE;
    // Not Remove, whose failure to find a partial copy would hide the reason for this one.
    ::DeleteFileW(backupName);
    backupName.Empty();
    return FALSE;
}

Int16s ZtFile::RestoreFile(const wchar_t* backupName, const wchar_t* path)
{
    // Replacing in one step keeps `path` when the backup turns out to be missing or locked.
    if (::MoveFileExW(backupName, path, MOVEFILE_REPLACE_EXISTING))
        return TRUE;
    if (!CopyFileW(backupName, path))
        return FALSE;
    Remove(backupName);
    return TRUE;
}

} // namespace ZtLib300
