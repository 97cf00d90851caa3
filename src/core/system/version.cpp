#include <ztlib/ztsystem.h>

namespace ZtLib300 {

namespace {

const OSVERSIONINFOW& systemVersion()
{
    static const OSVERSIONINFOW version = [] {
        OSVERSIONINFOW info{sizeof info};
        return GetVersionExW(&info) ? info : OSVERSIONINFOW{};
    }();
    return version;
}

} // namespace

Int16s IsWindowsNT()
{
    return systemVersion().dwPlatformId == VER_PLATFORM_WIN32_NT;
}

Int16s IsWindows95()
{
    return systemVersion().dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

Int16s IsWindows2000()
{
    return IsWindowsNT() && systemVersion().dwMajorVersion == HIBYTE(_WIN32_WINNT_WIN2K);
}

void InitForWindows9x() {}

} // namespace ZtLib300
