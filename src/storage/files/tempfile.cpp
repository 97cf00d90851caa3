#include <ztlib/ztfile.h>

#include <ztlib/syncobjs.h>
#include <ztlib/ztmodule.h>
#include <ztlib/ztpath.h>
#include <ztlib/ztresult.h>
#include <ztres/files.h>

#include <win/guards.h>

#include <objbase.h>

#include <random>

namespace ZtLib300 {

namespace {

constexpr int prefixLength = 3;
constexpr int maxAttempts = 100;
/// A name with a GUID needs about this many characters more than its folder and base name.
constexpr int guidNameLength = 50;
constexpr int maxLongNamePath = 256;

CCriticalSection tempFileLock;
wchar_t defaultPrefix[prefixLength + 1];

ZtString getDefaultPrefix()
{
    const ZtConditionalLock lock(&tempFileLock);
    if (ZtString text; !defaultPrefix[0] && text.loadString(IDS_TEMP_FILE_PREFIX))
        ::lstrcpynW(defaultPrefix, text, prefixLength + 1);
    return defaultPrefix;
}

ZtString folderOf(const wchar_t* path)
{
    ZtString drive, directory, name, extension, folder;
    FNSplit(path, drive, directory, name, extension);
    FNMerge(folder, drive, directory, {}, {});
    return folder;
}

ZtString getDefaultFolder()
{
    const ZtModule* const module = ZtModule::GetModule();
    ZtString folder = module ? module->getTempFilePath() : ZtString();
    if (wchar_t path[MAX_PATH] = {}; folder.IsEmpty() && ::GetTempPathW(MAX_PATH, path))
        folder = path;
    ZT_ASSERT(!folder.IsEmpty());
    return folder;
}

ZtString makeName(const ZtString& folder, const ZtString& prefix, std::minstd_rand& random)
{
    ZtString unique;
    GUID guid;
    wchar_t guidText[40];
    const bool hasRoom =
        folder.GetLength() + 1 + prefix.GetLength() + guidNameLength < maxLongNamePath;
    if (hasRoom && SUCCEEDED(::CoCreateGuid(&guid)) &&
        ::StringFromGUID2(guid, guidText, std::size(guidText)))
        unique = guidText;
    else
        unique.Format(L"%04x", static_cast<unsigned>(random() % MaxInt16u));

    ZtString name, path;
    name.Format(L"~%s%lu_%lu_%s", prefix.GetString(), ::GetCurrentProcessId(),
                ::GetCurrentThreadId(), unique.GetString());
    FNMerge(path, {}, folder, name, L".tmp");
    return path;
}

/// Creates an empty file. The result is a Windows error code, and ERROR_FILE_EXISTS when no name
/// was free.
DWORD createUniqueFile(const ZtString& folder, const ZtString& prefix, ZtString& path)
{
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    std::minstd_rand random(now.LowPart);

    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        path = makeName(folder, prefix, random);
        const win::UniqueFile file(::CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        const DWORD error = file ? ERROR_SUCCESS : ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return error;
    }
    return ERROR_FILE_EXISTS;
}

ZtReturn createTempFile(const ZtString& wantedFolder, const ZtString& prefix, ZtString& path)
{
    const ZtString folder = wantedFolder.IsEmpty() ? getDefaultFolder() : wantedFolder;
    const DWORD error = createUniqueFile(folder, prefix, path);
    if (error == ERROR_SUCCESS)
        return ZtRNoError;
    if (error == ERROR_FILE_EXISTS) {
        ZT_ASSERT(FALSE);
        return ZT_ERROR(FEFileExists);
    }
    if (!wantedFolder.IsEmpty())
        return createTempFile({}, prefix, path);

    wchar_t systemName[MAX_PATH];
    if (!::GetTempFileNameW(folder, prefix, 0, systemName))
        return ZT_ERROR(FEGeneric);
    path = systemName;
    return ZtRNoError;
}

} // namespace

ZtReturn ZtFile::makeTempFile(const wchar_t* directory, UINT openFlags, const wchar_t* prefix)
{
    return catchAsReturn([&]() -> ZtReturn {
        ZtString path;
        ZT_RETURN_IF_ERROR(createTempFile(directory ? folderOf(directory) : ZtString(),
                                          prefix ? ZtString(prefix) : getDefaultPrefix(), path));
        const ZtReturn err = open(path, openFlags | CFile::modeCreate);
        ZT_ASSERT(err == ZtRNoError);
        if (err != ZtRNoError)
            ::DeleteFileW(path);
        return err;
    });
}

ZtString ZtFile::MakeTempFileName(const wchar_t* extension)
{
    ZtFile file;
    file.makeTempFile(nullptr, CFile::modeReadWrite | CFile::shareExclusive, nullptr);
    file.close();
    const ZtString& path = file.getFileName();
    if (!extension || path.IsEmpty())
        return path;

    ZtString drive, directory, name, oldExtension, renamed;
    FNSplit(path, drive, directory, name, oldExtension);
    FNMerge(renamed, drive, directory, name, extension);
    return Rename(path, renamed) == ZtRNoError ? renamed : path;
}

} // namespace ZtLib300
