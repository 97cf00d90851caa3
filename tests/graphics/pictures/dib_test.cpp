/*
 * Tests bitmaps held in global memory blocks: which ones are accepted, how they are measured,
 * drawn, run-length compressed, saved to files and copied from DIB sections, and how long an image
 * lives. The bitmaps are put together byte by byte, handed over with attach() and read back
 * through clone() or Detach(). Most drawing tests use the same picture of 2 by 2 pixels, red and
 * green above blue and black, so a swapped row or colour channel shows at once.
 */
#include <ztlib/ztdib.h>

#include "graphics/pictures/pictures.h"
#include "support/streams.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

// 40 bytes of header and 256 colours of 4 bytes put the pixels at byte 1064.
constexpr size_t greyPixelOffset = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);

bool attach(ZtDIB& dib, const Bytes& bytes)
{
    win::UniqueGlobal block = blockOf(bytes);
    // The bitmap owns the block once Attach has accepted it, so the local owner must give it up.
    // After a refusal release() is not reached and the block is freed here.
    return dib.Attach(block.get()) && block.release();
}

// The body stands for everything behind the header, so `bodySize` has to cover masks and colours
// as well as pixels.
Bytes dibOf(const BITMAPINFOHEADER& header, size_t bodySize)
{
    return joined({bytesOf(header), Bytes(bodySize)});
}

/// `rows` come bottom first, and padded.
Bytes greyDib(LONG width, LONG height, const Bytes& rows)
{
    Bytes palette;
    // Colour n is the grey of level n, so a pixel's byte is also its brightness.
    for (int level = 0; level < 256; ++level)
        palette.insert(palette.end(), {BYTE(level), BYTE(level), BYTE(level), 0});
    return joined({bytesOf(dibHeader(width, height, 8)), palette, rows});
}

Bytes bmpFile(const Bytes& dib, DWORD pixelOffset)
{
    // Signature and pixel offset are filled in; the file size stays 0, so reading must not depend
    // on it.
    return joined({bytesOf(BITMAPFILEHEADER{.bfType = 0x4D42, .bfOffBits = pixelOffset}), dib});
}

void expectQuarters(const Image& image)
{
    const Screenshot shot = drawn(image, {2, 2});
    EXPECT_EQ((std::array{shot.pixel(0, 0), shot.pixel(1, 0), shot.pixel(0, 1), shot.pixel(1, 1)}),
              (std::array{Red, Green, Blue, Black}));
}

