/*
 * Turns the first picture of a TIFF file in memory into a bitmap. TiffFile serves libtiff from the
 * memory and keeps its last error text, and Format holds the tags that describe a pixel.
 * hasDibRows then picks one of two ways: scanlines read straight into the bitmap at the file's own
 * depth, or libtiff's conversion to 32 bits. Both decode in place and correct the order of the
 * colours afterwards. libtiff reports failure by return values, which require turns into
 * exceptions.
 */
#include "formats.h"

#include <cstdio>

#include <tiffio.h>

namespace imagekit {

namespace {

/// A little above the best that LZW and deflate reach.
constexpr uint64_t bestRatio = 2048;
/// The fax codings store a blank row in one bit, however wide it is.
constexpr uint64_t bestFaxRatio = 32768;
// TIFFRGBAImageOK also expects a buffer of 1024 characters for its message, so this must not
// shrink.
constexpr size_t errorTextSize = 1024;

/// A TIFF file in memory, open at its first picture.
class TiffFile : win::Pinned {
public:
    // libtiff keeps `this` as the handle for its callbacks and for errors, so the object must stay
    // at one address while the file is open.
    explicit TiffFile(Bytes content) : m_content(content)
    {
        const win::Unique<TIFFOpenOptions*, TIFFOpenOptionsFree> options(TIFFOpenOptionsAlloc());
        if (!options)
            throw Error(ErrorCode::TooLarge, "There is not enough memory for the decoder.");
        TIFFOpenOptionsSetErrorHandlerExtR(options.get(), keepError, this);
        TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignoreWarning, nullptr);
        // Limits each single allocation by what the file could unpack to: 10,000 bytes allow
        // 20,480,000, unless the lower or the upper bound takes over.
        TIFFOpenOptionsSetMaxSingleMemAlloc(
            options.get(),
            std::clamp(content.size() * bestRatio, modestBitmapBytes, Bitmap::maxBytes));
        m_tiff.reset(TIFFClientOpenExt("picture", "r", this, read, write, seek, close, size, map,
                                       unmap, options.get()));
        require(m_tiff.get());
    }

    TIFF* get() const { return m_tiff.get(); }

    // `Value` must be the very type that libtiff stores for the tag, because it writes through an
    // untyped pointer. A 16-bit tag read as uint32_t would have only two of its four bytes set.
    // `absent` is the result for a tag that is missing and has no default.
    template <class Value>
    Value field(uint32_t tag, Value absent = {}) const
    {
        TIFFGetFieldDefaulted(get(), tag, &absent);
        return absent;
    }

    /// Throws libtiff's last complaint unless a call has `succeeded`.
    void require(bool succeeded) const
    {
        if (!succeeded)
            throw Error(ErrorCode::Damaged, m_error);
    }

private:
    static TiffFile& self(thandle_t handle) { return *static_cast<TiffFile*>(handle); }

    static int keepError(TIFF*, void* handle, const char*, const char* format, va_list arguments)
    {
        // The text has to be formatted now, as the arguments are gone after the call. Returning
        // TRUE tells libtiff that the message is dealt with, so its global handler stays quiet.
        std::vsnprintf(self(handle).m_error, errorTextSize, format, arguments);
        return TRUE;
    }

    static int ignoreWarning(TIFF*, void*, const char*, const char*, va_list) { return TRUE; }

    static tmsize_t read(thandle_t handle, void* destination, tmsize_t count)
    {
        TiffFile& file = self(handle);
        // A seek may have gone past the end; the rest is then empty and the read returns 0. With
        // 100 bytes, position 90 and a count of 20, it returns 10.
        const Bytes rest = file.m_content.subspan(std::min(file.m_position, size(handle)));
        const size_t available = std::min<size_t>(count, rest.size());
        std::copy_n(rest.begin(), available, static_cast<BYTE*>(destination));
        file.m_position += available;
        return available;
    }

    static toff_t seek(thandle_t handle, toff_t offset, int origin)
    {
        toff_t& position = self(handle).m_position;
        // An offset back from the end arrives as a huge unsigned number, and the sum wraps round
        // to the right place: -10 from the end of 100 bytes gives 90.
        position = offset + (origin == SEEK_CUR ? position : origin == SEEK_END ? size(handle) : 0);
        return position;
    }

    /// libtiff never writes to the mapping of a file that it reads.
    static int map(thandle_t handle, void** base, toff_t* length)
    {
        *base = const_cast<BYTE*>(self(handle).m_content.data());
        *length = size(handle);
        // With a mapping, libtiff can take data straight from the memory instead of calling read.
        // The memory belongs to the caller, so unmap has nothing to release.
        return TRUE;
    }

    static toff_t size(thandle_t handle) { return self(handle).m_content.size(); }
    static tmsize_t write(thandle_t, void*, tmsize_t) { return -1; }
    static int close(thandle_t) { return 0; }
    static void unmap(thandle_t, void*, toff_t) {}

