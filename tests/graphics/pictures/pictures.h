// Picture bytes for tests, and ways to look at what becomes of them.
#pragma once

#include "support/files.h"
#include "support/process.h"
#include "support/surface.h"

#include <ztlib/ztimage.h>
#include <ztlib/ztport.h>

#include <gtest/gtest.h>

#include <cstring>

namespace zttest {

/// At the 96 pixels per inch of the test screen.
inline constexpr long twipsPerPixel = 15;

template <class T>
Bytes bytesOf(const T& value)
{
    const auto* const first = reinterpret_cast<const BYTE*>(&value);
    return {first, first + sizeof value};
}

inline Bytes joined(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        std::ranges::copy(part, std::back_inserter(all));
    return all;
}

template <class T>
Bytes patched(Bytes bytes, size_t offset, T value)
{
    std::ranges::copy(bytesOf(value), std::span(bytes).subspan(offset, sizeof value).begin());
    return bytes;
}

inline win::UniqueGlobal blockOf(std::span<const BYTE> bytes)
{
    win::UniqueGlobal block(::GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
    std::ranges::copy(bytes, win::LockedGlobal<>(block.get()).get());
    return block;
}

/// The content of `block`, which is freed.
inline Bytes consume(HGLOBAL block)
{
    const win::UniqueGlobal owner(block);
    const win::LockedGlobal<> locked(block);
    return {locked.get(), locked.get() + locked.size()};
}

inline BITMAPINFOHEADER dibHeader(LONG width, LONG height, WORD bits, DWORD compression = BI_RGB)
{
    return {sizeof(BITMAPINFOHEADER), width, height, 1, bits, compression};
}

inline BITMAPINFOHEADER headerOf(const Bytes& dib)
{
    BITMAPINFOHEADER header{};
    std::memcpy(&header, dib.data(), std::min(dib.size(), sizeof header));
    return header;
}

/// A packed DIB of 2 x 2 pixels: red and green above blue and black.
inline Bytes quartersDib()
{
    return joined(
        {bytesOf(dibHeader(2, 2, 24)), fromHex("FF0000 000000 0000  0000FF 00FF00 0000")});
}

/// A Windows metafile whose window of 100 x 50 units is red on the left and blue on the right.
inline Bytes halvesWmf(WORD version)
{
    const HDC dc = ::CreateMetaFileW(nullptr);
    ::SetWindowExtEx(dc, 100, 50, nullptr);
    for (const auto& [left, colour] : {std::pair(0, Red), std::pair(50, Blue)}) {
        const win::UniqueGdi<HBRUSH> brush(::CreateSolidBrush(colour));
        ::SelectObject(dc, brush.get());
        ::PatBlt(dc, left, 0, 50, 50, PATCOPY);
    }
    const win::UniqueMetaFile metafile(::CloseMetaFile(dc));
    Bytes bytes(::GetMetaFileBitsEx(metafile.get(), 0, nullptr));
    ::GetMetaFileBitsEx(metafile.get(), static_cast<UINT>(bytes.size()), bytes.data());
    return patched(bytes, offsetof(METAHEADER, mtVersion), version);
}

/// A box of 1000 x 500 units, with 1000 to the inch.
inline Bytes placeable(const Bytes& wmf)
{
    return joined({fromHex("D7CDC69A 0000 0000 0000 E803 F401 E803 00000000 0000"), wmf});
}

/// An inch by half an inch, drawn by `paint` in pixels.
template <class Paint>
Bytes emfOf(Paint paint)
{
    const RECT frame{0, 0, 2540, 1270};
    const HDC dc = ::CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    paint(dc);
    const win::UniqueEnhMetaFile metafile(::CloseEnhMetaFile(dc));
    Bytes bytes(::GetEnhMetaFileBits(metafile.get(), 0, nullptr));
    ::GetEnhMetaFileBits(metafile.get(), static_cast<UINT>(bytes.size()), bytes.data());
    return bytes;
}

inline Bytes halvesEmf()
{
    return emfOf([](HDC dc) {
        for (const auto& [left, colour] : {std::pair(0, Red), std::pair(48, Blue)}) {
            const win::UniqueGdi<HBRUSH> brush(::CreateSolidBrush(colour));
            const win::SelectedObject selected(dc, brush.get());
            ::PatBlt(dc, left, 0, 48, 48, PATCOPY);
        }
    });
}

using Image = std::unique_ptr<ZtLib300::ZtImage>;

inline Image imageOf(std::span<const BYTE> bytes, bool callerDecides = false, bool rotate = false)
{
    return Image(ZtLib300::ZtImage::CreateImage(blockOf(bytes).get(), callerDecides, rotate));
}

inline TwipSize sizeOf(const Image& image)
{
    TwipSize size;
    EXPECT_TRUE(image && image->getSize(size));
    return size;
}

/// A white sheet of `sheet` pixels with `image` drawn over `place`, or over all of it.
inline Screenshot drawn(const Image& image, CSize sheet, std::optional<CRect> place = {})
{
    const CRect rect = place.value_or(CRect(0, 0, sheet.cx, sheet.cy));
    Surface surface(sheet.cx, sheet.cy);
    ZtLib300::ZtPort port(surface);
    EXPECT_TRUE(image &&
                image->draw(port, {rect.left * twipsPerPixel, rect.top * twipsPerPixel,
                                   rect.right * twipsPerPixel, rect.bottom * twipsPerPixel}));
    return surface.shot();
}

/// What a script prints that runs in tempFolder(), with Pillow's `Image` imported.
inline std::string runPillow(std::string_view script)
{
    writeFile(tempFolder() / "script.py", "from PIL import Image\n" + std::string(script));
    const Outcome outcome = runTool("/usr/bin/python3 script.py");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    return outcome.output;
}

} // namespace zttest