TEST(Dib, IsValidOnlyWithASoundHeaderAndRoomForAllItAnnounces)
{
    // The header comes by value, so the change stays in the returned copy.
    const auto with = [](BITMAPINFOHEADER header, DWORD BITMAPINFOHEADER::*field, DWORD value) {
        header.*field = value;
        return header;
    };
    constexpr auto colours = &BITMAPINFOHEADER::biClrUsed;
    constexpr auto imageSize = &BITMAPINFOHEADER::biSizeImage;
    // One pixel of 1 bit: two colours of 3 bytes and a row padded to 4 need 10 bytes behind this
    // header.
    const Bytes core = bytesOf(BITMAPCOREHEADER{12, 1, 1, 1, 1});
    // Rows are padded to 4 bytes, so 3 pixels of 24 bits take 12 bytes and two rows 24. Sixteen
    // colours fill 64 bytes and leave no room for pixels. A width of 2^30 at 32 bits makes 2^32
    // bytes, and 2^30 colours of 4 bytes do too; both are 0 in 32 bits. MINLONG has no positive
    // counterpart. Masks, one colour and one pixel need 12 + 4 + 4 = 20 bytes. With 64 bytes of
    // colours, runs of 9 need 73, and the gigabyte is refused although its 8 bytes of runs do fit.
    const struct {
        const char* name;
        Bytes bytes;
        bool headerValid, valid;
    } cases[] = {
        {"exact fit", dibOf(dibHeader(3, 2, 24), 24), true, true},
        {"top-down", dibOf(dibHeader(3, -2, 24), 24), true, true},
        {"a byte short", dibOf(dibHeader(3, 2, 24), 23), true, false},
        {"no room for colours", dibOf(dibHeader(1, 1, 4), 64), true, false},
        {"size wraps", dibOf(dibHeader(1 << 30, 1, 32), 64), true, false},
        {"lowest height", dibOf(dibHeader(MAXLONG, MINLONG, 32), 64), true, false},
        {"colours wrap", dibOf(with(dibHeader(1, 1, 8), colours, 1 << 30), 64), true, false},
        {"masks and colours", dibOf(with(dibHeader(1, 1, 32, BI_BITFIELDS), colours, 1), 19), true,
         false},
        {"runs too long", dibOf(with(dibHeader(1, 1, 4, BI_RLE4), imageSize, 9), 72), true, false},
        {"runs of a gigabyte",
         dibOf(with(dibHeader(1 << 16, 1 << 15, 4, BI_RLE4), imageSize, 8), 72), true, false},
        {"core", joined({core, Bytes(10)}), true, true},
        {"core a byte short", joined({core, Bytes(9)}), true, false},
        {"core of 16 bits", joined({patched<WORD>(core, 10, 16), Bytes(10)}), false, false},
        {"larger header", dibOf(with(dibHeader(1, 1, 24), &BITMAPINFOHEADER::biSize, 108), 99),
         false, false},
        {"no width", dibOf(dibHeader(0, 1, 24), 64), false, false},
        {"no height", dibOf(dibHeader(1, 0, 24), 64), false, false},
        {"2 bits", dibOf(dibHeader(1, 1, 2), 64), false, false},
        {"RLE8 of 4 bits", dibOf(dibHeader(1, 1, 4, BI_RLE8), 99), false, false},
        {"masks for 24 bits", dibOf(dibHeader(1, 1, 24, BI_BITFIELDS), 64), false, false},
        {"embedded JPEG", dibOf(dibHeader(1, 1, 24, BI_JPEG), 64), false, false},
    };
    for (const auto& [name, bytes, headerValid, valid] : cases) {
        SCOPED_TRACE(name);
        ZtDIB dib;
        // A good bitmap goes in first, so that a refused one can be seen to leave it in place.
        // None of the cases measures 2 by 2, hence that size means the old bitmap is still there.
        ASSERT_TRUE(attach(dib, quartersDib()));
        // This check gets no length and can judge the header alone, which is why cases that are
        // merely too short pass it.
        EXPECT_EQ(ZtDIB::IsDIBData(bytes.data()), headerValid);
        EXPECT_EQ(attach(dib, bytes), valid);
        EXPECT_EQ(dib.getPelSize() == CSize(2, 2), !valid);
    }
    EXPECT_FALSE(ZtDIB::IsDIB(nullptr));
    EXPECT_FALSE(ZtDIB::IsDIBData(nullptr));
}

TEST(Dib, MeasuresByItsOwnResolutionOrTheScreens)
{
    // 11811 pixels per metre are 300 per inch. 2000 are about 51 per inch, which is not used: the
    // vertical resolution comes out as 96, the screen's.
    BITMAPINFOHEADER header = dibHeader(600, -48, 1);
    header.biXPelsPerMeter = 11811;
    header.biYPelsPerMeter = 2000;
    ZtDIB dib;
    // A row of 600 bits takes 75 bytes, padded to 76; the 8 bytes in front are the two colours.
    ASSERT_TRUE(attach(dib, dibOf(header, 8 + 76 * 48)));
    EXPECT_EQ(dib.getResolution(), CSize(300, 96));
    EXPECT_EQ(dib.getPelSize(), CSize(600, 48));
    // 600 pixels at 300 per inch are 2 inches or 2880 twips, and 48 at 96 are half an inch or 720.
    // The negative height of a top-down bitmap must not show.
    EXPECT_EQ(dib.getSize(), (TwipSize{2880, 720}));
    EXPECT_EQ(dib.getColorsUsed(), 2u);
    EXPECT_EQ(dib.getImageSize(), 76u * 48);

    header = headerOf(consume(dib.Detach()));
    EXPECT_EQ(header.biXPelsPerMeter, 11811);
    // The resolution really used has gone into the header: 96 per inch are 3779 per metre, rounded
    // down.
    EXPECT_EQ(header.biYPelsPerMeter, 3779);
    EXPECT_EQ(dib.clone(), nullptr);

    // A bitmap with the old 12-byte header can be attached, but its measures are reported as 0.
    // Adding the three numbers tests them in one go.
    ASSERT_TRUE(attach(dib, joined({bytesOf(BITMAPCOREHEADER{12, 1, 1, 1, 24}), Bytes(4)})));
    EXPECT_EQ(dib.getSize(), TwipSize());
    EXPECT_EQ(dib.getBitsPerPixel() + dib.getColorsUsed() + dib.getImageSize(), 0u);
}

