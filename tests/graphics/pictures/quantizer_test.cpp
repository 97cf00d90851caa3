/*
 * Checks the palettes that ZtQuantizer derives from bitmaps. Each test builds a DIB section from
 * raw bytes, and most pass it to a helper that processes it and returns the colour table as
 * COLORREFs. Expected lists follow the quantizer's own output order, not the order of the pixels.
 */
#include <ztlib/ztquantizer.h>

#include "graphics/pictures/pictures.h"
#include "support/streams.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

using Colours = std::vector<COLORREF>;

win::UniqueGdi<HBITMAP> sectionOf(const BITMAPINFOHEADER& header, const Bytes& pixels,
                                  const char* table = "")
{
    // The 1024 spare bytes have room for 256 colour entries, so CreateDIBSection cannot read past
    // the buffer when `table` is short.
    const Bytes format = joined({bytesOf(header), fromHex(table), Bytes(1024)});
    void* bits = nullptr;
    win::UniqueGdi<HBITMAP> section(::CreateDIBSection(
        nullptr, reinterpret_cast<const BITMAPINFO*>(format.data()), 0, &bits, nullptr, 0));
    // Nothing limits this copy, so `pixels` must fit the section, whose rows are padded to four
    // bytes.
    std::ranges::copy(pixels, static_cast<BYTE*>(bits));
    return section;
}

Colours paletteOf(const win::UniqueGdi<HBITMAP>& section, UINT maxColors = 256, UINT bits = 8)
{
    ZtQuantizer quantizer(maxColors, bits);
    EXPECT_TRUE(quantizer.ProcessImage(section.get()));
    // The count sizes the buffer that GetColorTable then fills.
    std::vector<RGBQUAD> table(quantizer.GetColorCount());
    quantizer.GetColorTable(table.data());
    Colours colours;
    for (const RGBQUAD& entry : table)
        colours.push_back(RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue));
    return colours;
}

TEST(Quantizer, ReadsEveryDepth)
{
    // The bits 01 select red, then blue, yet blue comes first in the result.
    EXPECT_EQ(paletteOf(sectionOf(dibHeader(2, 1, 1), {0x40}, "0000FF00 FF000000")),
              (Colours{Blue, Red}));
    // Five-bit channels are shifted, not stretched: 31 becomes 248. Likewise, 0x07E1 below gives
    // green 63 * 4 = 252 and blue 1 * 8 = 8.
    EXPECT_EQ(paletteOf(sectionOf(dibHeader(1, 1, 16), fromHex("FF7F"))),
              Colours{RGB(248, 248, 248)});
    EXPECT_EQ(paletteOf(sectionOf(dibHeader(1, 1, 16, BI_BITFIELDS), fromHex("E107"),
                                  "00F80000 E0070000 1F000000")),
              Colours{RGB(0, 252, 8)});
    EXPECT_EQ(paletteOf(sectionOf(dibHeader(1, 1, 24), {1, 2, 3})), Colours{RGB(3, 2, 1)});
    EXPECT_EQ(paletteOf(sectionOf(dibHeader(1, 1, 32), {1, 2, 3, 4})), Colours{RGB(3, 2, 1)});
}

TEST(Quantizer, SamplesOnePixelInNineOnDiagonals)
{
    // Green is the row and blue the column.
    Bytes pixels;
    for (BYTE y = 0; y < 7; ++y) {
        for (BYTE x = 0; x < 4; ++x)
            pixels.insert(pixels.end(), {x, y, 0});
    }
    // The samples lie in rows 0, 3 and 6, starting at columns 0, 1 and 2 and stepping by three, so
    // only row 0 yields two.
    EXPECT_EQ(paletteOf(sectionOf(dibHeader(4, 7, 24), pixels)),
              (Colours{RGB(0, 0, 0), RGB(0, 0, 3), RGB(0, 3, 1), RGB(0, 6, 2)}));
}

TEST(Quantizer, MergesTheNearestColoursFirstAndSurvivesOddLimits)
{
    const auto greys = sectionOf(dibHeader(3, 1, 8), {0, 1, 2}, "0A0A0A00 0E0E0E00 F0F0F000");
    // 10 and 14 merge into 12. A limit or depth of 0 leaves one colour, (10 + 14 + 240) / 3 = 88.
    EXPECT_EQ(paletteOf(greys, 2), (Colours{RGB(12, 12, 12), RGB(240, 240, 240)}));
    EXPECT_EQ(paletteOf(greys, 0), Colours{RGB(88, 88, 88)});
    EXPECT_EQ(paletteOf(greys, 9, 0), Colours{RGB(88, 88, 88)});
    EXPECT_EQ(paletteOf(greys, 9, 40).size(), 3u);

    const auto noise = sectionOf(dibHeader(100, 100, 32), randomBytes(40'000));
    EXPECT_LE(paletteOf(noise, 64).size(), 64u);
    // The lower bound catches merging that goes far below the limit.
    EXPECT_GT(paletteOf(noise, 64).size(), 56u);
}

TEST(Quantizer, SumsDoNotWrap)
{
    // With every pixel counted, 17,220,000 * 255 is 4,391,100,000, more than 32 bits hold. No
    // pixels are copied, so all use entry 0, white.
    const auto white = sectionOf(dibHeader(4200, 4100, 1), {}, "FFFFFF00");
    EXPECT_EQ(paletteOf(white, 1, 0), Colours{White});
}

TEST(Quantizer, RefusesWhatIsNoDibSection)
{
    ZtQuantizer quantizer(16, 8);
    const win::UniqueGdi<HBITMAP> deviceBitmap(::CreateBitmap(2, 2, 1, 32, nullptr));
    EXPECT_FALSE(quantizer.ProcessImage(deviceBitmap.get()));
    EXPECT_FALSE(quantizer.ProcessImage(nullptr));
    EXPECT_EQ(quantizer.GetColorCount(), 0u);
}

} // namespace