    // Only a view: the file's bytes must outlive this object.
    Bytes m_content;
    toff_t m_position = 0;
    char m_error[errorTextSize] = "The file is damaged.";
    // Declared last and so destroyed first, because TIFFClose still calls back into this object.
    win::Unique<TIFF*, TIFFClose> m_tiff;
};

struct Format {
    explicit Format(const TiffFile& tiff)
        : photometric(tiff.field<uint16_t>(TIFFTAG_PHOTOMETRIC)),
          sampleBits(tiff.field<uint16_t>(TIFFTAG_BITSPERSAMPLE)),
          samples(tiff.field<uint16_t>(TIFFTAG_SAMPLESPERPIXEL))
    {
        uint16_t extraCount = 0;
        const uint16_t* extras = nullptr;
        // Without the tag the count stays 0 and `extras` is not looked at.
        TIFFGetField(tiff.get(), TIFFTAG_EXTRASAMPLES, &extraCount, &extras);
        premultiplied = extraCount > 0 && extras[0] == EXTRASAMPLE_ASSOCALPHA;
    }

    // At least 1, because mostPixels divides by it and a damaged file may state 0 bits.
    unsigned pixelBits() const { return std::max(unsigned{sampleBits} * samples, 1u); }

    uint16_t photometric;
    uint16_t sampleBits;
    uint16_t samples;
    bool premultiplied;
};

/// Whether the scanlines are DIB rows already, but for the order of red and blue.
bool hasDibRows(const TiffFile& tiff, const Format& format)
{
    if (TIFFIsTiled(tiff.get()) ||
        tiff.field<uint16_t>(TIFFTAG_ORIENTATION) != ORIENTATION_TOPLEFT ||
        tiff.field<uint16_t>(TIFFTAG_SAMPLEFORMAT) != SAMPLEFORMAT_UINT)
        return false;

    switch (format.photometric) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_PALETTE:
        // A DIB has no 2-bit pixels, so such files take the other way, as do greys with an alpha
        // sample.
        return format.samples == 1 &&
               (format.sampleBits == 1 || format.sampleBits == 4 || format.sampleBits == 8);
    // Premultiplied colours need the division in readAsRgba, and separate planes would put each
    // colour in a scanline of its own.
    case PHOTOMETRIC_RGB:
        return format.sampleBits == 8 && (format.samples == 3 || format.samples == 4) &&
               !format.premultiplied &&
               tiff.field<uint16_t>(TIFFTAG_PLANARCONFIG) == PLANARCONFIG_CONTIG;
    default:
        return false;
    }
}

uint64_t mostPixels(const TiffFile& tiff, const Format& format, size_t fileSize)
{
    const auto compression = tiff.field<uint16_t>(TIFFTAG_COMPRESSION);
    const bool fax = compression == COMPRESSION_CCITTFAX3 || compression == COMPRESSION_CCITTFAX4;
    // For 1000 bytes at 24 bits a pixel, this allows 333 pixels uncompressed and 682,666 with LZW.
    const uint64_t ratio = compression == COMPRESSION_NONE ? 1 : fax ? bestFaxRatio : bestRatio;
    // Many pixels may share their chroma, so only the luma is sure to be stored for each.
    const unsigned storedBits = format.photometric == PHOTOMETRIC_YCBCR
                                    ? std::max<unsigned>(format.sampleBits, 1)
                                    : format.pixelBits();
    return fileSize * ratio * CHAR_BIT / storedBits;
}

void copyColourMap(const TiffFile& tiff, std::span<RGBQUAD> palette)
{
    const uint16_t* red = nullptr;
    const uint16_t* green = nullptr;
    const uint16_t* blue = nullptr;
    // The three arrays belong to libtiff and have one entry for each value of a sample, so the
    // palette must not be longer than that.
    tiff.require(TIFFGetField(tiff.get(), TIFFTAG_COLORMAP, &red, &green, &blue));

    // The entries should have 16 bits, but some writers store 8.
    uint16_t highest = 0;
    for (size_t index = 0; index < palette.size(); ++index)
        highest = std::max({highest, red[index], green[index], blue[index]});
    // One value above 255 shows that the whole map has 16 bits, and then the high byte counts:
    // 0x8000 becomes 0x80. Otherwise the low byte is the level.
    const auto level = [&](uint16_t value) {
        return highest > MAXBYTE ? HIBYTE(value) : LOBYTE(value);
    };
    for (size_t index = 0; index < palette.size(); ++index)
        palette[index] = {level(blue[index]), level(green[index]), level(red[index])};
}

void setPalette(const TiffFile& tiff, const Format& format, Bitmap& bitmap)
{
    if (format.photometric == PHOTOMETRIC_PALETTE)
        copyColourMap(tiff, bitmap.palette());
    else
        bitmap.setGreyPalette(1u << format.sampleBits);
    // Here 0 means white. Turning the palette round spares the pixels: for one bit, black and
    // white become white and black.
    if (format.photometric == PHOTOMETRIC_MINISWHITE)
        std::ranges::reverse(bitmap.palette());
}

