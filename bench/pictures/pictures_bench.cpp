/*
 * Compares the library's picture decoding, bitmap drawing and thumbnail conversion with direct
 * calls to libjpeg, libpng, libtiff and GDI. Decoding is compared in time and also in peak memory,
 * there against the size of the bare pixels. The photos are generated on first use and then kept
 * in memory, and each side fetches its photo before its loop, so neither the generating nor the
 * reading is timed.
 */
#include "graphics/pictures/pictures.h"
#include "support/compare.h"
#include "support/host.h"
#include "support/memory.h"

#include <ztlib/ztdib.h>
#include <ztlib/ztthumbnail.h>

#include <cstdio>
#include <map>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr size_t photoWidth = 4000;
constexpr size_t photoHeight = 3000;
// A row takes 12,000 bytes, a multiple of four, so it needs no padding to serve as a row of a DIB.
// The whole picture takes 36,000,000.
constexpr size_t photoStride = photoWidth * 3;
constexpr size_t photoBytes = photoStride * photoHeight;

/// A file of twelve megapixels: gradients with some grain.
const Bytes& photo(const std::string& name)
{
    // A std::map doesn't move its elements, so a reference returned earlier stays valid when
    // another photo is added. An empty entry means that the photo has not been loaded yet.
    static std::map<std::string, Bytes> files;
    Bytes& file = files[name];
    if (file.empty()) {
        // Pillow picks the format from the extension, so one script serves all the photos. The
        // Exif tag set here is the orientation: 6 asks viewers for a quarter turn, and 1 for none.
        runPillow("name = '" + name + R"('
size = 4000, 3000
planes = Image.linear_gradient('L'), Image.radial_gradient('L'), Image.effect_noise((1000, 750), 9)
picture = Image.merge('RGB', [plane.resize(size) for plane in planes])
exif = Image.Exif()
exif[0x0112] = 6 if name == 'turned.jpg' else 1
picture.save(name, compression='tiff_lzw', compress_level=1, exif=exif))");
        file = readFile(tempFolder() / name);
    }
    return file;
}

ztbench::Side createImage(std::string name)
{
    // Captures the name by value, because the closure runs after this function has returned.
    return [name](benchmark::State& state) {
        const win::UniqueGlobal block = blockOf(photo(name));
        for (auto _ : state) {
            // The Image is a temporary that ends with the condition, so releasing the picture is
            // part of the time.
            if (!Image(ZtImage::CreateImage(block.get(), FALSE, FALSE)))
                state.SkipWithError("The picture did not decode");
        }
    };
}

std::function<double()> peakOf(std::string name)
{
    return [name] {
        const win::UniqueGlobal block = blockOf(photo(name));
        // Created after the file has been read and copied into the block, so that the compressed
        // data is not counted.
        const AllocationCounter allocations;
        const Image image(ZtImage::CreateImage(block.get(), FALSE, FALSE));
        return static_cast<double>(allocations.peakBytes());
    };
}

double decodedSize()
{
    return photoBytes;
}

void decodeJpeg(const Bytes& file, BYTE* pixels)
{
    jpeg_error_mgr errors;
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&jpeg, TRUE);
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
        // Reading a line advances output_scanline, so the row address is worked out anew each
        // time. Rows are placed at the photo's stride, so the picture must be 4000 pixels wide
        // with three bytes each.
        JSAMPROW row = pixels + jpeg.output_scanline * photoStride;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_destroy_decompress(&jpeg);
}

void decodePng(const Bytes& file, BYTE* pixels)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_memory(&png, file.data(), file.size());
    // Must come between the two calls: the first fills in the format of the file, and the second
    // converts to the one found here. The stride of 0 below stands for rows without gaps.
    png.format = PNG_FORMAT_BGR;
    png_image_finish_read(&png, nullptr, pixels, 0, nullptr);
}