TEST(Dib, StaysWithinItsBlock)
{
    ZtDIB dib;
    ASSERT_TRUE(attach(
        dib, patched<DWORD>(quartersDib(), offsetof(BITMAPINFOHEADER, biSizeImage), 1'000'000)));
    // The stated image size is ignored for uncompressed pixels: two rows of 8 bytes make 16, and
    // the copy's header says so.
    EXPECT_EQ(headerOf(consume(dib.clone())).biSizeImage, 16u);

    Bytes table(20, 0xAA);
    dib.fillColorTable(table.data(), 20);
    // Just 16 bytes lie behind the header, so the last 4 of the 20 asked for keep their filling.
    EXPECT_EQ(table, joined({slice(quartersDib(), 40), Bytes(4, 0xAA)}));
}

TEST(Dib, DrawsEveryLayout)
{
    BITMAPINFOHEADER masked = dibHeader(2, 2, 16, BI_BITFIELDS);
    // One colour now stands between the masks and the pixels. If it were not skipped, the picture
    // would start 4 bytes too early.
    masked.biClrUsed = 1;
    const Bytes pixels = slice(quartersDib(), 40);
    // The top-down layout holds the same two rows in the other order. In the files, 54 is the true
    // pixel offset, while 0 and 5000 cannot be right and must give way to the place behind the
    // header. The last one has 6 spare bytes there, so its offset of 60 has to be followed.
    const Bytes layouts[] = {
        quartersDib(),
        joined({bytesOf(dibHeader(2, -2, 24)), slice(pixels, 8), slice(pixels, 0, 8)}),
        joined(
            {bytesOf(masked), fromHex("00F80000 E0070000 1F000000 FFFFFF00  1F000000 00F8E007")}),
        bmpFile(quartersDib(), 54),
        bmpFile(quartersDib(), 0),
        bmpFile(quartersDib(), 5000),
        bmpFile(joined({slice(quartersDib(), 0, 40), Bytes(6, 0xFF), pixels}), 60),
    };
    for (const Bytes& bytes : layouts) {
        SCOPED_TRACE(&bytes - layouts);
        const Image image = imageOf(bytes);
        expectQuarters(image);
        // Without a resolution of their own the pixels take the screen's, 15 twips each.
        EXPECT_EQ(sizeOf(image), (TwipSize{30, 30}));
        EXPECT_EQ(headerOf(consume(image->getDIB())).biSize, 40u);
    }
}

TEST(Dib, DrawingLeavesTheDeviceContextAsItWas)
{
    ZtDIB dib;
    Surface surface(40, 40);
    EXPECT_FALSE(dib.drawDIB(&surface, CRect(0, 0, 9, 9), 24));
    ASSERT_TRUE(attach(dib, quartersDib()));
    // A rectangle turned inside out counts as drawn but leaves no ink.
    EXPECT_TRUE(dib.drawDIB(&surface, CRect(30, 30, 10, 10), 24));
    EXPECT_TRUE(surface.ink().IsRectEmpty());

    // Mode and brush origin get values other than the defaults, so that a reset to the defaults
    // would be noticed as well.
    const HDC dc = surface.GetSafeHdc();
    ::SetStretchBltMode(dc, WHITEONBLACK);
    ::SetBrushOrgEx(dc, 1, 2, nullptr);
    EXPECT_TRUE(dib.drawDIB(&surface, CRect(5, 10, 25, 30), 24));
    EXPECT_EQ(surface.ink(), CRect(5, 10, 25, 30));
    CPoint origin;
    ::GetBrushOrgEx(dc, &origin);
    EXPECT_EQ(origin, CPoint(1, 2));
    EXPECT_EQ(::GetStretchBltMode(dc), WHITEONBLACK);
}

