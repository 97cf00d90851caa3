#include "core/shell/shares.h"

#include <win/guards.h>
#include <ztlib/ztresult.h>

#include <lm.h>

#include <span>

namespace ZtLib300 {

namespace {

using NetShareEnumWinNTType = decltype(&::NetShareEnum);

constexpr DWORD levelWithPaths = 2;

} // namespace

std::vector<Share> sharesOnWindowsNT()
{
    const win::UniqueModule library(::LoadLibraryW(L"netapi32.dll"));
    const auto enumerate = win::procAddress<NetShareEnumWinNTType>(library.get(), "NetShareEnum");
    const auto freeBuffer =
        win::procAddress<decltype(&::NetApiBufferFree)>(library.get(), "NetApiBufferFree");
    ZT_ASSERT(enumerate && freeBuffer);
    if (!enumerate || !freeBuffer)
        return {};

    BYTE* buffer = nullptr;
    const win::ScopeExit release([&] {
        if (buffer)
            freeBuffer(buffer);
    });
    DWORD count = 0;
    DWORD total = 0;
    if (enumerate(nullptr, levelWithPaths, &buffer, shareBufferSize, &count, &total, nullptr) !=
        NERR_Success)
        return {};

    ZT_ASSERT(buffer || count == 0);
    std::vector<Share> shares;
    const auto* records = reinterpret_cast<const SHARE_INFO_2*>(buffer);
    for (const SHARE_INFO_2& record : std::span(records, records ? count : 0))
        shares.push_back({record.shi2_netname, record.shi2_path});
    return shares;
}

} // namespace ZtLib300
