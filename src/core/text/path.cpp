/*
 * Splits paths into drive, folder, name and extension, joins such parts, and compares paths by
 * their full form. Both `FNSplit` overloads use `split`, whose parts are views into the text it
 * was given, so that text must outlive them. The drive keeps its colon, the folder its last
 * separator and the extension its dot. Nothing here checks whether a file exists.
 */
#include <ztlib/ztpath.h>

#include "core/text/fullpath.h"
#include "core/text/heaptext.h"
#include "core/text/separators.h"

#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>

namespace ZtLib300 {

namespace {

constexpr size_t maxPartLength = 255;

struct PathParts {
    std::wstring_view drive;
    std::wstring_view dir;
    std::wstring_view name;
    std::wstring_view ext;
    Int16u flags = 0;
};

std::wstring_view takeFront(std::wstring_view& rest, size_t count)
{
    const std::wstring_view part = rest.substr(0, count);
    // Removes the whole part even if the view returned is cut to `maxPartLength`, so the next part
    // starts in the right place.
    rest.remove_prefix(part.size());
    return part.substr(0, maxPartLength);
}

PathParts split(std::wstring_view rest)
{
    PathParts parts;
    parts.drive = takeFront(rest, rest.size() >= 2 && rest[1] == L':' ? 2 : 0);
    // Without a separator npos + 1 wraps to 0, which leaves the folder empty.
    parts.dir = takeFront(rest, rest.find_last_of(L"/\\") + 1);
    const std::wstring_view file = rest;
    // The last dot decides: "b.tar.gz" gives "b.tar" and ".gz". Without a dot, npos takes
    // everything as the name.
    parts.name = takeFront(rest, rest.rfind(L'.'));
    parts.ext = takeFront(rest, rest.size());

    // The file name flag looks at `file` and not at `name`, so ".txt" has a file name although its
    // name part is empty.
    parts.flags =
        (parts.drive.empty() ? 0 : PathHasDrive) | (parts.dir.empty() ? 0 : PathHasDirectory) |
        (file.empty() ? 0 : PathHasFileName) | (parts.ext.empty() ? 0 : PathHasExtension) |
        (file.find_first_of(L"*?") == file.npos ? 0 : PathHasWildcards);
    return parts;
}

void copyPart(std::wstring_view part, wchar_t* dest, size_t destSize)
{
    // A part has no terminator of its own, so its size plus one is the limit. A smaller buffer
    // gets a shortened but terminated copy.
    LStrCpyN(dest, destSize, part.data(), part.size() + 1);
}

ZtString stringOf(std::wstring_view part)
{
    return {part.data(), static_cast<int>(part.size())};
}

ZtString comparableForm(const wchar_t* path)
{
    // Works on the text alone, so case and the kind of slash make no difference, while two
    // different names of one file stay different.
    ZtString form = fullPathOf(path);
    form.makeLower();
    form.Replace(L'/', L'\\');
    return form;
}

} // namespace

ZtString fullPathOf(const wchar_t* path)
{
    // The empty path stands for the current folder.
    const wchar_t* relative = *path ? path : L".";
    // Called without a buffer, it returns the size needed including the terminator.
    const DWORD size = GetFullPathNameW(relative, 0, nullptr, nullptr);

    ZtString full;
    const DWORD length =
        GetFullPathNameW(relative, size, full.GetBuffer(static_cast<int>(size)), nullptr);
    // On success the length excludes the terminator and is below `size`. A larger one means that
    // the path no longer fits, as when the current folder changes between the calls.
    if (length == 0 || length >= size)
        return path;
    full.ReleaseBuffer(static_cast<int>(length));
    return full;
}

Int16u FNSplit(const wchar_t* path, wchar_t* drive, size_t driveSize, wchar_t* dir, size_t dirSize,
               wchar_t* name, size_t nameSize, wchar_t* ext, size_t extSize)
{
    const PathParts parts = split(textView(path));
    copyPart(parts.drive, drive, driveSize);
    copyPart(parts.dir, dir, dirSize);
    copyPart(parts.name, name, nameSize);
    copyPart(parts.ext, ext, extSize);
    return parts.flags;
}

Int16u FNSplit(const ZtString& path, ZtString& drive, ZtString& dir, ZtString& name, ZtString& ext)
{
    // `path` may be one of the outputs.
    const ZtString source = path; // NOLINT(performance-unnecessary-copy-initialization)
    const PathParts parts = split(textView(source));
    drive = stringOf(parts.drive);
    dir = stringOf(parts.dir);
    name = stringOf(parts.name);
    ext = stringOf(parts.ext);
    return parts.flags;
}

void FNMerge(wchar_t* dest, size_t destSize, const wchar_t* drive, const wchar_t* dir,
             const wchar_t* name, const wchar_t* ext)
{
    ZtString path;
    // Only the first character counts, so "C" and "C:" both give "C:".
    if (drive && *drive)
        path = ZtString(*drive, 1) + L':';

    path += withFinalSeparator(dir, L'\\');
    path += name;
    // The extension may come with or without its dot.
    if (ext && *ext && *ext != L'.')
        path += L'.';
    path += ext;

    // A cut path would name another file.
    LStrCpy(dest, destSize, path.getNCHARCount() < destSize ? path.GetString() : L"");
}

void FNMerge(ZtString& dest, const ZtString& drive, const ZtString& dir, const ZtString& name,
             const ZtString& ext)
{
    // A result of MAX_PATH units or more leaves `dest` empty. Since `dest` is assigned last, it
    // may also be one of the inputs.
    wchar_t path[MAX_PATH];
    FNMerge(path, std::size(path), drive, dir, name, ext);
    dest = path;
}

Int16s EquivalentFilePaths(const wchar_t* path1, const wchar_t* path2)
{
    ZT_ASSERT(path1 && path2);
    return path1 && path2 && comparableForm(path1) == comparableForm(path2);
}

} // namespace ZtLib300
