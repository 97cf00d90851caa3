/*
 * Tests pictures made from Windows metafiles, placeable or plain, and from enhanced ones, with
 * GDI+ running or not. Good metafiles are recorded through GDI and must give a picture of the
 * right size that fills its rectangle. Copies are then damaged in one field at a time and must
 * give no picture, because GDI would otherwise follow lengths, offsets and handles out of bounds.
 * Neighbouring values that are still right have to be accepted, so the limits are tested from both
 * sides.
 */
#include "graphics/pictures/pictures.h"
#include "support/memory.h"
#include "support/streams.h"

#include <ztlib/ztgdiplus.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

/// Green all over in EMF+ records, which GDI passes over.
Bytes greenEmfPlus()
{
    return emfOf([](HDC dc) {
        // GDI knows these as comments without effect. The four bytes put in front mark them as
        // EMF+ data, so a player that understands them paints green and another one leaves the
        // page empty.
        for (const char* record :
             {"0140 0000 1C000000 10000000 0210C0DB 01000000 60000000 60000000",
              "0A40 00C0 1C000000 10000000 00FF00FF 01000000 0000 0000 6000 3000",
              "0240 0000 0C000000 00000000"}) {
            const Bytes comment = joined({fromHex("454D462B"), fromHex(record)});
            ::GdiComment(dc, static_cast<UINT>(comment.size()), comment.data());
        }
    });
}

/// Where the first record of that type begins.
size_t recordAt(const Bytes& emf, DWORD type)
{
    // Follows the records by their stated sizes, so the metafile must be well formed: a size of 0
    // would hold the walk in place. If the type does not occur, the result is the size of the
    // metafile, which callers have to check.
    size_t at = 0;
    for (EMR record{}; at + sizeof record <= emf.size(); at += record.nSize) {
        std::memcpy(&record, emf.data() + at, sizeof record);
        if (record.iType == type)
            break;
    }
    // The copy into a local record above avoids reading through a pointer that may not be aligned.
    return at;
}

/// Where the first record of that function begins, or the end.
size_t wmfRecordAt(const Bytes& wmf, WORD function)
{
    // Record sizes count words of 2 bytes. The end record has 6 bytes, fewer than a METARECORD, so
    // a walk that finds nothing stops in front of it, still inside the file. Adding the offset of
    // the parameters, also 6, then gives the file's size, which is what callers compare with.
    size_t at = sizeof(METAHEADER);
    for (METARECORD record{}; at + sizeof record <= wmf.size();
         at += record.rdSize * sizeof(WORD)) {
        std::memcpy(&record, wmf.data() + at, sizeof record);
        if (record.rdFunction == function || record.rdSize == 0)
            break;
    }
    return at;
}

void expectHalves(const Image& image)
{
    // The rectangle is 200 pixels wide from 20, so its halves meet at 120. The colours are tested
    // 5 pixels to either side, and the edges may be off by up to 3.
    const Screenshot shot = drawn(image, {240, 140}, CRect(20, 20, 220, 120));
    shot.save("metafile");
    const RECT ink = shot.inkBounds();
    EXPECT_NEAR(ink.left, 20, 3);
    EXPECT_NEAR(ink.top, 20, 3);
    EXPECT_NEAR(ink.right, 220, 3);
    EXPECT_NEAR(ink.bottom, 120, 3);
    EXPECT_EQ(shot.pixel(115, 70), Red);
    EXPECT_EQ(shot.pixel(125, 70), Blue);
}