void decodeTiff(const Bytes& file, BYTE* pixels)
{
    struct Source {
        const Bytes& bytes;
        toff_t position = 0;
    } source{file};
    // The callbacks are passed as plain function pointers and so can't capture anything. They
    // reach the source through the handle, and this helper is static so that they can use it
    // without a capture.
    static constexpr auto of = [](thandle_t handle) { return static_cast<Source*>(handle); };

    // Besides reading and seeking, the callbacks offer the whole buffer as a mapped file, so
    // libtiff can take its data straight from memory. Unmapping and closing have nothing to do,
    // since the caller owns the bytes.
    TIFF* const tiff = TIFFClientOpen(
        "photo", "r", &source,
        [](thandle_t handle, void* out, tmsize_t count) {
            std::memcpy(out, &of(handle)->bytes[of(handle)->position], count);
            of(handle)->position += count;
            return count;
        },
        [](thandle_t, void*, tmsize_t) { return tmsize_t{-1}; },
        [](thandle_t handle, toff_t offset, int) { return of(handle)->position = offset; },
        [](thandle_t) { return 0; }, [](thandle_t handle) { return of(handle)->bytes.size(); },
        [](thandle_t handle, void** base, toff_t* size) {
            *base = const_cast<BYTE*>(of(handle)->bytes.data());
            *size = of(handle)->bytes.size();
            return 1;
        },
        [](thandle_t, void*, toff_t) {});
    // The size of -1 asks for a whole strip, and the call returns the number of bytes it decoded.
    // Advancing by that number also suits a last strip with fewer rows.
    for (uint32_t strip = 0; strip < TIFFNumberOfStrips(tiff); ++strip)
        pixels += TIFFReadEncodedStrip(tiff, strip, pixels, -1);
    TIFFClose(tiff);
}

ztbench::Side bare(std::string name, void (*decode)(const Bytes&, BYTE*))
{
    return [name, decode](benchmark::State& state) {
        const Bytes& file = photo(name);
        for (auto _ : state) {
            // Leaves the memory uninitialised, so that no time is spent on clearing 36 MB that the
            // decoder overwrites.
            const auto pixels = std::make_unique_for_overwrite<BYTE[]>(photoBytes);
            decode(file, pixels.get());
            benchmark::DoNotOptimize(pixels[photoBytes - 1]);
        }
    };
}

Bytes screenSizedDib()
{
    // A row of 800 * 3 = 2400 bytes is a multiple of four, so the pixels need no padding.
    return joined({bytesOf(dibHeader(800, 600, 24)), Bytes(800 * 600 * 3, 0x80)});
}

void drawDib(benchmark::State& state)
{
    ZtDIB dib;
    // After release, the guard no longer frees the block, which now belongs to the bitmap object.
    dib.Attach(blockOf(screenSizedDib()).release());
    Surface surface(640, 480);
    for (auto _ : state) {
        if (!dib.drawDIB(&surface, CRect(0, 0, 640, 480), 24))
            state.SkipWithError("The bitmap was not drawn");
    }
}

void stretchDibits(benchmark::State& state)
{
    const Bytes dib = screenSizedDib();
    Surface surface(640, 480);
    ::SetStretchBltMode(surface.GetSafeHdc(), HALFTONE);
    for (auto _ : state) {
        ::StretchDIBits(surface.GetSafeHdc(), 0, 0, 640, 480, 0, 0, 800, 600,
                        &dib[sizeof(BITMAPINFOHEADER)],
                        reinterpret_cast<const BITMAPINFO*>(dib.data()), DIB_RGB_COLORS, SRCCOPY);
    }
}

constexpr int thumbnailWidth = 800;
constexpr int thumbnailHeight = 600;

void convertThumbnail(benchmark::State& state)
{
    const TestHost host;
    const Bytes data =
        joined({fromHex("FFFFFFFF 03000000 0800 A00F B80B 0000"), halvesWmf(0x0300)});
    ZtThumbnailConverter converter;
    // Receives the path of the file that convert wrote. The loop deletes that file each time, so
    // none pile up.
    ZtString path;
    for (auto _ : state) {
        if (!converter.convert(data.data(), static_cast<DWORD>(data.size()), path,
                               ZtThumbnailConverter::JPEG, thumbnailWidth, thumbnailHeight))
            state.SkipWithError("The thumbnail was not converted");
        ::DeleteFileW(path.GetString());
    }
}