TEST(Dib, CompressesToTheseCodes)
{
    // A long run follows the pixels of each case, so that compressing pays.
    const std::pair<const char*, const char*> cases[] = {
        {"", "FF07 2D07"},
        {"01", "0101 FF07 2C07"},
        {"0102", "0101 0102 FF07 2B07"},
        {"010203", "0004 01020307 FF07 2907"},
        {"010203040506", "0006 010203040506 FF07 2707"},
    };
    for (const auto& [start, codes] : cases) {
        Bytes row = fromHex(start);
        row.resize(300, 7);
        ZtDIB dib;
        ASSERT_TRUE(attach(dib, greyDib(300, 1, row)));
        EXPECT_OK(dib.rleCompress());
        EXPECT_EQ(slice(consume(dib.clone()), greyPixelOffset, dib.getImageSize()),
                  fromHex(codes + std::string("0000 0001")));
    }

    // Here the three literal pixels end the row of 23, so there is no pixel to take along and a
    // zero byte evens them out.
    ZtDIB dib;
    ASSERT_TRUE(attach(dib, greyDib(23, 1, joined({Bytes(20, 7), fromHex("010203 00")}))));
    EXPECT_OK(dib.rleCompress());
    EXPECT_EQ(slice(consume(dib.clone()), greyPixelOffset, dib.getImageSize()),
              fromHex("1407 0003 010203 00 0000 0001"));
    // A bitmap that is already compressed is refused.
    EXPECT_EQ(dib.rleCompress(), ZtRBadBitmap);
}

TEST(Dib, IsUnchangedWhenCompressingIsUselessOrImpossible)
{
    // Random pixels would grow, which is no error but changes nothing. The format allows runs
    // neither in top-down bitmaps nor with 24 bits per pixel, so those two are refused.
    const std::pair<Bytes, ZtReturn> cases[] = {
        {greyDib(600, 4, randomBytes(2400)), ZtRNoError},
        {greyDib(64, -4, Bytes(256)), ZtRBadBitmap},
        {dibOf(dibHeader(64, 4, 24), 768), ZtRBadBitmap},
    };
    for (const auto& [bytes, result] : cases) {
        ZtDIB dib;
        ASSERT_TRUE(attach(dib, bytes));
        EXPECT_EQ(dib.rleCompress(), result);
        const Bytes after = consume(dib.clone());
        EXPECT_EQ(headerOf(after).biCompression, DWORD{BI_RGB});
        EXPECT_EQ(slice(after, 40), slice(bytes, 40));
    }
    EXPECT_EQ(ZtDIB().rleCompress(), FEInvalidFile);
}

TEST(Dib, SavesFilesThatOtherProgramsRead)
{
    // Rows of 301 pixels are padded to 304. Six random rows call for literal pixels and nine plain
    // ones for runs, so the file holds both.
    const Bytes rows = joined({randomBytes(304 * 3), randomBytes(304 * 3, 2), Bytes(304 * 9, 200)});
    writeFile(tempFolder() / "rows", rows);
    ZtDIB dib;
    ASSERT_TRUE(attach(dib, greyDib(301, 15, rows)));
    ASSERT_OK(dib.rleCompress());
    dib.saveToFile((tempFolder() / "runs.bmp").c_str());
    ASSERT_TRUE(attach(dib, quartersDib()));
    dib.saveToFile((tempFolder() / "plain.bmp").c_str());

    // The size 0x46 is 70 bytes, 14 + 40 + 16, and the pixels begin at 0x36, or 54.
    EXPECT_EQ(slice(readFile(tempFolder() / "plain.bmp"), 0, 14),
              fromHex("424D 46000000 0000 0000 36000000"));
    // The uncompressed rows are read bottom first with a stride of 304 and compared with what
    // Pillow unpacks. Compression 1 is BI_RLE8, which shows that runs were really written.
    EXPECT_EQ(runPillow(R"(
runs = Image.open('runs.bmp')
rows = Image.frombytes('L', (301, 15), open('rows', 'rb').read(), 'raw', 'L', 304, -1)
print(runs.info['compression'], runs.convert('L').tobytes() == rows.tobytes(),
      Image.open('plain.bmp').tobytes().hex()))"),
              "1 True ff000000ff000000ff000000\n");
}

