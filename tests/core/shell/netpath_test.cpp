#include <ztlib/ztnetpath.h>

#include "fixtures/services/standins.h"

#include <win/guards.h>

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

TEST(NetworkPaths, GoThroughConnectionsAndTheFirstVisibleShare)
{
    const ReplacedImport standIns = useStandInLibraries();
    const win::UniqueModule network(LoadLibraryW(L"network.dll"));
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = std::size(name);
    ASSERT_TRUE(network && GetComputerNameW(name, &size));
    const CString pc = CString(L"\\\\") + name;

    const std::pair<CString, CString> mapped[] = {
        {LR"(X:\dir\a.doc)", LR"(\\srv\share\dir\a.doc)"},
        {LR"(c:\data\x.doc)", pc + LR"(\DATA\x.doc)"},
        {LR"(C:\Data\Reports\a.doc)", pc + LR"(\DATA\Reports\a.doc)"},
        {LR"(D:\Data\a.doc)", pc + LR"(\DRIVED\Data\a.doc)"},
    };
    for (const auto& [path, expected] : mapped) {
        ZtString unc = path;
        GetUNCPathName(unc, unc);
        EXPECT_STREQ(unc, expected);
    }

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
