#include "graphics/pictures/autorotate.h"

#include <ztlib/regvaluebase.h>

#include <algorithm>
#include <cstring>

namespace ZtLib300 {

namespace {

using imagekit::Bitmap;

constexpr wchar_t formatOptionsKey[] =
    L"SOFTWARE\\Orvane Pellmark\\Tarnwell for .NET Framework 4.0\\Tarnwell\\FormatOptions";

enum class Clockwise { by90, by180, by270 };

/// The other orientations are upright or mirrored, and stay as they are.
constexpr std::pair<std::string_view, Clockwise> turns[] = {
    {"6", Clockwise::by90}, {"3", Clockwise::by180}, {"8", Clockwise::by270}};

bool isSwitchedOn()
{
    ZtString setting;
    ZtRegString(HKEY_LOCAL_MACHINE, formatOptionsKey, L"AutoRotateJPGImage").get(&setting);
    return setting.CompareNoCase(L"no") != 0;
}

std::optional<std::string> GetBmpOriInfo(const imagekit::Decoder& decoder)
{
    if (decoder.fileType() != imagekit::FileType::Jpeg)
        return std::nullopt;
    return decoder.exifTag(imagekit::orientationTag);
}

/// Where the target's top left pixel lies in the source, and how far the source of a pixel moves
/// with each step right and down in the target.
struct Walk {
    const BYTE* start;
    ptrdiff_t right;
    ptrdiff_t down;
};

Walk walkThrough(const Bitmap& source, Clockwise angle)
{
    const ptrdiff_t right = source.bitCount() / CHAR_BIT;
    const ptrdiff_t down = -static_cast<ptrdiff_t>(source.stride());
    const ptrdiff_t lastColumn = (source.width() - 1) * right;
    const BYTE* const bottom = source.row(source.height() - 1);
    if (angle == Clockwise::by90)
        return {bottom, -down, right};
    if (angle == Clockwise::by180)
        return {bottom + lastColumn, -right, -down};
    return {source.row(0) + lastColumn, down, -right};
}

/// Goes by bands of columns, so that the source rows of a quarter turn stay in the cache.
template <size_t PixelSize>
void copyPixels(const Walk& walk, Bitmap& target)
{
    constexpr int bandWidth = 64;
    for (int left = 0; left < target.width(); left += bandWidth) {
        const int end = std::min(left + bandWidth, target.width());
        for (int y = 0; y < target.height(); ++y) {
            const BYTE* const from = walk.start + y * walk.down;
            BYTE* const to = target.row(y);
            for (int x = left; x < end; ++x)
                std::memcpy(to + x * PixelSize, from + x * walk.right, PixelSize);
        }
    }
}

/// For the two depths of JPEG pictures, 8 and 24 bits.
void RotateBmp(Clockwise angle, Bitmap& bitmap)
{
    const BITMAPINFOHEADER* const info = bitmap.info();
    if (!info)
        throw imagekit::Error(imagekit::ErrorCode::Internal, "RotateBmp: bi is null.");

    SIZE size{info->biWidth, info->biHeight};
    SIZE resolution{info->biXPelsPerMeter, info->biYPelsPerMeter};
    if (angle != Clockwise::by180) {
        std::swap(size.cx, size.cy);
        std::swap(resolution.cx, resolution.cy);
    }
    Bitmap turned(size.cx, size.cy, bitmap.bitCount());
    turned.setResolution(resolution.cx, resolution.cy);
    std::ranges::copy(bitmap.palette(), turned.palette().begin());

    if (bitmap.bitCount() == CHAR_BIT)
        copyPixels<sizeof(BYTE)>(walkThrough(bitmap, angle), turned);
    else
        copyPixels<sizeof(RGBTRIPLE)>(walkThrough(bitmap, angle), turned);
    bitmap = std::move(turned);
}

} // namespace

void turnUpright(const imagekit::Decoder& decoder, Bitmap& bitmap, Rotation rotation)
{
    const auto orientation = GetBmpOriInfo(decoder);
    for (const auto& [text, angle] : turns) {
        if (orientation == text &&
            (rotation == Rotation::always || (rotation == Rotation::bySetting && isSwitchedOn())))
            RotateBmp(angle, bitmap);
    }
}

} // namespace ZtLib300
