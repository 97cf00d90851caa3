/*
 * Converts a thumbnail property, a short header followed by a Windows metafile, to a JPEG in a
 * temporary file. The metafile is played onto a white bitmap that has the picture's proportions,
 * and the bitmap's rows are passed to libjpeg in bands. Failures while drawing or writing are
 * recorded in m_result. The caller receives the path only on success; otherwise the temporary file
 * is deleted.
 */
#include <ztlib/ztthumbnail.h>

#include "graphics/drawing/devices.h"
#include "graphics/drawing/metafiles.h"

#include <ztlib/ztfile.h>
#include <ztlib/ztresult.h>

#include <cmath>
#include <cstdio>

#include <jpeglib.h>

namespace ZtLib300 {

namespace {

/// What a thumbnail property has in front of its metafile.
struct ThumbnailHeader {
    DWORD tag;
    DWORD clipboardFormat;
    WORD mappingMode;
    WORD xExt;
    WORD yExt;
    WORD reserved;
};
// The header is read straight from the property's bytes and the metafile starts right after it, so
// padding would shift both.
static_assert(sizeof(ThumbnailHeader) == 16);

// Carries nothing, because toJpeg keeps track of the stage that failed.
struct JpegFailure {};

/// libjpeg cannot go on after a fatal error. Its frames have unwind data, like all on 64 bits.
[[noreturn]] void jpegErrorCallback(j_common_ptr)
{
    throw JpegFailure();
}

// Closes the file on failing paths, where the result no longer matters.
void closeFile(FILE* file)
{
    std::fclose(file);
}

/// The largest size within `box` that has the picture's proportions.
SIZE fitted(SIZE box, WORD xExt, WORD yExt)
{
    // Without usable proportions the box is returned as it is, which also avoids dividing by zero.
    if (box.cx <= 0 || box.cy <= 0 || xExt == 0 || yExt == 0)
        return box;
    const double ratio = static_cast<double>(xExt) / yExt;
    // In a box of 200 by 100, a square picture is limited by the height and becomes 100 by 100,
    // while one of 400 by 100 is limited by the width and becomes 200 by 50.
    if (box.cx > box.cy * ratio)
        return {std::lround(box.cy * ratio), box.cy};
    return {box.cx, std::lround(box.cx / ratio)};
}

bool play(HMETAFILE metafile, SIZE extent, HDC dc, SIZE size)
{
    ::PatBlt(dc, 0, 0, size.cx, size.cy, WHITENESS);
    // The mapping set below must be undone before the bitmap is read, since writeRows addresses
    // the same device context in pixels. The white fill matters because a metafile need not paint
    // its background.
    const win::SavedDC saved(dc);
    ::SetMapMode(dc, MM_ANISOTROPIC);
    ::SetViewportExtEx(dc, size.cx, size.cy, nullptr);
    ::SetWindowExtEx(dc, extent.cx, extent.cy, nullptr);

    // A record that GDI merely passes over fails the call too, but sets no error.
    ::SetLastError(ERROR_SUCCESS);
    return ::PlayMetaFile(dc, metafile) || ::GetLastError() == ERROR_SUCCESS;
}

void startCompressing(jpeg_compress_struct& jpeg, FILE* file, long width, long height)
{
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = width;
    jpeg.image_height = height;
    // Four bytes a pixel in the order blue, green, red and unused, just as GDI stores them, so
    // rows go to libjpeg without conversion.
    jpeg.input_components = sizeof(RGBQUAD);
    jpeg.in_color_space = JCS_EXT_BGRX;
    // Needs the input colour space to be set already, and would overwrite the DCT method if that
    // were set earlier.
    jpeg_set_defaults(&jpeg);
    jpeg.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&jpeg, TRUE);
}

/// Copies the pixels of `source` to the compressor, a band of rows at a time.
bool writeRows(jpeg_compress_struct& jpeg, HDC source)
{
    constexpr LONG bandHeight = 64;
    const auto width = static_cast<LONG>(jpeg.image_width);
    // The negative height puts the top row first in memory, the order in which libjpeg expects
    // rows.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -bandHeight, 1, 32, BI_RGB}};
    void* bits = nullptr;
    const win::UniqueGdi<HBITMAP> band(
        ::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const win::UniqueDC dc(::CreateCompatibleDC(source));
    const win::SelectedObject selected(dc.get(), band.get());
    if (!selected)
        return false;

    // The row pointers stay valid for every band, as the same bitmap is refilled each time. Rows
    // of 32-bit pixels have no padding.
    JSAMPROW rows[bandHeight];
    for (LONG y = 0; y < bandHeight; ++y)
        rows[y] = static_cast<JSAMPLE*>(bits) + y * width * sizeof(RGBQUAD);
    while (jpeg.next_scanline < jpeg.image_height) {
        // The last band may be shorter: 150 rows are written as 64, 64 and 22.
        const LONG count = std::min<LONG>(bandHeight, jpeg.image_height - jpeg.next_scanline);
        if (!::BitBlt(dc.get(), 0, 0, width, count, source, 0, jpeg.next_scanline, SRCCOPY))
            return false;
        ::GdiFlush();
        // Advances next_scanline, which drives the loop. GDI may batch its drawing, so the flush
        // has to come before the pixels are read here.
        jpeg_write_scanlines(&jpeg, rows, count);
    }
    return true;
}

} // namespace

Int16s ZtThumbnailConverter::convert(const BYTE* data, DWORD size, ZtString& outPath,
                                     ImageFormat format, DWORD width, DWORD height)
{
    m_result = Result::none;
    outPath.Empty();
    // Having no thumbnail counts as success, with an empty path.
    if (!data)
        return TRUE;
    // Empty if there are fewer bytes than a header, so the subtraction of its size further down
    // cannot wrap around.
    const auto header = valueAt<ThumbnailHeader>({data, size});
    ZT_ASSERT(!header || header->clipboardFormat == CF_METAFILEPICT);
    if (!header || header->clipboardFormat != CF_METAFILEPICT)
        return FALSE;

    const ZtString path = ZtFile::MakeTempFileName(format == JPEG ? L"jpg" : L"img");
    // Deletes the file on any way out until it is dismissed, including after a partly written
    // JPEG.
    win::ScopeExit removeFile([&] { ::DeleteFileW(path.GetString()); });
    if (!convertAsMetafile(data + sizeof *header, size - sizeof *header, header->xExt, header->yExt,
                           header->mappingMode, path, format, width, height))
        return FALSE;
    outPath = path;
    removeFile.dismiss();
    return TRUE;
}

Int16s ZtThumbnailConverter::convertAsMetafile(const BYTE* bits, DWORD size, WORD xExt, WORD yExt,
                                               WORD mappingMode, const ZtString& path,
                                               ImageFormat format, DWORD width, DWORD height)
{
    if (!bits)
        return fail(Result::noMetafileBits);
    const win::UniqueMetaFile metafile = loadWmf({bits, size});
    if (!metafile)
        return fail(Result::drawingFailed);
    return convertThumbnail(metafile.get(), mappingMode, xExt, yExt, width, height, path, format);
}

Int16s ZtThumbnailConverter::convertThumbnail(HMETAFILE metafile, WORD /*mappingMode*/, WORD xExt,
                                              WORD yExt, DWORD width, DWORD height,
                                              const ZtString& path, ImageFormat format)
{
    m_result = Result::none;
    const SIZE size = fitted({static_cast<LONG>(width), static_cast<LONG>(height)}, xExt, yExt);

    const win::UniqueDC display(::CreateDCW(displayDriver, nullptr, nullptr, nullptr));
    if (!display)
        return fail(Result::drawingFailed);
    // Made to match the display, because a new memory device context holds a monochrome bitmap and
    // would yield another.
    const win::UniqueGdi<HBITMAP> bitmap(::CreateCompatibleBitmap(display.get(), size.cx, size.cy));
    const win::UniqueDC dc(::CreateCompatibleDC(display.get()));
    const win::SelectedObject selected(dc.get(), bitmap.get());
    if (!selected || !play(metafile, {xExt, yExt}, dc.get(), size))
        return fail(Result::drawingFailed);

    return format == JPEG && toJpeg(dc.get(), size.cx, size.cy, path);
}

Int16s ZtThumbnailConverter::toJpeg(HDC dc, long width, long height, const ZtString& path)
{
    win::Unique<FILE*, closeFile> file(::_wfopen(path.GetString(), L"wb"));
    if (!file)
        return fail(Result::cannotOpenFile);

    jpeg_error_mgr errors;
    // jpeg_std_error fills in all the handlers, so the replacement must follow it, and both must
    // precede jpeg_create_compress, which can already fail. The other fields start as zero, so
    // destroying is harmless even then.
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    errors.error_exit = jpegErrorCallback;
    // Declared after the file, so the compressor is destroyed before the file it writes to is
    // closed.
    const win::ScopeExit destroy([&] { jpeg_destroy_compress(&jpeg); });

    // Names the step in progress, so the handler can report where libjpeg gave up.
    Result failure = Result::jpegSetUpFailed;
    try {
        startCompressing(jpeg, file.get(), width, height);
        failure = Result::jpegWritingFailed;
        if (!writeRows(jpeg, dc))
            return fail(Result::drawingFailed);
        failure = Result::jpegFinishingFailed;
        jpeg_finish_compress(&jpeg);
    } catch (const JpegFailure&) {
        return fail(failure);
    }
    // Closing writes out what is still buffered and can fail, for instance on a full disk, so its
    // result counts. The release keeps the file from being closed twice.
    return std::fclose(file.release()) == 0 || fail(Result::jpegFinishingFailed);
}

// Returns FALSE so that callers can record a reason and leave in one statement.
Int16s ZtThumbnailConverter::fail(Result result)
{
    m_result = result;
    return FALSE;
}

} // namespace ZtLib300
