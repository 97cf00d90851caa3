/*
 * Checks how a local path is turned into a network path, using replacement libraries that supply
 * the connections and shares. A path on a connected drive takes the connection's name, and one on
 * a local drive goes through a share of this computer that contains it. Whatever cannot be mapped
 * comes back unchanged.
 */
#include <ztlib/ztnetpath.h>

#include "fixtures/services/standins.h"

#include <win/guards.h>

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

CString thisComputer()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = std::size(name);
    EXPECT_TRUE(GetComputerNameW(name, &size));
    return CString(L"\\\\") + name;
}

TEST(NetworkPaths, GoThroughConnectionsAndTheFirstVisibleShare)
{
    const ReplacedImport standIns = useStandInLibraries();
    // Holding the library keeps it loaded after the calls, so that its count of open buffers can
    // be read at the end.
    const win::UniqueModule network(LoadLibraryW(L"network.dll"));
    ASSERT_TRUE(network);
    const CString pc = thisComputer();

    const std::pair<CString, CString> mapped[] = {
        {LR"(X:\dir\a.doc)", LR"(\\srv\share\dir\a.doc)"},
        {LR"(c:\data\x.doc)", pc + LR"(\DATA\x.doc)"},
        {LR"(C:\Data\Reports\a.doc)", pc + LR"(\DATA\Reports\a.doc)"},
        {LR"(D:\Data\a.doc)", pc + LR"(\DRIVED\Data\a.doc)"},
    };
    for (const auto& [path, expected] : mapped) {
        // Source and result are the same string, so the function must not clear its output before
        // it has read the input.
        ZtString unc = path;
        GetUNCPathName(unc, unc);
        EXPECT_STREQ(unc, expected);
    }

    // The path has 3 + 250 + 6 = 259 characters and fits into MAX_PATH with its NUL. Mapped, the
    // three characters in front become twelve, which makes 268.
    const CString tooLongOnceMapped = L"X:\\" + CString(L'd', 250) + L"\\a.doc";
    for (const wchar_t* path :
         {L"", L"a.doc", L"X:a.doc", LR"(\\srv\s\a.doc)", LR"(C:\Other\a.doc)",
          LR"(C:\Database\a.doc)", tooLongOnceMapped.GetString()}) {
        ZtString unc = L"stale";
        GetUNCPathName(unc, path);
        EXPECT_STREQ(unc, path);
    }
    EXPECT_EQ(win::procAddress<int (*)()>(network.get(), "OpenBuffers")(), 0);
}

TEST(NetworkPaths, Windows95ListsItsSharesThroughItsOwnLibrary)
{
    const ReplacedImport version = pretendWindows95();
    const ReplacedImport standIns = useStandInLibraries();
    ZtString unc;
    GetUNCPathName(unc, LR"(C:\Data\Reports\a.doc)");
    EXPECT_STREQ(unc, thisComputer() + LR"(\OLDDATA\Reports\a.doc)");
    GetUNCPathName(unc, LR"(C:\Database\a.doc)");
    EXPECT_STREQ(unc, LR"(C:\Database\a.doc)");
    EXPECT_FALSE(GetModuleHandleW(L"network95.dll"));
}

} // namespace
