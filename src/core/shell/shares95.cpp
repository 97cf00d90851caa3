#include "core/shell/shares.h"

#include "core/text/codepage.h"

#include <win/guards.h>
#include <ztlib/ztresult.h>

#include <svrapi.h>

#include <span>

namespace ZtLib300 {

namespace {

using NetShareEnumWin95Type = decltype(&::NetShareEnum);

constexpr short levelWithPaths = 50;

ZtString widened(const char* text)
{
    return fromCodePage(text ? text : "", CP_THREAD_ACP);
}

} // namespace

std::vector<Share> sharesOnWindows95()
{
    const win::UniqueModule library(::LoadLibraryW(L"svrapi.dll"));
    const auto enumerate = win::procAddress<NetShareEnumWin95Type>(library.get(), "NetShareEnum");
    ZT_ASSERT(enumerate);

    // Here the buffer is the caller's. The records come first, and their texts lie behind them.
    std::vector<char> buffer(shareBufferSize);
    WORD count = 0;
    WORD total = 0;
    if (!enumerate || enumerate(nullptr, levelWithPaths, buffer.data(), shareBufferSize, &count,
                                &total) != NERR_Success)
        return {};

    std::vector<Share> shares;
    const auto* records = reinterpret_cast<const share_info_50*>(buffer.data());
    for (const share_info_50& record : std::span(records, count))
        shares.push_back({widened(record.shi50_netname), widened(record.shi50_path)});
    return shares;
}

} // namespace ZtLib300
