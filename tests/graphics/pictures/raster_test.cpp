/*
 * Checks raster decoding against Pillow, which writes the sample files and, beside them, the RGBA
 * bytes that it reads back. A picture takes two paths: `ZtDIB` loads a file from disk and its
 * packed DIB is decoded again, while `imageOf` decodes the file's bytes from memory; `rgbaOf`
 * turns either result into bytes that compare with Pillow's. Further tests cover runs, resolution,
 * orientation, error codes and damage. Scripts and loads share the temporary folder, so a script
 * has to run before its files are read.
 */
#include "graphics/pictures/pictures.h"
#include "support/memory.h"
#include "support/streams.h"

#include <imagekit/error.h>
#include <ztlib/regvaluebase.h>
#include <ztlib/ztdib.h>

#include <sstream>

using namespace ZtLib300;
using namespace zttest;

namespace {

/// Writes a file of 13 x 7 pixels in every variant, and beside each the RGBA bytes that it holds.
/// Prints their names and the depths that they should have.
constexpr std::string_view writeSamples = R"(
import random, subprocess
noise = Image.frombytes('RGBA', (13, 7), random.Random(1).randbytes(13 * 7 * 4))
def source(mode):
    return noise.convert('RGB').quantize(mode) if isinstance(mode, int) else noise.convert(mode)
def listed(name, depth):
    open(name + '.rgba', 'wb').write(Image.open(name).convert('RGBA').tobytes())
    print(name, depth)
def pillow(name, mode, depth, **options):
    source(mode).save(name, **options)
    listed(name, depth)
def magick(name, mode, depth, options, prefix=''):
    source(mode).save('source.png')
    subprocess.run(['convert', 'source.png', *options.split(), prefix + name], check=True)
    listed(name, depth)

for kind in 'png', 'tif', 'bmp':
    for mode, depth in ('1', 1), ('L', 8), (40, 8), ('RGB', 24):
        pillow(f'{mode}.{kind}', mode, depth)
for kind in 'png', 'tif':
    for mode in 'RGBA', 'LA':
        pillow(f'{mode}.{kind}', mode, 32)
pillow('2bits.png', 4, 8, bits=2)
pillow('4bits.png', 16, 4, bits=4)
magick('interlaced.png', 'RGB', 24, '-interlace PNG', 'PNG24:')
magick('deep.png', 'RGB', 24, '', 'PNG48:')
pillow('lzw.tif', 'RGB', 24, compression='tiff_lzw')
pillow('fax.tif', '1', 1, compression='group4')
pillow('jpeg.tif', 'RGB', 24, compression='jpeg')
magick('motorola.tif', 'L', 8, '-define tiff:endian=msb -define quantum:polarity=min-is-white')
magick('tiled.tif', 'RGB', 32, '-type TrueColor -define tiff:tile-geometry=16x16')
magick('planes.tif', 'RGB', 32, '-type TrueColor -interlace plane')
pillow('grey.jpg', 'L', 8)
pillow('colour.jpg', 'RGB', 24)
pillow('progressive.jpg', 'RGB', 24, progressive=True)
pillow('cmyk.jpg', 'CMYK', 24)
magick('runs.bmp', 40, 8, '-type Palette -compress RLE', 'BMP3:')
magick('core.bmp', 16, 4, '-type Palette', 'BMP2:')
magick('masks.bmp', 'RGBA', 32, '-type TrueColorAlpha')
)";

// A line of the script's output: a file and the bits per pixel that `ZtDIB` should report for it,
// which can differ from the file's own, as with 2bits.png at 8.
struct Sample {
    std::string name;
    WORD depth;

    std::filesystem::path path() const { return tempFolder() / name; }
};

std::vector<Sample> samples()
{
    std::vector<Sample> all;
    std::istringstream lines(runPillow(writeSamples));
    for (Sample sample; lines >> sample.name >> sample.depth;)
        all.push_back(sample);
    // A line that does not parse ends the loop early, so the count guards against passing on too
    // few files: 12 + 4 from the script's loops and 17 single calls.
    EXPECT_EQ(all.size(), 33u);
    return all;
}

ZtReturn load(ZtDIB& dib, const std::filesystem::path& path)
{
    return dib.loadImageFromFile(path.c_str());
}

