#pragma once

#include "support/files.h"

#include <cstdint>

namespace zttest::fuzz {

struct Range {
    size_t start;
    size_t length;
};

/// Valid input for a reader.
struct Sample {
    Sample(Bytes content, std::vector<Range> ranges = {})
        : bytes(std::move(content)), spared(std::move(ranges))
    {
    }

    Bytes bytes;
    /// Bytes that only the system parses. They keep their values and places, but may be cut off.
    std::vector<Range> spared;
};

using Samples = std::vector<Sample>;

/// One of the samples with a few faults. The result depends on nothing but the arguments.
Bytes mutate(const Samples& samples, uint32_t seed, uint32_t number);

} // namespace zttest::fuzz