TEST(MetafileImage, EveryKindHasItsSizeAndFillsItsRectangleWithAndWithoutGdiPlus)
{
    // The enhanced metafile states its size exactly. The others may be off by a pixel or two from
    // rounding.
    const struct {
        const char* name;
        Bytes bytes;
        TwipSize size;
        long tolerance;
    } cases[] = {
        {"enhanced", halvesEmf(), {1440, 720}, 0},
        {"placeable", placeable(halvesWmf(0x0300)), {1440, 720}, twipsPerPixel},
        {"old placeable", placeable(halvesWmf(0x0100)), {1440, 720}, twipsPerPixel},
        {"plain, with a spare byte",
         joined({halvesWmf(0x0100), {0}}),
         {1500, 750},
         2 * twipsPerPixel},
    };
    // Both passes build their images anew, first without GDI+ and then with it.
    for (const auto start : {destroyGdiPlus, initializeGdiPlus}) {
        start();
        for (const auto& [name, bytes, size, tolerance] : cases) {
            SCOPED_TRACE(testing::Message() << name << ", GDI+ " << isGdiPlusInitialized());
            const Image image = imageOf(bytes);
            ASSERT_TRUE(image);
            EXPECT_NEAR(sizeOf(image).cx, size.cx, tolerance);
            EXPECT_NEAR(sizeOf(image).cy, size.cy, tolerance);
            EXPECT_TRUE(image->isMetafileImage() && image->canRenderMetafile());
            // The handle belongs to the caller. As the image is drawn after this deletion, the
            // handle must have been a copy of its own.
            EXPECT_TRUE(::DeleteEnhMetaFile(image->getMetafileHandle()));
            expectHalves(image);
        }
    }
    destroyGdiPlus();
}

TEST(MetafileImage, UsesOnlyTheGdiPlusThatRanWhenItWasMade)
{
    const auto isGreen = [](const Image& image) {
        return drawn(image, {96, 48}).pixel(48, 24) == Green;
    };
    // Made before GDI+ starts, so this one has to stay with GDI and show nothing, even though GDI+
    // is running when it is drawn.
    const Image early = imageOf(greenEmfPlus());
    initializeGdiPlus();
    Image smoothed = imageOf(greenEmfPlus());
    const Image halves = imageOf(halvesEmf());
    EXPECT_FALSE(isGreen(early));
    EXPECT_TRUE(isGreen(smoothed));

    // The images outlive this session of GDI+, so drawing must fall back to GDI.
    destroyGdiPlus();
    expectHalves(halves);
    initializeGdiPlus();
    // A new session does not revive what belonged to the old one.
    EXPECT_FALSE(isGreen(smoothed));
    // The image goes while GDI+ is still running, before the shutdown below.
    smoothed.reset();
    destroyGdiPlus();
}

TEST(MetafileImage, PlaysNothingBehindItsEndRecord)
{
    const Bytes emf = halvesEmf();
    // Within the stated size, a record of length 0 would hold the player for ever.
    const auto stated = static_cast<DWORD>(emf.size() + sizeof(EMR));
    const Bytes trailed =
        patched(joined({emf, Bytes(sizeof(EMR))}), offsetof(ENHMETAHEADER, nBytes), stated);
    const Image image = imageOf(trailed);
    ASSERT_TRUE(image);
    expectHalves(image);
}

TEST(MetafileImage, ABitmapMustLieWithinItsRecord)
{
    const Bytes emf = emfOf([](HDC dc) {
        const BITMAPINFOHEADER header{sizeof header, 2, 2, 1, 24, BI_RGB};
        const Bytes pixels = fromHex("0000FF 0000FF 0000  0000FF 0000FF 0000");
        ::StretchDIBits(dc, 0, 0, 96, 48, 0, 0, 2, 2, pixels.data(),
                        reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, SRCCOPY);
    });
    const size_t at = recordAt(emf, EMR_STRETCHDIBITS);
    ASSERT_LT(at, emf.size());
    // The undamaged metafile has to draw, or the refusals below would prove nothing.
    EXPECT_EQ(drawn(imageOf(emf), {96, 48}).pixel(48, 24), Red);

    EMRSTRETCHDIBITS record{};
    std::memcpy(&record, emf.data() + at, sizeof record);
    // In turn, the header starts at the very end of the record, the header and colours reach past
    // that end, they have no bytes, the pixels have 4 bytes left of the 16 they need, and their
    // stated length is one byte less than recorded.
    const std::pair<size_t, DWORD> damages[] = {
        {offsetof(EMRSTRETCHDIBITS, offBmiSrc), record.emr.nSize},
        {offsetof(EMRSTRETCHDIBITS, cbBmiSrc), record.emr.nSize},
        {offsetof(EMRSTRETCHDIBITS, cbBmiSrc), 0},
        {offsetof(EMRSTRETCHDIBITS, offBitsSrc), record.emr.nSize - 4},
        {offsetof(EMRSTRETCHDIBITS, cbBitsSrc), record.cbBitsSrc - 1},
    };
    for (const auto& [field, value] : damages)
        EXPECT_EQ(imageOf(patched(emf, at + field, value)), nullptr) << field;
}

