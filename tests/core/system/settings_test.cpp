/*
 * Checks application settings, the lookup of folders and the starting and stopping of the XML
 * libraries. Settings need a host with a registry key: defaults are kept for the machine, the
 * profile for the user, and neither falls back on the other. The folder test redirects part of the
 * registry, and the last one watches a named mutex that exists while the libraries are started.
 */
#include <ztlib/ztsettings.h>

#include "support/files.h"
#include "support/host.h"

#include <ztlib/regvaluebase.h>

#include <gtest/gtest.h>

#include <shlobj.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

TEST(Settings, DefaultsAreTheMachinesAndTheProfileIsTheUsers)
{
    TestHost host;
    // Without a registry key there is nowhere to write, and reading gives the caller's default.
    EXPECT_FALSE(WriteAppDefaultInt(L"Options", L"Level", 3));
    EXPECT_EQ(GetAppDefaultInt(L"Options", L"Level", 9), 9u);

    host.SetRegistryKey(L"Vendor");
    EXPECT_TRUE(WriteAppDefaultInt(L"Options", L"Level", 3));
    EXPECT_TRUE(WriteAppDefaultString(L"Options", L"Unit", L"cm"));
    EXPECT_TRUE(WriteAppProfileInt(L"Options", L"Level", 4));
    EXPECT_EQ(GetAppDefaultInt(L"Options", L"Level", 9), 3u);
    EXPECT_EQ(GetAppProfileInt(L"Options", L"Level", 9), 4u);
    EXPECT_STREQ(GetAppDefaultString(L"Options", L"Unit", L"none"), L"cm");
    EXPECT_STREQ(GetAppProfileString(L"Options", L"Unit", L"none"), L"none");
    EXPECT_STREQ(GetSysProfileString(L"Options", L"Unit", nullptr), L"");
    EXPECT_EQ(GetSysProfileInt(L"Options", L"Level", 9), 9u);

    const CString key = CString(L"SOFTWARE\\Vendor\\") + host.m_pszProfileName + L"\\Options";
    const auto storeRaw = [&](const Bytes& data) {
        ZtRegLocation(HKEY_LOCAL_MACHINE, key, L"Raw").write(REG_BINARY, data.data(), data.size());
    };
    // Three bytes are filled up with a zero, giving 41 00 42 00. As text that is "AB", as a number
    // 0x00420041. Five bytes do not fit into a number, so the default is returned for them.
    storeRaw(fromHex("41 00 42"));
    EXPECT_STREQ(GetAppDefaultString(L"Options", L"Raw", L"none"), L"AB");
    EXPECT_EQ(GetAppDefaultInt(L"Options", L"Raw", -1), 0x420041u);
    storeRaw(fromHex("01 02 03 04 05"));
    EXPECT_EQ(GetAppDefaultInt(L"Options", L"Raw", 9), 9u);
}

TEST(Settings, FoldersAreFound)
{
    const TestHost host;
    EXPECT_STREQ(GetCurModuleDirectory(), (programFolder() / "").c_str());
    ZtString documents;
    EXPECT_TRUE(GetPersonalFolder(documents) &&
                std::filesystem::is_directory(documents.GetString()));
    EXPECT_TRUE(SpecialFolderExists(CSIDL_WINDOWS));
    EXPECT_FALSE(SpecialFolderExists(CSIDL_DRIVES)) << "It has no path.";
    EXPECT_TRUE(HasWebFolders()) << "Wine's shell parses any class id.";

    win::UniqueRegKey machine;
    RegCreateKeyW(HKEY_CURRENT_USER, L"Machine", machine.put());
    // From here on this process finds a key of the current user in place of HKEY_LOCAL_MACHINE, so
    // the entries below do not touch the machine's own.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine.get());
    constexpr wchar_t dotNet[] = L"SOFTWARE\\Microsoft\\NET Framework Setup\\NDP\\v4\\Full";
    ZtRegString(HKEY_LOCAL_MACHINE, dotNet, L"InstallPath").set(L"C:\\Net\\");
    // The path alone is not enough; it counts only once Install is 1.
    EXPECT_STREQ(GetDotNetToolDir(), L"");
    ZtRegDWORD(HKEY_LOCAL_MACHINE, dotNet, L"Install").set(1);
    EXPECT_STREQ(GetDotNetToolDir(), L"C:\\Net\\");
}

TEST(Settings, XmlLibrariesStartOnceAndStopOnlyWhenStarted)
{
    const std::wstring markName =
        L"TarnwellXalanInitilizeMutex" + std::to_wstring(GetCurrentProcessId()) + L'l';
    const auto isMarked = [&] {
        // The probe opens the mutex without creating it and closes its handle at once, so it
        // cannot keep the mutex alive.
        return bool(win::UniqueHandle(OpenMutexW(SYNCHRONIZE, FALSE, markName.c_str())));
    };
    // The second round shows that the libraries can start again after a stop. Stopping what was
    // not started succeeds, a second start is refused, and a single stop is then enough.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(TerminateXalan());
        EXPECT_TRUE(InitializeXalan());
        EXPECT_FALSE(InitializeXalan());
        EXPECT_TRUE(isMarked());
        EXPECT_TRUE(TerminateXalan());
        EXPECT_FALSE(isMarked());
    }
}

} // namespace