/// What `image` draws at its own number of pixels, with the alpha of its DIB.
Bytes rgbaOf(const Image& image)
{
    const Bytes dib = consume(image->getDIB());
    const BITMAPINFOHEADER header = headerOf(dib);
    const Screenshot shot = drawn(image, {header.biWidth, header.biHeight});
    Bytes rgba;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const COLORREF colour = shot.pixel(x, y);
            // DIB rows run from the bottom up, so the top row is stored last. With 13 x 7 pixels,
            // x = 2 in the top row is stored pixel 6 * 13 + 2 = 80. Rows of 32-bit pixels need no
            // padding, which lets the width serve as the stride.
            const size_t stored = (shot.height() - 1 - y) * shot.width() + x;
            const BYTE alpha =
                header.biBitCount == 32 ? dib.at(sizeof header + stored * 4 + 3) : 255;
            rgba.insert(rgba.end(),
                        {GetRValue(colour), GetGValue(colour), GetBValue(colour), alpha});
        }
    }
    return rgba;
}

/// Null where the decoder throws.
Image tryImageOf(const Bytes& bytes)
{
    try {
        return imageOf(bytes);
    } catch (const imagekit::Error&) {
        return nullptr;
    }
}

TEST(RasterImage, HasThePixelsThatPillowSees)
{
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        const Bytes expected = readFile(tempFolder() / (sample.name + ".rgba"));
        ZtDIB dib;
        EXPECT_OK(load(dib, sample.path()));
        EXPECT_EQ(dib.getBitsPerPixel(), sample.depth);
        const Image decoded = imageOf(consume(dib.Detach()));
        EXPECT_TRUE(decoded) << "the decoded DIB makes no picture";
        if (decoded) {
            EXPECT_EQ(rgbaOf(decoded), expected);
        }

        const Bytes file = readFile(sample.path());
        // jpeg.tif holds JPEG data inside a TIFF container and must not count as a JPEG file.
        EXPECT_EQ(ZtImage::IsJpegImage(blockOf(file).get()), sample.name.ends_with(".jpg"));
        if (sample.name == "core.bmp" || sample.name == "masks.bmp")
            continue;
        const Image image = imageOf(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(rgbaOf(image), expected);
    }
}

TEST(RasterImage, DecodesEveryKindOfRun)
{
    // A run and a literal; a step up and to the right; a run that passes the edge.
    BITMAPINFOHEADER header = dibHeader(6, 3, 4, BI_RLE4);
    // The file header puts the pixel data at 0x36, or 14 + 40 bytes, directly after the info
    // header. `0312` gives 1 2 1, and `0003 3450` the literal 3 4 5. `0000` ends the row, `0002
    // 0301` moves three right and one up to the third row, and `0967` asks for nine pixels from x
    // = 3, of which 6 7 6 fit.
    writeFile(tempFolder() / "runs.bmp",
              joined({fromHex("424D 00000000 0000 0000 36000000"), bytesOf(header),
                      fromHex("0312 0003 3450 0000  0002 0301  0967 0001")}));
    ZtDIB dib;
    ASSERT_OK(load(dib, tempFolder() / "runs.bmp"));
    // Six pixels of 4 bits take 3 bytes, padded to 4 in each row. The skipped middle row stays
    // zero, and the loaded DIB has 16 palette entries to step over although the file has none.
    EXPECT_EQ(slice(consume(dib.Detach()), sizeof header + 16 * sizeof(RGBQUAD)),
              fromHex("12134500 00000000 00067600"));
}

// With no subsampling tag, TIFF's default of 2 x 2 applies: four pixels take four luma and two
// chroma bytes. The strip has 6,615,000 bytes, where a check for three bytes per pixel would want
// 13,230,000.
TEST(RasterImage, ALargeTiffWithSharedChromaIsNotTakenForCutShort)
{
    // Uncompressed YCbCr at a byte and a half for each pixel, which Pillow cannot write.
    runPillow(R"(
import struct
side, length = 2100, 2100 * 2100 * 3 // 2
tags = {256: side, 257: side, 258: 8, 259: 1, 262: 6, 273: 8, 277: 3, 279: length}
entries = b''.join(struct.pack('<HHII', tag, 4, 1, value) for tag, value in tags.items())
open('shared.tif', 'wb').write(b'II*\0' + struct.pack('<I', 8 + length) + b'\x80' * length +
                               struct.pack('<H', len(tags)) + entries + bytes(4)))");
    ZtDIB dib;
    EXPECT_OK(load(dib, tempFolder() / "shared.tif"));
    EXPECT_EQ(dib.getPelSize(), CSize(2100, 2100));
}

