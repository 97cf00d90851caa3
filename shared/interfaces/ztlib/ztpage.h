#pragma once

#include <ztlib/ztbase.h>

namespace ZtLib300 {

class ZtArchive;
class ZtRecordArchive;

/// In twips.
struct PageSize {
    long width = 0;
    long height = 0;

    friend bool operator==(const PageSize&, const PageSize&) = default;
};

/// In twips. A margin may be unset, which leaves it to whatever the margins are laid over.
struct PageMargins {
    static constexpr long unset = -MaxInt32s - 1;

    PageMargins() = default;
    ZTLIB_API PageMargins(long left, long right, long top, long bottom);

    /// Takes over the margins that are set in `other`.
    ZTLIB_API PageMargins& deferTo(const PageMargins& other);

    /// A failed load leaves the margins as they were. The record forms work inside a record that
    /// the caller has opened.
    ZTLIB_API ZtReturn serialize(ZtArchive& archive);
    ZTLIB_API ZtReturn store(ZtRecordArchive& archive) const;
    ZTLIB_API ZtReturn load(ZtRecordArchive& archive, DWORD& bytesRead);

    friend bool operator==(const PageMargins&, const PageMargins&) = default;

    long left = unset;
    long right = unset;
    long top = unset;
    long bottom = unset;
};

} // namespace ZtLib300
