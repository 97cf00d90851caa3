#include <ztlib/twips.h>
#include <ztlib/ztdpi.h>

#include "graphics/drawing/metafiles.h"

namespace ZtLib300 {

namespace {

#pragma pack(push, 2)
struct PlaceableHeader {
    DWORD key;
    WORD handle;
    SMALL_RECT box;
    WORD unitsPerInch;
    DWORD reserved;
    WORD checksum;
};
#pragma pack(pop)
static_assert(sizeof(PlaceableHeader) == 22);

LONG toHiMetric(int units, WORD unitsPerInch)
{
    return ::MulDiv(units * TwipsPerInch / unitsPerInch, hiMetricPerCentimetre, TwipsPerCentimetre);
}

} // namespace

HENHMETAFILE PlaceableMetafileToEnhanced(const BYTE* data, DWORD size)
{
    PlaceableHeader header;
    if (!data || size < sizeof header + sizeof(METAHEADER))
        return nullptr;
    std::memcpy(&header, data, sizeof header);
    if (header.key != placeableMetafileKey || header.unitsPerInch == 0)
        return nullptr;

    const std::vector<BYTE> records = playableWmf({data + sizeof header, size - sizeof header});
    if (records.empty())
        return nullptr;

    const METAFILEPICT picture{MM_ANISOTROPIC,
                               toHiMetric(header.box.Right - header.box.Left, header.unitsPerInch),
                               toHiMetric(header.box.Bottom - header.box.Top, header.unitsPerInch)};
    const win::WindowDC screen;
    return ::SetWinMetaFileBits(static_cast<UINT>(records.size()), records.data(), screen.get(),
                                &picture);
}

} // namespace ZtLib300
