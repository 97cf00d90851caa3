#pragma once

#include "support/host.h"

#include <gtest/gtest.h>

#include <vector>

namespace zttest {

using Codes = std::vector<ZtLib300::ZtReturn>;

/// Newest first.
inline Codes codesOf(const ZtLib300::ZtErrorChain& chain)
{
    Codes codes;
    for (const auto* link = chain.getErrorInfo(); link; link = link->getPrev())
        codes.push_back(link->getCode());
    return codes;
}

inline ZtLib300::ZtErrorChain chainOf(const Codes& codes)
{
    ZtLib300::ZtErrorChain chain;
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        chain = ZtLib300::ZtErrorInfo::NewErrorInfo(*code, chain, nullptr);
    return chain;
}

class Errors : public testing::Test {
protected:
    TestHost m_host;
};

} // namespace zttest
