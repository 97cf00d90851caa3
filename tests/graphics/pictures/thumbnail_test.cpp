/*
 * Turns a clipboard-style thumbnail into a JPEG file and checks the picture, the recorded `Result`
 * and what a failure leaves behind. The fixture derives from the converter, so tests can call its
 * inner steps and read `m_result` after a conversion. `path` starts as `stale` to show whether a
 * call replaced or cleared it.
 */
#include <ztlib/ztthumbnail.h>

#include "graphics/pictures/pictures.h"
#include "support/host.h"
#include "support/memory.h"
#include "support/streams.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

/// The halves, with an extent of 4000 x 3000.
Bytes thumbnail()
{
    // A 16-byte header comes before the metafile: the format at offset 4, then mapping mode 8,
    // width 0x0FA0 = 4000 and height 0x0BB8 = 3000, low byte first.
    return joined({fromHex("FFFFFFFF 03000000 0800 A00F B80B 0000"), halvesWmf(0x0300)});
}

class Thumbnail : public testing::Test, protected ZtThumbnailConverter {
protected:
    bool convert(const Bytes& data, DWORD width, DWORD height, ImageFormat format = JPEG)
    {
        return ZtThumbnailConverter::convert(data.data(), static_cast<DWORD>(data.size()), path,
                                             format, width, height);
    }

    TestHost host;
    ZtString path = L"stale";
};

TEST_F(Thumbnail, BecomesAJpegFileInThePicturesProportions)
{
    // The picture keeps 4 : 3 inside the given box: 200 x 200 yields 200 x 150, and 100 x 200
    // yields 100 x 75. Dividing levels by 51 maps 0 to 255 onto 0 to 5, which absorbs JPEG loss.
    for (const auto& [name, width] : {std::pair("wide.jpg", 200), std::pair("narrow.jpg", 100)}) {
        ASSERT_TRUE(convert(thumbnail(), width, 200));
        EXPECT_EQ(std::filesystem::path(path.GetString()).extension(), ".jpg");
        std::filesystem::rename(path.GetString(), tempFolder() / name);
    }
    EXPECT_EQ(runPillow(R"(
for picture in map(Image.open, ('wide.jpg', 'narrow.jpg')):
    corners = (0, 0), (picture.width - 1, picture.height - 1)
    print(picture.format, picture.size,
          *([round(level / 51) for level in picture.getpixel(corner)] for corner in corners)))"),
              "JPEG (200, 150) [5, 0, 0] [0, 0, 5]\nJPEG (100, 75) [5, 0, 0] [0, 0, 5]\n");
}

TEST_F(Thumbnail, AFailureLeavesNoFileAndNoHandle)
{
    // Fifteen bytes fall one short of the header; fifty reach into the metafile, so the failure
    // comes later, in the drawing.
    const struct {
        Bytes data;
        DWORD width;
        ImageFormat format;
        Result result;
    } cases[] = {
        {thumbnail(), 0, JPEG, Result::jpegSetUpFailed},
        {thumbnail(), 100, ImageFormat{2}, Result::none},
        {slice(thumbnail(), 0, 15), 100, JPEG, Result::none},
        {slice(thumbnail(), 0, 50), 100, JPEG, Result::drawingFailed},
        {patched<DWORD>(thumbnail(), 4, CF_DIB), 100, JPEG, Result::none},
    };
    // A successful conversion comes before the count, so objects kept from first use are not taken
    // for leaks. Its file is removed because the folder must be empty below.
    ASSERT_TRUE(convert(thumbnail(), 10, 10));
    std::filesystem::remove(path.GetString());
    const int objects = gdiObjectCount();

    for (const auto& [data, width, format, result] : cases) {
        path = L"stale";
        EXPECT_FALSE(convert(data, width, 100, format));
        EXPECT_EQ(m_result, result);
        EXPECT_TRUE(path.IsEmpty());
        EXPECT_TRUE(std::filesystem::is_empty(tempFolder()));
    }
    EXPECT_EQ(gdiObjectCount(), objects);
}

TEST_F(Thumbnail, TellsWhereWritingFailed)
{
    const Bytes wmf = halvesWmf(0x0300);
    const auto resultOf = [&](const wchar_t* target, DWORD pixels) {
        EXPECT_FALSE(convertAsMetafile(wmf.data(), static_cast<DWORD>(wmf.size()), 1, 1,
                                       MM_ANISOTROPIC, target, JPEG, pixels, pixels));
        return m_result;
    };
    EXPECT_EQ(resultOf(tempFolder().c_str(), 10), Result::cannotOpenFile);

    // This device takes no data. A small picture stays in the buffers until it is finished.
    constexpr wchar_t fullDisk[] = L"Z:\\dev\\full";
    EXPECT_EQ(resultOf(fullDisk, 1000), Result::jpegWritingFailed);
    EXPECT_EQ(resultOf(fullDisk, 10), Result::jpegFinishingFailed);
}

TEST_F(Thumbnail, NoThumbnailIsNoFailure)
{
    // Null data counts as success, yet the stale path is still cleared.
    EXPECT_TRUE(ZtThumbnailConverter::convert(nullptr, 0, path, JPEG, 100, 100));
    EXPECT_TRUE(path.IsEmpty());
}

} // namespace