/// A metafile with each of the records that carry a bitmap, as GDI writes them: 4-bit sources
/// with a table of 16 colours, some naming colours in full and some naming palette entries, then a
/// bitmap with a table longer than usual.
Bytes bitmapRecordsEmf()
{
    return emfOf([](HDC dc) {
        struct {
            // The last number makes the table 16 colours long, of which the pixels use the first
            // two, red and blue.
            BITMAPINFOHEADER header{sizeof header, 2, 2, 1, 4, BI_RGB, 0, 0, 0, 16};
            std::array<RGBQUAD, 16> colors{{{0, 0, 255, 0}, {255, 0, 0, 0}}};
        } colored;
        struct {
            BITMAPINFOHEADER header{sizeof header, 2, 2, 1, 4, BI_RGB, 0, 0, 0, 16};
            // Sixteen indices of 2 bytes take 32 bytes, where the colours above take 64. The test
            // relies on this difference.
            std::array<WORD, 16> indices{};
        } indexed;
        const std::array<BYTE, 8> pixels{0x01, 0, 0, 0, 0x10, 0, 0, 0};
        const auto* rgb = reinterpret_cast<const BITMAPINFO*>(&colored);
        const auto* pal = reinterpret_cast<const BITMAPINFO*>(&indexed);

        // The copying calls need a device context to copy from. Its bitmap is a section of 4 bits,
        // so that a source with a colour table goes into the records.
        const HDC source = ::CreateCompatibleDC(nullptr);
        void* sectionBits = nullptr;
        const HBITMAP section =
            ::CreateDIBSection(source, rgb, DIB_RGB_COLORS, &sectionBits, nullptr, 0);
        // Kept so that the section can be taken out of the context again before it is deleted.
        const HGDIOBJ old = ::SelectObject(source, section);
        const HBITMAP mask = ::CreateBitmap(2, 2, 1, 1, nullptr);
        const POINT corners[] = {{0, 0}, {4, 0}, {0, 4}};
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 128, 0};

        ::BitBlt(dc, 0, 0, 2, 2, source, 0, 0, SRCCOPY);
        ::StretchBlt(dc, 0, 0, 4, 4, source, 0, 0, 2, 2, SRCCOPY);
        ::MaskBlt(dc, 0, 0, 2, 2, source, 0, 0, mask, 0, 0, MAKEROP4(SRCCOPY, PATCOPY));
        ::PlgBlt(dc, corners, source, 0, 0, 2, 2, mask, 0, 0);
        ::SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 0, 2, pixels.data(), rgb, DIB_RGB_COLORS);
        ::StretchDIBits(dc, 0, 0, 4, 4, 0, 0, 2, 2, pixels.data(), pal, DIB_PAL_COLORS, SRCCOPY);
        ::AlphaBlend(dc, 0, 0, 2, 2, source, 0, 0, 2, 2, blend);
        ::TransparentBlt(dc, 0, 0, 2, 2, source, 0, 0, 2, 2, Red);

        // The brush from a bitmap of one bit and the brush from a packed bitmap end up in two
        // different kinds of record.
        const HBRUSH mono = ::CreatePatternBrush(mask);
        // A packed bitmap is header, table and pixels without gaps, here 40 + 32 + 8 bytes.
        Bytes packed(sizeof indexed + pixels.size());
        std::memcpy(packed.data(), &indexed, sizeof indexed);
        std::memcpy(packed.data() + sizeof indexed, pixels.data(), pixels.size());
        const HBRUSH patterned = ::CreateDIBPatternBrushPt(packed.data(), DIB_PAL_COLORS);
        for (const HBRUSH brush : {mono, patterned}) {
            // A brush is written to the metafile when it is selected. It must leave the context
            // before it is deleted.
            const HGDIOBJ previous = ::SelectObject(dc, brush);
            ::PatBlt(dc, 0, 0, 4, 4, PATCOPY);
            ::SelectObject(dc, previous);
            ::DeleteObject(brush);
        }
        // GDI keeps a table of as many colours as a header counts, even beyond what 8 bits name.
        struct {
            BITMAPINFOHEADER header{sizeof header, 2, 2, 1, 8, BI_RGB, 0, 0, 0, 300};
            std::array<RGBQUAD, 300> colors{};
        } lengthy;
        ::StretchDIBits(dc, 0, 0, 4, 4, 0, 0, 2, 2, pixels.data(),
                        reinterpret_cast<const BITMAPINFO*>(&lengthy), DIB_RGB_COLORS, SRCCOPY);

        ::SelectObject(source, old);
        ::DeleteObject(section);
        ::DeleteObject(mask);
        ::DeleteDC(source);
    });
}