void writeJpeg(const std::filesystem::path& path, BYTE* pixels)
{
    FILE* const file = ::_wfopen(path.c_str(), L"wb");
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = thumbnailWidth;
    jpeg.image_height = thumbnailHeight;
    jpeg.input_components = sizeof(RGBQUAD);
    jpeg.in_color_space = JCS_EXT_BGRX;
    // Chooses its defaults from the colour space, which therefore has to be set before. The DCT
    // method has to follow, or this call would reset it.
    jpeg_set_defaults(&jpeg);
    jpeg.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&jpeg, TRUE);
    // Each row is 800 * 4 = 3200 bytes, and the fourth byte of a pixel is ignored by the colour
    // space chosen above.
    for (int y = 0; y < thumbnailHeight; ++y, pixels += thumbnailWidth * sizeof(RGBQUAD))
        jpeg_write_scanlines(&jpeg, &pixels, 1);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::fclose(file);
}

void playAndCompress(benchmark::State& state)
{
    const Bytes wmf = halvesWmf(0x0300);
    const auto path = tempFolder() / "thumbnail.jpg";
    Bytes pixels(thumbnailWidth * thumbnailHeight * sizeof(RGBQUAD));
    const win::WindowDC screen;
    for (auto _ : state) {
        const win::UniqueMetaFile metafile(
            ::SetMetaFileBitsEx(static_cast<UINT>(wmf.size()), wmf.data()));
        // Made to match the screen and not the memory context, which starts out with a monochrome
        // bitmap and would yield another one.
        const win::UniqueGdi<HBITMAP> bitmap(
            ::CreateCompatibleBitmap(screen.get(), thumbnailWidth, thumbnailHeight));
        {
            // The block takes the bitmap out of the context again, because GetDIBits requires that
            // it is not selected into one.
            const win::UniqueDC dc(::CreateCompatibleDC(screen.get()));
            const win::SelectedObject selected(dc.get(), bitmap.get());
            ::PatBlt(dc.get(), 0, 0, thumbnailWidth, thumbnailHeight, WHITENESS);
            ::SetMapMode(dc.get(), MM_ANISOTROPIC);
            ::SetViewportExtEx(dc.get(), thumbnailWidth, thumbnailHeight, nullptr);
            ::PlayMetaFile(dc.get(), metafile.get());
        }
        // The negative height asks for the top row first, which is the order in which writeJpeg
        // passes the rows on.
        BITMAPINFO format{dibHeader(thumbnailWidth, -thumbnailHeight, 32)};
        ::GetDIBits(screen.get(), bitmap.get(), 0, thumbnailHeight, pixels.data(), &format,
                    DIB_RGB_COLORS);
        writeJpeg(path, pixels.data());
        ::DeleteFileW(path.c_str());
    }
}

ZT_COMPARE("pictures/decode JPEG", 1.25, createImage("photo.jpg"), bare("photo.jpg", decodeJpeg));
ZT_COMPARE("pictures/decode PNG", 1.25, createImage("photo.png"), bare("photo.png", decodePng));
ZT_COMPARE("pictures/decode TIFF", 1.25, createImage("photo.tif"), bare("photo.tif", decodeTiff));
ZT_COMPARE_BYTES("pictures/peak of JPEG", 2.2, peakOf("photo.jpg"), decodedSize);
ZT_COMPARE_BYTES("pictures/peak of turned JPEG", 2.2, peakOf("turned.jpg"), decodedSize);
ZT_COMPARE_BYTES("pictures/peak of PNG", 2.2, peakOf("photo.png"), decodedSize);
ZT_COMPARE_BYTES("pictures/peak of TIFF", 2.2, peakOf("photo.tif"), decodedSize);
ZT_COMPARE("pictures/draw DIB", 1.1, drawDib, stretchDibits);
ZT_COMPARE("pictures/convert thumbnail", 1.5, convertThumbnail, playAndCompress);

} // namespace