// For bitmaps of 24 or 32 bits only, where the steps are 3 or 4 bytes; alpha stays in place.
void swapRedAndBlue(Bitmap& bitmap, int y)
{
    const size_t pixelSize = bitmap.bitCount() / CHAR_BIT;
    BYTE* pixel = bitmap.row(y);
    for (const BYTE* const end = pixel + bitmap.width() * pixelSize; pixel != end;
         pixel += pixelSize)
        std::swap(pixel[0], pixel[2]);
}

void readScanlines(const TiffFile& tiff, const Format& format, Bitmap& bitmap)
{
    const bool indexed = !bitmap.palette().empty();
    if (indexed)
        setPalette(tiff, format, bitmap);

    // TIFFReadScanline writes a whole scanline without knowing the size of the row, so this has to
    // be checked before the first one.
    tiff.require(TIFFScanlineSize64(tiff.get()) <= bitmap.stride());
    // Rows are read from the top down because compressed data unpacks in sequence; going back
    // would mean decoding a strip again.
    for (int y = 0; y < bitmap.height(); ++y) {
        tiff.require(TIFFReadScanline(tiff.get(), bitmap.row(y), y, 0) > 0);
        if (!indexed)
            swapRedAndBlue(bitmap, y);
    }
}

void undoPremultiplication(Bitmap& bitmap, int y)
{
    for (RGBQUAD& pixel : std::span(reinterpret_cast<RGBQUAD*>(bitmap.row(y)), bitmap.width())) {
        const int alpha = pixel.rgbReserved;
        // At 0 there is no colour to recover and the division would fail; at 255 nothing was
        // changed.
        if (alpha == 0 || alpha == MAXBYTE)
            continue;
        // Half of alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. Damaged data may hold a level above its alpha, hence the cap at 255.
        for (BYTE* level : {&pixel.rgbBlue, &pixel.rgbGreen, &pixel.rgbRed})
            *level = static_cast<BYTE>(std::min((*level * MAXBYTE + alpha / 2) / alpha, MAXBYTE));
    }
}

/// libtiff's own conversion, which knows every other layout and colour space.
void readAsRgba(const TiffFile& tiff, const Format& format, Bitmap& bitmap)
{
    char refusal[errorTextSize] = "";
    if (!TIFFRGBAImageOK(tiff.get(), refusal))
        throw Error(ErrorCode::Unsupported, refusal);

    // The bitmap's last row comes first in memory, and libtiff fills the raster from the bottom
    // row up, so one call fills the whole bitmap. This needs 32-bit pixels, whose rows have no
    // padding between them.
    auto* const raster = reinterpret_cast<uint32_t*>(bitmap.row(bitmap.height() - 1));
    // Otherwise libtiff would carry on after damaged data and report success.
    constexpr int stopOnError = TRUE;
    tiff.require(TIFFReadRGBAImageOriented(tiff.get(), bitmap.width(), bitmap.height(), raster,
                                           ORIENTATION_BOTLEFT, stopOnError));

    // The conversion premultiplies colours, but leaves greys as they are stored.
    const bool premultiplied = format.premultiplied || format.photometric == PHOTOMETRIC_RGB;
    for (int y = 0; y < bitmap.height(); ++y) {
        // libtiff puts red in the lowest byte of a pixel, where a DIB has blue.
        swapRedAndBlue(bitmap, y);
        if (premultiplied)
            undoPremultiplication(bitmap, y);
    }
}

void copyResolution(const TiffFile& tiff, Bitmap& bitmap)
{
    // A file without this tag counts as inches, which is the default that libtiff supplies.
    const auto storedUnit = tiff.field<uint16_t>(TIFFTAG_RESOLUTIONUNIT);
    if (storedUnit == RESUNIT_NONE)
        return;
    const auto unit =
        storedUnit == RESUNIT_CENTIMETER ? ResolutionUnit::Centimetre : ResolutionUnit::Inch;
    bitmap.setResolution(pixelsPerMetre(tiff.field<float>(TIFFTAG_XRESOLUTION), unit),
                         pixelsPerMetre(tiff.field<float>(TIFFTAG_YRESOLUTION), unit));
}

} // namespace

Bitmap decodeTiff(Bytes file)
{
    TiffFile tiff(file);
    const Format format(tiff);
    // Settles depth and reader together: scanlines need the file's own depth, such as 3 * 8 = 24,
    // and the conversion needs 32.
    const bool direct = hasDibRows(tiff, format);
    Bitmap bitmap = announcedBitmap(
        tiff.field<uint32_t>(TIFFTAG_IMAGEWIDTH), tiff.field<uint32_t>(TIFFTAG_IMAGELENGTH),
        direct ? static_cast<WORD>(format.pixelBits()) : 32, mostPixels(tiff, format, file.size()));
    copyResolution(tiff, bitmap);
    if (direct)
        readScanlines(tiff, format, bitmap);
    else
        readAsRgba(tiff, format, bitmap);
    return bitmap;
}

} // namespace imagekit