TEST(RasterImage, MeasuresByTheResolutionOfItsFile)
{
    runPillow(R"(
picture = Image.new('L', (200, 100))
for kind in 'png', 'jpg', 'tif':
    picture.save('none.' + kind)
    picture.save('some.' + kind, dpi=(100, 50 if kind == 'png' else 120))
picture.save('extreme.png', dpi=(0.1, 65536.2)))");
    // Sizes are pixels * 1440 / resolution: 200 pixels at 100 dots per inch make 2880 twips, and
    // 3000 at the 96 used where the file gives none. The last case shows limits: 0.1 dots per inch
    // would give over 2.8 million twips, not the 288'000 of 1 dot per inch, and 65536 would give a
    // height of 2, not 4.
    const std::pair<const char*, TwipSize> cases[] = {
        {"none.png", {3000, 1500}},    {"none.jpg", {3000, 1500}}, {"none.tif", {3000, 1500}},
        {"some.png", {2880, 2880}},    {"some.jpg", {2880, 1200}}, {"some.tif", {2880, 1200}},
        {"extreme.png", {288'000, 4}},
    };
    for (const auto& [name, size] : cases)
        EXPECT_EQ(sizeOf(imageOf(readFile(tempFolder() / name))), size) << name;

    // As a packed DIB, the same file has the screen's resolution in place of its low one.
    ZtDIB dib;
    ASSERT_OK(load(dib, tempFolder() / "some.png"));
    // The 100 dots per inch across stay, for 2880, while the 50 down count as 96: 100 * 1440 / 96
    // = 1500.
    EXPECT_EQ(dib.getSize(), (TwipSize{2880, 1500}));
}

// Orientation 2, a mirror image, is expected as stored; 3, 6 and 8 are rotations and get applied.
// The two picture modes differ in the byte order of their Exif data, so both orders are read.
TEST(RasterImage, JpegComesUprightUnlessCallerOrSettingSaysNo)
{
    runPillow(R"(
import random
from PIL import ImageOps
for mode, size in ('L', (3, 8)), ('RGB', (70, 133)):
    picture = Image.frombytes(mode, size, random.Random(1).randbytes(size[0] * size[1] * len(mode)))
    for orientation in 1, 2, 3, 6, 8:
        name = f'{mode}{orientation}'
        exif = Image.Exif()
        exif.endian = '<' if mode == 'L' else '>'
        exif[0x010F], exif[0x0112] = 'maker', orientation
        picture.save(name, 'JPEG', exif=exif)
        stored = Image.open(name)
        upright = stored if orientation == 2 else ImageOps.exif_transpose(stored)
        open(name + '.stored', 'wb').write(stored.convert('RGBA').tobytes())
        open(name + '.upright', 'wb').write(upright.convert('RGBA').tobytes()))");
    const ZtRegString setting(
        HKEY_LOCAL_MACHINE,
        L"SOFTWARE\\Orvane Pellmark\\Tarnwell for .NET Framework 4.0\\Tarnwell\\FormatOptions",
        L"AutoRotateJPGImage");

    // The unset case comes first, since a written setting stays for the rounds after it. `nope`
    // checks that merely starting like `No` does not turn rotation off.
    for (const wchar_t* text : {static_cast<const wchar_t*>(nullptr), L"No", L"nope"}) {
        ASSERT_TRUE(!text || setting.set(text));
        const bool off = text && text == std::wstring_view(L"No");
        for (const std::string name : {"L3", "L6", "L8", "RGB1", "RGB2", "RGB3", "RGB6", "RGB8"}) {
            SCOPED_TRACE(name);
            const Bytes file = readFile(tempFolder() / name);
            const Bytes stored = readFile(tempFolder() / (name + ".stored"));
            const Bytes upright = readFile(tempFolder() / (name + ".upright"));
            EXPECT_EQ(rgbaOf(imageOf(file)), off ? stored : upright);
            // With both flags given, the last one decides and the setting no longer matters.
            EXPECT_EQ(rgbaOf(imageOf(file, true, true)), upright);
            EXPECT_EQ(rgbaOf(imageOf(file, true, false)), stored);
        }
        ZtDIB dib;
        ASSERT_OK(load(dib, tempFolder() / "RGB6"));
        EXPECT_EQ(dib.getPelSize(), off ? CSize(70, 133) : CSize(133, 70));
    }
}

TEST(RasterImage, LoadingTellsWhatIsWrongAndKeepsTheBitmap)
{
    const Bytes start = fromHex("424D 00000000 0000 0000 36000000");
    const auto folder = tempFolder();
    writeFile(folder / "good", joined({start, quartersDib()}));
    writeFile(folder / "huge", joined({start, bytesOf(dibHeader(99'999, 99'999, 24))}));
    // `huge` needs about 30 GB, beyond what a 32-bit size can express; `forged` needs some 300 MB,
    // which can be expressed, but the file ends after its header.
    writeFile(folder / "forged", joined({start, bytesOf(dibHeader(9999, 9999, 24))}));
    writeFile(folder / "text", "No picture");
    writeFile(folder / "empty", "");
    // Share mode 0 makes a second open fail for as long as `holder` lives, so it has to outlast
    // the loop.
    const win::UniqueFile holder(::CreateFileW((folder / "held").c_str(), GENERIC_WRITE, 0, nullptr,
                                               CREATE_NEW, 0, nullptr));
    const std::pair<const char*, ZtReturn> cases[] = {
        {"good", ZtRNoError},     {"missing", FEFileNotFound}, {"no/folder", FEBadPath},
        {"held", FEFileNotFound}, {"huge", ZtRMemoryFull},     {"forged", ZtRBadBitmap},
        {"text", ZtRBadBitmap},   {"empty", ZtRBadBitmap},
    };
    ZtDIB dib;
    // `good` has to come first: its 2 x 2 bitmap is what the failing loads must leave in place.
    for (const auto& [name, result] : cases) {
        EXPECT_EQ(load(dib, folder / name), result) << name;
        EXPECT_EQ(dib.getPelSize(), CSize(2, 2));
    }
    EXPECT_THROW(imageOf(fromHex("FFD8FFE0 0000")), imagekit::Error);
}

TEST(RasterImage, DamagedFilesCauseNoCrashLeakOrHugeAllocation)
{
    const std::vector<Sample> all = samples();
    const auto scratch = tempFolder() / "damaged";
    Surface surface(8, 8);
    ZtPort port(surface);
    // True if either path accepts the bytes. An accepted picture is also drawn and turned into a
    // DIB, as damage can stay unnoticed until then.
    const auto decodes = [&](const Sample& sample, const Bytes& bytes) {
        const Image image = tryImageOf(bytes);
        if (image) {
            image->draw(port, {0, 0, 120, 120});
            consume(image->getDIB());
        }
        bool decoded = image != nullptr;
        // Only files on disk reach the decoder of BMP files.
        if (sample.name == "runs.bmp" || sample.name == "core.bmp" || sample.name == "masks.bmp") {
            writeFile(scratch, bytes);
            ZtDIB dib;
            decoded |= load(dib, scratch) == ZtRNoError;
        }
        return decoded;
    };

    // The intact files also warm up what the system caches.
    for (const Sample& sample : all)
        ASSERT_TRUE(decodes(sample, readFile(sample.path()))) << sample.name;
    // Both baselines are taken after the warm-up, or cached objects would count as leaks.
    const int objects = gdiObjectCount();
    const AllocationCounter allocations;
    std::minstd_rand random;
    for (const Sample& sample : all) {
        const Bytes file = readFile(sample.path());
        // Sizes grow by 1 up to 8 and then by about an eighth (8, 10, 12, 14, 16, 19), staying
        // below half the file, where too much is missing for a decode to succeed.
        for (size_t size = 0; size < file.size() / 2; size += 1 + size / 8)
            EXPECT_FALSE(decodes(sample, slice(file, 0, size))) << sample.name << ' ' << size;
        for (int round = 0; round < 150; ++round) {
            // Headers lie at the start, or in some TIFF files at the end.
            const size_t depth = random() % std::min<size_t>(file.size(), 200);
            // Two rounds in three count from the start, the third from the end: in 1000 bytes, a
            // depth of 5 is then offset 994.
            const size_t offset = round % 3 ? depth : file.size() - 1 - depth;
            decodes(sample, patched(file, offset, static_cast<BYTE>(random())));
        }
        if (sample.name.ends_with(".jpg")) {
            // The end marker is two bytes, so the cut also removes four bytes before it.
            EXPECT_FALSE(decodes(sample, slice(file, 0, file.size() - 6))) << sample.name;
        }
    }
    EXPECT_LE(allocations.largest(), 64u << 20);
    EXPECT_LT(allocations.liveBytes(), 4096);
    EXPECT_TRUE(heapIsValid());
    EXPECT_EQ(gdiObjectCount(), objects);
}

} // namespace