TEST(Dib, CopiesASectionWithItsColoursAndTheRightWayUp)
{
    // Red, green, blue and black, stored as blue, green, red and a spare byte. The 4-bit section
    // names them by index, so its rows read 2, 3 below and 0, 1 above.
    const Bytes palette = fromHex("0000FF00 00FF0000 FF000000 00000000");
    const std::pair<Bytes, const char*> sections[] = {
        {bytesOf(dibHeader(2, 2, 24)), "FF0000 000000 0000  0000FF 00FF00 0000"},
        {bytesOf(dibHeader(2, -2, 32)), "0000FF00 00FF0000  FF000000 00000000"},
        {joined({bytesOf(dibHeader(2, 2, 4)), palette, Bytes(48)}), "23000000 01000000"},
        {joined(
             {bytesOf(dibHeader(2, 2, 16, BI_BITFIELDS)), fromHex("00F80000 E0070000 1F000000")}),
         "1F000000 00F8E007"},
    };
    for (const auto& [format, pixels] : sections) {
        SCOPED_TRACE(pixels);
        void* bits = nullptr;
        CBitmap section;
        section.Attach(::CreateDIBSection(nullptr,
                                          reinterpret_cast<const BITMAPINFO*>(format.data()),
                                          DIB_RGB_COLORS, &bits, nullptr, 0));
        // The pixels go straight into the section's memory, in the row order that its height calls
        // for.
        std::ranges::copy(fromHex(pixels), static_cast<BYTE*>(bits));

        ZtDIB dib;
        ASSERT_OK(dib.createFromDIBSection(section));
        EXPECT_EQ(dib.getBitsPerPixel(), headerOf(format).biBitCount);
        expectQuarters(imageOf(consume(dib.Detach())));
    }

    // A bitmap made this way has no section behind it, so there are no pixels to share.
    CBitmap deviceBitmap;
    deviceBitmap.Attach(::CreateBitmap(2, 2, 1, 1, nullptr));
    EXPECT_EQ(ZtDIB().createFromDIBSection(deviceBitmap), ZtRProgrammingError);
}

TEST(Image, ABmpFileWithALargerHeaderOrTooFewPixelsIsAnImageButGivesNone)
{
    // Byte 14 is where the bitmap's header begins, so the first patch makes it claim 108 bytes.
    // The others lack the last pixel byte or all but the signature, which is enough for IsImage
    // but not for a picture.
    const Bytes file = bmpFile(quartersDib(), 54);
    for (const Bytes& bytes :
         {patched<DWORD>(file, 14, 108), slice(file, 0, file.size() - 1), fromHex("424D")}) {
        EXPECT_TRUE(ZtImage::IsImage(blockOf(bytes).get()));
        EXPECT_EQ(imageOf(bytes), nullptr);
    }
    EXPECT_FALSE(ZtImage::IsImage(nullptr));
    EXPECT_EQ(imageOf({}), nullptr);
}

TEST(Image, EndsWithItsLastUser)
{
    struct Watched : ZtImage {
        Int16s getSize(TwipSize&) override { return FALSE; }
        Int16s draw(ZtPort&, TwipRect) override { return FALSE; }
        HGLOBAL getDIB() override { return nullptr; }
        Int16s canRenderMetafile() override { return FALSE; }

        // The weak pointer taken from this tells whether the image still exists without touching
        // the image itself.
        std::shared_ptr<int> life = std::make_shared<int>();
    };
    auto* const image = new Watched;
    const std::weak_ptr life = image->life;
    image->usingImage();
    image->usingImage();
    image->notUsingImage();
    ASSERT_FALSE(life.expired());
    // The second of two users leaves, and the image has to delete itself, as nothing here does.
    image->notUsingImage();
    EXPECT_TRUE(life.expired());
}

} // namespace
