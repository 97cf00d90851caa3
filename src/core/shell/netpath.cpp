#include <ztlib/ztnetpath.h>

#include "core/shell/shares.h"
#include "core/text/heaptext.h"
#include "core/text/separators.h"

#include <kelvane/kelvane.h>
#include <win/guards.h>
#include <ztlib/ztsystem.h>

#include <winnetwk.h>

#include <span>

namespace ZtLib300 {

namespace {

constexpr int driveLength = 2;

bool startsAtDriveRoot(std::wstring_view path)
{
    const auto isDriveLetter = [](NCHAR ch) {
        return (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z');
    };
    return !path.empty() && isDriveLetter(path[0]) && path.substr(1).starts_with(L":\\");
}

// The functions below give the empty text for a folder that they cannot map.

ZtString throughConnection(const ZtString& folder)
{
    const win::UniqueModule library(::LoadLibraryW(L"MPR.DLL"));
    const auto getConnection =
        win::procAddress<decltype(&::WNetGetConnectionW)>(library.get(), "WNetGetConnectionW");
    NCHAR remoteName[MAX_PATH];
    DWORD size = MAX_PATH;
    if (!getConnection || getConnection(folder.Left(driveLength), remoteName, &size) != NO_ERROR)
        return {};
    return remoteName + folder.Mid(driveLength);
}

ZtString relativeToShare(const ZtString& folder, const Share& share)
{
    std::wstring_view root = textView(share.folder);
    const bool hidden = textView(share.name).ends_with(L'$');
    if (root.empty() || hidden)
        return {};
    if (root.ends_with(L'\\'))
        root.remove_suffix(1);

    const auto length = static_cast<int>(root.size());
    if (length >= folder.GetLength() || !isPathSeparator(folder[length]) ||
        ZtCompareString(NORM_IGNORECASE, folder, length, root.data(), length, GetProductLocale()) !=
            CSTR_EQUAL)
        return {};
    return share.name + folder.Mid(length);
}

ZtString relativeToFirstShare(const ZtString& folder)
{
    for (const Share& share : IsWindowsNT() ? sharesOnWindowsNT() : sharesOnWindows95()) {
        if (ZtString relative = relativeToShare(folder, share); !relative.IsEmpty())
            return relative;
    }
    return {};
}

ZtString throughLocalShare(const ZtString& folder)
{
    const ZtString relative = relativeToFirstShare(folder);
    NCHAR computer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = std::size(computer);
    if (relative.IsEmpty() || !::GetComputerNameW(computer, &size) || size == 0)
        return {};
    return L"\\\\" + CString(computer) + L'\\' + relative;
}

ZtString mapFolder(const ZtString& folder)
{
    if (!startsAtDriveRoot(textView(folder)) || folder.GetLength() > MAX_PATH)
        return {};
    ZtString mapped = throughConnection(folder);
    if (mapped.IsEmpty())
        mapped = throughLocalShare(folder);
    return mapped.GetLength() > MAX_PATH ? ZtString() : mapped;
}

} // namespace

void GetUNCPathName(ZtString& unc, const ZtString& path)
{
    const auto folderLength = static_cast<int>(textView(path).find_last_of(L"\\/") + 1);
    const ZtString folder = mapFolder(path.Left(folderLength));
    unc = folder.IsEmpty() ? path : ZtString(folder + path.Mid(folderLength));
}

} // namespace ZtLib300
