/*
 * Turns a PNG file in memory into a bitmap of 1, 4, 8, 24 or 32 bits. libpng pulls its input
 * through readBytes from a view that shrinks as it goes, and requestDibRows registers the
 * conversions that make its rows fit a DIB. The palette is copied while the info still describes
 * the stored file, and only then is the info updated and the picture read.
 */
#include "formats.h"

#include <png.h>

namespace imagekit {

namespace {

constexpr uint64_t bestDeflateRatio = 1032;

[[noreturn]] void throwError(png_structp, png_const_charp text)
{
    throw Error(ErrorCode::Damaged, text);
}

void ignoreWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep destination, size_t count)
{
    Bytes& rest = *static_cast<Bytes*>(png_get_io_ptr(png));
    // png_error ends in throwError and does not return, so the copy below stays within the file.
    if (count > rest.size())
        png_error(png, "The file ends early.");
    std::memcpy(destination, rest.data(), count);
    rest = rest.subspan(count);
}

/// Has libpng deliver rows as a DIB holds them, and returns that DIB's depth.
WORD requestDibRows(png_structp png, png_infop info)
{
    const int depth = png_get_bit_depth(png, info);
    const int type = png_get_color_type(png, info);
    png_set_scale_16(png);
    png_set_bgr(png);
    if (type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (type & PNG_COLOR_MASK_ALPHA)
        return 32;
    if (type == PNG_COLOR_TYPE_RGB)
        return 24;
    // A DIB has no 2-bit pixels, so these are unpacked to a byte each. Greys of 16 bits also end
    // as 8, through the scaling above.
    if (depth == 1 || depth == 4)
        return static_cast<WORD>(depth);
    png_set_packing(png);
    return 8;
}

void copyPalette(png_structp png, png_infop info, Bitmap& bitmap)
{
    png_colorp colours = nullptr;
    int count = 0;
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_GRAY) {
        // Needs the stored depth: 2-bit grey has 1 << 2 = 4 levels, although its pixels take a
        // byte each in the bitmap. Depth 16 is capped at 8, for 256 levels.
        bitmap.setGreyPalette(1u << std::min<int>(png_get_bit_depth(png, info), 8));
    } else if (png_get_PLTE(png, info, &colours, &count)) {
        const auto palette = bitmap.palette();
        for (size_t index = 0; index < std::min<size_t>(count, palette.size()); ++index)
            palette[index] = {colours[index].blue, colours[index].green, colours[index].red};
    }
}

} // namespace

Bitmap decodePng(Bytes file)
{
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, throwError, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    const win::ScopeExit destroy([&] { png_destroy_read_struct(&png, &info, nullptr); });
    // This covers a failure of either call, since libpng returns no info for a null png.
    if (!info)
        throw Error(ErrorCode::TooLarge, "There is not enough memory for the decoder.");

    Bytes rest = file;
    png_set_read_fn(png, &rest, readBytes);
    // Texts and profiles are of no use here, and libpng would allocate whatever length they state.
    static constexpr png_byte resolutionChunk[] = "pHYs";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // Has to follow the general ban, which covers this chunk too; without it the resolution below
    // would be 0.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, resolutionChunk, 1);
    png_read_info(png, info);

    // The bits of a pixel in the file, not in the bitmap. For 24 of them, 1000 bytes allow 1000 *
    // 1032 * 8 / 24 = 344,000 pixels.
    const unsigned storedBits = png_get_bit_depth(png, info) * png_get_channels(png, info);
    Bitmap bitmap = announcedBitmap(png_get_image_width(png, info), png_get_image_height(png, info),
                                    requestDibRows(png, info),
                                    file.size() * bestDeflateRatio * CHAR_BIT / storedBits);
    copyPalette(png, info, bitmap);
    bitmap.setResolution(png_get_x_pixels_per_meter(png, info),
                         png_get_y_pixels_per_meter(png, info));

    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) > bitmap.stride())
        throw Error(ErrorCode::Internal, "The decoded rows do not fit the bitmap.");
    // An interlaced file takes seven passes, each adding pixels to the rows that the earlier ones
    // left in the bitmap. Other files take one.
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < bitmap.height(); ++y)
            png_read_row(png, bitmap.row(y), nullptr);
    }
    return bitmap;
}

} // namespace imagekit
