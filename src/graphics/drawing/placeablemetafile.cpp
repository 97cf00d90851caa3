#include <ztlib/twips.h>
#include <ztlib/ztdpi.h>

#include <win/guards.h>

#include <cstring>

namespace ZtLib300 {

namespace {

constexpr DWORD placeableMetafileKey = 0x9AC6CDD7;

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
    constexpr int hiMetricPerCentimetre = 1000;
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

    const METAFILEPICT picture{MM_ANISOTROPIC,
                               toHiMetric(header.box.Right - header.box.Left, header.unitsPerInch),
                               toHiMetric(header.box.Bottom - header.box.Top, header.unitsPerInch)};
    const win::WindowDC screen;
    return ::SetWinMetaFileBits(size - sizeof header, data + sizeof header, screen.get(), &picture);
}

} // namespace ZtLib300