TEST(MetafileImage, AColourTableMustLieWithinItsRecord)
{
    // Where each record keeps its source's header offset and colour usage.
    const std::tuple<DWORD, size_t, size_t> records[] = {
        {EMR_BITBLT, offsetof(EMRBITBLT, offBmiSrc), offsetof(EMRBITBLT, iUsageSrc)},
        {EMR_STRETCHBLT, offsetof(EMRSTRETCHBLT, offBmiSrc), offsetof(EMRSTRETCHBLT, iUsageSrc)},
        {EMR_MASKBLT, offsetof(EMRMASKBLT, offBmiSrc), offsetof(EMRMASKBLT, iUsageSrc)},
        {EMR_PLGBLT, offsetof(EMRPLGBLT, offBmiSrc), offsetof(EMRPLGBLT, iUsageSrc)},
        {EMR_SETDIBITSTODEVICE, offsetof(EMRSETDIBITSTODEVICE, offBmiSrc),
         offsetof(EMRSETDIBITSTODEVICE, iUsageSrc)},
        {EMR_STRETCHDIBITS, offsetof(EMRSTRETCHDIBITS, offBmiSrc),
         offsetof(EMRSTRETCHDIBITS, iUsageSrc)},
        {EMR_CREATEMONOBRUSH, offsetof(EMRCREATEMONOBRUSH, offBmi),
         offsetof(EMRCREATEMONOBRUSH, iUsage)},
        {EMR_CREATEDIBPATTERNBRUSHPT, offsetof(EMRCREATEDIBPATTERNBRUSHPT, offBmi),
         offsetof(EMRCREATEDIBPATTERNBRUSHPT, iUsage)},
        {EMR_ALPHABLEND, offsetof(EMRALPHABLEND, offBmiSrc), offsetof(EMRALPHABLEND, iUsageSrc)},
        {EMR_TRANSPARENTBLT, offsetof(EMRTRANSPARENTBLT, offBmiSrc),
         offsetof(EMRTRANSPARENTBLT, iUsageSrc)},
    };
    const Bytes emf = bitmapRecordsEmf();
    // The whole metafile has to pass first, so that the single changes below are what gets it
    // refused.
    ASSERT_NE(imageOf(emf), nullptr);
    // Copies the value out, as the position need not be aligned.
    const auto dword = [&](size_t at) {
        DWORD value = 0;
        std::memcpy(&value, emf.data() + at, sizeof value);
        return value;
    };
    int indexed = 0;
    for (const auto& [type, infoField, usageField] : records) {
        const size_t at = recordAt(emf, type);
        // Fails if GDI did not write this kind of record, which would leave the kind untested.
        ASSERT_LT(at, emf.size()) << type;
        // The header's offset counts from the start of its record, not of the metafile.
        const size_t header = at + dword(at + infoField);
        // A count of 256 colours takes at least 512 bytes behind the header, more than any of
        // these records holds.
        EXPECT_EQ(imageOf(patched<DWORD>(emf, header + offsetof(BITMAPINFOHEADER, biClrUsed), 256)),
                  nullptr)
            << type;
        // Palette indices take half the room of colours in full, so a table of indices that fits
        // does not fit once it is taken for colours.
        if (dword(at + usageField) == DIB_PAL_COLORS) {
            ++indexed;
            EXPECT_EQ(imageOf(patched<DWORD>(emf, at + usageField, DIB_RGB_COLORS)), nullptr)
                << type;
        }
    }
    // The first stretched bitmap and the pattern brush were recorded with palette indices. The
    // count makes sure that the test of the usage field ran for both.
    EXPECT_EQ(indexed, 2);

    // So are the masks' tables.
    for (const auto& [type, maskField] : {std::pair(EMR_MASKBLT, offsetof(EMRMASKBLT, offBmiMask)),
                                          std::pair(EMR_PLGBLT, offsetof(EMRPLGBLT, offBmiMask))}) {
        const size_t at = recordAt(emf, type);
        // The two records that take a mask keep a second header for it, with an offset of its own.
        const size_t mask = at + dword(at + maskField);
        EXPECT_EQ(imageOf(patched<DWORD>(emf, mask + offsetof(BITMAPINFOHEADER, biClrUsed), 256)),
                  nullptr)
            << type;
    }

    // The long table is counted in full too: 400 colours overrun a record that holds 300.
    const size_t first = recordAt(emf, EMR_STRETCHDIBITS);
    // Searches again behind the first record of this type. The rest begins at a record, so
    // recordAt() can walk it, and its result is moved back by what was cut off.
    const size_t lengthy =
        first + dword(first + offsetof(EMR, nSize)) +
        recordAt(Bytes(emf.begin() + first + dword(first + offsetof(EMR, nSize)), emf.end()),
                 EMR_STRETCHDIBITS);
    ASSERT_LT(lengthy, emf.size());
    const size_t count = lengthy + dword(lengthy + offsetof(EMRSTRETCHDIBITS, offBmiSrc)) +
                         offsetof(BITMAPINFOHEADER, biClrUsed);
    // Shows that this is the bitmap with the long table, and that GDI kept the count of 300.
    ASSERT_EQ(dword(count), 300u);
    EXPECT_EQ(imageOf(patched<DWORD>(emf, count, 400)), nullptr);
}

