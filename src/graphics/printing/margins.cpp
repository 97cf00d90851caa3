/*
 * Combines page margins and moves them to and from an archive and a record archive. Both forms
 * hold left, right, top and bottom in that order, so storing and loading must change together.
 * Loading fills a fresh object and assigns it only once all four values have arrived, so a failed
 * load leaves the margins as they were.
 */
#include <ztlib/ztpage.h>

#include "graphics/storedforms.h"

namespace ZtLib300 {

namespace {

/// In the order in which they are stored.
constexpr long PageMargins::*sides[] = {&PageMargins::left, &PageMargins::right, &PageMargins::top,
                                        &PageMargins::bottom};

} // namespace

PageMargins::PageMargins(long left, long right, long top, long bottom)
    : left(left), right(right), top(top), bottom(bottom)
{
}

PageMargins& PageMargins::deferTo(const PageMargins& other)
{
    for (const auto side : sides) {
        // Only sides set in `other` win: with 1440 here and `unset` there, 1440 stays.
        if (other.*side != unset)
            this->*side = other.*side;
    }
    return *this;
}

ZtReturn PageMargins::serialize(ZtArchive& archive)
{
    ZT_RETURN_IF_ERROR(stored::serializeVersion(archive));
    if (archive.IsStoring())
        return stored::storeAll(archive, left, right, top, bottom);

    PageMargins loaded;
    ZT_RETURN_IF_ERROR(
        stored::loadAll(archive, loaded.left, loaded.right, loaded.top, loaded.bottom));
    *this = loaded;
    return ZtRNoError;
}

ZtReturn PageMargins::store(ZtRecordArchive& archive) const
{
    // Just the four values, without the version that serialize puts first.
    return stored::storeAll(archive, left, right, top, bottom);
}

ZtReturn PageMargins::load(ZtRecordArchive& archive, DWORD& bytesRead)
{
    PageMargins loaded;
    for (const auto side : sides)
        ZT_RETURN_IF_ERROR(archive.load(loaded.*side, bytesRead));
    *this = loaded;
    return ZtRNoError;
}

} // namespace ZtLib300
