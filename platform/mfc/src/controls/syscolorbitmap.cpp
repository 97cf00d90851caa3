#include <afxext.h>

#include <win/guards.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

COLORREF substituteFor(COLORREF colour, bool mono)
{
    constexpr COLORREF black = RGB(0, 0, 0);
    constexpr COLORREF darkGrey = RGB(128, 128, 128);
    constexpr COLORREF lightGrey = RGB(192, 192, 192);
    constexpr COLORREF white = RGB(255, 255, 255);

    if (mono)
        return colour == lightGrey || colour == white ? white : black;
    switch (colour) {
    case black:
        return GetSysColor(COLOR_BTNTEXT);
    case darkGrey:
        return GetSysColor(COLOR_BTNSHADOW);
    case lightGrey:
        return GetSysColor(COLOR_BTNFACE);
    case white:
        return GetSysColor(COLOR_BTNHIGHLIGHT);
    default:
        return colour;
    }
}

/// Whether `available` bytes hold all the pixels that the header announces.
bool holdsPixels(const BITMAPINFOHEADER& header, size_t available)
{
    if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS)
        return header.biSizeImage <= available;
    if (header.biWidth <= 0 || header.biBitCount == 0)
        return false;

    constexpr size_t rowAlignmentBits = 32;
    const size_t rowBits = static_cast<size_t>(header.biWidth) * header.biBitCount;
    const size_t rowBytes = (rowBits + rowAlignmentBits - 1) / rowAlignmentBits * sizeof(DWORD);
    return static_cast<size_t>(std::llabs(header.biHeight)) <= available / rowBytes;
}

} // namespace

HBITMAP AfxLoadSysColorBitmap(HINSTANCE module, HRSRC resource, BOOL mono)
{
    const auto* data =
        static_cast<const BYTE*>(resource ? LockResource(LoadResource(module, resource)) : nullptr);
    const size_t size = data ? SizeofResource(module, resource) : 0;
    if (size < sizeof(BITMAPINFOHEADER))
        return nullptr;

    const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(data);
    const bool hasPalette = header.biBitCount <= 8;
    const size_t colours = header.biClrUsed ? header.biClrUsed
                           : hasPalette     ? size_t{1} << header.biBitCount
                                            : 0;
    const size_t masks =
        header.biCompression == BI_BITFIELDS && header.biSize == sizeof header ? 3 : 0;
    const size_t bitsOffset = header.biSize + (colours + masks) * sizeof(RGBQUAD);
    if (header.biSize < sizeof header || bitsOffset > size ||
        !holdsPixels(header, size - bitsOffset))
        return nullptr;

    std::vector<BYTE> info(data, data + bitsOffset);
    auto* palette = reinterpret_cast<RGBQUAD*>(info.data() + header.biSize);
    constexpr size_t standardColours = 16;
    const size_t remapped = mono ? colours : std::min(colours, standardColours);
    for (size_t index = 0; hasPalette && index < remapped; ++index) {
        RGBQUAD& entry = palette[index];
        const COLORREF colour =
            substituteFor(RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue), mono);
        entry = {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0};
    }

    const win::WindowDC screen;
    return CreateDIBitmap(screen.get(), &header, CBM_INIT, data + bitsOffset,
                          reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
}
