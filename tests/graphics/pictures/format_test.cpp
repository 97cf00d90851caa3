/*
 * Tests the cropping and scaling of a picture: how they change its size, how excessive margins are
 * reduced, how scales follow from a dragged size, and how the format is stored in an archive and
 * in a record. Margins are in twips and may be negative, which adds room; scales are in
 * thousandths. The drawing test combines these steps the way a frame has to.
 */
#include <ztlib/ztpictureformat.h>

#include "graphics/pictures/pictures.h"
#include "graphics/records.h"
#include "support/archived.h"
#include "support/streams.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

// The values reach the corners of the stored forms: a negative margin, and one of 40000 that does
// not fit in 16 signed bits.
const ZtPictureFormat sample{{-50, 1, 40000, 3}, 500, 2000};

// Puts the values in a row, so that one comparison covers them and a mismatch prints them.
auto fields(const ZtPictureFormat& format)
{
    const TwipRect& crop = format.crop;
    return std::array{crop.left, crop.top, crop.right, crop.bottom, format.xScale, format.yScale};
}

TEST(PictureFormat, CropsThenScalesToTheNearestTwip)
{
    // 2000 less two margins of 100, at half size, gives 900. A margin of -10 makes a height of 11,
    // which halves to 5.5 and rounds to 6; as it cuts nothing off, the picture is not cropped. The
    // last height would overflow and stops at MAXLONG.
    const struct {
        ZtPictureFormat format;
        TwipSize natural, shown;
        bool cropped, scaled;
    } cases[] = {
        {{}, {2000, 1000}, {2000, 1000}, false, false},
        {{{100, 0, 100, 0}, 500}, {2000, 1000}, {900, 1000}, true, true},
        {{{0, -10, 0, 0}, 333, 500}, {3, 1}, {1, 6}, false, true},
        {{{}, 100'000, MAXLONG}, {30'000, 30'000}, {3'000'000, MAXLONG}, false, true},
    };
    for (auto [format, size, shown, cropped, scaled] : cases) {
        format.apply(size);
        EXPECT_EQ(size, shown);
        EXPECT_EQ(format.isCropped(), cropped);
        EXPECT_EQ(format.isScaled(), scaled);
    }
}

TEST(PictureFormat, KeepsSomeOfThePictureVisible)
{
    // At least 180 twips must stay visible, so the margins of a length of 1000 may add up to 820.
    // The first margin is served before the second: 500 and 500 become 500 and 320. A length of
    // 150 is too short and loses its positive margins, while negative ones stay. Two margins of
    // MAXLONG must not overflow when added.
    constexpr std::array<long, 5> cases[] = {
        // Length, margins before, margins after
        {150, 10, 20, 0, 0},        {150, -10, 20, -10, 0},     {1000, 500, 500, 500, 320},
        {1000, 900, 0, 820, 0},     {1000, 900, 50, 820, 0},    {1000, -100, 900, -100, 820},
        {1000, 900, -90, 820, -90}, {1000, 400, 420, 400, 420}, {1000, MAXLONG, MAXLONG, 820, 0},
    };
    for (const auto [length, first, second, newFirst, newSecond] : cases) {
        ZtPictureFormat format{{first, first, second, second}};
        format.correctCropping({length, length});
        EXPECT_EQ(format.crop, (TwipRect{newFirst, newFirst, newSecond, newSecond})) << first;
    }
}

TEST(PictureFormat, DerivesScalesFromADraggedSize)
{
    // A visible 500 shown at 1000 gives 2000. A natural width of 0 gives the plain 1000, while
    // margins that leave nothing visible keep the old scales, 7 and 8. The third case needs
    // 6,000,000 times 1000, beyond 32 bits.
    const struct {
        TwipRect crop;
        TwipSize natural, formatted, scales;
    } cases[] = {
        {{}, {2000, 3}, {1000, 2}, {500, 667}},
        {{0, 250, 0, 250}, {0, 1000}, {1000, 1000}, {1000, 2000}},
        {{}, {3'000'000, 1}, {6'000'000, 1}, {2000, 1000}},
        {{50, 60, 50, 60}, {100, 100}, {10, 10}, {7, 8}},
    };
    for (const auto& [crop, natural, formatted, scales] : cases) {
        ZtPictureFormat format{crop, 7, 8};
        format.calcScaling(natural, formatted);
        EXPECT_EQ((TwipSize{format.xScale, format.yScale}), scales);
    }
}

TEST(PictureFormat, ShowsTheUncroppedPartAtTheFormattedSize)
{
    // Red, green, blue and black stripes of 40 pixels each, of which the outer two are cut off.
    Bytes row;
    for (const char* colour : {"0000FF", "00FF00", "FF0000", "000000"}) {
        for (int x = 0; x < 40; ++x)
            row = joined({row, fromHex(colour)});
    }
    const Image image = imageOf(joined({bytesOf(dibHeader(160, 1, 24)), row}));
    const ZtPictureFormat format{{600, 0, 600, 0}, 500, 10'000};
    TwipSize frame = sizeOf(image);
    // 2400 twips less two margins of 600, halved, are 600 or 40 pixels; one pixel of height grows
    // to ten.
    format.apply(frame);
    TwipSize whole = sizeOf(image);
    format.applyScaling(whole);
    TwipSize hidden{format.crop.left, format.crop.top};
    // The left margin shrinks with the picture to 300 twips, by which the whole picture is moved
    // left so that the clip region shows its middle.
    format.applyScaling(hidden);

    Surface surface(100, 20);
    ZtPort port(surface);
    port.intersectClipRect(0, 0, frame.cx, frame.cy);
    ASSERT_TRUE(image->draw(port, {-hidden.cx, 0, whole.cx - hidden.cx, whole.cy}));
    ::SelectClipRgn(surface.GetSafeHdc(), nullptr);
    const Screenshot shot = surface.shot();
    EXPECT_EQ(surface.ink(), CRect(0, 0, 40, 10));
    // Leaves out a column at either side of the seam, where colours might mix: 18 by 10 pixels.
    EXPECT_EQ(shot.count(Green, CRect(1, 0, 19, 10)), 180);
    EXPECT_EQ(shot.count(Blue, CRect(21, 0, 39, 10)), 180);
}

TEST(PictureFormat, ArchiveForm)
{
    const Bytes bytes = fromHex("0005 CEFFFFFF 01000000 409C0000 03000000 F4010000 D0070000");
    ZtPictureFormat format = sample;
    const auto serialize = [&](ZtArchive& archive) { return format.serialize(archive); };
    EXPECT_EQ(archivedBy(serialize), bytes);

    // Starts from the defaults, which both failed readings must leave alone. 20 bytes end in the
    // middle of the first scale, after the margins have been read.
    format = {};
    EXPECT_EQ(unarchive(patched<WORD>(bytes, 0, 0x0400), serialize), ZtRBadVersion);
    EXPECT_EQ(unarchive(slice(bytes, 0, 20), serialize), AEEndOfFile);
    EXPECT_EQ(fields(format), fields({}));
    EXPECT_OK(unarchive(bytes, serialize));
    EXPECT_EQ(fields(format), fields(sample));
}

TEST(PictureFormat, RecordForm)
{
    // The early part has 16-bit margins: -50 becomes 0, and 40000 takes four bytes with the top
    // bit set. The plain part repeats the margins in 32 bits. They measure 18 and 16 bytes,
    // together 0x22.
    const std::string early = "0000 0001 80009C40 0003  000001F4 000007D0";
    const std::string plain = "FFFFFFCE 00000001 00009C40 00000003";
    MemoryRecords writer;
    EXPECT_OK(sample.store(writer));
    EXPECT_EQ(writer.written(), fromHex("4009 22" + early + plain));

    // Foreign records in front and extra bytes at the end are skipped. With the early part alone
    // the negative margin is lost. A length of 0x14 is too long for the early part and too short
    // for both, and tag 0065 ends the search.
    const struct {
        std::string records;
        ZtReturn result;
        ZtPictureFormat format;
    } cases[] = {
        {"4005 01 AA  4009 24" + early + plain + "BBBB", ZtRNoError, sample},
        {"4009 12" + early, ZtRNoError, {{0, 1, 40000, 3}, 500, 2000}},
        {"4009 14" + early + plain, FEEndOfRecord, {}},
        {"0065  4009 22" + early + plain, FEStopRecord, {}},
    };
    for (const auto& [records, result, expected] : cases) {
        MemoryRecords reader(fromHex(records));
        ZtPictureFormat format;
        EXPECT_EQ(format.load(reader), result) << records;
        EXPECT_EQ(fields(format), fields(expected));
    }
}

} // namespace
