/*
 * Copies pixels from a window or device context into memory, where a test can count, compare or
 * save them. The window functions work out an area in screen coordinates and pass it to capture(),
 * which shifts it to the top-level window and ends in ofDC(). Pixels are kept row by row from the
 * top, and pixel() depends on that order.
 */
#include "support/screenshot.h"

#include "support/files.h"

#include <win/guards.h>

#include <gtest/gtest.h>
#include <png.h>

namespace zttest {
namespace {

// RDW_UPDATENOW has the painting done before this returns, so the capture that follows sees it.
void repaint(HWND window)
{
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

/// Reads through the top-level window, whose device context does not leave children out.
Screenshot capture(HWND window, RECT screenArea)
{
    const HWND root = GetAncestor(window, GA_ROOT);
    RECT rootRect;
    GetWindowRect(root, &rootRect);
    // The window's device context starts at its top left corner: with the root at (40, 40), a
    // screen position of (50, 60) becomes (10, 20).
    OffsetRect(&screenArea, -rootRect.left, -rootRect.top);

    const HDC dc = GetDCEx(root, nullptr, DCX_WINDOW | DCX_CACHE);
    const win::ScopeExit release([&] { ReleaseDC(root, dc); });
    return Screenshot::ofDC(dc, screenArea);
}

} // namespace

Screenshot Screenshot::ofWindow(HWND window)
{
    repaint(window);
    RECT area{};
    EXPECT_TRUE(GetWindowRect(window, &area));
    return capture(window, area);
}

Screenshot Screenshot::ofClient(HWND window)
{
    repaint(window);
    return ofClientAsIs(window);
}

Screenshot Screenshot::ofClientAsIs(HWND window)
{
    RECT area{};
    EXPECT_TRUE(GetClientRect(window, &area));
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return capture(window, area);
}

Screenshot Screenshot::ofDC(HDC dc, const RECT& area)
{
    Screenshot shot;
    shot.m_width = area.right - area.left;
    shot.m_height = area.bottom - area.top;

    // The negative height puts the top row first, and 32 bits a pixel leave no padding between
    // rows, so the copy loop can simply step on.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), shot.m_width, -shot.m_height, 1, 32}};
    void* bits = nullptr;
    const win::UniqueGdi<HBITMAP> bitmap(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) {
        ADD_FAILURE() << "Cannot take a screenshot of " << shot.m_width << " x " << shot.m_height;
        return {};
    }
    const win::UniqueDC copy(CreateCompatibleDC(nullptr));
    // Declared last so that it is undone first: a bitmap cannot be deleted while it is selected.
    const win::SelectedObject selected(copy.get(), bitmap.get());
    BitBlt(copy.get(), 0, 0, shot.m_width, shot.m_height, dc, area.left, area.top, SRCCOPY);
    // GDI may still be holding back the BitBlt, which must be finished before the bits are read
    // directly.
    GdiFlush();

    shot.m_pixels.resize(shot.m_width * shot.m_height);
    const auto* source = static_cast<const RGBQUAD*>(bits);
    for (COLORREF& pixel : shot.m_pixels) {
        pixel = RGB(source->rgbRed, source->rgbGreen, source->rgbBlue);
        ++source;
    }
    return shot;
}

int Screenshot::count(COLORREF colour, std::optional<RECT> area) const
{
    RECT rect{0, 0, m_width, m_height};
    if (area)
        IntersectRect(&rect, &rect, &*area);
    int matches = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            matches += pixel(x, y) == colour;
    }
    return matches;
}

RECT Screenshot::inkBounds(COLORREF background) const
{
    // UnionRect ignores an empty rectangle, so the first dot found sets the bounds. Dots at (3, 4)
    // and (7, 5) give (3, 4, 8, 6), with right and bottom exclusive.
    RECT bounds{};
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const RECT dot{x, y, x + 1, y + 1};
            if (pixel(x, y) != background)
                UnionRect(&bounds, &bounds, &dot);
        }
    }
    return bounds;
}

void Screenshot::save(std::string_view name) const
{
    const std::filesystem::path folder = programFolder().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);

    // In memory a COLORREF is red, green, blue and a zero where the opacity goes.
    std::vector<COLORREF> opaque = m_pixels;
    for (COLORREF& pixel : opaque)
        pixel |= 0xFF000000;
    png_image image{nullptr, PNG_IMAGE_VERSION, static_cast<png_uint_32>(m_width),
                    static_cast<png_uint_32>(m_height), PNG_FORMAT_RGBA};
    const std::string path = (folder / name).string() + ".png";
    // A row stride of 0 tells libpng that the rows follow each other without gaps.
    EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, opaque.data(), 0, nullptr))
        << image.message;
}

} // namespace zttest