TEST(MetafileImage, SignaturesNeedAByteBehindThem)
{
    const Bytes wmf = halvesWmf(0x0100);
    // The smallest lengths are one more than what is looked at: 4 bytes of key, 44 bytes up to the
    // end of the enhanced header's signature, and the 18 bytes of a METAHEADER. One byte less must
    // be refused, whatever lies there.
    const std::tuple<Int16s (*)(DWORD, const BYTE*), Bytes, DWORD> cases[] = {
        {ZtImage::IsAPM, placeable(wmf), 5},
        {ZtImage::IsEMF, halvesEmf(), 45},
        {ZtImage::IsWMF, wmf, 19},
    };
    for (const auto& [test, bytes, least] : cases) {
        EXPECT_TRUE(test(least, bytes.data()));
        EXPECT_FALSE(test(least - 1, bytes.data()));
        EXPECT_FALSE(test(least, nullptr));
    }
    // A plain metafile of version 0x0300 is not recognized, although a placeable one may hold that
    // version.
    EXPECT_FALSE(ZtImage::IsImage(blockOf(halvesWmf(0x0300)).get()));
}

TEST(MetafileImage, DamagedFramingGivesNoPictureAndLeaksNothing)
{
    const Bytes emf = halvesEmf();
    const Bytes wmf = halvesWmf(0x0100);
    // The undamaged files must give pictures, and the count of objects is taken after these are
    // gone, so it can serve as the level to return to.
    ASSERT_TRUE(imageOf(wmf) && imageOf(placeable(wmf)));
    const int objects = gdiObjectCount();

    // Cuts the files at every length from 0 up to one byte short.
    for (const Bytes& bytes : {emf, wmf, placeable(wmf)}) {
        for (size_t size = 0; size < bytes.size(); ++size)
            EXPECT_EQ(imageOf(slice(bytes, 0, size)), nullptr) << size;
    }
    // None, too little for a header, and more than the file holds. A metafile counts words, and
    // 0x80000003 of them doubled in 32 bits would look like 6 bytes; 0xFFFFFFFC wraps round when
    // an offset is added to it.
    for (const DWORD length : {0u, 2u, 0x4000u, 0x8000'0003u, 0xFFFF'FFFCu}) {
        EXPECT_EQ(imageOf(patched(emf, offsetof(ENHMETAHEADER, nSize), length)), nullptr);
        EXPECT_EQ(imageOf(patched(emf, offsetof(ENHMETAHEADER, nBytes), length)), nullptr);
        EXPECT_EQ(imageOf(patched(wmf, sizeof(METAHEADER), length)), nullptr);
    }
    // Entry 0 is taken by the metafile itself, so a table without entries cannot be right.
    EXPECT_EQ(imageOf(patched<WORD>(emf, offsetof(ENHMETAHEADER, nHandles), 0)), nullptr);
    // A header record too short for the header's fields, and an end record within them.
    constexpr DWORD headerEnd = offsetof(ENHMETAHEADER, cbPixelFormat);
    constexpr DWORD endRecordAt = sizeof(EMR) + sizeof(DWORD);
    // The file is cut to 88 bytes and says so. Its header record claims 12, and at offset 12
    // follows an end record of 20 bytes, so the chain of records looks whole although most of the
    // header's fields lie outside the header record.
    Bytes shortHeader =
        patched(slice(emf, 0, headerEnd), offsetof(ENHMETAHEADER, nBytes), headerEnd);
    shortHeader = patched(shortHeader, offsetof(ENHMETAHEADER, nSize), endRecordAt);
    shortHeader = patched<DWORD>(shortHeader, endRecordAt, EMR_EOF);
    shortHeader = patched<DWORD>(shortHeader, endRecordAt + sizeof(DWORD), sizeof(EMREOF));
    EXPECT_EQ(imageOf(shortHeader), nullptr);
    // Byte 14 of the placeable header holds the units per inch, by which the size is divided.
    EXPECT_EQ(imageOf(patched<WORD>(placeable(wmf), 14, 0)), nullptr);

    // GDI would read or write beyond its table of handles.
    WORD handles = 0;
    std::memcpy(&handles, emf.data() + offsetof(ENHMETAHEADER, nHandles), sizeof handles);
    // These records name their handle right behind the common start. Valid entries run from 1 to
    // one less than the count in the header.
    for (const DWORD type : {EMR_CREATEBRUSHINDIRECT, EMR_SELECTOBJECT, EMR_DELETEOBJECT}) {
        const size_t at = recordAt(emf, type);
        ASSERT_LT(at, emf.size()) << type;
        EXPECT_EQ(imageOf(patched<DWORD>(emf, at + sizeof(EMR), handles)), nullptr) << type;
        // Entry 0 holds the metafile that plays, which no record may replace or delete.
        EXPECT_EQ(imageOf(patched<DWORD>(emf, at + sizeof(EMR), 0)), nullptr) << type;
        EXPECT_NE(imageOf(patched<DWORD>(emf, at + sizeof(EMR), handles - 1u)), nullptr) << type;
    }
    WORD tableSize = 0;
    std::memcpy(&tableSize, wmf.data() + offsetof(METAHEADER, mtNoObjects), sizeof tableSize);
    // In the older format the table has no reserved entry, so indices run from 0 to one less than
    // its size.
    const size_t parameter = wmfRecordAt(wmf, META_SELECTOBJECT) + offsetof(METARECORD, rdParm);
    ASSERT_LT(parameter, wmf.size());
    EXPECT_EQ(imageOf(patched(wmf, parameter, tableSize)), nullptr);
    // The same damage has to be found behind a placeable header.
    EXPECT_EQ(imageOf(placeable(patched(wmf, parameter, tableSize))), nullptr);
    EXPECT_NE(imageOf(patched<WORD>(wmf, parameter, tableSize - 1)), nullptr);
    // Refused or accepted, no picture may leave an object behind. The accepted ones above are gone
    // by now as well.
    EXPECT_EQ(gdiObjectCount(), objects);
}

