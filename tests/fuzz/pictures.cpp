#include "graphics/pictures/pictures.h"

#include "fuzz/readers.h"

#include <imagekit/error.h>
#include <ztlib/ztcodes.h>
#include <ztlib/ztdib.h>
#include <ztlib/ztthumbnail.h>

#include <zlib.h>

using namespace ZtLib300;

namespace zttest::fuzz {

Samples dibSamples()
{
    BITMAPINFOHEADER runs = dibHeader(4, 2, 4, BI_RLE4);
    runs.biClrUsed = 2;
    runs.biSizeImage = 14;
    BITMAPINFOHEADER indexed = dibHeader(8, 2, 8);
    indexed.biClrUsed = 2;
    const Bytes colours = fromHex("00000000 FFFFFF00");
    return {
        quartersDib(),
        joined({bytesOf(runs), colours, fromHex("0003 0110 0000 0002 0100 0201 0001")}),
        joined({bytesOf(indexed), colours, Bytes(16, 1)}),
        joined({bytesOf(dibHeader(2, -1, 16, BI_BITFIELDS)),
                fromHex("00F80000 E0070000 1F000000 1234 5678")}),
        fromHex("0C000000 0200 0100 0100 0100 000000 FFFFFF 80000000"),
    };
}

Samples emfSamples()
{
    return {emfSample(halvesEmf())};
}

Samples wmfSamples()
{
    return {wmfSample({}, halvesWmf(0x0100)), wmfSample(placeable({}), halvesWmf(0x0300))};
}

Samples olePictureSamples()
{
    // An embedded object of class "Paint", without a presentation and with one.
    const std::string object = "151C 1800 02000000 0100 0300 1400 1500 FFFFFFFF 00 414200"
                               "01050000 02000000 06000000 5061696E7400 00000000 00000000"
                               "04000000 01020304";
    return hexSamples({object + "01050000 00000000 00000000",
                       object + "01050000 05000000 0D000000 4D45544146494C455049435400"
                                "64000000 9CFFFFFF 20000000 0800 6400 6400 0000"
                                "0100 0900 0003 0C000000 0000 03000000 0000 03000000 0000"
                                "00000000"});
}

Samples thumbnailSamples()
{
    return {wmfSample(fromHex("FFFFFFFF 03000000 0800 A00F B80B 0000"), halvesWmf(0x0300))};
}

bool readPicture(const Bytes& bytes)
{
    Image image;
    try {
        image = imageOf(bytes, true, true);
    } catch (const imagekit::Error&) {
    }
    if (!image)
        return false;

    static Surface& surface = *new Surface(8, 8);
    ZtPort port(surface);
    TwipSize size;
    image->getSize(size);
    image->draw(port, {0, 0, 8 * twipsPerPixel, 8 * twipsPerPixel});

    win::UniqueGlobal block(image->getDIB());
    if (ZtDIB dib; dib.Attach(block.get())) {
        block.release();
        dib.rleCompress();
    }
    return true;
}

bool readPng(const Bytes& bytes)
{
    constexpr size_t signatureSize = 8;
    constexpr size_t field = sizeof(DWORD);
    Bytes file = bytes;
    for (size_t chunk = signatureSize; chunk + 3 * field <= file.size();) {
        DWORD length = 0;
        std::memcpy(&length, &file[chunk], field);
        const size_t summed = field + _byteswap_ulong(length);
        const size_t sum = chunk + field + summed;
        if (sum + field > file.size())
            break;
        const DWORD checksum = _byteswap_ulong(crc32(0, &file[chunk + field], summed));
        std::memcpy(&file[sum], &checksum, field);
        chunk = sum + field;
    }
    return readPicture(file);
}

bool readBmpFile(const Bytes& bytes)
{
    // A block in memory and a file on disk go to different decoders.
    readPicture(bytes);
    static const auto path = tempFolder() / "input.bmp";
    writeFile(path, bytes);
    return ZtDIB().loadImageFromFile(path.c_str()) == ZtRNoError;
}

bool readOlePicture(const Bytes& bytes)
{
    // Whether there is a picture in the end depends on the servers that are installed.
    readPicture(bytes);
    return ZtImage::IsImage(blockOf(bytes).get());
}

bool readThumbnail(const Bytes& bytes)
{
    ZtString path;
    return ZtThumbnailConverter().convert(bytes.data(), static_cast<DWORD>(bytes.size()), path,
                                          ZtThumbnailConverter::JPEG, 8, 8) &&
           ::DeleteFileW(path);
}

} // namespace zttest::fuzz
