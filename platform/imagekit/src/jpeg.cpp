/*
 * Turns a JPEG file in memory into a bitmap: 8 bits with a grey palette for grey files, 24 bits
 * for the others. decodeJpeg takes one libjpeg object through a fixed order of calls, and the
 * helpers read that object's fields to fill in orientation, resolution and rows. libjpeg converts
 * most colour files itself, but not CMYK, so those have their own row reader. Errors leave as
 * exceptions from the hooks.
 */
#include "formats.h"

#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include <jerror.h>

namespace imagekit {

namespace {

constexpr int exifMarker = JPEG_APP0 + 1;
constexpr int cmykComponents = 4;
enum DensityUnit { aspectRatioOnly, dotsPerInch, dotsPerCentimetre };

/// A block of 8 x 8 pixels takes at least one bit; twice that allows for odd sampling factors.
constexpr uint64_t mostPixelsPerByte = 2 * DCTSIZE2 * CHAR_BIT;

[[noreturn]] void throwError(j_common_ptr jpeg)
{
    char text[JMSG_LENGTH_MAX];
    jpeg->err->format_message(jpeg, text);
    const bool noMemory = jpeg->err->msg_code == JERR_OUT_OF_MEMORY;
    throw Error(noMemory ? ErrorCode::TooLarge : ErrorCode::Damaged, text);
}

/// Of pixel data that ends early libjpeg only warns, and then makes up the rest.
void onMessage(j_common_ptr jpeg, int /*level*/)
{
    // Data that stops inside a scan ends up here too, since libjpeg's memory source supplies an
    // end marker when it runs out. Other warnings and trace messages are dropped.
    if (jpeg->err->msg_code == JWRN_HIT_MARKER)
        throwError(jpeg);
}

std::optional<WORD> findOrientation(const jpeg_decompress_struct& jpeg)
{
    // Only APP1 segments were saved, but other data such as XMP uses them too, so the search goes
    // on until one yields an orientation.
    for (auto* marker = jpeg.marker_list; marker; marker = marker->next) {
        if (const auto orientation = exifOrientation({marker->data, marker->data_length}))
            return orientation;
    }
    return std::nullopt;
}

void copyResolution(const jpeg_decompress_struct& jpeg, Bitmap& bitmap)
{
    if (jpeg.density_unit != dotsPerInch && jpeg.density_unit != dotsPerCentimetre)
        return;
    const auto unit =
        jpeg.density_unit == dotsPerInch ? ResolutionUnit::Inch : ResolutionUnit::Centimetre;
    bitmap.setResolution(pixelsPerMetre(jpeg.X_density, unit),
                         pixelsPerMetre(jpeg.Y_density, unit));
}

void readRows(jpeg_decompress_struct& jpeg, Bitmap& bitmap)
{
    std::vector<JSAMPROW> rows(bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y)
        rows[y] = bitmap.row(y);
    // One call may deliver fewer rows than asked for, so output_scanline says where to go on.
    while (jpeg.output_scanline < jpeg.output_height) {
        jpeg_read_scanlines(&jpeg, &rows[jpeg.output_scanline],
                            jpeg.output_height - jpeg.output_scanline);
    }
}

void readCmykRows(jpeg_decompress_struct& jpeg, Bitmap& bitmap)
{
    // Files with Adobe's marker store the light that an ink leaves, and others the ink.
    const auto light = [&](JSAMPLE ink) { return jpeg.saw_Adobe_marker ? ink : MAXJSAMPLE - ink; };

    std::vector<JSAMPLE> inks(jpeg.output_width * cmykComponents);
    for (int y = 0; y < bitmap.height(); ++y) {
        JSAMPROW cmyk = inks.data();
        jpeg_read_scanlines(&jpeg, &cmyk, 1);
        BYTE* out = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x, cmyk += cmykComponents) {
            // Yellow, magenta and cyan give blue, green and red, the order of a DIB. Light of 200
            // under black light of 128 gives 200 * 128 / 255 = 100.
            for (const JSAMPLE ink : {cmyk[2], cmyk[1], cmyk[0]})
                *out++ = static_cast<BYTE>(light(ink) * light(cmyk[3]) / MAXJSAMPLE);
        }
    }
}

} // namespace

Bitmap decodeJpeg(Bytes file, std::optional<WORD>& orientation)
{
    jpeg_error_mgr errors;
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
    errors.error_exit = throwError;
    errors.emit_message = onMessage;
    // This may precede the creation because the initialiser zeroed the struct, and libjpeg has
    // nothing to free while its memory manager is null.
    const win::ScopeExit destroy([&] { jpeg_destroy_decompress(&jpeg); });
    jpeg_create_decompress(&jpeg);

    jpeg_mem_src(&jpeg, file.data(), static_cast<unsigned long>(file.size()));
    // Has to come before the header is read, because that is when the markers go by.
    jpeg_save_markers(&jpeg, exifMarker, MAXWORD);
    jpeg_read_header(&jpeg, TRUE);
    orientation = findOrientation(jpeg);

    const bool grey = jpeg.out_color_space == JCS_GRAYSCALE;
    const bool cmyk = jpeg.out_color_space == JCS_CMYK;
    if (!grey && !cmyk)
        jpeg.out_color_space = JCS_EXT_BGR;
    // Comes before jpeg_start_decompress, so that a forged size is refused before libjpeg
    // allocates its working buffers. At 1024 pixels a byte, a file of 1000 bytes may announce
    // 1,024,000.
    Bitmap bitmap = announcedBitmap(jpeg.image_width, jpeg.image_height, grey ? 8 : 24,
                                    file.size() * mostPixelsPerByte);
    if (grey)
        bitmap.setGreyPalette(MAXJSAMPLE + 1);
    copyResolution(jpeg, bitmap);

    jpeg_start_decompress(&jpeg);
    if (cmyk)
        readCmykRows(jpeg, bitmap);
    else
        readRows(jpeg, bitmap);
    return bitmap;
}

} // namespace imagekit