TEST(MetafileImage, RegionAndPaletteRecordsMustNameObjectsOfTheTableAndHoldTheirEntries)
{
    // Serves both recorders, so the old and the enhanced metafile hold the same calls.
    const auto drawRegions = [](HDC dc) {
        const win::UniqueGdi<HRGN> region(CreateRectRgn(0, 0, 40, 40));
        const win::UniqueGdi<HBRUSH> brush(CreateSolidBrush(Red));
        FrameRgn(dc, region.get(), brush.get(), 3, 5);
        FillRgn(dc, region.get(), brush.get());
        // LOGPALETTE has room for one colour, and the second member continues its array to make
        // two.
        struct {
            LOGPALETTE head;
            PALETTEENTRY second;
        } entries{{0x300, 2, {{1, 2, 3, 0}}}, {4, 5, 6, 0}};
        const win::UniqueGdi<HPALETTE> palette(CreatePalette(&entries.head));
        SelectPalette(dc, palette.get(), FALSE);
        RealizePalette(dc);
    };
    const HDC recorder = CreateMetaFileW(nullptr);
    drawRegions(recorder);
    const win::UniqueMetaFile recorded(CloseMetaFile(recorder));
    // The first call, without a buffer, asks for the size.
    Bytes wmf(GetMetaFileBitsEx(recorded.get(), 0, nullptr));
    GetMetaFileBitsEx(recorded.get(), static_cast<UINT>(wmf.size()), wmf.data());
    // Only the first version is taken for a picture.
    wmf = patched(wmf, offsetof(METAHEADER, mtVersion), WORD{0x0100});
    ASSERT_NE(imageOf(wmf), nullptr);
    const int objects = gdiObjectCount();

    // Puts a record in front of the end record.
    const auto withRecord = [&](const std::string& hex) {
        const Bytes record = fromHex(hex);
        Bytes bytes = wmf;
        // The end record is a size and a function without parameters, so it begins as many bytes
        // before the end as a record's parameters come after its start, 6.
        bytes.insert(bytes.end() - offsetof(METARECORD, rdParm), record.begin(), record.end());
        // The header states the length of the whole file in words. Left as it was, it would not
        // match the longer file, and the record would not be what is tested.
        const DWORD words = static_cast<DWORD>(bytes.size() / sizeof(WORD));
        return patched(bytes, offsetof(METAHEADER, mtSize), words);
    };
    WORD tableSize = 0;
    std::memcpy(&tableSize, wmf.data() + offsetof(METAHEADER, mtNoObjects), sizeof tableSize);
    constexpr size_t parameters = offsetof(METARECORD, rdParm);
    // Where in a record's parameters an index into the table stands, counted in words from 0.
    const struct {
        WORD function;
        size_t parameter;
    } indices[] = {
        {META_FRAMEREGION, 2}, {META_FRAMEREGION, 3},   {META_FILLREGION, 0},
        {META_FILLREGION, 1},  {META_SELECTPALETTE, 0},
    };
    for (const auto& [function, parameter] : indices) {
        SCOPED_TRACE(testing::Message() << std::hex << function << " " << parameter);
        const size_t at = wmfRecordAt(wmf, function) + parameters + parameter * sizeof(WORD);
        ASSERT_LT(at, wmf.size());
        // The first index behind the table and the highest that a word can hold are refused; the
        // last entry of the table is accepted, whatever kind of object it is.
        EXPECT_EQ(imageOf(patched(wmf, at, tableSize)), nullptr);
        EXPECT_EQ(imageOf(patched<WORD>(wmf, at, MAXWORD)), nullptr);
        EXPECT_NE(imageOf(patched<WORD>(wmf, at, tableSize - 1)), nullptr);
    }
    // Height and width are no entries.
    const size_t height = wmfRecordAt(wmf, META_FRAMEREGION) + parameters;
    EXPECT_NE(imageOf(patched<DWORD>(wmf, height, 0xFFFF'FFFF)), nullptr);

    // Two entries, counted right and one too many.
    const size_t count = wmfRecordAt(wmf, META_CREATEPALETTE) + parameters + sizeof(WORD);
    EXPECT_EQ(imageOf(patched<WORD>(wmf, count, 3)), nullptr);
    EXPECT_NE(imageOf(patched<WORD>(wmf, count, 2)), nullptr);
    // Functions 0x0037 and 0x0436 also carry colours. Their records here have 7 words: 3 for size
    // and function, a start, a count and one colour of 4 bytes. A count of 1 fits and 2 does not.
    // The record of 4 words ends before its count and must be refused too.
    for (const std::string function : {"3700", "3604"}) {
        SCOPED_TRACE(function);
        EXPECT_NE(imageOf(withRecord("07000000" + function + "0000 0100 01020300")), nullptr);
        EXPECT_EQ(imageOf(withRecord("07000000" + function + "0000 0200 01020300")), nullptr);
        EXPECT_EQ(imageOf(withRecord("04000000" + function + "0000")), nullptr);
    }

    const Bytes emf = emfOf(drawRegions);
    ASSERT_NE(imageOf(emf), nullptr);
    WORD handles = 0;
    std::memcpy(&handles, emf.data() + offsetof(ENHMETAHEADER, nHandles), sizeof handles);
    const std::tuple<DWORD, size_t> fields[] = {
        {EMR_FILLRGN, offsetof(EMRFILLRGN, ihBrush)},
        {EMR_FRAMERGN, offsetof(EMRFRAMERGN, ihBrush)},
        {EMR_SELECTPALETTE, sizeof(EMR)},
    };
    // As with the other enhanced records, the header's count of handles is the first number out of
    // range and the one before it still names an entry.
    for (const auto& [type, field] : fields) {
        const size_t at = recordAt(emf, type);
        ASSERT_LT(at, emf.size()) << type;
        EXPECT_EQ(imageOf(patched<DWORD>(emf, at + field, handles)), nullptr) << type;
        EXPECT_NE(imageOf(patched<DWORD>(emf, at + field, handles - 1u)), nullptr) << type;
    }
    const size_t palette = recordAt(emf, EMR_CREATEPALETTE);
    ASSERT_LT(palette, emf.size());
    const size_t entries = palette + offsetof(EMRCREATEPALETTE, lgpl.palNumEntries);
    // The record has room for one entry.
    EXPECT_NE(imageOf(patched<WORD>(emf, entries, 1)), nullptr);
    EXPECT_EQ(imageOf(patched<WORD>(emf, entries, 2)), nullptr);
    // This covers the damaged files of both formats since the count was taken.
    EXPECT_EQ(gdiObjectCount(), objects);
}

} // namespace
