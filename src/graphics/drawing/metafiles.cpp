#include "graphics/drawing/metafiles.h"

#include "graphics/pictures/diblayout.h"

#include <ztlib/ztresult.h>

#include <algorithm>
#include <array>
#include <optional>

namespace ZtLib300 {

namespace {

constexpr WORD wmfEndFunction = 0;
constexpr size_t smallestWmfRecord = offsetof(METARECORD, rdParm);
/// The header of the first writers, which ended before the pixel format.
constexpr DWORD smallestEmfHeader = offsetof(ENHMETAHEADER, cbPixelFormat);
/// The entry of an enhanced metafile's handle table that holds the metafile itself.
constexpr DWORD metafileEntry = 0;

/// Whether a record that names entries of the object table names ones that exist. GDI takes the
/// entries unchecked, to read and to write.
bool namesValidObjects(WORD function, ByteSpan record, WORD objects)
{
    // Which parameters are entries: the first `count` from `first` on.
    size_t first = 0;
    size_t count = 1;
    switch (function) {
    case META_FILLREGION:
        count = 2;
        break;
    case META_FRAMEREGION:
        // Height and width come first, then the brush and the region.
        first = 2;
        count = 2;
        break;
    case META_SELECTOBJECT:
    case META_SELECTPALETTE:
    case META_DELETEOBJECT:
    case META_INVERTREGION:
    case META_PAINTREGION:
        break;
    case META_SELECTCLIPREGION: {
        // 0 stands for no region.
        const WORD region = valueAt<WORD>(record, smallestWmfRecord).value_or(MAXWORD);
        return region == 0 || region < objects;
    }
    default:
        return true;
    }
    for (size_t i = first; i < first + count; ++i) {
        if (valueAt<WORD>(record, smallestWmfRecord + i * sizeof(WORD)).value_or(MAXWORD) >=
            objects)
            return false;
    }
    return true;
}

/// Whether a record that carries palette entries holds as many as it counts. These records start
/// with a word (a version or the first entry), then the count, then the entries; GDI reads as many
/// as the count says.
bool holdsWmfPaletteEntries(WORD function, ByteSpan record)
{
    switch (function) {
    case META_CREATEPALETTE:
    case META_SETPALENTRIES:
    case META_ANIMATEPALETTE:
        break;
    default:
        return true;
    }
    const auto count = valueAt<WORD>(record, smallestWmfRecord + sizeof(WORD));
    const size_t entries = smallestWmfRecord + 2 * sizeof(WORD);
    return count && entries <= record.size() &&
           *count <= (record.size() - entries) / sizeof(PALETTEENTRY);
}

/// The length up to the end record or, for writers that omit it, up to the stated size. 0 when
/// the records lead to neither, name an object that the table does not have, or count more palette
/// entries than they hold.
size_t wmfLength(ByteSpan bytes, const METAHEADER& header)
{
    size_t length = sizeof header;
    while (const auto function = valueAt<WORD>(bytes, length + offsetof(METARECORD, rdFunction))) {
        if (*function == wmfEndFunction)
            return length + smallestWmfRecord;
        const size_t size = *valueAt<DWORD>(bytes, length) * sizeof(WORD);
        if (size < smallestWmfRecord || size > bytes.size() - length ||
            !namesValidObjects(*function, bytes.subspan(length, size), header.mtNoObjects) ||
            !holdsWmfPaletteEntries(*function, bytes.subspan(length, size)))
            return 0;
        length += size;
    }
    return length == header.mtSize * sizeof(WORD) ? length : 0;
}

/// Whether a record that names an entry of the handle table names one that exists. GDI takes the
/// entry unchecked, to read and to write.
bool namesValidHandle(DWORD type, ByteSpan record, WORD handles)
{
    size_t at = sizeof(EMR);
    switch (type) {
    case EMR_SELECTOBJECT:
    case EMR_SELECTPALETTE:
    case EMR_DELETEOBJECT:
    case EMR_CREATEPEN:
    case EMR_EXTCREATEPEN:
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
    case EMR_EXTCREATEFONTINDIRECTW:
    case EMR_CREATEPALETTE:
    case EMR_SETPALETTEENTRIES:
    case EMR_RESIZEPALETTE:
    case EMR_COLORCORRECTPALETTE:
    case EMR_CREATECOLORSPACE:
    case EMR_CREATECOLORSPACEW:
    case EMR_SETCOLORSPACE:
    case EMR_DELETECOLORSPACE:
        break;
    case EMR_FILLRGN:
        at = offsetof(EMRFILLRGN, ihBrush);
        break;
    case EMR_FRAMERGN:
        at = offsetof(EMRFRAMERGN, ihBrush);
        break;
    default:
        return true;
    }
    const auto index = valueAt<DWORD>(record, at);
    if (!index)
        return false;
    // Only the two selections know stock objects, which are no entries of the table.
    const bool selects = type == EMR_SELECTOBJECT || type == EMR_SELECTPALETTE;
    if (selects && (*index & ENHMETA_STOCK_OBJECT))
        return true;
    // Entry 0 is the metafile that plays: no record makes, uses or deletes it.
    return *index != metafileEntry && *index < handles;
}

/// Whether a record that carries palette entries holds as many as it counts; GDI reads as many as
/// the count says.
bool holdsEmfPaletteEntries(DWORD type, ByteSpan record)
{
    std::optional<DWORD> count;
    size_t entries = 0;
    switch (type) {
    case EMR_CREATEPALETTE:
        count = valueAt<WORD>(record, offsetof(EMRCREATEPALETTE, lgpl.palNumEntries));
        entries = offsetof(EMRCREATEPALETTE, lgpl.palPalEntry);
        break;
    case EMR_SETPALETTEENTRIES:
        count = valueAt<DWORD>(record, offsetof(EMRSETPALETTEENTRIES, cEntries));
        entries = offsetof(EMRSETPALETTEENTRIES, aPalEntries);
        break;
    default:
        return true;
    }
    return count && entries <= record.size() &&
           *count <= (record.size() - entries) / sizeof(PALETTEENTRY);
}

/// Where a record keeps the offsets and sizes of the header and the pixels of a bitmap, and how
/// its colour table names colours.
struct BitmapFields {
    DWORD type;
    size_t source;
    size_t sourceUsage;
    /// 0 when the record has no mask.
    size_t mask;
    size_t maskUsage;
    /// Whether the record may come without a source, as a blit of the brush does.
    bool sourceOptional;
};

constexpr BitmapFields bitmapRecords[] = {
    {EMR_BITBLT, offsetof(EMRBITBLT, offBmiSrc), offsetof(EMRBITBLT, iUsageSrc), 0, 0, true},
    {EMR_STRETCHBLT, offsetof(EMRSTRETCHBLT, offBmiSrc), offsetof(EMRSTRETCHBLT, iUsageSrc), 0, 0,
     true},
    {EMR_MASKBLT, offsetof(EMRMASKBLT, offBmiSrc), offsetof(EMRMASKBLT, iUsageSrc),
     offsetof(EMRMASKBLT, offBmiMask), offsetof(EMRMASKBLT, iUsageMask), false},
    {EMR_PLGBLT, offsetof(EMRPLGBLT, offBmiSrc), offsetof(EMRPLGBLT, iUsageSrc),
     offsetof(EMRPLGBLT, offBmiMask), offsetof(EMRPLGBLT, iUsageMask), false},
    {EMR_SETDIBITSTODEVICE, offsetof(EMRSETDIBITSTODEVICE, offBmiSrc),
     offsetof(EMRSETDIBITSTODEVICE, iUsageSrc), 0, 0, false},
    {EMR_STRETCHDIBITS, offsetof(EMRSTRETCHDIBITS, offBmiSrc),
     offsetof(EMRSTRETCHDIBITS, iUsageSrc), 0, 0, false},
    {EMR_CREATEMONOBRUSH, offsetof(EMRCREATEMONOBRUSH, offBmi),
     offsetof(EMRCREATEMONOBRUSH, iUsage), 0, 0, false},
    {EMR_CREATEDIBPATTERNBRUSHPT, offsetof(EMRCREATEDIBPATTERNBRUSHPT, offBmi),
     offsetof(EMRCREATEDIBPATTERNBRUSHPT, iUsage), 0, 0, false},
    {EMR_ALPHABLEND, offsetof(EMRALPHABLEND, offBmiSrc), offsetof(EMRALPHABLEND, iUsageSrc), 0, 0,
     false},
    {EMR_TRANSPARENTBLT, offsetof(EMRTRANSPARENTBLT, offBmiSrc),
     offsetof(EMRTRANSPARENTBLT, iUsageSrc), 0, 0, false},
};

/// The bytes that GDI reads of a bitmap's header, masks and colour table: with DIB_RGB_COLORS a
/// colour in full, otherwise an index into the palette. Nothing for a header that it does not read.
std::optional<uint64_t> bitmapInfoBytes(ByteSpan info, DWORD usage)
{
    const uint64_t indexSize = usage == DIB_RGB_COLORS ? 0 : sizeof(WORD);
    if (const auto core = valueAt<BITMAPCOREHEADER>(info); core && core->bcSize == sizeof *core) {
        const uint64_t colors = core->bcBitCount <= 8 ? uint64_t{1} << core->bcBitCount : 0;
        return sizeof *core + colors * (indexSize ? indexSize : sizeof(RGBTRIPLE));
    }
    const auto header = valueAt<BITMAPINFOHEADER>(info);
    if (!header || header->biSize < sizeof *header)
        return std::nullopt;
    // GDI writes every colour that a header counts, even more than its pixels can name.
    uint64_t colors = header->biClrUsed;
    if (colors == 0 && header->biBitCount <= 8)
        colors = uint64_t{1} << header->biBitCount;
    // Masks lie behind the shortest header and within the longer ones.
    const uint64_t masks = header->biCompression == BI_BITFIELDS ? colorMaskCount : 0;
    const uint64_t tableStart =
        std::max<uint64_t>(header->biSize, sizeof *header + masks * sizeof(DWORD));
    return tableStart + colors * (indexSize ? indexSize : sizeof(RGBQUAD));
}

/// Whether the bitmap whose offset and size fields begin at `fields` lies within the record, with
/// the colour table that its header and `usage` imply and all the pixels that its header announces.
bool bitmapFits(ByteSpan record, size_t fields, size_t usage, bool optional)
{
    std::array<DWORD, 4> values{};
    for (size_t i = 0; i < values.size(); ++i) {
        const auto value = valueAt<DWORD>(record, fields + i * sizeof(DWORD));
        if (!value)
            return false;
        values[i] = *value;
    }
    const auto [infoOffset, infoSize, pixelsOffset, pixelsSize] = values;
    if (infoSize == 0)
        return optional;
    const auto within = [&](DWORD offset, DWORD size) {
        return offset <= record.size() && size <= record.size() - offset;
    };
    if (!within(infoOffset, infoSize) || !within(pixelsOffset, pixelsSize))
        return false;
    const ByteSpan info = record.subspan(infoOffset, infoSize);
    const auto headerSize = valueAt<DWORD>(info);
    const auto colorUsage = valueAt<DWORD>(record, usage);
    if (!headerSize || *headerSize > infoSize || !colorUsage)
        return false;
    // GDI reads the table behind the header by what the header counts, so that much must lie within
    // the record.
    const auto read = bitmapInfoBytes(record.subspan(infoOffset), *colorUsage);
    if (read && *read > record.size() - infoOffset)
        return false;
    // Of the kinds of header that GDI knows and this library does not, only the size and the
    // colour table are checked.
    const auto header = readDibHeader(info);
    return !header || fittingImageSize(*header, 0, pixelsSize).has_value();
}

bool bitmapsFit(DWORD type, ByteSpan record)
{
    for (const BitmapFields& fields : bitmapRecords) {
        if (fields.type == type) {
            return bitmapFits(record, fields.source, fields.sourceUsage, fields.sourceOptional) &&
                   (fields.mask == 0 || bitmapFits(record, fields.mask, fields.maskUsage, true));
        }
    }
    return true;
}

/// The length up to and including the end record or, for writers that omit it, the length of all
/// records. 0 when the records lead to neither, name a handle that the table does not have, count
/// more palette entries than they hold or carry a bitmap that does not fit.
size_t emfLength(ByteSpan bytes, WORD handles)
{
    size_t length = 0;
    while (const auto record = valueAt<EMR>(bytes, length)) {
        if (record->nSize < sizeof(EMR) || record->nSize > bytes.size() - length ||
            record->nSize % sizeof(DWORD) != 0 ||
            !namesValidHandle(record->iType, bytes.subspan(length, record->nSize), handles) ||
            !holdsEmfPaletteEntries(record->iType, bytes.subspan(length, record->nSize)) ||
            !bitmapsFit(record->iType, bytes.subspan(length, record->nSize)))
            return 0;
        length += record->nSize;
        if (record->iType == EMR_EOF)
            return length;
    }
    return length == bytes.size() ? length : 0;
}

} // namespace

std::vector<BYTE> playableWmf(ByteSpan bytes)
{
    auto header = valueAt<METAHEADER>(bytes);
    const size_t length = header ? wmfLength(bytes, *header) : 0;
    std::vector<BYTE> copy;
    if (length == 0 || !succeeds([&] { copy.assign(bytes.begin(), bytes.begin() + length); }))
        return {};

    // The later version only adds records, and Wine plays no other.
    if (header->mtVersion == wmfVersion1)
        header->mtVersion = wmfVersion3;
    header->mtSize = static_cast<DWORD>(length / sizeof(WORD));
    std::memcpy(copy.data(), &*header, sizeof *header);
    return copy;
}

win::UniqueMetaFile loadWmf(ByteSpan bytes)
{
    const std::vector<BYTE> copy = playableWmf(bytes);
    if (copy.empty())
        return {};
    return win::UniqueMetaFile(::SetMetaFileBitsEx(static_cast<UINT>(copy.size()), copy.data()));
}

win::UniqueEnhMetaFile loadEmf(ByteSpan bytes)
{
    // The first entry of the handle table is the metafile itself, so the table is never empty.
    const DWORD stated = valueAt<DWORD>(bytes, offsetof(ENHMETAHEADER, nBytes)).value_or(0);
    const WORD handles = valueAt<WORD>(bytes, offsetof(ENHMETAHEADER, nHandles)).value_or(0);
    // Everyone reads the header's fields from the header record, so that must hold them.
    const DWORD headerSize = valueAt<DWORD>(bytes, offsetof(ENHMETAHEADER, nSize)).value_or(0);
    if (handles == 0 || stated > bytes.size() || headerSize < smallestEmfHeader)
        return {};
    const size_t length = emfLength(bytes.first(stated), handles);
    if (length == 0)
        return {};
    if (length == stated)
        return win::UniqueEnhMetaFile(::SetEnhMetaFileBits(stated, bytes.data()));

    // Wine plays on past the end record to the stated size, and a record of length 0 there would
    // hold it for ever. So only the records up to the end reach it.
    std::vector<BYTE> copy;
    if (!succeeds([&] { copy.assign(bytes.begin(), bytes.begin() + length); }))
        return {};
    const auto played = static_cast<DWORD>(length);
    std::memcpy(copy.data() + offsetof(ENHMETAHEADER, nBytes), &played, sizeof played);
    return win::UniqueEnhMetaFile(::SetEnhMetaFileBits(played, copy.data()));
}

} // namespace ZtLib300
